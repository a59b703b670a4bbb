#include "NumberHelpers.h"

#include <cstdio>

#include "CLocale.h"

namespace NumberHelpers {

std::string FormatSignificant(long double value, int digits) {
    // printf follows the thread's locale; the windowing toolkit sets the
    // user's, whose decimal point may be a comma.
    const locale_t previous = uselocale(Detail::CLocale());
    char text[64];
    std::snprintf(text, sizeof text, "%.*Lg", digits, value);
    uselocale(previous);
    return text;
}

}  // namespace NumberHelpers
