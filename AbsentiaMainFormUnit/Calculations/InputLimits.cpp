/*
 * Checks inputs against the bounds on work and memory. Each refusal returns an empty text when the
 * input is within bounds, or a reason naming the field.
 */
#include "InputLimits.h"

#include "ProbabilityRule.h"
#include "InputChecks.h"

namespace Absentia {

namespace {

std::string AtMost(const char* label, int32_t bound) {
    return std::string(label) + ": must be at most " + std::to_string(bound);
}

}  // namespace

bool UsesFiniteFormula(int32_t population, const CalcSettings& settings) {
    // Defined as the negation of TakesSimpleBinomial, so the two never disagree.
    return !TakesSimpleBinomial(population, settings);
}

long double DesignWork(int32_t population, const CalcSettings& settings, int64_t n, int64_t c) {
    // Computed in long double, so c + 1 cannot overflow even for the largest int64 value.
    const long double counts = static_cast<long double>(c) + 1;
    if (!UsesFiniteFormula(population, settings)) return 2 * counts;
    // For n = 100 and c = 3, this gives 4 × 102 = 408 terms; the simple binomial gives 2 × 4 = 8.
    return counts * (static_cast<long double>(n) + 2);
}

std::string FinitePopulationRefusal(int32_t population, const CalcSettings& settings) {
    // A population sent to the simple binomial passes at any size. A population of 20000 with
    // threshold 30000 and the exact formula is refused.
    if (!UsesFiniteFormula(population, settings) || population <= InputLimits::MaxFinitePopulation)
        return {};
    return std::string(FieldLabels::InfPopThreshold) +
           ": the finite-population formulas take populations of at most " +
           std::to_string(InputLimits::MaxFinitePopulation) +
           " units; lower the threshold to at most the population size (" +
           std::to_string(population) + ") or choose the simple binomial";
}

std::string SampleSizeLimitRefusal(const char* label, int64_t sampleSize) {
    // A value equal to the bound passes: 100000 is accepted and 100001 is refused.
    if (sampleSize <= InputLimits::MaxSampleSize) return {};
    return AtMost(label, InputLimits::MaxSampleSize);
}

std::string MaxSearchSampleSizeRefusal(int32_t maxSampleSize) {
    if (maxSampleSize <= InputLimits::MaxSearchSampleSize) return {};
    return AtMost(FieldLabels::MaxSampleSize, InputLimits::MaxSearchSampleSize);
}

}  // namespace Absentia
