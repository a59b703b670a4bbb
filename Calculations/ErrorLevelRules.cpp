/*
 * Builds the threshold values, alpha with its tolerance band and 1 - beta, in extended precision.
 */
#include "ErrorLevelRules.h"

namespace Absentia {

Thresholds TypeIThresholds(double alpha) {
    const SurveyStats::Extended level = alpha;
    return {level - SearchTolerance, level, level + SearchTolerance};
}

Thresholds HerdSpecificityThresholds(double beta) { return {1 - SurveyStats::Extended{beta}}; }

}  // namespace Absentia
