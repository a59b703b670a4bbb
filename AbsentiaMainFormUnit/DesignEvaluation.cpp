#include "DesignEvaluation.h"

namespace Absentia {

namespace {

// Equal to the tolerance of the sample-size search, compared the same way (in
// extended precision), so that every design the search accepts meets alpha.
constexpr long double SearchTolerance = 0.0001L;

double OneMinus(double probability) { return static_cast<double>(1.0L - probability); }

}  // namespace

bool MeetsAlpha(double typeIError, double alpha) { return typeIError < alpha + SearchTolerance; }

bool MeetsBeta(double herdSpecificity, double beta) { return herdSpecificity >= 1.0L - beta; }

double HerdSpecificity(int32_t n, int32_t c, double Sens, double Spec) {
    double running = 0.0;
    return DiseaseFreeBelow(c + 1, n, Sens, Spec, running);
}

DesignFigures EvaluateDesign(const DiseasedPopulation& population, int32_t n, int32_t c,
                             const ErrorLevels& levels) {
    DesignFigures figures;
    figures.SampleSize = n;
    figures.Cutpoint = c;
    double running = 0.0;
    figures.TypeIError = DiseasedUpTo(population, n, c, running);
    figures.HerdSensitivity = OneMinus(figures.TypeIError);
    figures.HerdSpecificity = HerdSpecificity(n, c, population.Sens, population.Spec);
    figures.TypeIIError = OneMinus(figures.HerdSpecificity);
    figures.MeetsAlpha = MeetsAlpha(figures.TypeIError, levels.Alpha);
    figures.MeetsBeta = MeetsBeta(figures.HerdSpecificity, levels.Beta);
    return figures;
}

}  // namespace Absentia
