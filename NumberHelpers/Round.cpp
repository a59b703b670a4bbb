#include "NumberHelpers.h"

#include <cmath>
#include <stdexcept>

namespace NumberHelpers {

namespace {

// Done by hand rather than with rintl so that the result does not depend on
// the current rounding mode. The fraction value - floor(value) is exact in
// extended precision, so the comparison with one half is exact too.
long double RoundHalfEven(long double value) {
    const long double below = std::floor(value);
    const long double fraction = value - below;
    if (fraction < 0.5L) return below;
    if (fraction > 0.5L) return below + 1.0L;
    return std::fmod(below, 2.0L) == 0.0L ? below : below + 1.0L;
}

}  // namespace

int64_t Round(long double value) {
    if (std::isnan(value)) throw std::out_of_range("Round: not a number");
    const long double rounded = RoundHalfEven(value);
    // int64_t holds [-2^63, 2^63); both bounds are exact in extended precision.
    if (rounded < -0x1p63L || rounded >= 0x1p63L)
        throw std::out_of_range("Round: beyond the 64-bit integer range");
    return static_cast<int64_t>(rounded);
}

}  // namespace NumberHelpers
