#include "DesignEvaluation.h"

#include "ClampedProbability.h"
#include "SampleSizeSearch.h"

namespace Absentia {

namespace {

// The complement of a probability already clamped to [0, 1] is in [0, 1] too.
double OneMinus(double probability) { return static_cast<double>(1.0L - probability); }

}  // namespace

bool MeetsAlpha(double typeIError, double alpha) { return typeIError < alpha + SearchTolerance; }

bool MeetsBeta(double herdSpecificity, double beta) { return herdSpecificity >= 1.0L - beta; }

double DiseaseFreeUpTo(int32_t n, int32_t c, double Sens, double Spec, SumRoute route) {
    double running = 0.0;
    return ClampedProbability(DiseaseFreeBelow(c + 1, n, Sens, Spec, running, {}, route));
}

DesignFigures EvaluateDesign(const DiseasedPopulation& population, int32_t n, int32_t c,
                             const ErrorLevels& levels) {
    DesignFigures figures;
    figures.SampleSize = n;
    figures.Cutpoint = c;
    double running = 0.0;
    // The thresholds of the search's own sums, so that a design it found
    // evaluates to its figures to the last bit; MeetsAlpha and MeetsBeta
    // compare with alpha + 0.0001 and 1 - beta.
    const long double alpha = levels.Alpha;
    figures.TypeIError = ClampedProbability(DiseasedUpTo(
        population, n, c, running, {alpha - SearchTolerance, alpha, alpha + SearchTolerance}));
    figures.HerdSensitivity = OneMinus(figures.TypeIError);
    figures.HerdSpecificity = ClampedProbability(DiseaseFreeBelow(
        c + 1, n, population.Sens, population.Spec, running, {1.0L - levels.Beta},
        population.Settings.Sums));
    figures.TypeIIError = OneMinus(figures.HerdSpecificity);
    figures.MeetsAlpha = MeetsAlpha(figures.TypeIError, levels.Alpha);
    figures.MeetsBeta = MeetsBeta(figures.HerdSpecificity, levels.Beta);
    return figures;
}

}  // namespace Absentia
