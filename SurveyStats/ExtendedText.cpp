#include "ExtendedText.h"

#include <cstdio>

#include "SoftExtendedText.h"

namespace SurveyStats {

#ifdef SURVEYSTATS_EXTENDED_IS_SOFT
// Its own conversion: the C library's printf of a long double is exact only
// where long double holds 64 significant bits, and is not to be trusted even
// there in every C library (WebAssembly's).
std::string PrintedDecimal(Extended value, char conversion, int precision) {
    return SoftExtendedText(value, conversion, precision);
}
#else
// The C library prints the x87's long double exactly.
std::string PrintedDecimal(Extended value, char conversion, int precision) {
    const char format[] = {'%', '.', '*', 'L', conversion, '\0'};
    const int size = std::snprintf(nullptr, 0, format, precision, value);
    std::string printed(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(printed.data(), printed.size(), format, precision, value);
    printed.resize(static_cast<std::size_t>(size));
    return printed;
}
#endif

}  // namespace SurveyStats
