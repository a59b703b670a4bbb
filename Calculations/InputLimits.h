#pragma once
// The bounds on the work and memory one calculation may take, and the
// refusals of the inputs beyond them. Each refusal returns the reason, naming
// the field by its window label, or an empty text when the input is within
// bounds.
//
//   finite-population formulas:  population <= MaxFinitePopulation (10000)
//   every sample size evaluated: n <= MaxSampleSize (100000)
//   the search's maximum:        Maximum Sample Size <= MaxSearchSampleSize (50000)
//   a table or a curve:          sum of SweepWork over its sweeps <= MaxTableWork (1e9)
//
// The finite-population formulas read ln C(n, k) from the log-factorial table,
// which ends at 10000 units; beyond it every ln C(n, k) costs k logarithms and
// a population of millions below the threshold would run for hours. Every sum
// over reactor counts keeps a value per count and costs at least one step per
// count, so the sample size bounds the memory and the time of every sum. The
// search doubles n only while n is below its maximum, so its candidates stay
// below 2 x MaxSearchSampleSize. A table or a curve evaluates up to
// MaxRangeRows designs, each within the bounds above. The designs of one
// sample size share their sums (one sweep of the reactor counts up to their
// largest cut-point, per prevalence for a curve), so a table or a curve costs
// its sweeps, which are bounded by the work they take, so that none runs for
// hours.
//
// Work is counted in steps of the modified binomial approximation's walk, the
// dearest of the terms (about 15 ns of CPU time on this project's 2-core
// machine):
//
//   CountWork(n)   the two probabilities of one reactor count among n units,
//                  diseased and disease-free:
//                    finite formula   (n + 1) w + BinomialTermWork(n)
//                    simple binomial  2 BinomialTermWork(n)
//                  w = 1, or LoneWalkStepWork (8) for the approximation with a
//                  sensitivity or specificity of 0 or 1, where each count
//                  walks alone with the engine's own function (four divisions
//                  and a logarithm a step)
//   BinomialTermWork(n) = 10 up to n = 10000 (BinomProb: an extended-precision
//                  logarithm and exponential), 1 above (a ratio recurrence)
//   DesignWork(n, c)    = (c + 1) CountWork(n)
//   SweepWork(n, c, k)  = DesignWork(n, c) + k RowWork, for k designs of n whose
//                  largest cut-point is c; RowWork = 20 (the near-tie checks of
//                  a design's two sums and its figures)
//
// The finite-population formulas are bounded by the approximation, whose walk
// takes n steps a count; the exact formula takes fewer, about 2 min(n, D) a
// count, and cheaper ones. A sum decided by a hair (a near tie) is formed again
// term by term at the cost of a single sum; no bound counts on that.

#include <cstdint>
#include <string>

#include "CalcSettings.h"
#include "SurveyStats.h"

namespace Absentia {

namespace InputLimits {
inline constexpr int32_t MaxFinitePopulation = SurveyStats::LnFactSize;
inline constexpr int32_t MaxSampleSize = 100000;
inline constexpr int32_t MaxSearchSampleSize = 50000;
static_assert(2 * int64_t{MaxSearchSampleSize} <= MaxSampleSize,
              "a doubled search candidate must stay within the sample-size bound");
// About 15 s of CPU time on this project's machine, under any formula: the
// tables at the bound under the approximation and under the binomial take
// that long alike (bench/README.md).
inline constexpr SurveyStats::Extended MaxTableWork = 1e9;
// Measured against a step of the approximation's walk (see above).
inline constexpr SurveyStats::Extended BinomProbTermWork = 10;
inline constexpr SurveyStats::Extended RecurrenceTermWork = 1;
inline constexpr SurveyStats::Extended RowWork = 20;
inline constexpr SurveyStats::Extended LoneWalkStepWork = 8;
}  // namespace InputLimits

// Whether the settings send a population to a finite-population formula (the
// modified hypergeometric exact or the modified binomial approximation), as
// GetProb decides: below the threshold, with a formula other than the simple
// binomial.
bool UsesFiniteFormula(int32_t population, const CalcSettings& settings);

// The work of one simple binomial term among n units: BinomProb up to the end
// of the log-factorial table, a ratio recurrence above it.
SurveyStats::Extended BinomialTermWork(int64_t n);

// The work of the two probabilities, diseased and disease-free, of one
// reactor count among n units: (n + 1) + BinomialTermWork(n) for a
// finite-population formula, whose diseased probability takes at most n + 1
// steps (the exact formula's diseased units in the sample, the
// approximation's walk; LoneWalkStepWork times that for the approximation
// with Sens or Spec at 0 or 1); 2 BinomialTermWork(n) for the simple binomial.
SurveyStats::Extended CountWork(int32_t population, double Sens, double Spec, const CalcSettings& settings,
                                int64_t n);

// An upper bound on the work of the two sums of one design (n, c): c + 1
// counts.
SurveyStats::Extended DesignWork(int32_t population, double Sens, double Spec, const CalcSettings& settings,
                                 int64_t n, int64_t c);

// The work of `designs` designs of one sample size n that share their sums,
// the largest of their cut-points `lastCutpoint`: the sums up to the largest,
// plus RowWork a design.
SurveyStats::Extended SweepWork(int32_t population, double Sens, double Spec, const CalcSettings& settings,
                                int64_t n, int64_t lastCutpoint, int64_t designs);

// A population above MaxFinitePopulation that the settings would send to a
// finite-population formula: below the threshold, with a formula other than
// the simple binomial. Populations at or above the threshold use the simple
// binomial and are not affected.
std::string FinitePopulationRefusal(int32_t population, const CalcSettings& settings);

// A sample size above MaxSampleSize; `label` names its field.
std::string SampleSizeLimitRefusal(const char* label, int64_t sampleSize);

// The search's Maximum Sample Size above MaxSearchSampleSize.
std::string MaxSearchSampleSizeRefusal(int32_t maxSampleSize);

}  // namespace Absentia
