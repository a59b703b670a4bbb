#pragma once
// A survey design: test n units, declare the population free with c or fewer
// reactors.

#include <cstdint>
#include <string>

namespace Absentia {

struct SampleDesign {
    int32_t SampleSize = 0;
    int32_t Cutpoint = 0;
    bool operator==(const SampleDesign&) const = default;
};

// "n = 398, c = 27"
std::string DesignName(const SampleDesign& design);

}  // namespace Absentia
