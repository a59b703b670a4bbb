#pragma once
// The work of a risk-based design, in the steps of InputLimits.h (a step of
// the approximation's walk, about 15 ns on this project's machine), bounded
// before the work starts and refused beyond InputLimits::MaxTableWork:
//
//   GroupWork(g, n_g, c)  = (min(c, n_g) + 1) (CountWork(N_g, n_g) - BinomialTermWork(n_g))
//                           one group's probabilities of 0..c reactors, the
//                           diseased half of CountWork
//   ConvolutionWork(k, c) = (k (c + 1)(c + 2) / 2 + c + 1) ConvolutionStepWork
//                           k partial sums and the last group (ReactorConvolution.h)
//   FreeWork(n, c)        = (c + 1) BinomialTermWork(n)
//                           the cut-point rule, or the specificity
//
//   evaluating (n_g, c):  sum_g GroupWork(g, n_g, c) + ConvolutionWork(G - 1, c) + FreeWork(n, c)
//   searching up to M:    sum over the schedule's totals n <= M (RiskSchedule.h) of
//                             FreeWork(n, C(n)) + ConvolutionWork(G - 1 - p(n), C(n))
//                             + sum over the groups whose n_g changed of GroupWork(g, n_g, C(n))
//                         + (C(M) + 1) (max_n sum_g GroupWork(g, n_g, C(n)) + ConvolutionWork(G - 1, C(M)))
//                         + ConvolutionWork(G - 1, C(M)) + FreeWork(M, C(M))
//
// with p(n) the first position, in the order of the convolution, of a group
// whose n_g changed (G - 1 when none did). The second line is the cut-point
// stepping up, which forms every group and every partial sum again, at most
// C(M) times; the third the answer's figures. C(n) bounds the
// cut-point the rule finds at n before the search runs: Cantelli's
// inequality, P(Y - n q >= t) <= s^2 / (s^2 + t^2) for the Y reactors of a
// free sample (q = 1 - Sp, s^2 = n q (1 - q)), puts it at most at
//
//   C(n) = min(n, floor(n q + s sqrt((1 - beta) / beta)) + 1),
//
// the one added for the rounding of its sums. A near tie formed again term
// by term (RiskEvaluation.h) costs once more what its design cost in one
// pass at most, and far more for the finite formulas; as for the core's
// sums, no bound counts on that.

#include <cstdint>
#include <string>

#include "InputChecks.h"
#include "RiskAllocation.h"
#include "RiskGroups.h"
#include "SurveyStats.h"

namespace Absentia {

namespace RiskLimits {
// One product and one addition of the convolution, in extended precision,
// against a step of the walk (bench/RiskBench.cpp).
inline constexpr SurveyStats::Extended ConvolutionStepWork = SurveyStats::Extended{0.25};
}  // namespace RiskLimits

// C(n) above.
int64_t CutPointBound(int64_t n, double Spec, double beta);

SurveyStats::Extended GroupWork(const RiskGroupModel& group, int64_t n, int64_t c);
SurveyStats::Extended ConvolutionWork(std::size_t partialSums, int64_t c);
SurveyStats::Extended FreeWork(int64_t n, int64_t c);

SurveyStats::Extended EvaluationWork(const RiskPopulation& population, const GroupSamples& samples, int64_t c);

struct SearchWork {
    SurveyStats::Extended Work = 0;  // up to the settings' Maximum Sample Size
    // The largest maximum M whose search stays within InputLimits::MaxTableWork.
    int64_t LargestMaximumWithin = 0;
};

SearchWork SearchWorkOf(const RiskPopulation& population, const ErrorLevels& levels);

// Empty, or the reason, naming the input to change.
std::string EvaluationWorkRefusal(const RiskPopulation& population, const GroupSamples& samples, int64_t c);
std::string SearchWorkRefusal(const RiskPopulation& population, const ErrorLevels& levels);

}  // namespace Absentia
