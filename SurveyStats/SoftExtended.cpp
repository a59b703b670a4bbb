// SoftExtended's operations in full: zeros, infinities and NaNs, denormal
// operands and results. The header's short paths come here for all of these.

#include "SoftExtended.h"

#include <cmath>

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

SoftExtended SoftExtended::SquareRoot(SoftExtended x) {
    if (x.IsNaN()) return x.Quietened();
    if (x.IsZero()) return x;  // sqrt(-0) is -0
    if (x.Negative()) return DefaultNaN();
    if (x.ExponentField() == MaxExponent) return x;
    const Unpacked u = x.Unpack();
    // x = s 2^(u.exponent - Bias - 63) = N 2^twos with twos even and N in
    // [2^126, 2^128), so that its integer square root r has 64 bits.
    const int32_t twos0 = u.exponent - Bias - 63;
    const int shift = (twos0 - 64) % 2 == 0 ? 64 : 63;
    const UInt128 N = UInt128{u.significand} << shift;
    // A double's estimate, a few thousand units off, one Newton step (which
    // lands a unit or two above the root), then the exact floor.
    const double estimate = std::sqrt(static_cast<double>(N));
    const UInt128 start = estimate >= 0x1p64 ? ~uint64_t{0} : static_cast<uint64_t>(estimate);
    const UInt128 step = (start + N / start) / 2;
    auto r = step > ~uint64_t{0} ? ~uint64_t{0} : static_cast<uint64_t>(step);
    while (UInt128{r} * r > N) --r;
    while (r != ~uint64_t{0} && UInt128{r + 1} * (r + 1) <= N) ++r;
    // sqrt N is never a midpoint r + 1/2 (N would not be an integer), so
    // it is above one exactly when N - r^2 > r.
    const UInt128 rest = N - UInt128{r} * r;
    const UInt128 rounded = UInt128{r} + (rest > r ? 1 : 0);
    return Round(false, (twos0 - shift) / 2 + Bias + 63, rounded << 64);
}

}  // namespace SurveyStats
