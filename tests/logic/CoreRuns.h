#pragma once
// The calculation core run from typed inputs, as the Calculate buttons and
// absentia-cli convert them: a search with the lines it listed and how it
// ended, an analysis with its outcome. The number of diseased units is the
// one the window computes when the prevalence field is left.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputChecks.h"
#include "IterationList.h"
#include "PrevalenceConversion.h"
#include "SampleSizeSearch.h"
#include "SurveyAnalysis.h"

namespace AbsentiaTest {

using namespace Absentia;

struct SearchRun {
    std::vector<std::string> Lines;       // as the list shows them
    std::vector<TIterationLine> Records;  // the same, as numbers
    SampleSizeOutcome Outcome;

    // The n column of every line.
    std::vector<int> SampleSizes() const {
        std::vector<int> sizes;
        for (const TIterationLine& line : Records) sizes.push_back(line.SampleSize);
        return sizes;
    }
};

inline CalcSettings WithDiseasedOf(CalcSettings settings, const std::string& prev, int32_t pop) {
    settings.D = static_cast<int32_t>(DiseasedFromPrevalenceText(prev, pop).value_or(0));
    return settings;
}

inline SearchRun RunSearchOn(const SampleSizeInputs& inputs) {
    SearchRun run;
    run.Outcome = SearchSampleSize(inputs, [&run](const TIterationLine& line) {
        run.Lines.push_back(IterationLineText(line));
        run.Records.push_back(line);
    });
    return run;
}

inline SearchRun RunSearch(const std::string& sens, const std::string& spec, const std::string& prev,
                           int32_t pop, const CalcSettings& options = {}) {
    const CalcSettings settings = WithDiseasedOf(options, prev, pop);
    const TypedPercentages typed = ConvertPercentages(sens, spec, prev);
    EXPECT_EQ(SampleSizeInputsRefusal(typed, pop, settings), "");
    return RunSearchOn(AcceptedSampleSizeInputs(typed, pop, settings));
}

inline AnalysisInputs AnalysisOf(const std::string& sens, const std::string& spec,
                                 const std::string& prev, int32_t pop, int32_t sample,
                                 int32_t reactors, const CalcSettings& options = {}) {
    const CalcSettings settings = WithDiseasedOf(options, prev, pop);
    const TypedPercentages typed = ConvertPercentages(sens, spec, prev);
    EXPECT_EQ(AnalysisInputsRefusal(typed, pop, sample, reactors, settings), "");
    return AcceptedAnalysisInputs(typed, pop, sample, reactors, settings);
}

}  // namespace AbsentiaTest
