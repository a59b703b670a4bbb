#include "PrevalenceConversion.h"

#include "NumberHelpers.h"

namespace Absentia {

std::optional<int64_t> DiseasedFromPrevalenceText(const std::string& prevalenceText,
                                                  int32_t population) {
    const NumberHelpers::RealConversion v = NumberHelpers::ConvertReal(prevalenceText);
    if (v.ErrorPos != 0 || v.OutOfRange) return std::nullopt;
    if (v.Value < 0.0 || v.Value > 100.0) return std::nullopt;
    // Extended precision keeps p x v exact for every population a field holds.
    const SurveyStats::Extended units = static_cast<SurveyStats::Extended>(population) * v.Value / 100;
    return NumberHelpers::Round(units);
}

std::optional<std::string> PrevalenceTextFromDiseased(int64_t diseased, int32_t population) {
    if (population == 0) return std::nullopt;
    // 100 x d in extended precision: exact for any count a field can hold,
    // where a 32-bit product would wrap above 21474836 units.
    const SurveyStats::Extended percent = 100 * static_cast<SurveyStats::Extended>(diseased) / population;
    const double stored = static_cast<double>(percent);
    return NumberHelpers::FormatFixed(stored, 3, 1);
}

}  // namespace Absentia
