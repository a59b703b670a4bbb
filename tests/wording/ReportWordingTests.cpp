// What leaves the windows besides their texts: the iteration list as CSV,
// and the printed report of a search and of an analysis, its inputs as they
// were typed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "AnalysisResultsWording.h"
#include "FormulaName.h"
#include "SSResultsWording.h"
#include "SampleSizeSearch.h"

namespace AbsentiaTest {
namespace {

using namespace Absentia;

// The worked example as the Sample Size tab holds it: 5 % of 100000 is 5000 diseased units.
RecordedInputs SearchInputs() {
    // D is set by hand to the 5000 diseased units the comment derives; nothing here computes it
    // from PrevText and Population.
    CalcSettings settings;
    settings.D = 5000;
    // An empty Survey marks the inputs of a search. AnalysisInputs fills it, and InputsSection
    // then lists the survey rows first and leaves out the maximum sample size.
    return {.SensText = "90", .SpecText = "95", .PrevText = "5", .Population = 100000, .Settings = settings, .Survey = {}};
}

RecordedInputs AnalysisInputs() {
    RecordedInputs inputs = SearchInputs();
    inputs.Survey = SurveyCounts{398, 27};
    return inputs;
}

// Fields are joined by commas with no spaces or quotes, and every row ends in a newline. Trailing
// zeros are dropped, so 1.0 is written 1.
TEST(IterationListCsv, HeaderThenOneRowEachWithEveryDigit) {
    // 0.1 and 1e-20 are not exact in binary: 17 digits show what is stored.
    EXPECT_EQ(IterationListCsv({{1, 50, 5, 0.1}, {2, 100, 9, 1e-20}, {3, 3200, 0, 1.0}}),
              "iteration,n,cutpoint,probability\n"
              "1,50,5,0.10000000000000001\n"
              "2,100,9,9.9999999999999995e-21\n"
              "3,3200,0,1\n");
    // An empty list still gives the header line with its newline.
    EXPECT_EQ(IterationListCsv({}), "iteration,n,cutpoint,probability\n");
}

TEST(IterationListCsv, ProbabilitiesReadBackExactly) {
    // The probabilities reach the smallest normal double, the smallest denormal and the largest
    // double below 1; each must come back from strtod equal, not merely close.
    const std::vector<TIterationLine> lines = {
        {1, 50, 5, 0.68481298765432101}, {2, 398, 27, 0.04892501262643252},
        {3, 400, 27, 2.2250738585072014e-308}, {4, 7, 1, 4.9406564584124654e-324},
        {5, 1, 0, 0.99999999999999989}};
    std::istringstream csv(IterationListCsv(lines));
    std::string row;
    // Skips the header line.
    std::getline(csv, row);
    for (const TIterationLine& line : lines) {
        ASSERT_TRUE(std::getline(csv, row));
        // The probability is the field after the last comma.
        const std::string probability = row.substr(row.rfind(',') + 1);
        EXPECT_EQ(std::strtod(probability.c_str(), nullptr), line.Probability) << row;
    }
    // No row beyond the lines given.
    EXPECT_FALSE(std::getline(csv, row));
}

TEST(ReportInputs, SearchListsEveryFieldItTookInOneColumn) {
    EXPECT_EQ(InputsSection(SearchInputs()).Heading, "Inputs");
    // Each label is padded to 32 characters so the typed values start in one column. The text also
    // shows the CalcSettings defaults: alpha and beta 0.05, maximum 3200, threshold 10000,
    // Modified Hypergeometric Exact.
    EXPECT_EQ(InputsSection(SearchInputs()).Text,
              "Test Sensitivity:               90 %\n"
              "Test Specificity:               95 %\n"
              "Population Size:                100000\n"
              "Prevalence:                     5 %\n"
              "Number of Diseased Elements:    5000\n"
              "Type I Error Level (alpha):     0.05\n"
              "Type II Error Level (beta):     0.05\n"
              "Maximum Sample Size:            3200\n"
              "Infinite Population Threshold:  10000\n"
              "Formula:                        Modified Hypergeometric Exact\n");
}

TEST(ReportInputs, AnalysisListsTheSurveyAndNoMaximumSampleSize) {
    // With a survey, the two survey rows lead, the diseased count is labelled Diseased Animals,
    // and the maximum sample size line is gone.
    EXPECT_EQ(InputsSection(AnalysisInputs()).Text,
              "Survey Sample Size:             398\n"
              "Number of positive reactors:    27\n"
              "Test Sensitivity:               90 %\n"
              "Test Specificity:               95 %\n"
              "Population Size:                100000\n"
              "Prevalence:                     5 %\n"
              "Number of Diseased Animals:     5000\n"
              "Type I Error Level (alpha):     0.05\n"
              "Type II Error Level (beta):     0.05\n"
              "Infinite Population Threshold:  10000\n"
              "Formula:                        Modified Hypergeometric Exact\n");
}

// The report shows what was typed, not the numbers it was read as; the
// formula is the option chosen, also where the population's size overrides it.
TEST(ReportInputs, TypedTextsAndTheChosenFormula) {
    struct Case { FormulaChoice formula; const char* name; };
    // Sensitivity .9e2 and alpha .05 appear as typed, not as 90 and 0.05. The formula line uses,
    // for each option, the same name FormulaOptionName returns.
    for (const Case& c : {Case{FormulaChoice::ModHyperExact, "Modified Hypergeometric Exact"},
                          Case{FormulaChoice::ModBinomApprox, "Modified Binomial Approximation"},
                          Case{FormulaChoice::SimpleBinomial, "Simple Binomial (Infinite Population)"}}) {
        RecordedInputs inputs = SearchInputs();
        inputs.SensText = ".9e2";
        inputs.Settings.AlphaText = ".05";
        inputs.Settings.Formula = c.formula;
        const std::string text = InputsSection(inputs).Text;
        EXPECT_NE(text.find("Test Sensitivity:               .9e2 %\n"), std::string::npos) << text;
        EXPECT_NE(text.find("Type I Error Level (alpha):     .05\n"), std::string::npos) << text;
        EXPECT_NE(text.find(std::string("Formula:                        ") + c.name + '\n'), std::string::npos)
            << text;
        EXPECT_EQ(FormulaOptionName(c.formula), c.name);
    }
}

TEST(Report, PlainTextIsTheTitleThenEachSectionAfterABlankLine) {
    // Traced: the title, then for each section a blank line, its heading line and its text, which
    // already ends in a newline.
    EXPECT_EQ(ReportText({"Title", {{"One", "a\nb\n"}, {"Two", "c\n"}}}), "Title\n\nOne\na\nb\n\nTwo\nc\n");
}

// Printed in a fixed-pitch face, every heading ends where the figures of its
// column end, on every line; the figures are the list's.
TEST(Report, IterationTableHeadingsLineUpWithTheirColumns) {
    const std::vector<TIterationLine> lines = {
        {1, 50, 5, 0.684813}, {2, 100, 9, 0.552975}, {11, 398, 27, 0.048925}, {12, 3200, 231, 1.0}};
    const std::string table = IterationTable(lines);
    // Columns are right-aligned: Iteration takes 9 characters, n 6, Cutpoint 10 and Probability
    // 13. Probabilities show six decimals, so 1.0 prints 1.000000.
    EXPECT_EQ(table,
              "Iteration     n  Cutpoint  Probability\n"
              "        1    50         5     0.684813\n"
              "        2   100         9     0.552975\n"
              "       11   398        27     0.048925\n"
              "       12  3200       231     1.000000\n");
    // Where each word of a line ends.
    const auto wordEnds = [](const std::string& line) {
        std::vector<size_t> ends;
        for (size_t i = 0; i < line.size(); ++i)
            if (line[i] != ' ' && (i + 1 == line.size() || line[i + 1] == ' ')) ends.push_back(i);
        return ends;
    };
    std::istringstream rows(table);
    std::string heading, row;
    std::getline(rows, heading);
    while (std::getline(rows, row)) EXPECT_EQ(wordEnds(row), wordEnds(heading)) << row;
}

// The sections after the inputs are the texts the window and the list copy;
// the list is printed as a table.
TEST(Report, SearchAnalysisAndStoppedSearch) {
    const std::vector<TIterationLine> lines = {{1, 50, 5, 0.684813}, {2, 100, 9, 0.552975}};
    // A search report holds three sections in order: the inputs, the iteration table and the
    // results.
    const SSResultsTexts results =
        ComposeSSResultsTexts({398, 27, 100000, 0.04892501262643252, 0.9544053759197926, 0.05}, {}, 100000);
    const CalculationReport search = SearchReport(SearchInputs(), lines, results);
    EXPECT_EQ(search.Title, "Absentia Sample Size");
    ASSERT_EQ(search.Sections.size(), 3u);
    EXPECT_EQ(search.Sections[0].Text, InputsSection(SearchInputs()).Text);
    EXPECT_EQ(search.Sections[1].Heading, "Iterations");
    EXPECT_EQ(search.Sections[1].Text, IterationTable(lines));
    EXPECT_EQ(search.Sections[2].Heading, "Results");
    EXPECT_EQ(search.Sections[2].Text, SSResultsPlainText(results));

    // A stopped search keeps the inputs and the iteration table but puts a Stopped section,
    // holding the message, where the results would be.
    const CalculationReport stopped = StoppedSearchReport(SearchInputs(), lines, UnableAtWholePopulationMessage);
    ASSERT_EQ(stopped.Sections.size(), 3u);
    EXPECT_EQ(stopped.Sections[1].Text, IterationTable(lines));
    EXPECT_EQ(stopped.Sections[2].Heading, "Stopped");
    EXPECT_EQ(stopped.Sections[2].Text, "Unable to achieve required accuracy by sampling every unit\n");

    TCalcState state;
    state.PopSize = 100000;
    state.SamSize = 398;
    state.NumReactors = 27;
    state.Prev = 0.05;
    state.CumProb = 0.04892501262643252;
    state.DisFreeProb = 0.9306531640496463;
    // The analysis report has no iteration list, so it holds two sections: its inputs, with the
    // survey rows, and the results.
    const AnalysisResultsTexts texts = ComposeAnalysisResultsTexts(state, {});
    const CalculationReport analysis = AnalysisReport(AnalysisInputs(), texts);
    EXPECT_EQ(analysis.Title, "Absentia Analysis");
    ASSERT_EQ(analysis.Sections.size(), 2u);
    EXPECT_EQ(analysis.Sections[0].Text, InputsSection(AnalysisInputs()).Text);
    EXPECT_EQ(analysis.Sections[1].Heading, "Results");
    EXPECT_EQ(analysis.Sections[1].Text, AnalysisResultsPlainText(texts));
}

}  // namespace
}  // namespace AbsentiaTest
