#include "RiskSearch.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "RiskSchedule.h"
#include "RiskTypeIErrors.h"

namespace Absentia {

namespace {

RiskSchedule ScheduleOf(const RiskPopulation& population) {
    return RiskSchedule(SampleShares(population), GroupSizes(population), population.Settings.MaxSampleSize);
}

// `n` follows the total being tried, for the reason of an engine error.
void Scan(const RiskPopulation& population, const ErrorLevels& levels, RiskSearchOutcome& outcome, int32_t& n) {
    RiskSchedule schedule = ScheduleOf(population);
    RiskTypeIErrors typeIErrors(population);
    while (const std::optional<ScheduledTotal> next = schedule.Next()) {
        n = static_cast<int32_t>(next->Total);
        const int32_t c = RiskCutPoint(n, population.Sens, population.Spec, levels.Beta, population.Settings.Sums).Cutpoint;
        const SurveyStats::Extended formed = typeIErrors.Formed(next->Samples, c);
        // The one-pass figure is handed to SettledTypeIError with the design, and alpha is
        // compared with its result narrowed to double; a total that misses alpha moves the scan on
        // to the next one.
        const auto typeI = static_cast<double>(SettledTypeIError(population, next->Samples, c, formed, levels));
        if (!MeetsAlphaExactly(typeI, levels.Alpha)) continue;
        outcome.Kind = OutcomeKind::Result;
        outcome.Samples = next->Samples;
        // The figures reuse the same formed value and cut-point, so they describe exactly the
        // design that met alpha.
        outcome.Figures = RiskFiguresFrom(population, next->Samples, c, formed, levels);
        return;
    }
    outcome.Kind = OutcomeKind::StopWarning;
    if (schedule.End() == ScheduleEnd::Exhausted) {
        const std::size_t g = schedule.ExhaustedGroup();
        outcome.Message = GroupExhaustedReason(g, *population.Groups[g].Size, schedule.FirstTotalBeyond());
    } else {
        outcome.Message = MaximumReachedReason(population.Settings.MaxSampleSize);
    }
}

}  // namespace

std::string MaximumReachedReason(int64_t maximum) {
    return "No total sample of up to " + std::to_string(maximum) +
           " units meets both error levels; raise the Maximum Sample Size";
}

std::string GroupExhaustedReason(std::size_t group, int32_t size, int64_t firstTotalBeyond) {
    return "Group " + std::to_string(group + 1) + " holds " + std::to_string(size) +
           " units, fewer than its share of a total of " + std::to_string(firstTotalBeyond) +
           " or more, and no smaller total meets both error levels";
}

RiskSearchOutcome SearchRiskDesign(const RiskPopulation& population, const ErrorLevels& levels) {
    RiskSearchOutcome outcome;
    // n is declared outside the try so the catch can name the total Scan had reached; it stays 0
    // if the error arises before the first total.
    int32_t n = 0;
    try {
        Scan(population, levels, outcome, n);
    } catch (const std::exception& error) {
        // Resetting drops any partly filled samples, figures or message, leaving Kind at its
        // default Failure.
        outcome = {};
        outcome.Message = "At a total of " + std::to_string(n) + " units: " + ExceptionReason(error);
    }
    return outcome;
}

}  // namespace Absentia
