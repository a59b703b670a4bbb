#pragma once

#include <cstdint>

namespace Absentia {

// The shared calculation state: the inputs and sums of the last calculation,
// written by the Calculate handlers and read by the results windows.
struct TCalcState {
    int32_t PopSize = 0;      // population size
    int32_t SamSize = 0;      // sample size of a finished survey
    int32_t NumReactors = 0;  // its number of positive reactors
    double Sens = 0.0;        // proportions once a calculation has started
    double Spec = 0.0;
    double Prev = 0.0;
    double CumProb = 0.0;     // running / final diseased-population sum
    double DisFreeProb = 0.0; // disease-free sum of 0..x-1 reactors
};

}  // namespace Absentia
