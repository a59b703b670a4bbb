/*
 * Builds the system-sensitivity curve of one fixed pooled design over a list of true prevalences,
 * and estimates the work that curve will take. Both go through AtPrevalence, so the estimate and
 * the evaluation use the same population at each point. Each point builds a fresh PooledErrors for
 * its population and keeps 1 - T(m, c).
 */
#include "PooledSensitivityCurve.h"

#include "InputChecks.h"
#include "PooledWork.h"
#include "PrevalenceConversion.h"

namespace Absentia {

using SurveyStats::Extended;

namespace {

// The population at the true prevalence p.
PooledPopulation AtPrevalence(PooledPopulation population, const PrevalencePoint& p) {
    population.Prevalence = Proportion(p.Percent);
    // Only a finite population gets a new D. Unlike the accepted inputs, D is not raised to 1, so
    // a prevalence of 0, or one that yields no count, gives D = 0.
    if (population.Formula == PooledFormula::FinitePopulation)
        population.Diseased =
            static_cast<int32_t>(DiseasedFromPrevalenceText(p.Text, population.Population).value_or(0));
    return population;
}

}  // namespace

std::vector<PooledCurvePoint> PooledSensitivityCurve(const PooledPopulation& population, int32_t poolSize,
                                                     const PoolsAndCutpoint& design,
                                                     const std::vector<PrevalencePoint>& prevalences,
                                                     const std::function<bool()>& stop) {
    std::vector<PooledCurvePoint> curve;
    curve.reserve(prevalences.size());
    for (const PrevalencePoint& p : prevalences) {
        // The check comes before each point, so stopping keeps every point already computed.
        if (stop && stop()) break;
        const PooledPopulation at = AtPrevalence(population, p);
        // T is clamped to [0, 1], so its complement is too.
        const Extended typeIError = PooledErrors(at, poolSize).TypeIError(design.Pools, design.Cutpoint);
        curve.push_back({p, at.Diseased, 1 - typeIError});
    }
    return curve;
}

// Sums TypeIErrorWork at each point's population, so a caller can weigh the curve against its
// limit before running it.
Extended PooledCurveWork(const PooledPopulation& population, int32_t poolSize, const PoolsAndCutpoint& design,
                         const std::vector<PrevalencePoint>& prevalences) {
    Extended work = 0;
    for (const PrevalencePoint& p : prevalences)
        work += TypeIErrorWork(AtPrevalence(population, p), poolSize, design.Pools, design.Cutpoint);
    return work;
}

}  // namespace Absentia
