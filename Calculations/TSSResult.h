#pragma once

#include <cstdint>

namespace Absentia {

// The result of a sample-size search.
struct TSSResult {
    int32_t SampleSize = 0;
    int32_t Cutpoint = 0;
    int32_t Population = 0;
    double TypeIError = 0.0;       // sum of the diseased probabilities of 0..c reactors
    double HerdSpecificity = 0.0;  // sum of the disease-free probabilities of 0..c reactors
    double Prevalence = 0.0;       // design prevalence as a proportion
};

}  // namespace Absentia
