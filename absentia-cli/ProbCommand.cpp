/*
 * Computes one probability from the population, the diseased units or prevalence, the sample size,
 * the reactors, sensitivity and specificity, after checking every input. RunProb converts the
 * percentage texts and builds every check's refusal, and FirstRefusal picks the one to report. It
 * then calls GetProb and prints the value as JSON or as 17 significant digits.
 */
#include <exception>
#include <nlohmann/json.hpp>

#include "JsonOutput.h"

#include "Commands.h"
#include "GetProb.h"
#include "InputChecks.h"
#include "InputLimits.h"
#include "NumberHelpers.h"

namespace AbsentiaCli {

namespace {

using NumberHelpers::ConvertReal;
using NumberHelpers::RealConversion;

constexpr const char* SampleLabel = "Sample size";

// Checks the counts in order, so the population is tested before it bounds the diseased units and
// the sample size; returns the first problem found, or an empty string when all pass.
std::string CountsRefusal(const CommandOptions& o) {
    if (std::string refusal = Absentia::PopulationRefusal(o.Pop); !refusal.empty()) return refusal;
    if (o.Diseased < 0 || o.Diseased > o.Pop)
        return "Number of diseased units: must be between 0 and the population size";
    if (o.Sample < 0) return std::string(SampleLabel) + ": must not be negative";
    if (o.Sample > o.Pop) return std::string(SampleLabel) + ": must not exceed the population size";
    if (std::string refusal = Absentia::SampleSizeLimitRefusal(SampleLabel, o.Sample); !refusal.empty())
        return refusal;
    if (o.Reactors < 0) return "Number of positive reactors: must not be negative";
    return {};
}

// The prevalence in percent: as typed, or 100 x D / N rounded to a double.
RealConversion PrevalencePercent(const CommandOptions& o) {
    if (o.PrevGiven()) return ConvertReal(o.Prev);
    RealConversion derived;
    // Multiplies in Extended before dividing: with Pop 200 and Diseased 3, 100 × 3 / 200 gives 1.5
    // percent. Only Value is set; the rest of derived keeps its defaults.
    derived.Value = static_cast<double>(SurveyStats::Extended{100} * o.Diseased / o.Pop);
    return derived;
}

}  // namespace

int RunProb(const CommandOptions& o, std::ostream& out, std::ostream& err) {
    const RealConversion sens = ConvertReal(o.Sens);
    const RealConversion spec = ConvertReal(o.Spec);
    const RealConversion prev = PrevalencePercent(o);
    Absentia::CalcSettings settings;
    settings.Formula = o.FormulaChoice();
    settings.InfPopThreshold = o.Threshold;
    // The settings take the diseased count even when the prevalence was typed.
    settings.D = o.Diseased;
    // Every check is built before one is chosen, so the order of this list decides which reason a
    // user sees when several inputs are wrong.
    if (const std::string refusal = Absentia::FirstRefusal({
            CountsRefusal(o),
            Absentia::PercentageRefusal(Absentia::FieldLabels::Sensitivity, o.Sens, sens),
            Absentia::PercentageRefusal(Absentia::FieldLabels::Specificity, o.Spec, spec),
            Absentia::PercentageRefusal(Absentia::FieldLabels::Prevalence, o.Prev, prev),
            Absentia::NonNegativeRefusal(Absentia::FieldLabels::InfPopThreshold, o.Threshold),
            Absentia::FinitePopulationRefusal(o.Pop, settings),
        });
        !refusal.empty())
        return RefuseInput(err, refusal);
    double probability = 0.0;
    try {
        // GetProb works on proportions, so each percentage goes through Proportion; an exception
        // becomes a refusal, which ExceptionReason words from the error and the same proportions.
        probability = Absentia::GetProb(o.Pop, o.Reactors, Absentia::Proportion(prev), o.Sample,
                                        Absentia::Proportion(sens), Absentia::Proportion(spec), settings);
    } catch (const std::exception& error) {
        return RefuseInput(err, Absentia::ExceptionReason(error, Absentia::Proportion(sens), Absentia::Proportion(spec)));
    }
    if (o.Json) out << DumpJson(nlohmann::ordered_json{{"probability", probability}}) << '\n';
    else out << NumberHelpers::FormatSignificant(probability, 17) << '\n';
    return ExitCode::Result;
}

}  // namespace AbsentiaCli
