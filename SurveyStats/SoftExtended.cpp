// SoftExtended's operations in full: zeros, infinities and NaNs, denormal
// operands and results. The header's short paths come here for all of these.

#include "SoftExtended.h"

namespace SurveyStats {

SoftExtended SoftExtended::AddSpecial(SoftExtended a, SoftExtended b, bool bNegative) {
    if (a.IsNaN()) return a.Quietened();
    if (b.IsNaN()) return b.Quietened();
    const bool aInfinite = a.ExponentField() == MaxExponent, bInfinite = b.ExponentField() == MaxExponent;
    if (aInfinite && bInfinite) return a.Negative() == bNegative ? a : DefaultNaN();
    if (aInfinite) return a;
    if (bInfinite) return Infinity(bNegative);
    // A zero among the operands: the other one, unchanged; two zeros add to
    // -0 only when both are negative.
    if (b.IsZero()) return a.IsZero() ? FromFields(a.Negative() && bNegative, 0, 0) : a;
    return FromFields(bNegative, b.ExponentField(), b.significand_);
}

SoftExtended SoftExtended::AddAny(SoftExtended a, SoftExtended b, bool bNegative) {
    if (a.IsSpecial() || b.IsSpecial()) return AddSpecial(a, b, bNegative);
    Unpacked big = a.Unpack(), small = b.Unpack();
    small.negative = bNegative;
    if (big.exponent < small.exponent || (big.exponent == small.exponent && big.significand < small.significand)) {
        const Unpacked t = big;
        big = small;
        small = t;
    }
    // 63 places below each significand, the smaller one's excess kept as a
    // sticky bit: enough for a sum or a difference to round correctly.
    const UInt128 bigWide = UInt128{big.significand} << 63;
    const UInt128 smallWide = ShiftRightSticky(UInt128{small.significand} << 63, big.exponent - small.exponent);
    if (big.negative == small.negative) return Round(big.negative, big.exponent + 1, bigWide + smallWide);
    const UInt128 difference = bigWide - smallWide;
    // x - x is +0 when rounding to nearest.
    if (difference == 0) return SoftExtended();
    return Round(big.negative, big.exponent + 1, difference);
}

SoftExtended SoftExtended::MultiplyAny(SoftExtended a, SoftExtended b) {
    const bool negative = a.Negative() != b.Negative();
    if (a.IsSpecial() || b.IsSpecial()) {
        if (a.IsNaN()) return a.Quietened();
        if (b.IsNaN()) return b.Quietened();
        const bool infinite = a.ExponentField() == MaxExponent || b.ExponentField() == MaxExponent;
        if (infinite) return a.IsZero() || b.IsZero() ? DefaultNaN() : Infinity(negative);
        return FromFields(negative, 0, 0);
    }
    const Unpacked x = a.Unpack(), y = b.Unpack();
    const UInt128 product = UInt128{x.significand} * y.significand;
    return Round(negative, x.exponent + y.exponent - Bias + 1, product);
}

SoftExtended SoftExtended::DivideAny(SoftExtended a, SoftExtended b) {
    const bool negative = a.Negative() != b.Negative();
    if (a.IsSpecial() || b.IsSpecial()) {
        if (a.IsNaN()) return a.Quietened();
        if (b.IsNaN()) return b.Quietened();
        const bool aInfinite = a.ExponentField() == MaxExponent;
        const bool bInfinite = b.ExponentField() == MaxExponent;
        if ((aInfinite && bInfinite) || (a.IsZero() && b.IsZero())) return DefaultNaN();
        if (aInfinite || b.IsZero()) return Infinity(negative);
        return FromFields(negative, 0, 0);
    }
    const Unpacked x = a.Unpack(), y = b.Unpack();
    // A dividend shifted so that the quotient has exactly 64 bits; the
    // remainder then says whether the rest is below, at or above one half.
    const int shift = x.significand < y.significand ? 64 : 63;
    const UInt128 dividend = UInt128{x.significand} << shift;
    const auto quotient = static_cast<uint64_t>(dividend / y.significand);
    const uint64_t remainder = static_cast<uint64_t>(dividend) - quotient * y.significand;
    const bool halfOrMore = remainder >= y.significand - remainder;
    const uint64_t beyondHalf = halfOrMore ? remainder - (y.significand - remainder) : remainder;
    const UInt128 significand = (UInt128{quotient} << 64) | (halfOrMore ? TopBit : 0) | (beyondHalf != 0 ? 1 : 0);
    return Round(negative, x.exponent - y.exponent + Bias + 63 - shift, significand);
}

}  // namespace SurveyStats
