#pragma once
// SoftExtended numbers written by their fields, and their bits as text, for
// the tests of the type itself.

#include <cmath>
#include <cstdint>
#include <string>

#include "SoftExtended.h"

namespace SoftExtendedTest {

using SurveyStats::SoftExtended;

constexpr int32_t Bias = SoftExtended::Bias;

inline SoftExtended Fields(bool negative, int32_t exponent, uint64_t significand) {
    return SoftExtended::FromFields(negative, static_cast<uint16_t>(exponent), significand);
}

inline SoftExtended PowerOfTwo(int32_t twos) { return Fields(false, Bias + twos, SoftExtended::TopBit); }

// The bits, so that -0 differs from +0; every NaN alike.
inline std::string Bits(SoftExtended x) {
    if (std::isnan(static_cast<double>(x))) return "NaN";
    return std::to_string(x.Negative()) + ":" + std::to_string(x.ExponentField()) + ":" + std::to_string(x.Significand());
}

}  // namespace SoftExtendedTest
