#pragma once
// The operating characteristic of a design (n, c): the probability of
// declaring the population free, c or fewer reactors, as the true prevalence
// varies.

#include <cstdint>
#include <functional>
#include <string>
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

// The curve of one design of several that share a sample size.
struct OperatingCurve {
    int32_t Cutpoint = 0;
    std::vector<OperatingPoint> Points;
    // Empty, or the error that ended the curve, "prevalence p%: reason"; the
    // points before it stand.
    std::string Failure;
};

// The curves of the designs (n, c) for each c of `cutpoints`, in that order,
// over the same prevalences. At each prevalence one distribution serves every
// cut-point (ReactorSweep), so that the curves together cost about what the
// largest cut-point's curve costs; each curve is, to the last bit, the one
// OperatingCharacteristic gives for its design alone, and an engine error
// ends only the curves it would end alone. `stop`, when given, is asked
// before each prevalence: once it answers true the curves end where they are.
std::vector<OperatingCurve> OperatingCharacteristics(int32_t population, double Sens, double Spec,
                                                     const CalcSettings& settings, int32_t n,
                                                     const std::vector<int32_t>& cutpoints,
                                                     const std::vector<PrevalencePoint>& prevalences,
                                                     const std::function<bool()>& stop = {});

}  // namespace Absentia
