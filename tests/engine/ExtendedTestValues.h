#pragma once
// What the engine tests need to write an Extended for either of the engine's
// types: numbers beyond a double's range, and a readable print of a
// SoftExtended in a failure message.

#include <cstdint>
#include <ios>
#include <ostream>

#include "SurveyStats.h"

namespace SurveyStats {

inline void PrintTo(const SoftExtended& x, std::ostream* out) {
    *out << static_cast<double>(x) << " (" << (x.Negative() ? "-" : "+") << std::hex << "0x" << x.Significand()
         << " exponent field 0x" << x.ExponentField() << std::dec << ")";
}

}  // namespace SurveyStats

namespace EngineTest {

using SurveyStats::Extended;

// mantissa x 10^power, one correctly rounded step per power of ten: within
// |power| units of 2^-64 relative, far closer than any test here compares.
inline Extended Decimal(double mantissa, int power) {
    Extended value = mantissa;
    for (int i = 0; i < power; ++i) value = value * 10;
    for (int i = 0; i > power; --i) value = value / 10;
    return value;
}

}  // namespace EngineTest
