#include "DesignEvaluation.h"

#include "SampleSizeSearch.h"

namespace Absentia {

namespace {

// A sum that rounding carried past 1 has the complement 0, not a negative
// one that would print as "-0.000000".
double OneMinus(double probability) {
    return probability >= 1.0 ? 0.0 : static_cast<double>(1.0L - probability);
}

}  // namespace

bool MeetsAlpha(double typeIError, double alpha) { return typeIError < alpha + SearchTolerance; }

bool MeetsBeta(double herdSpecificity, double beta) { return herdSpecificity >= 1.0L - beta; }

double DiseaseFreeUpTo(int32_t n, int32_t c, double Sens, double Spec, SumRoute route) {
    double running = 0.0;
    return DiseaseFreeBelow(c + 1, n, Sens, Spec, running, {}, route);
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
    figures.TypeIError = DiseasedUpTo(population, n, c, running,
                                      {alpha - SearchTolerance, alpha, alpha + SearchTolerance});
    figures.HerdSensitivity = OneMinus(figures.TypeIError);
    figures.HerdSpecificity = DiseaseFreeBelow(c + 1, n, population.Sens, population.Spec, running,
                                               {1.0L - levels.Beta}, population.Settings.Sums);
    figures.TypeIIError = OneMinus(figures.HerdSpecificity);
    figures.MeetsAlpha = MeetsAlpha(figures.TypeIError, levels.Alpha);
    figures.MeetsBeta = MeetsBeta(figures.HerdSpecificity, levels.Beta);
    return figures;
}

}  // namespace Absentia
