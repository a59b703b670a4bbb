#pragma once
// The bounds on the work and memory one calculation may take, and the
// refusals of the inputs beyond them. Each refusal returns the reason, naming
// the field by its window label, or an empty text when the input is within
// bounds.
//
//   finite-population formulas:  population <= MaxFinitePopulation (10000)
//   every sample size evaluated: n <= MaxSampleSize (100000)
//   the search's maximum:        Maximum Sample Size <= MaxSearchSampleSize (50000)
//   a table or a curve:          sum of DesignWork over its rows <= MaxTableWork (1e9)
//
// The finite-population formulas read ln C(n, k) from the log-factorial table,
// which ends at 10000 units; beyond it every ln C(n, k) costs k logarithms and
// a population of millions below the threshold would run for hours. Every sum
// over reactor counts keeps a value per count and costs at least one step per
// count, so the sample size bounds the memory and the time of every sum. The
// search doubles n only while n is below its maximum, so its candidates stay
// below 2 x MaxSearchSampleSize. A table or a curve evaluates up to
// MaxRangeRows designs, each within the bounds above: their sums together are
// bounded by the work they take, so that no table runs for hours.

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
// About ten seconds of the costliest formula on this project's machines.
inline constexpr long double MaxTableWork = 1e9L;
}  // namespace InputLimits

// Whether the settings send a population to a finite-population formula (the
// modified hypergeometric exact or the modified binomial approximation), as
// GetProb decides: below the threshold, with a formula other than the simple
// binomial.
bool UsesFiniteFormula(int32_t population, const CalcSettings& settings);

// An upper bound on the terms the two sums of one design (n, c) take: each of
// the c + 1 reactor counts is one term of the disease-free binomial and one of
// the diseased sum, which a finite-population formula forms from at most
// n + 1 terms (the exact formula's diseased units in the sample, the
// approximation's walk): 2 (c + 1) for the binomial, (c + 1)(n + 2) else.
long double DesignWork(int32_t population, const CalcSettings& settings, int64_t n, int64_t c);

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
