#pragma once
// SoftExtended numbers written by their fields, their bits as text, a table
// of computations with the bits they must give and, where long double is
// the x87 format, the exchange with it and operands of every kind, for the
// tests of the type itself.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <ostream>
#include <random>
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

#if __LDBL_MANT_DIG__ == 64 && __LDBL_MAX_EXP__ == 16384

// The processor's x87 arithmetic and the C library's printf are the
// references for the basic operations and the decimal text.
inline SoftExtended FromX87(long double x) {
    unsigned char bytes[10];
    std::memcpy(bytes, &x, sizeof bytes);
    uint64_t significand = 0;
    uint16_t signAndExponent = 0;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    return Fields((signAndExponent & 0x8000) != 0, signAndExponent & 0x7FFF, significand);
}

inline long double ToX87(SoftExtended x) {
    const uint64_t significand = x.Significand();
    const auto signAndExponent = static_cast<uint16_t>((x.Negative() ? 0x8000 : 0) | x.ExponentField());
    unsigned char bytes[16] = {};
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signAndExponent, 2);
    long double y;
    std::memcpy(&y, bytes, sizeof y);
    return y;
}

// Operands of every kind: near 1, with equal exponents (cancellation), with
// short significands (exact results and ties), across the whole range, among
// the denormals, near the largest numbers, and the special values.
class OperandSource {
public:
    explicit OperandSource(uint64_t seed) : random_(seed) {}

    SoftExtended Next() {
        using Limits = std::numeric_limits<SoftExtended>;
        const uint64_t kind = random_() % 8;
        const bool negative = (random_() & 1) != 0;
        uint64_t significand = random_() | SoftExtended::TopBit;
        if (kind == 2) significand = SoftExtended::TopBit | (random_() & 0xFF00000000000000ull);  // short
        int32_t exponent = 0;
        switch (kind) {
            case 0: case 2: exponent = Bias + static_cast<int32_t>(random_() % 141) - 70; break;
            case 1: exponent = Bias + static_cast<int32_t>(random_() % 3) - 1; break;
            case 3: exponent = 1 + static_cast<int32_t>(random_() % 32766); break;
            case 4: return Fields(negative, 0, (random_() >> 1) >> (random_() % 64));  // denormal or zero
            case 5: exponent = 1 + static_cast<int32_t>(random_() % 80); break;
            case 6: exponent = 32766 - static_cast<int32_t>(random_() % 80); break;
            default: {
                const SoftExtended specials[] = {0, Limits::infinity(), Limits::quiet_NaN(), Limits::min(), Limits::max(), 1};
                const SoftExtended s = specials[random_() % 6];
                return negative ? -s : s;
            }
        }
        return Fields(negative, exponent, significand);
    }

    // a with its last bits changed, and either sign: sums that cancel.
    SoftExtended Near(SoftExtended a) {
        return Fields((random_() & 1) != 0, a.ExponentField(), a.Significand() ^ (random_() & 0xFF));
    }

    int Integer(int range) { return static_cast<int>(random_() % (2 * static_cast<uint64_t>(range) + 1)) - range; }

private:
    std::mt19937_64 random_;
};

#endif  // the x87 format

}  // namespace SoftExtendedTest
