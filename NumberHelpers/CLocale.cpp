/*
 * Hands out one "C" locale handle, made on the first call.
 */
#include "CLocale.h"

namespace NumberHelpers::Detail {

locale_t CLocale() {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return cLocale;
}

}  // namespace NumberHelpers::Detail
