#pragma once

#include <cstdint>

namespace Absentia {

// One line of the sample-size search's iteration list; its texts are
// IterationList.h's.
struct TIterationLine {
    int32_t Iteration = 0;     // k, from 1
    int32_t SampleSize = 0;    // n
    int32_t Cutpoint = 0;      // c
    double Probability = 0.0;  // the type I error sum T of the candidate
};

}  // namespace Absentia
