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

Thresholds TypeIThresholds(const ErrorLevels& levels) {
    const long double alpha = levels.Alpha;
    return {alpha - SearchTolerance, alpha, alpha + SearchTolerance};
}

Thresholds HerdSpecificityThresholds(const ErrorLevels& levels) { return {1.0L - levels.Beta}; }

DesignFigures FiguresOf(int32_t n, int32_t c, double typeIError, double herdSpecificity,
                        const ErrorLevels& levels) {
    DesignFigures figures;
    figures.SampleSize = n;
    figures.Cutpoint = c;
    figures.TypeIError = ClampedProbability(typeIError);
    figures.HerdSensitivity = OneMinus(figures.TypeIError);
    figures.HerdSpecificity = ClampedProbability(herdSpecificity);
    figures.TypeIIError = OneMinus(figures.HerdSpecificity);
    figures.MeetsAlpha = MeetsAlpha(figures.TypeIError, levels.Alpha);
    figures.MeetsBeta = MeetsBeta(figures.HerdSpecificity, levels.Beta);
    return figures;
}

DesignFigures EvaluateDesign(const DiseasedPopulation& population, int32_t n, int32_t c,
                             const ErrorLevels& levels) {
    double running = 0.0;
    const double typeIError = DiseasedUpTo(population, n, c, running, TypeIThresholds(levels));
    const double herdSpecificity = DiseaseFreeBelow(c + 1, n, population.Sens, population.Spec, running,
                                                    HerdSpecificityThresholds(levels),
                                                    population.Settings.Sums);
    return FiguresOf(n, c, typeIError, herdSpecificity, levels);
}

}  // namespace Absentia
