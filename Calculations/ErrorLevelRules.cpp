#include "ErrorLevelRules.h"

namespace Absentia {

Thresholds TypeIThresholds(double alpha) {
    const long double level = alpha;
    return {level - SearchTolerance, level, level + SearchTolerance};
}

Thresholds HerdSpecificityThresholds(double beta) { return {1.0L - beta}; }

}  // namespace Absentia
