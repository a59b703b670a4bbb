#pragma once
// The herd-level accuracy of one survey design: n units tested, and the
// population declared free when c or fewer of them react. The figures are the
// ones the sample-size search reports for the design it finds, formed with the
// same sums, so that a found design evaluates to the figures the search gave.

#include <cstdint>

#include "InputChecks.h"
#include "ReactorSums.h"

namespace Absentia {

struct DesignFigures {
    int32_t SampleSize = 0;
    int32_t Cutpoint = 0;
    double TypeIError = 0.0;       // diseased population: probability of 0..c reactors
    double HerdSensitivity = 0.0;  // 1 - TypeIError, 0 for a TypeIError of 1 or more
    double HerdSpecificity = 0.0;  // disease-free population: probability of 0..c reactors
    double TypeIIError = 0.0;      // 1 - HerdSpecificity, likewise never below 0
    bool MeetsAlpha = false;
    bool MeetsBeta = false;
};

// The search accepts a design whose type I error is strictly below
// alpha + 0.0001, its only tolerance; a design meets alpha on the same terms,
// so a type I error a hair above alpha that the search accepted still meets it.
bool MeetsAlpha(double typeIError, double alpha);

// The search's cut-point rule stops once the herd-level specificity is no
// longer below 1 - beta; a design meets beta on the same terms.
bool MeetsBeta(double herdSpecificity, double beta);

// The disease-free probability of 0..c reactors in a sample of n units.
double DiseaseFreeUpTo(int32_t n, int32_t c, double Sens, double Spec,
                       SumRoute route = SumRoute::OnePass);

// The figures of the design (n, c); engine errors pass through. The caller
// has refused designs that DesignRefusal refuses.
DesignFigures EvaluateDesign(const DiseasedPopulation& population, int32_t n, int32_t c,
                             const ErrorLevels& levels);

// The values a design's sums are compared with, those of the search's own
// sums, so that a design it found evaluates to its figures to the last bit:
// MeetsAlpha compares the type I error with alpha + 0.0001, MeetsBeta the
// herd-level specificity with 1 - beta.
Thresholds TypeIThresholds(const ErrorLevels& levels);
Thresholds HerdSpecificityThresholds(const ErrorLevels& levels);

// The figures of the design (n, c) from its two sums.
DesignFigures FiguresOf(int32_t n, int32_t c, double typeIError, double herdSpecificity,
                        const ErrorLevels& levels);

}  // namespace Absentia
