#include "ExtendedText.h"

#include <cstdio>

namespace SurveyStats {

namespace {

// The C library prints long doubles exactly. The portable type is widened
// to one first, which holds it exactly wherever long double has its 64
// significant bits and its exponent range (x86-64, and binary128 as in
// WebAssembly); where it is narrower the digits would be those of another
// number, so the build stops instead.
#ifdef SURVEYSTATS_EXTENDED_IS_SOFT
static_assert(std::numeric_limits<long double>::digits >= 64 &&
                  std::numeric_limits<long double>::min_exponent - std::numeric_limits<long double>::digits <= -16445 &&
                  std::numeric_limits<long double>::max_exponent >= 16384,
              "printing the portable extended type needs a long double that holds it");

long double Widened(SoftExtended x) {
    if (IsNaN(x)) return x.Negative() ? -std::numeric_limits<long double>::quiet_NaN()
                                      : std::numeric_limits<long double>::quiet_NaN();
    if (IsInfinite(x)) return x.Negative() ? -std::numeric_limits<long double>::infinity()
                                           : std::numeric_limits<long double>::infinity();
    // A denormal has the exponent of the smallest normal number.
    const int twos = (x.ExponentField() == 0 ? 1 : x.ExponentField()) - SoftExtended::Bias - 63;
    const long double magnitude = std::ldexp(static_cast<long double>(x.Significand()), twos);
    return x.Negative() ? -magnitude : magnitude;
}
#else
long double Widened(long double x) { return x; }
#endif

}  // namespace

std::string PrintedDecimal(Extended value, char conversion, int precision) {
    const char format[] = {'%', '.', '*', 'L', conversion, '\0'};
    const long double wide = Widened(value);
    const int size = std::snprintf(nullptr, 0, format, precision, wide);
    std::string printed(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(printed.data(), printed.size(), format, precision, wide);
    printed.resize(static_cast<std::size_t>(size));
    return printed;
}

}  // namespace SurveyStats
