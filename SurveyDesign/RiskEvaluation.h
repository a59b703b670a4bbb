#pragma once
// The figures of a risk-based design: n_g units sampled from each group
// (n = sum n_g), the population declared free when c or fewer of the n
// units react.
//
//   type I error        T = P(X <= c | every group diseased at EPI_g)    (ReactorConvolution.h)
//   system sensitivity  1 - T
//   system specificity  P(c or fewer reactors among n units | free)     (RiskReactorSums.h)
//   type II error       1 - system specificity
//
// each clamped to [0, 1]. The design meets alpha when T <= alpha, and beta
// when its type II error is at most beta (its specificity at least 1 - beta,
// as MeetsBeta compares them): exactly, without the 0.0001 the sample-size
// search allows above alpha.
//
// T is formed from the groups' probabilities in one pass, or term by term
// with SumRoute::TermByTerm; a T formed in one pass that comes near alpha or
// a rounding edge of a printed figure (NearOnePassPoint) is formed again
// term by term, so that decisions and printed figures are those of the
// term-by-term probabilities, as for every sum of the program.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "InputChecks.h"
#include "RiskAllocation.h"
#include "RiskGroups.h"
#include "RiskReactorSums.h"

namespace Absentia {

struct RiskFigures {
    int32_t SampleSize = 0;  // n
    int32_t Cutpoint = 0;    // c
    double TypeIError = 0.0;
    double SystemSensitivity = 0.0;
    double SystemSpecificity = 0.0;
    double TypeIIError = 0.0;
    bool MeetsAlpha = false;
    bool MeetsBeta = false;
};

// T <= alpha.
bool MeetsAlphaExactly(double typeIError, double alpha);

// Every group's probabilities of 0..min(c, n_g) reactors; engine errors pass through.
std::vector<ReactorProbs> GroupsReactorProbs(const RiskPopulation& population, const GroupSamples& samples,
                                             int32_t c, SumRoute route);

// The order the groups' reactors are added up in (ReactorConvolution.h):
// by sample share, smallest first, equal shares in the order listed. As a
// search's total grows by one unit, the groups of largest share change most
// often, and last in the order they cost only the last convolutions.
std::vector<std::size_t> ConvolutionOrder(const RiskPopulation& population);

// T from the groups' probabilities, by a fresh convolution in that order.
SurveyStats::Extended FormedTypeIError(const RiskPopulation& population, const std::vector<ReactorProbs>& probs,
                                       int32_t c);

// T as decided: the T `formed` from the probabilities of the population's
// route, or, in one pass near alpha or a rounding edge, T formed again from
// the term-by-term probabilities.
SurveyStats::Extended SettledTypeIError(const RiskPopulation& population, const GroupSamples& samples,
                                        int32_t c, SurveyStats::Extended formed, const ErrorLevels& levels);

// The figures of (samples, c) from the T formed from the groups'
// probabilities by the population's route.
RiskFigures RiskFiguresFrom(const RiskPopulation& population, const GroupSamples& samples, int32_t c,
                            SurveyStats::Extended formed, const ErrorLevels& levels);

// The figures of (samples, c); engine errors pass through. The caller has
// refused what RiskChecks.h refuses.
RiskFigures EvaluateRiskDesign(const RiskPopulation& population, const GroupSamples& samples, int32_t c,
                               const ErrorLevels& levels);

}  // namespace Absentia
