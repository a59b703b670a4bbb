#pragma once
// A binary floating-point number in the x87 80-bit extended format, computed
// with integers only, so that the engine has the same precision and range on
// every processor:
//
//   exponent field 1..32766  value = (-1)^sign * significand * 2^(exponent - 16383 - 63),
//                            significand in [2^63, 2^64) (its leading bit explicit)
//   exponent field 0         value = (-1)^sign * significand * 2^(1 - 16383 - 63),
//                            significand < 2^63: zero and the denormals
//   exponent field 32767     infinity (significand 2^63) or NaN
//
// +, -, *, /, the comparisons and the conversions round once, to the nearest
// with ties to even, and denormalise a result below 2^-16382 before rounding
// it (gradual underflow): the x87's arithmetic with its exceptions masked, so
// that on x86-64 they give the bits long double gives. Only NaNs may differ
// in their payload: an invalid operation gives the x87's default NaN and a
// NaN operand comes out quietened, but of two NaN operands the first is
// kept. exp, log and lgamma are evaluated with a 128-bit significand
// (WideFloat.h) and rounded once (SoftExtendedFunctions.cpp).

#include <bit>
#include <cmath>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <numbers>
#include <type_traits>

#include "BitCast.h"

#ifndef __SIZEOF_INT128__
#error "SoftExtended needs a compiler with unsigned __int128 (GCC or Clang)"
#endif

namespace SurveyStats {

__extension__ typedef unsigned __int128 UInt128;
__extension__ typedef __int128 Int128;

constexpr int CountLeadingZeros(UInt128 x) {
    const auto high = static_cast<uint64_t>(x >> 64);
    return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<uint64_t>(x));
}

// x / 2^shift with every bit shifted out kept as a 1 in the last place, so
// that a rounding still sees that the value was above the cut.
constexpr UInt128 ShiftRightSticky(UInt128 x, int shift) {
    if (shift == 0) return x;
    if (shift >= 128) return x != 0 ? 1 : 0;
    return (x >> shift) | ((x << (128 - shift)) != 0 ? 1 : 0);
}

class SoftExtended {
public:
    static constexpr int32_t Bias = 16383;
    static constexpr uint16_t MaxExponent = 0x7FFF;  // infinities and NaNs
    static constexpr uint64_t TopBit = uint64_t{1} << 63;

    constexpr SoftExtended() = default;  // +0

    // Exact for every integer type up to 64 bits and every double, as the
    // x87's loads are; implicit, so that mixed expressions read as with long double.
    template <std::integral Integer>
    constexpr SoftExtended(Integer value) {
        if (value == 0) return;
        const bool negative = value < 0;
        const uint64_t magnitude = negative ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        const int shift = std::countl_zero(magnitude);
        *this = FromFields(negative, static_cast<uint16_t>(Bias + 63 - shift), magnitude << shift);
    }
    constexpr SoftExtended(double value);
    constexpr SoftExtended(float value) : SoftExtended(static_cast<double>(value)) {}

    static constexpr SoftExtended FromFields(bool negative, uint16_t exponent, uint64_t significand) {
        SoftExtended x;
        x.significand_ = significand;
        x.signAndExponent_ = static_cast<uint16_t>((negative ? 0x8000 : 0) | exponent);
        return x;
    }
    constexpr uint64_t Significand() const { return significand_; }
    constexpr uint16_t ExponentField() const { return signAndExponent_ & MaxExponent; }
    constexpr bool Negative() const { return (signAndExponent_ & 0x8000) != 0; }

    static constexpr SoftExtended Infinity(bool negative = false) { return FromFields(negative, MaxExponent, TopBit); }
    // The x87's "real indefinite", the result of every invalid operation.
    static constexpr SoftExtended DefaultNaN() { return FromFields(true, MaxExponent, TopBit | (TopBit >> 1)); }

    // (-1)^negative * significand * 2^(exponent - Bias - 127), rounded once
    // to the format (significand not 0): the last step of every operation.
    static constexpr SoftExtended Round(bool negative, int32_t exponent, UInt128 significand);

    // Rounded as the x87 stores a double (FST m64): once, to nearest even.
    explicit constexpr operator double() const;
    // Truncated towards zero. A value outside the integer's range (undefined
    // behaviour for long double) gives the x87's "integer indefinite".
    template <std::integral Integer>
    explicit constexpr operator Integer() const;

    friend SoftExtended operator+(SoftExtended a, SoftExtended b) { return Add(a, b, b.Negative()); }
    friend SoftExtended operator-(SoftExtended a, SoftExtended b) { return Add(a, b, !b.Negative()); }
    friend SoftExtended operator*(SoftExtended a, SoftExtended b) { return Multiply(a, b); }
    friend SoftExtended operator/(SoftExtended a, SoftExtended b) { return Divide(a, b); }
    friend constexpr SoftExtended operator-(SoftExtended a) {
        a.signAndExponent_ ^= 0x8000;
        return a;
    }
    SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
    SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
    SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
    SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

    friend constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) { return Compare(a, b); }
    friend constexpr bool operator==(SoftExtended a, SoftExtended b) { return Compare(a, b) == 0; }

    // The functions of <cmath> the engine takes, found by argument-dependent
    // lookup (`using std::exp; exp(x)` serves long double and this type alike).
    friend constexpr bool isnan(SoftExtended x) { return x.IsNaN(); }
    friend constexpr bool isinf(SoftExtended x) { return x.ExponentField() == MaxExponent && !x.IsNaN(); }
    friend constexpr bool signbit(SoftExtended x) { return x.Negative(); }
    friend constexpr SoftExtended fabs(SoftExtended x) {
        x.signAndExponent_ &= MaxExponent;
        return x;
    }
    friend constexpr SoftExtended floor(SoftExtended x) { return Floor(x); }
    friend constexpr SoftExtended frexp(SoftExtended x, int* exponent) { return Frexp(x, exponent); }
    friend constexpr SoftExtended ldexp(SoftExtended x, int exponent) { return Ldexp(x, exponent); }
    friend SoftExtended exp(SoftExtended x) { return Exp(x); }
    friend SoftExtended log(SoftExtended x) { return Log(x); }
    friend SoftExtended lgamma(SoftExtended x) { return LogGamma(x); }
    friend SoftExtended sqrt(SoftExtended x) { return SquareRoot(x); }
    friend SoftExtended log1p(SoftExtended x) { return Log1p(x); }
    friend SoftExtended expm1(SoftExtended x) { return Expm1(x); }
    friend SoftExtended log2(SoftExtended x) { return Log2(x); }

    // mantissa * 10^powerOfTen, rounded once (|powerOfTen| <= 19): a decimal
    // constant with the bits its literal has as a long double on the x87.
    static constexpr SoftExtended FromDecimal(int64_t mantissa, int powerOfTen);

private:
    // A finite non-zero value with its leading bit at bit 63, denormals
    // included: value = significand * 2^(exponent - Bias - 63).
    struct Unpacked {
        uint64_t significand;
        int32_t exponent;
        bool negative;
    };

    constexpr bool IsNaN() const { return ExponentField() == MaxExponent && (significand_ << 1) != 0; }
    constexpr bool IsZero() const { return ExponentField() == 0 && significand_ == 0; }
    // Zero, infinity or NaN: the operations treat these apart.
    constexpr bool IsSpecial() const { return ExponentField() == MaxExponent || IsZero(); }
    constexpr SoftExtended Quietened() const { return FromFields(Negative(), MaxExponent, significand_ | (TopBit >> 1)); }
    constexpr Unpacked Unpack() const {
        if (ExponentField() != 0) return {significand_, ExponentField(), Negative()};
        const int shift = std::countl_zero(significand_);
        return {significand_ << shift, 1 - shift, Negative()};
    }

    // Each operation has a short path for normal operands with a normal
    // result, kept inline, and a complete one for every other case.
    static constexpr bool BothNormal(SoftExtended a, SoftExtended b) {
        return static_cast<uint32_t>(a.ExponentField()) - 1 < MaxExponent - 1 &&
               static_cast<uint32_t>(b.ExponentField()) - 1 < MaxExponent - 1;
    }
    // high:low, high's leading bit set, rounded at high's last bit; exponent >= 1.
    static constexpr SoftExtended RoundNormal(bool negative, int32_t exponent, uint64_t high, uint64_t low) {
        const bool up = (low > TopBit) | ((low == TopBit) & ((high & 1) != 0));
        high += up ? 1 : 0;
        if (high == 0) [[unlikely]] {  // 2^64: one place up
            high = TopBit;
            ++exponent;
        }
        if (exponent >= MaxExponent) [[unlikely]] return Infinity(negative);
        return FromFields(negative, static_cast<uint16_t>(exponent), high);
    }
    // a + b with b's sign taken as bNegative: its own for +, flipped for -.
    static SoftExtended Add(SoftExtended a, SoftExtended b, bool bNegative);
    static SoftExtended Multiply(SoftExtended a, SoftExtended b);
    static SoftExtended Divide(SoftExtended a, SoftExtended b);
    // Out of line (SoftExtended.cpp), to keep the short paths short.
    static SoftExtended AddAny(SoftExtended a, SoftExtended b, bool bNegative);
    static SoftExtended MultiplyAny(SoftExtended a, SoftExtended b);
    static SoftExtended DivideAny(SoftExtended a, SoftExtended b);
    static SoftExtended AddSpecial(SoftExtended a, SoftExtended b, bool bNegative);
    static constexpr std::partial_ordering Compare(SoftExtended a, SoftExtended b);
    static constexpr SoftExtended Floor(SoftExtended x);
    static constexpr SoftExtended Frexp(SoftExtended x, int* exponent);
    static constexpr SoftExtended Ldexp(SoftExtended x, int exponent);
    static SoftExtended Exp(SoftExtended x);
    static SoftExtended Log(SoftExtended x);
    static SoftExtended LogGamma(SoftExtended x);
    static SoftExtended SquareRoot(SoftExtended x);
    static SoftExtended Log1p(SoftExtended x);
    static SoftExtended Expm1(SoftExtended x);
    static SoftExtended Log2(SoftExtended x);

    uint64_t significand_ = 0;
    uint16_t signAndExponent_ = 0;
};

constexpr SoftExtended::SoftExtended(double value) {
    const auto bits = BitCast<uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const auto exponent = static_cast<int32_t>((bits >> 52) & 0x7FF);
    const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
    if (exponent == 0x7FF) {
        // The payload keeps its place below the leading bit.
        *this = FromFields(negative, MaxExponent, TopBit | (fraction << 11));
    } else if (exponent != 0) {
        *this = FromFields(negative, static_cast<uint16_t>(exponent - 1023 + Bias), TopBit | (fraction << 11));
    } else if (fraction != 0) {
        // A double denormal, fraction * 2^-1074, is normal here.
        const int shift = std::countl_zero(fraction);
        *this = FromFields(negative, static_cast<uint16_t>(Bias + 63 - 1074 - shift), fraction << shift);
    } else {
        *this = FromFields(negative, 0, 0);
    }
}

constexpr SoftExtended SoftExtended::Round(bool negative, int32_t exponent, UInt128 significand) {
    const int shift = CountLeadingZeros(significand);
    significand <<= shift;
    exponent -= shift;
    if (exponent <= 0) {
        // Below the normal range: to the denormals' fixed exponent first, so
        // that the value is rounded once, at its own last place.
        significand = ShiftRightSticky(significand, 1 - exponent);
        exponent = 0;
    }
    auto kept = static_cast<uint64_t>(significand >> 64);
    const auto rest = static_cast<uint64_t>(significand);
    if (rest > TopBit || (rest == TopBit && (kept & 1) != 0)) {
        ++kept;
        if (kept == 0) {  // 2^64: one place up
            kept = TopBit;
            ++exponent;
        }
    }
    // A denormal that rounded up to 2^63 is the smallest normal number.
    if (exponent == 0 && (kept & TopBit) != 0) exponent = 1;
    if (exponent >= MaxExponent) return Infinity(negative);
    return FromFields(negative, static_cast<uint16_t>(exponent), kept);
}


// The short paths keep data-dependent choices (which operand is larger, a
// carry, a normalising shift, rounding up) out of branches, as masks: the
// processor could not predict them, and a wrong guess costs more than the
// whole operation.
inline SoftExtended SoftExtended::Add(SoftExtended a, SoftExtended b, bool bNegative) {
    if (!BothNormal(a, b)) [[unlikely]] return AddAny(a, b, bNegative);
    const int32_t ea = a.ExponentField(), eb = b.ExponentField();
    const uint64_t sa = a.significand_, sb = b.significand_;
    // All ones when b is the larger in magnitude.
    const uint64_t bLarger = uint64_t{0} - static_cast<uint64_t>((eb > ea) | ((eb == ea) & (sb > sa)));
    const uint64_t big = sa ^ ((sa ^ sb) & bLarger), small = sb ^ ((sa ^ sb) & bLarger);
    const auto bLarger32 = static_cast<int32_t>(bLarger);
    int32_t exponent = ea ^ ((ea ^ eb) & bLarger32);
    const int32_t distance = ((ea - eb) ^ bLarger32) - bLarger32;
    const bool negative = a.Negative() ^ ((a.Negative() ^ bNegative) & (bLarger != 0));
    // Below a quarter of the larger one's last place the smaller one cannot
    // move the rounded result; 64 places apart it needs a sticky bit.
    if (distance >= 64) [[unlikely]] {
        if (distance >= 66) return FromFields(negative, static_cast<uint16_t>(exponent), big);
        return AddAny(a, b, bNegative);
    }
    // The smaller significand in line with the larger one, 64 places more: exact.
    const uint64_t smallHigh = small >> distance;
    const uint64_t smallLow = (small << 1) << (63 - distance);
    if (a.Negative() == bNegative) {
        const uint64_t sum = big + smallHigh;
        // Carried out: one place up, the bit shifted out kept sticky.
        const uint64_t carry = sum < big ? 1 : 0;
        const uint64_t low = (smallLow >> carry) | ((sum << 63) & (uint64_t{0} - carry)) | (smallLow & carry);
        const uint64_t high = (sum >> carry) | (carry << 63);
        return RoundNormal(negative, exponent + static_cast<int32_t>(carry), high, low);
    }
    uint64_t low = uint64_t{0} - smallLow;
    uint64_t high = big - smallHigh - (smallLow != 0 ? 1 : 0);
    if (high == 0) {
        if (low == 0) return SoftExtended();  // x - x is +0 when rounding to nearest
        // Only close operands cancel this far; the difference is exact.
        high = low;
        low = 0;
        exponent -= 64;
    }
    const int shift = std::countl_zero(high);
    if (shift >= exponent) [[unlikely]] return AddAny(a, b, bNegative);  // a denormal result
    high = (high << shift) | ((low >> 1) >> (63 - shift));
    low <<= shift;
    return RoundNormal(negative, exponent - shift, high, low);
}

inline SoftExtended SoftExtended::Multiply(SoftExtended a, SoftExtended b) {
    if (!BothNormal(a, b)) [[unlikely]] return MultiplyAny(a, b);
    const UInt128 product = UInt128{a.significand_} * b.significand_;
    auto high = static_cast<uint64_t>(product >> 64), low = static_cast<uint64_t>(product);
    // The product of two significands has its leading bit at 127 or 126.
    const uint64_t below = ~high >> 63;
    high = (high << below) | ((low >> 63) & below);
    low <<= below;
    const int32_t exponent = a.ExponentField() + b.ExponentField() - Bias + 1 - static_cast<int32_t>(below);
    if (exponent < 1) [[unlikely]] return MultiplyAny(a, b);  // a denormal result
    return RoundNormal(a.Negative() != b.Negative(), exponent, high, low);
}

inline SoftExtended SoftExtended::Divide(SoftExtended a, SoftExtended b) {
    if (!BothNormal(a, b)) [[unlikely]] return DivideAny(a, b);
    const uint64_t x = a.significand_, y = b.significand_;
    // A dividend shifted so that the quotient has exactly 64 bits.
    const int shift = x < y ? 64 : 63;
    const int32_t exponent = a.ExponentField() - b.ExponentField() + Bias + 63 - shift;
    if (exponent < 1) [[unlikely]] return DivideAny(a, b);  // a denormal result
    const UInt128 dividend = UInt128{x} << shift;
    // The quotient from a double's estimate, within 2^13 of it, then to the
    // unit by exact remainders: no 128-bit division, which WebAssembly has
    // only as a slow library routine.
    const double estimate = static_cast<double>(x) / static_cast<double>(y) * (shift == 64 ? 0x1p64 : 0x1p63);
    uint64_t quotient = estimate >= 0x1p64 ? ~uint64_t{0} : static_cast<uint64_t>(estimate);
    Int128 remainder = static_cast<Int128>(dividend - UInt128{quotient} * y);
    const auto steps = static_cast<int64_t>(
        std::floor(static_cast<double>(static_cast<int64_t>(remainder >> 14)) * 0x1p14 / static_cast<double>(y)));
    quotient += static_cast<uint64_t>(steps);
    remainder -= static_cast<Int128>(steps) * y;
    // The estimate of the steps is off by one at most.
    const bool over = remainder < 0;
    quotient -= over ? 1 : 0;
    remainder += over ? y : 0;
    const bool under = remainder >= y;
    quotient += under ? 1 : 0;
    remainder -= under ? y : 0;
    // The rest against one half: below, at, or above.
    const auto rest = static_cast<uint64_t>(remainder);
    const bool halfOrMore = rest >= y - rest;
    const bool beyondHalf = (halfOrMore ? rest - (y - rest) : rest) != 0;
    return RoundNormal(a.Negative() != b.Negative(), exponent, quotient,
                       (halfOrMore ? TopBit : 0) | (beyondHalf ? 1 : 0));
}


constexpr std::partial_ordering SoftExtended::Compare(SoftExtended a, SoftExtended b) {
    if (a.IsNaN() || b.IsNaN()) return std::partial_ordering::unordered;
    if (a.IsZero() && b.IsZero()) return std::partial_ordering::equivalent;
    if (a.Negative() != b.Negative()) return a.Negative() ? std::partial_ordering::less : std::partial_ordering::greater;
    // Within one sign the encodings order like the pairs (exponent, significand).
    const auto magnitude = [](SoftExtended x) { return (UInt128{x.ExponentField()} << 64) | x.significand_; };
    const UInt128 ma = magnitude(a), mb = magnitude(b);
    if (ma == mb) return std::partial_ordering::equivalent;
    return (ma < mb) != a.Negative() ? std::partial_ordering::less : std::partial_ordering::greater;
}

constexpr SoftExtended::operator double() const {
    const uint64_t sign = Negative() ? uint64_t{1} << 63 : 0;
    if (ExponentField() == MaxExponent) {
        const uint64_t payload = IsNaN() ? (uint64_t{1} << 51) | ((significand_ >> 11) & ((uint64_t{1} << 52) - 1)) : 0;
        return BitCast<double>(sign | (uint64_t{0x7FF} << 52) | payload);
    }
    if (IsZero()) return BitCast<double>(sign);
    const Unpacked x = Unpack();
    int32_t exponent = x.exponent - Bias + 1023;
    // 53 bits kept, fewer for a double denormal; the rest decides the rounding.
    const int drop = 11 + (exponent < 1 ? 1 - exponent : 0);
    const UInt128 shifted = ShiftRightSticky(UInt128{x.significand} << 64, drop);
    auto kept = static_cast<uint64_t>(shifted >> 64);
    const auto rest = static_cast<uint64_t>(shifted);
    if (rest > TopBit || (rest == TopBit && (kept & 1) != 0)) ++kept;
    // A denormal that rounds up to 2^52 carries into the exponent field by itself.
    if (exponent < 1) return BitCast<double>(sign | kept);
    if (kept == uint64_t{1} << 53) {
        kept >>= 1;
        ++exponent;
    }
    if (exponent >= 0x7FF) return BitCast<double>(sign | (uint64_t{0x7FF} << 52));
    return BitCast<double>(sign | (static_cast<uint64_t>(exponent) << 52) | (kept & ((uint64_t{1} << 52) - 1)));
}

template <std::integral Integer>
constexpr SoftExtended::operator Integer() const {
    constexpr Integer indefinite = std::numeric_limits<Integer>::min();
    if (ExponentField() == MaxExponent) return indefinite;
    if (IsZero() || ExponentField() < Bias) return 0;  // |x| < 1
    const int32_t places = ExponentField() - Bias;     // of the integer part, less one
    if (places > 63) return indefinite;
    const uint64_t magnitude = significand_ >> (63 - places);
    if (Negative()) {
        if constexpr (std::is_unsigned_v<Integer>) return indefinite;
        // The most negative integer has no positive counterpart.
        const auto limit = static_cast<uint64_t>(std::numeric_limits<Integer>::max()) + 1;
        if (magnitude > limit) return indefinite;
        return static_cast<Integer>(uint64_t{0} - magnitude);
    }
    if (magnitude > static_cast<uint64_t>(std::numeric_limits<Integer>::max())) return indefinite;
    return static_cast<Integer>(magnitude);
}

constexpr SoftExtended SoftExtended::Floor(SoftExtended x) {
    // Zeros, infinities, NaNs and numbers from 2^63 on have no fraction.
    if (x.IsSpecial() || x.ExponentField() >= Bias + 63) return x;
    const auto truncated = static_cast<int64_t>(x);
    if (x.Negative() && SoftExtended(truncated) != x) return SoftExtended(truncated - 1);
    // floor(-0.5) is -1 above; floor(0.5) is +0, floor of a negative integer itself.
    return SoftExtended(truncated);
}

constexpr SoftExtended SoftExtended::Frexp(SoftExtended x, int* exponent) {
    *exponent = 0;
    if (x.IsSpecial()) return x;
    const Unpacked u = x.Unpack();
    *exponent = u.exponent - Bias + 1;
    return FromFields(u.negative, static_cast<uint16_t>(Bias - 1), u.significand);
}

constexpr SoftExtended SoftExtended::Ldexp(SoftExtended x, int exponent) {
    if (x.IsSpecial()) return x;
    const Unpacked u = x.Unpack();
    // Beyond these the result is infinite or rounds to zero in any case; the
    // bound keeps the sum inside 32 bits.
    const int32_t scaled = u.exponent + (exponent > 40000 ? 40000 : exponent < -40000 ? -40000 : exponent);
    return Round(u.negative, scaled, UInt128{u.significand} << 64);
}

constexpr SoftExtended SoftExtended::FromDecimal(int64_t mantissa, int powerOfTen) {
    if (mantissa == 0) return SoftExtended();
    const bool negative = mantissa < 0;
    const UInt128 magnitude = negative ? uint64_t{0} - static_cast<uint64_t>(mantissa) : static_cast<uint64_t>(mantissa);
    uint64_t scale = 1;
    for (int i = 0; i < (powerOfTen < 0 ? -powerOfTen : powerOfTen); ++i) scale *= 10;
    // Below 2^127: exact, rounded once here.
    if (powerOfTen >= 0) return Round(negative, Bias + 127, magnitude * scale);
    // The quotient bit by bit until it has 66 or more, the rest kept sticky.
    UInt128 quotient = magnitude / scale, remainder = magnitude % scale;
    int32_t twos = 0;
    while ((quotient >> 66) == 0) {
        remainder <<= 1;
        const bool bit = remainder >= scale;
        quotient = (quotient << 1) | (bit ? 1 : 0);
        remainder -= bit ? scale : 0;
        --twos;
    }
    return Round(negative, Bias + 127 + twos, quotient | (remainder != 0 ? 1 : 0));
}

}  // namespace SurveyStats

template <>
class std::numeric_limits<SurveyStats::SoftExtended> {
    using T = SurveyStats::SoftExtended;

public:
    static constexpr bool is_specialized = true;
    static constexpr T min() noexcept { return T::FromFields(false, 1, T::TopBit); }
    static constexpr T max() noexcept { return T::FromFields(false, T::MaxExponent - 1, ~uint64_t{0}); }
    static constexpr T lowest() noexcept { return -max(); }
    static constexpr int digits = 64;
    static constexpr int digits10 = 18;
    static constexpr int max_digits10 = 21;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr int radix = 2;
    static constexpr T epsilon() noexcept { return T::FromFields(false, T::Bias - 63, T::TopBit); }
    static constexpr T round_error() noexcept { return T::FromFields(false, T::Bias - 1, T::TopBit); }
    static constexpr int min_exponent = -16381;
    static constexpr int min_exponent10 = -4931;
    static constexpr int max_exponent = 16384;
    static constexpr int max_exponent10 = 4932;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool has_signaling_NaN = true;
    static constexpr float_denorm_style has_denorm = denorm_present;
    static constexpr bool has_denorm_loss = false;
    static constexpr T infinity() noexcept { return T::Infinity(); }
    static constexpr T quiet_NaN() noexcept { return T::FromFields(false, T::MaxExponent, T::TopBit | (T::TopBit >> 1)); }
    static constexpr T signaling_NaN() noexcept { return T::FromFields(false, T::MaxExponent, T::TopBit | (T::TopBit >> 2)); }
    static constexpr T denorm_min() noexcept { return T::FromFields(false, 0, 1); }
    static constexpr bool is_iec559 = true;
    static constexpr bool is_bounded = true;
    static constexpr bool is_modulo = false;
    static constexpr bool traps = false;
    static constexpr bool tinyness_before = true;
    static constexpr float_round_style round_style = round_to_nearest;
};

// ln 2 rounded to 64 bits, 0.b17217f7d1cf79ab c9e3... in hexadecimal.
template <>
inline constexpr SurveyStats::SoftExtended std::numbers::ln2_v<SurveyStats::SoftExtended> =
    SurveyStats::SoftExtended::FromFields(false, SurveyStats::SoftExtended::Bias - 1, 0xB17217F7D1CF79ACull);
