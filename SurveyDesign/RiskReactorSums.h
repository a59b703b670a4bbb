#pragma once
// What a risk-based design takes from the calculation core's probabilities
// and sums, in one place:
//
//   GroupReactorProbs   P(X_g = x), x = 0..last, for n units of one group,
//                       each as GetProb forms it (ProbabilityRule.h) but kept
//                       in extended precision, clamped to [0, 1]
//   RiskCutPoint        the cut-point rule CUT(n, n) of the sample-size search
//   DiseaseFreeAtMost   P(c or fewer reactors | free) among n units, the
//                       herd-level specificity of EvaluateDesign, to the bit
//
// The disease-free side is one sample of n units whatever the groups: in a
// free population every unit reacts with probability 1 - Sp, so its
// reactors are binomial with prevalence 0, as the program forms the
// herd-level specificity whatever the formula.
//
// In one pass (SumRoute::OnePass) the group's probabilities come together
// from the engine's shared method where the rule leads to a formula that has
// one (ReactorCounts.h), each count it does not vouch for from GetProb's own
// engine call; term by term, every count from the engine call (the simple
// binomial through the series equal to it). The two agree to a relative
// 1e-12 (ReactorCounts.h); NearOnePassPoint tells when a figure formed in one
// pass is that close to a value it is compared with or to a rounding edge of
// a printed figure, so that it must be formed again term by term, as the
// core's own sums are.

#include <cstdint>
#include <vector>

#include "DiseasedPopulation.h"
#include "InputChecks.h"
#include "ReactorSums.h"
#include "SumRoute.h"
#include "SurveyStats.h"

namespace Absentia {

using ReactorProbs = std::vector<SurveyStats::Extended>;

// min(last, n) + 1 probabilities (last >= 0); engine errors pass through.
ReactorProbs GroupReactorProbs(const DiseasedPopulation& group, int32_t n, int32_t last, SumRoute route);

CutPoint RiskCutPoint(int32_t n, double Sens, double Spec, double beta, SumRoute route);

double DiseaseFreeAtMost(int32_t n, int32_t c, double Sens, double Spec, const ErrorLevels& levels,
                         SumRoute route);

// Within a relative 1e-12 (plus 1e-16) of one of `points` or of a point
// (k + 1/2) 10^-d, d = 4, 5, 6, where a figure printed with d decimals of
// the proportion changes.
bool NearOnePassPoint(SurveyStats::Extended value, const std::vector<SurveyStats::Extended>& points);

}  // namespace Absentia
