/*
 * Decimal text from std::to_string, blank-padded on the left to the width.
 */
#include "NumberHelpers.h"

#include "Padding.h"

namespace NumberHelpers {

std::string FormatInt(int64_t value, int width) {
    return Detail::PadLeft(std::to_string(value), width);
}

}  // namespace NumberHelpers
