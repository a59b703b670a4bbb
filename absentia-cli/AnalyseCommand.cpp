/*
 * Runs the analyse subcommand. The typed inputs are refused in two steps before anything is
 * calculated: first the diseased count against the population, then the percentages and counts.
 * The accepted inputs are analysed, the outcome is turned into the calculation state and its
 * worded texts, and those are printed as text or as one JSON object. Each refusal reaches err
 * through RefuseInput.
 */
#include <nlohmann/json.hpp>

#include "JsonOutput.h"

#include "AnalysisResultsWording.h"
#include "ClampedProbability.h"
#include "Commands.h"
#include "FormulaName.h"
#include "SurveyAnalysis.h"

namespace AbsentiaCli {

namespace {

void PrintJson(const Absentia::TCalcState& state, const Absentia::CalcSettings& settings,
               const Absentia::AnalysisResultsTexts& texts, std::ostream& out) {
    // Written as probabilities; the conclusion was drawn from the sums as formed.
    using Absentia::ClampedProbability;
    const nlohmann::ordered_json document = {
        {"cum_prob", ClampedProbability(state.CumProb)},
        {"dis_free_prob", ClampedProbability(state.DisFreeProb)},
        {"null_p", ClampedProbability(state.CumProb)},
        {"alternative_p", ClampedProbability(static_cast<double>(SurveyStats::Extended{1} - state.DisFreeProb))},
        {"formula", Absentia::FormulaName(settings, state.PopSize)},
        {"conclusion", texts.ConcLabel},
    };
    out << DumpJson(document) << '\n';
}

}  // namespace

int RunAnalyse(const CommandOptions& o, std::ostream& out, std::ostream& err) {
    // The diseased count is checked first because CalcSettingsOf, on the next line, copies it into
    // the settings.
    if (const std::string refusal = DiseasedRefusal(o); !refusal.empty())
        return RefuseInput(err, refusal);
    const Absentia::CalcSettings settings = CalcSettingsOf(o);
    const Absentia::TypedPercentages typed = Absentia::ConvertPercentages(o.Sens, o.Spec, o.Prev);
    if (const std::string refusal =
            Absentia::AnalysisInputsRefusal(typed, o.Pop, o.Sample, o.Reactors, settings);
        !refusal.empty())
        return RefuseInput(err, refusal);

    const Absentia::AnalysisInputs inputs =
        Absentia::AcceptedAnalysisInputs(typed, o.Pop, o.Sample, o.Reactors, settings);
    const Absentia::AnalysisOutcome outcome = Absentia::AnalyseSurvey(inputs);
    // An outcome other than a result ends the command with the outcome's own message as the
    // reason.
    if (outcome.Kind != Absentia::OutcomeKind::Result) return RefuseInput(err, outcome.Message);

    const Absentia::TCalcState state = Absentia::AnalysisState(inputs, outcome);
    const Absentia::AnalysisResultsTexts texts = Absentia::ComposeAnalysisResultsTexts(state, settings);
    if (o.Json) PrintJson(state, settings, texts, out);
    else out << Absentia::AnalysisResultsPlainText(texts);
    return ExitCode::Result;
}

}  // namespace AbsentiaCli
