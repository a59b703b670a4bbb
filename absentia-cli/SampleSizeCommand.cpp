/*
 * Searches for the sample size and cutpoint that meet the error targets, and prints every step of
 * the search followed by the result. RunSampleSize checks the diseased units and the typed inputs,
 * then runs SearchSampleSize with a callback that records each iteration line and passes its text
 * to the progress sink as it arrives. After the search the recorded lines are printed, either as
 * JSON with the result or message, or as the iteration list followed by the result text.
 */
#include <nlohmann/json.hpp>
#include <vector>

#include "JsonOutput.h"

#include "ClampedProbability.h"
#include "Commands.h"
#include "FormulaName.h"
#include "IterationList.h"
#include "SSResultsWording.h"
#include "SampleSizeSearch.h"

namespace AbsentiaCli {

namespace {

using Absentia::ClampedProbability;
using Absentia::TIterationLine;

nlohmann::ordered_json ResultJson(const Absentia::TSSResult& r, const Absentia::CalcSettings& settings) {
    return {
        {"sample_size", r.SampleSize},
        {"cutpoint", r.Cutpoint},
        {"population", r.Population},
        {"type_i_error", ClampedProbability(r.TypeIError)},
        {"type_ii_error", ClampedProbability(static_cast<double>(SurveyStats::Extended{1} - r.HerdSpecificity))},
        {"herd_sensitivity", ClampedProbability(static_cast<double>(SurveyStats::Extended{1} - r.TypeIError))},
        {"herd_specificity", ClampedProbability(r.HerdSpecificity)},
        {"prevalence", r.Prevalence},
        {"formula", Absentia::FormulaName(settings, r.Population)},
    };
}

void PrintJson(const std::vector<TIterationLine>& lines, const Absentia::SampleSizeOutcome& outcome,
               const Absentia::CalcSettings& settings, std::ostream& out) {
    nlohmann::ordered_json iterations = nlohmann::ordered_json::array();
    for (const TIterationLine& line : lines)
        iterations.push_back({{"iteration", line.Iteration},
                              {"n", line.SampleSize},
                              {"cutpoint", line.Cutpoint},
                              {"probability", Absentia::ClampedProbability(line.Probability)}});
    // Result and message both start as null and only one is filled, so both keys are always
    // present.
    nlohmann::ordered_json document = {{"iterations", iterations}, {"result", nullptr}, {"message", nullptr}};
    if (outcome.Kind == Absentia::OutcomeKind::Result) document["result"] = ResultJson(outcome.Result, settings);
    else document["message"] = outcome.Message;
    out << DumpJson(document) << '\n';
}

}  // namespace

int RunSampleSize(const CommandOptions& o, std::ostream& out, std::ostream& err) {
    // Each check returns an empty string when it passes; the first non-empty one refuses before
    // any search.
    if (const std::string refusal = DiseasedRefusal(o); !refusal.empty())
        return RefuseInput(err, refusal);
    const Absentia::CalcSettings settings = CalcSettingsOf(o);
    const Absentia::TypedPercentages typed = Absentia::ConvertPercentages(o.Sens, o.Spec, o.Prev);
    if (const std::string refusal = Absentia::SampleSizeInputsRefusal(typed, o.Pop, settings);
        !refusal.empty())
        return RefuseInput(err, refusal);

    // absentia-cli never asks the long-calculation question: it runs the search.
    std::vector<TIterationLine> lines;
    const Absentia::SampleSizeOutcome outcome =
        Absentia::SearchSampleSize(Absentia::AcceptedSampleSizeInputs(typed, o.Pop, settings),
                                   [&lines, &o](const TIterationLine& line) {
                                       lines.push_back(line);
                                       if (o.Progress) o.Progress(Absentia::IterationLineText(line));
                                   });
    if (outcome.Kind == Absentia::OutcomeKind::Failure) {
        // Lines listed before a calculation failed stay, as in the window.
        if (!o.Json && !lines.empty()) out << Absentia::IterationListText(lines);
        return RefuseInput(err, outcome.Message);
    }
    if (o.Json) {
        PrintJson(lines, outcome, settings, out);
    } else {
        out << Absentia::IterationListText(lines);
        // Text output ends in either the results text or the stop message.
        if (outcome.Kind == Absentia::OutcomeKind::Result)
            out << Absentia::SSResultsPlainText(
                Absentia::ComposeSSResultsTexts(outcome.Result, settings, outcome.Result.Population));
        else
            out << outcome.Message << '\n';
    }
    // Only a Result outcome returns Result; anything else that got this far returns Stopped.
    return outcome.Kind == Absentia::OutcomeKind::Result ? ExitCode::Result : ExitCode::Stopped;
}

}  // namespace AbsentiaCli
