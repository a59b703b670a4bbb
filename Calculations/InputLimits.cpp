/*
 * Estimates the work of a calculation in steps of the approximation's walk and refuses inputs
 * beyond the limits. CountWork prices one reactor count, DesignWork multiplies it by the c + 1
 * counts of a design, and SweepWork adds RowWork for each design sharing those sums.
 */
#include "InputLimits.h"

#include "ProbabilityRule.h"
#include "InputChecks.h"

namespace Absentia {

using SurveyStats::Extended;

namespace {

std::string AtMost(const char* label, int32_t bound) {
    return std::string(label) + ": must be at most " + std::to_string(bound);
}

}  // namespace

bool UsesFiniteFormula(int32_t population, const CalcSettings& settings) {
    return !TakesSimpleBinomial(population, settings);
}

Extended BinomialTermWork(int64_t n) {
    // The cost drops at the end of the log-factorial table: n = 10000 costs 10, n = 10001 costs 1.
    return n <= SurveyStats::LnFactSize ? InputLimits::BinomProbTermWork : InputLimits::RecurrenceTermWork;
}

Extended CountWork(int32_t population, double Sens, double Spec, const CalcSettings& settings, int64_t n) {
    // Simple binomial: two binomial terms, diseased and disease-free, so n = 100 costs 20.
    if (!UsesFiniteFormula(population, settings)) return 2 * BinomialTermWork(n);
    // The approximation's walks are shared only for a test strictly between
    // 0 and 1, where no step can have probability 0.
    const bool walksAlone = settings.Formula == FormulaChoice::ModBinomApprox &&
                            !(Sens > 0.0 && Sens < 1.0 && Spec > 0.0 && Spec < 1.0);
    const Extended step = walksAlone ? InputLimits::LoneWalkStepWork : Extended{1};
    // With n = 100 and the approximation, Sens 0.9 and Spec 0.95 give 101 + 10 = 111, while Sens 1
    // gives 101 × 8 + 10 = 818.
    return (static_cast<Extended>(n) + 1) * step + BinomialTermWork(n);
}

Extended DesignWork(int32_t population, double Sens, double Spec, const CalcSettings& settings, int64_t n,
                    int64_t c) {
    // Counts 0..c; c = 3 with a count cost of 111 gives 444.
    return (static_cast<Extended>(c) + 1) * CountWork(population, Sens, Spec, settings, n);
}

Extended SweepWork(int32_t population, double Sens, double Spec, const CalcSettings& settings, int64_t n,
                   int64_t lastCutpoint, int64_t designs) {
    return DesignWork(population, Sens, Spec, settings, n, lastCutpoint) +
           static_cast<Extended>(designs) * InputLimits::RowWork;
}

std::string FinitePopulationRefusal(int32_t population, const CalcSettings& settings) {
    // Only a population both sent to a finite formula and above the table's end is refused.
    if (!UsesFiniteFormula(population, settings) || population <= InputLimits::MaxFinitePopulation)
        return {};
    return std::string(FieldLabels::InfPopThreshold) +
           ": the finite-population formulas take populations of at most " +
           std::to_string(InputLimits::MaxFinitePopulation) +
           " units; lower the threshold to at most the population size (" +
           std::to_string(population) + ") or choose the simple binomial";
}

std::string SampleSizeLimitRefusal(const char* label, int64_t sampleSize) {
    // The size is taken as int64 so a doubled search candidate compares without wrapping.
    if (sampleSize <= InputLimits::MaxSampleSize) return {};
    return AtMost(label, InputLimits::MaxSampleSize);
}

std::string MaxSearchSampleSizeRefusal(int32_t maxSampleSize) {
    if (maxSampleSize <= InputLimits::MaxSearchSampleSize) return {};
    return AtMost(FieldLabels::MaxSampleSize, InputLimits::MaxSearchSampleSize);
}

}  // namespace Absentia
