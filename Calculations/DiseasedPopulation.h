#pragma once
// A population diseased at the design prevalence and tested with a test of
// sensitivity Sens and specificity Spec, as GetProb sees it: the proportions,
// and the settings (formula, threshold, number of diseased units D, and the
// route of the sums).

#include <cstdint>

#include "CalcSettings.h"

namespace Absentia {

struct DiseasedPopulation {
    int32_t PopSize = 0;
    double Prev = 0.0;
    double Sens = 0.0;
    double Spec = 0.0;
    CalcSettings Settings;
};

}  // namespace Absentia
