#pragma once
// SoftExtended numbers written by their fields, their bits as text, and a
// table of computations with the bits they must give, for the tests of the
// type itself.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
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

struct BitsCase {
    const char* what;
    std::function<SoftExtended()> compute;
    SoftExtended expected;
};

inline void PrintTo(const BitsCase& c, std::ostream* out) { *out << c.what; }

// Its test is in SoftExtendedTest.cpp; both test files instantiate it.
class SoftExtendedBits : public testing::TestWithParam<BitsCase> {};

}  // namespace SoftExtendedTest
