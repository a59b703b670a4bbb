/*
 * Formats a design as its sample size and cut-point.
 */
#include "SampleDesign.h"

namespace Absentia {

std::string DesignName(const SampleDesign& design) {
    return "n = " + std::to_string(design.SampleSize) + ", c = " + std::to_string(design.Cutpoint);
}

}  // namespace Absentia
