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
    figures.TypeIError = typeIError;
    figures.HerdSensitivity = OneMinus(figures.TypeIError);
    figures.HerdSpecificity = herdSpecificity;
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
