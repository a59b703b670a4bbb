#pragma once
// The operating characteristic of a design (n, c): the probability of
// declaring the population free, c or fewer reactors, as the true prevalence
// varies.

#include <cstdint>
#include <vector>

#include "CalcSettings.h"
#include "DesignRanges.h"

namespace Absentia {

struct OperatingPoint {
    PrevalencePoint Prevalence;  // in percent
    int32_t Diseased = 0;        // Round(N x prevalence / 100)
    double PDeclaredFree = 0.0;
};

// For each prevalence p the population holds D = Round(N x p / 100) diseased
// units, which the finite-population formulas use in place of the number of
// diseased units of the settings; the binomial uses p itself. At p = 0 the
// population is disease free and the probability is the herd-level
// specificity. An engine error ends the curve with an error that names the
// prevalence it arose at.
std::vector<OperatingPoint> OperatingCharacteristic(int32_t population, double Sens, double Spec,
                                                    const CalcSettings& settings, int32_t n,
                                                    int32_t c,
                                                    const std::vector<PrevalencePoint>& prevalences);

}  // namespace Absentia
