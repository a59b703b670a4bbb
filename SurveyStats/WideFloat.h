#pragma once
// The working precision of SoftExtended's exp, log and lgamma: a 128-bit
// significand and a 32-bit exponent,
//
//   value = (-1)^negative * significand * 2^(exponent - 127),
//   significand in [2^127, 2^128), or 0 for zero.
//
// Products and sums are cut after 128 bits instead of rounded: each is off by
// at most a few units of 2^-127 relative (a sum that cancels, by a few units
// of 2^-127 of its larger operand), so a function evaluated in a few dozen of
// them stays within about 2^-110 of its value before its one rounding to the
// 64 bits of SoftExtended.

#include <bit>
#include <cstdint>

#include "SoftExtended.h"

namespace SurveyStats {

struct WideFloat {
    UInt128 significand = 0;
    int32_t exponent = 0;
    bool negative = false;

    static constexpr UInt128 TopBit = UInt128{1} << 127;

    static WideFloat One() { return {TopBit, 0, false}; }

    // Exact, for finite x.
    static WideFloat Of(SoftExtended x) {
        if (x.ExponentField() == 0 && x.Significand() == 0) return {};
        // A denormal (exponent field 0) has the exponent of the smallest normal.
        const int32_t field = x.ExponentField() == 0 ? 1 : x.ExponentField();
        const int shift = std::countl_zero(x.Significand());
        return {UInt128{x.Significand() << shift} << 64, field - SoftExtended::Bias - shift, x.Negative()};
    }

    static WideFloat OfInteger(int64_t value) {
        if (value == 0) return {};
        const uint64_t magnitude = value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        const int shift = std::countl_zero(magnitude);
        return {UInt128{magnitude << shift} << 64, 63 - shift, value < 0};
    }

    // numerator / denominator, cut after 128 bits (denominator not 0).
    static WideFloat Ratio(int64_t numerator, uint64_t denominator) { return OfInteger(numerator).DividedBy(denominator); }

    // round-towards-zero(value * 2^63), for |value| < 1.
    int64_t ToFixed63() const {
        const int32_t shift = 64 - exponent;
        const auto magnitude = static_cast<int64_t>(shift >= 128 ? 0 : significand >> shift);
        return negative ? -magnitude : magnitude;
    }
    static WideFloat OfFixed63(int64_t value) { return OfInteger(value).Scaled(-63); }

    bool IsZero() const { return significand == 0; }

    // Rounded once to SoftExtended, overflow and gradual underflow included.
    SoftExtended Rounded() const {
        if (IsZero()) return SoftExtended::FromFields(negative, 0, 0);
        return SoftExtended::Round(negative, exponent + SoftExtended::Bias, significand);
    }

    WideFloat Scaled(int32_t twos) const {
        WideFloat x = *this;
        if (!IsZero()) x.exponent += twos;
        return x;
    }

    // this / divisor, the quotient's lost low bits recovered from the remainder.
    WideFloat DividedBy(uint64_t divisor) const {
        if (IsZero()) return *this;
        UInt128 quotient = significand / divisor;
        const UInt128 remainder = significand - quotient * divisor;
        const int shift = CountLeadingZeros(quotient);
        quotient = (quotient << shift) | ((remainder << shift) / divisor);
        return {quotient, exponent - shift, negative};
    }

    friend WideFloat operator-(WideFloat a) {
        a.negative = !a.negative;
        return a;
    }

    // The upper 128 bits of the 256-bit product; the product of the two lower
    // halves is left out (below 2^-128 of the result).
    friend WideFloat operator*(WideFloat a, WideFloat b) {
        if (a.IsZero() || b.IsZero()) return {};
        const auto a1 = static_cast<uint64_t>(a.significand >> 64), a0 = static_cast<uint64_t>(a.significand);
        const auto b1 = static_cast<uint64_t>(b.significand >> 64), b0 = static_cast<uint64_t>(b.significand);
        const UInt128 cross1 = UInt128{a1} * b0, cross0 = UInt128{a0} * b1;
        const UInt128 middle = static_cast<uint64_t>(cross1) + UInt128{static_cast<uint64_t>(cross0)};
        UInt128 high = UInt128{a1} * b1 + (cross1 >> 64) + (cross0 >> 64) + (middle >> 64);
        int32_t exponent = a.exponent + b.exponent + 1;
        if ((high & TopBit) == 0) {
            high = (high << 1) | ((middle >> 63) & 1);
            --exponent;
        }
        return {high, exponent, a.negative != b.negative};
    }

    friend WideFloat operator+(WideFloat a, WideFloat b) {
        if (a.IsZero()) return b;
        if (b.IsZero()) return a;
        if (a.exponent < b.exponent || (a.exponent == b.exponent && a.significand < b.significand)) {
            const WideFloat t = a;
            a = b;
            b = t;
        }
        const int32_t distance = a.exponent - b.exponent;
        const UInt128 aligned = distance >= 128 ? 0 : b.significand >> distance;
        if (a.negative == b.negative) {
            const UInt128 sum = a.significand + aligned;
            if (sum >= a.significand) return {sum, a.exponent, a.negative};
            return {(sum >> 1) | TopBit, a.exponent + 1, a.negative};  // carried out
        }
        const UInt128 difference = a.significand - aligned;
        if (difference == 0) return {};
        const int shift = CountLeadingZeros(difference);
        return {difference << shift, a.exponent - shift, a.negative};
    }

    friend WideFloat operator-(WideFloat a, WideFloat b) { return a + -b; }
};

}  // namespace SurveyStats
