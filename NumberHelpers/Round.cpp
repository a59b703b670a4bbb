#include "NumberHelpers.h"

#include <stdexcept>

namespace NumberHelpers {

using SurveyStats::Extended;

namespace {

// Done by hand rather than with rintl so that the result does not depend on
// the current rounding mode. The fraction value - floor(value) is exact in
// extended precision, so the comparison with one half is exact too.
Extended RoundHalfEven(Extended value) {
    const Extended below = SurveyStats::Floor(value);
    const Extended fraction = value - below;
    if (fraction < Extended{0.5}) return below;
    if (fraction > Extended{0.5}) return below + 1;
    // below / 2 is exact, so its floor says whether below is even.
    return SurveyStats::Floor(below / 2) * 2 == below ? below : below + 1;
}

}  // namespace

int64_t Round(Extended value) {
    if (SurveyStats::IsNaN(value)) throw std::out_of_range("Round: not a number");
    const Extended rounded = RoundHalfEven(value);
    // int64_t holds [-2^63, 2^63); both bounds are exact in extended precision.
    if (rounded < Extended{-0x1p63} || rounded >= Extended{0x1p63})
        throw std::out_of_range("Round: beyond the 64-bit integer range");
    return static_cast<int64_t>(rounded);
}

}  // namespace NumberHelpers
