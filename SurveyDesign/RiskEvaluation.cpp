/*
 * Forms the figures of a design with n_g units per group and cut-point c. Each group's
 * probabilities of 0..min(c, n_g) reactors are combined by a fresh convolution into T. When T was
 * summed in one pass and lands near alpha or a rounding edge, every group's terms are formed again
 * term by term. Specificity uses only the total n and c, because a disease-free population's
 * reactors do not depend on the groups.
 */
#include "RiskEvaluation.h"

#include <algorithm>
#include <numeric>

#include "DesignEvaluation.h"
#include "ReactorConvolution.h"

namespace Absentia {

namespace {

using SurveyStats::Extended;

// The complement of a probability already clamped to [0, 1] is in [0, 1] too.
double OneMinus(Extended probability) { return static_cast<double>(Extended{1} - probability); }

}  // namespace

std::vector<std::size_t> ConvolutionOrder(const RiskPopulation& population) {
    std::vector<std::size_t> order(population.Groups.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // The sort is stable, so equal shares keep their listed order; shares 0.5, 0.2, 0.3 give the
    // order 1, 2, 0.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return population.Groups[a].SampleShare < population.Groups[b].SampleShare;
    });
    return order;
}

Extended FormedTypeIError(const RiskPopulation& population, const std::vector<ReactorProbs>& probs, int32_t c) {
    // A new ReactorConvolution on each call, so nothing from an earlier design carries into this
    // T.
    return ReactorConvolution().AtMost(probs, ConvolutionOrder(population), c, 0);
}

Extended SettledTypeIError(const RiskPopulation& population, const GroupSamples& samples, int32_t c,
                           Extended formed, const ErrorLevels& levels) {
    // A term-by-term T is already final; of the points, only alpha is passed, and the rounding
    // edges are checked inside NearOnePassPoint.
    if (population.Settings.Sums != SumRoute::OnePass || !NearOnePassPoint(formed, {levels.Alpha}))
        return formed;
    // Every group's terms are formed again, not only those of the groups that changed.
    return FormedTypeIError(population, GroupsReactorProbs(population, samples, c, SumRoute::TermByTerm), c);
}

// No allowance: T = 0.0500001 against alpha 0.05 fails.
bool MeetsAlphaExactly(double typeIError, double alpha) { return typeIError <= alpha; }

std::vector<ReactorProbs> GroupsReactorProbs(const RiskPopulation& population, const GroupSamples& samples,
                                             int32_t c, SumRoute route) {
    std::vector<ReactorProbs> probs;
    for (std::size_t g = 0; g < population.Groups.size(); ++g)
        probs.push_back(GroupReactorProbs(population.Groups[g].Population, samples[g], c, route));
    return probs;
}

RiskFigures RiskFiguresFrom(const RiskPopulation& population, const GroupSamples& samples, int32_t c,
                            Extended formed, const ErrorLevels& levels) {
    RiskFigures figures;
    figures.SampleSize = static_cast<int32_t>(TotalOf(samples));
    figures.Cutpoint = c;
    const Extended typeI = SettledTypeIError(population, samples, c, formed, levels);
    figures.TypeIError = static_cast<double>(typeI);
    // Sensitivity is taken from the extended-precision T, before it is narrowed to a double.
    figures.SystemSensitivity = OneMinus(typeI);
    // Only n and c matter here, with beta's thresholds and the population's route.
    figures.SystemSpecificity = DiseaseFreeAtMost(figures.SampleSize, c, population.Sens, population.Spec,
                                                  levels, population.Settings.Sums);
    figures.TypeIIError = OneMinus(figures.SystemSpecificity);
    figures.MeetsAlpha = MeetsAlphaExactly(figures.TypeIError, levels.Alpha);
    figures.MeetsBeta = MeetsBeta(figures.SystemSpecificity, levels.Beta);
    return figures;
}

RiskFigures EvaluateRiskDesign(const RiskPopulation& population, const GroupSamples& samples, int32_t c,
                               const ErrorLevels& levels) {
    // The route of the settings; RiskFiguresFrom may replace the one-pass T it gives.
    const std::vector<ReactorProbs> probs = GroupsReactorProbs(population, samples, c, population.Settings.Sums);
    return RiskFiguresFrom(population, samples, c, FormedTypeIError(population, probs, c), levels);
}

}  // namespace Absentia
