#include "NumberHelpers.h"

#include "CLocale.h"
#include "ExtendedText.h"

namespace NumberHelpers {

std::string FormatSignificant(SurveyStats::Extended value, int digits) {
    // printf follows the thread's locale; the windowing toolkit sets the
    // user's, whose decimal point may be a comma.
    const locale_t previous = uselocale(Detail::CLocale());
    std::string text = SurveyStats::PrintedDecimal(value, 'g', digits);
    uselocale(previous);
    return text;
}

}  // namespace NumberHelpers
