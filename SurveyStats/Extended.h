#pragma once
// The engine's extended-precision number and the functions it takes of it.
//
// Where long double is the x87 80-bit format (x86-64 with GCC or Clang) it is
// that, computed by the processor; elsewhere (WebAssembly, where long double
// is a binary128 whose expl and logl are only as accurate as a double; ARM64
// macOS, where it is a double), and wherever ABSENTIA_PORTABLE_EXTENDED is
// defined, it is SoftExtended: the same format and arithmetic in integers.

#include <cmath>
#include <cstdint>
#include <limits>

#include "SoftExtended.h"

namespace SurveyStats {

#if defined(ABSENTIA_PORTABLE_EXTENDED) || !defined(__LDBL_MANT_DIG__) || __LDBL_MANT_DIG__ != 64 || \
    __LDBL_MAX_EXP__ != 16384
#define SURVEYSTATS_EXTENDED_IS_SOFT 1
inline constexpr bool ExtendedIsPortable = true;
using Extended = SoftExtended;
#else
inline constexpr bool ExtendedIsPortable = false;
using Extended = long double;
#endif

// 64 significant bits, the exponents down to the denormals near e^-11399.5
// (a probability is refused as an underflow only when it rounds to 0 there)
// and up to e^11356.
static_assert(std::numeric_limits<Extended>::digits >= 64 && std::numeric_limits<Extended>::max_exponent >= 16384 &&
                  std::numeric_limits<Extended>::min_exponent <= -16381 &&
                  std::numeric_limits<Extended>::has_denorm == std::denorm_present,
              "the engine needs 64 significant bits and the x87 extended exponent range with denormals");

// mantissa * 10^powerOfTen rounded once (|powerOfTen| <= 19): the number a
// decimal literal stands for, as the compiler rounds it to long double.
constexpr Extended Decimal(int64_t mantissa, int powerOfTen) {
#ifdef SURVEYSTATS_EXTENDED_IS_SOFT
    return SoftExtended::FromDecimal(mantissa, powerOfTen);
#else
    long double scale = 1;
    for (int i = 0; i < (powerOfTen < 0 ? -powerOfTen : powerOfTen); ++i) scale *= 10;  // exact up to 10^27
    const auto value = static_cast<long double>(mantissa);
    return powerOfTen < 0 ? value / scale : value * scale;
#endif
}

// std:: for long double, SoftExtended's own by argument-dependent lookup.
inline Extended Exp(Extended x) {
    using std::exp;
    return exp(x);
}
inline Extended Ln(Extended x) {
    using std::log;
    return log(x);
}
inline Extended LnGamma(Extended x) {
    using std::lgamma;
    return lgamma(x);
}
inline Extended Floor(Extended x) {
    using std::floor;
    return floor(x);
}
inline Extended Abs(Extended x) {
    using std::fabs;
    return fabs(x);
}
inline Extended FractionAndExponent(Extended x, int* twos) {
    using std::frexp;
    return frexp(x, twos);
}
inline Extended TimesPowerOfTwo(Extended x, int twos) {
    using std::ldexp;
    return ldexp(x, twos);
}
inline Extended SquareRoot(Extended x) {
    using std::sqrt;
    return sqrt(x);
}
// ln(1 + x) and e^x - 1, with the relative precision of a small x.
inline Extended LnOnePlus(Extended x) {
    using std::log1p;
    return log1p(x);
}
inline Extended LogBaseTwo(Extended x) {
    using std::log2;
    return log2(x);
}
inline Extended ExpMinusOne(Extended x) {
    using std::expm1;
    return expm1(x);
}
inline bool IsNaN(Extended x) {
    using std::isnan;
    return isnan(x);
}
inline bool IsInfinite(Extended x) {
    using std::isinf;
    return isinf(x);
}

}  // namespace SurveyStats
