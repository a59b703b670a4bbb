#include "RiskSearch.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "ReactorConvolution.h"
#include "RiskSchedule.h"

namespace Absentia {

namespace {

// The type I error of one total after another. A group's probabilities are
// formed again only when its sample or its last count changed, and the
// convolution only from the first group in its order that changed: the
// figures are, to the bit, those EvaluateRiskDesign gives the total at hand.
class TypeIErrors {
public:
    explicit TypeIErrors(const RiskPopulation& population)
        : population_(population), order_(ConvolutionOrder(population)), probs_(population.Groups.size()),
          formedFor_(population.Groups.size(), {-1, -1}) {}

    // The T formed for (samples, c) by the population's route.
    SurveyStats::Extended Formed(const GroupSamples& samples, int32_t c) {
        std::size_t firstChanged = c == lastCutpoint_ ? order_.size() : 0;
        for (std::size_t k = 0; k < order_.size(); ++k) {
            const std::size_t g = order_[k];
            const std::pair<int32_t, int32_t> key{samples[g], std::min(c, samples[g])};
            if (formedFor_[g] == key) continue;
            probs_[g] = GroupReactorProbs(population_.Groups[g].Population, samples[g], c, population_.Settings.Sums);
            formedFor_[g] = key;
            firstChanged = std::min(firstChanged, k);
        }
        lastCutpoint_ = c;
        return convolution_.AtMost(probs_, order_, c, firstChanged);
    }

private:
    const RiskPopulation& population_;
    const std::vector<std::size_t> order_;
    std::vector<ReactorProbs> probs_;
    std::vector<std::pair<int32_t, int32_t>> formedFor_;  // (n_g, min(c, n_g))
    int32_t lastCutpoint_ = -1;
    ReactorConvolution convolution_;
};

RiskSchedule ScheduleOf(const RiskPopulation& population) {
    return RiskSchedule(SampleShares(population), GroupSizes(population), population.Settings.MaxSampleSize);
}

// `n` follows the total being tried, for the reason of an engine error.
void Scan(const RiskPopulation& population, const ErrorLevels& levels, RiskSearchOutcome& outcome, int32_t& n) {
    RiskSchedule schedule = ScheduleOf(population);
    TypeIErrors typeIErrors(population);
    while (const std::optional<ScheduledTotal> next = schedule.Next()) {
        n = static_cast<int32_t>(next->Total);
        const int32_t c = RiskCutPoint(n, population.Sens, population.Spec, levels.Beta, population.Settings.Sums).Cutpoint;
        const SurveyStats::Extended formed = typeIErrors.Formed(next->Samples, c);
        const auto typeI = static_cast<double>(SettledTypeIError(population, next->Samples, c, formed, levels));
        if (!MeetsAlphaExactly(typeI, levels.Alpha)) continue;
        outcome.Kind = OutcomeKind::Result;
        outcome.Samples = next->Samples;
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
    int32_t n = 0;
    try {
        Scan(population, levels, outcome, n);
    } catch (const std::exception& error) {
        outcome = {};
        outcome.Message = "At a total of " + std::to_string(n) + " units: " + ExceptionReason(error);
    }
    return outcome;
}

}  // namespace Absentia
