#pragma once
// The herd-level accuracy of one survey design: n units tested, and the
// population declared free when c or fewer of them react. The figures are the
// ones the sample-size search reports for the design it finds, formed with the
// same sums, so that a found design evaluates to the figures the search gave.
// Every figure is a probability: a sum that rounding carried a hair outside
// [0, 1] is clamped to it, so no complement is negative. A design meets alpha
// and beta as the search's candidates do (ErrorLevelRules.h), its sums
// compared with the values the search's own are, so that a design the search
// found evaluates to its figures to the last bit.

#include <cstdint>

#include "ErrorLevelRules.h"
#include "InputChecks.h"
#include "ReactorSums.h"

namespace Absentia {

struct DesignFigures {
    int32_t SampleSize = 0;
    int32_t Cutpoint = 0;
    double TypeIError = 0.0;       // diseased population: probability of 0..c reactors
    double HerdSensitivity = 0.0;  // 1 - TypeIError
    double HerdSpecificity = 0.0;  // disease-free population: probability of 0..c reactors
    double TypeIIError = 0.0;      // 1 - HerdSpecificity
    bool MeetsAlpha = false;
    bool MeetsBeta = false;
};

// The figures of the design (n, c); engine errors pass through. The caller
// has refused designs that DesignRefusal refuses.
DesignFigures EvaluateDesign(const DiseasedPopulation& population, int32_t n, int32_t c,
                             const ErrorLevels& levels);

// The figures of the design (n, c) from its two sums.
DesignFigures FiguresOf(int32_t n, int32_t c, double typeIError, double herdSpecificity,
                        const ErrorLevels& levels);

}  // namespace Absentia
