#include "DesignEvaluation.h"

#include "ClampedProbability.h"

namespace Absentia {

namespace {

// The complement of a probability already clamped to [0, 1] is in [0, 1] too.
double OneMinus(double probability) { return static_cast<double>(SurveyStats::Extended{1} - probability); }

}  // namespace

DesignFigures FiguresOf(int32_t n, int32_t c, double typeIError, double herdSpecificity,
                        const ErrorLevels& levels) {
    DesignFigures figures;
    figures.SampleSize = n;
    figures.Cutpoint = c;
    figures.TypeIError = ClampedProbability(typeIError);
    // The complement is taken of the clamped value, worked out in Extended and then narrowed to
    // double.
    figures.HerdSensitivity = OneMinus(figures.TypeIError);
    figures.HerdSpecificity = ClampedProbability(herdSpecificity);
    figures.TypeIIError = OneMinus(figures.HerdSpecificity);
    figures.MeetsAlpha = MeetsAlpha(figures.TypeIError, levels.Alpha);
    figures.MeetsBeta = MeetsBeta(figures.HerdSpecificity, levels.Beta);
    return figures;
}

DesignFigures EvaluateDesign(const DiseasedPopulation& population, int32_t n, int32_t c,
                             const ErrorLevels& levels) {
    const double typeIError = DiseasedUpTo(population, n, c, TypeIThresholds(levels.Alpha));
    const double herdSpecificity = DiseaseFreeUpTo(n, c, population.Sens, population.Spec,
                                                   HerdSpecificityThresholds(levels.Beta), population.Settings.Sums);
    return FiguresOf(n, c, typeIError, herdSpecificity, levels);
}

}  // namespace Absentia
