#include "DesignSweep.h"

namespace Absentia {

DesignSweep::DesignSweep(const DiseasedPopulation& population, int32_t n, int32_t lastCutpoint,
                         const ErrorLevels& levels)
    : n_(n), levels_(levels), typeIThresholds_(TypeIThresholds(levels.Alpha)),
      herdSpecificityThresholds_(HerdSpecificityThresholds(levels.Beta)),
      diseased_(ReactorSweep::Diseased(population, n, lastCutpoint)),
      diseaseFree_(ReactorSweep::DiseaseFree(n, population.Sens, population.Spec,
                                             population.Settings.Sums)) {}

DesignFigures DesignSweep::Evaluate(int32_t c) {
    // In EvaluateDesign's order, so that a design whose two sums would both
    // raise raises the type I sum's error.
    const double typeIError = diseased_.UpTo(c, typeIThresholds_);
    const double herdSpecificity = diseaseFree_.UpTo(c, herdSpecificityThresholds_);
    return FiguresOf(n_, c, typeIError, herdSpecificity, levels_);
}

}  // namespace Absentia
