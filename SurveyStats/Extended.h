#pragma once
// The engine's extended-precision number and the functions it takes of it.
//
// Where long double is the x87 80-bit format (x86-64 with GCC or Clang) it is
// that, computed by the processor; elsewhere (WebAssembly, where long double
// is a binary128 whose expl and logl are only as accurate as a double; ARM64
// macOS, where it is a double), and wherever ABSENTIA_PORTABLE_EXTENDED is
// defined, it is SoftExtended: the same format and arithmetic in integers.

#include <cmath>
#include <limits>

#include "SoftExtended.h"

namespace SurveyStats {

#if defined(ABSENTIA_PORTABLE_EXTENDED) || !defined(__LDBL_MANT_DIG__) || __LDBL_MANT_DIG__ != 64 || \
    __LDBL_MAX_EXP__ != 16384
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
inline bool IsNaN(Extended x) {
    using std::isnan;
    return isnan(x);
}
inline bool IsInfinite(Extended x) {
    using std::isinf;
    return isinf(x);
}

}  // namespace SurveyStats
