#pragma once
// The engine's Extended and the long double of a test, both ways: a literal
// (0.2L) or a reference computed in long double given to the program, a
// figure of the program taken into a reference computed in long double.
// Exact where Extended is long double or has its format (the portable type
// on x86-64), to the nearest elsewhere. 0.2_ext is the literal 0.2L as an
// Extended.

#include <cmath>
#include <cstdint>
#include <limits>

#include "Extended.h"

namespace ExtendedTest {

inline SurveyStats::Extended FromLongDouble(long double x) {
#ifndef SURVEYSTATS_EXTENDED_IS_SOFT
    return x;
#else
    using SurveyStats::SoftExtended;
    const bool negative = std::signbit(x);
    if (std::isnan(x)) return negative ? -std::numeric_limits<SoftExtended>::quiet_NaN() : std::numeric_limits<SoftExtended>::quiet_NaN();
    if (std::isinf(x)) return SoftExtended::Infinity(negative);
    if (x == 0) return negative ? -SoftExtended(0) : SoftExtended(0);
    int twos = 0;
    const long double fraction = std::frexp(std::fabs(x), &twos);  // in [1/2, 1)
    // Its first 128 bits, every bit of any long double (binary128 has 113).
    const long double high = std::ldexp(fraction, 64);
    const auto highBits = static_cast<uint64_t>(high);
    const auto lowBits = static_cast<uint64_t>(std::ldexp(high - static_cast<long double>(highBits), 64));
    const SurveyStats::UInt128 significand = (SurveyStats::UInt128{highBits} << 64) | lowBits;
    // |x| = significand x 2^(twos - 128) = significand x 2^(exponent - Bias - 127).
    return SoftExtended::Round(negative, twos + SoftExtended::Bias - 1, significand);
#endif
}

inline long double ToLongDouble(SurveyStats::Extended x) {
#ifndef SURVEYSTATS_EXTENDED_IS_SOFT
    return x;
#else
    const bool negative = x.Negative();
    if (isnan(x)) return negative ? -std::numeric_limits<long double>::quiet_NaN() : std::numeric_limits<long double>::quiet_NaN();
    if (isinf(x)) return negative ? -std::numeric_limits<long double>::infinity() : std::numeric_limits<long double>::infinity();
    // A denormal has the exponent of the smallest normal number.
    const int twos = (x.ExponentField() == 0 ? 1 : x.ExponentField()) - SurveyStats::SoftExtended::Bias - 63;
    const long double magnitude = std::ldexp(static_cast<long double>(x.Significand()), twos);
    return negative ? -magnitude : magnitude;
#endif
}

inline SurveyStats::Extended operator""_ext(long double x) { return FromLongDouble(x); }

}  // namespace ExtendedTest
