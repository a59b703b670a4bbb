/*
 * Gathers the formula choice and the Options-tab settings into a CalcSettings, each read afresh
 * from the window through IMainFormOperations.
 */
#include "CalcSettings.h"

#include "IMainFormOperations.h"

namespace Absentia {

CalcSettings ReadCalcSettings(const IMainFormOperations& form) {
    CalcSettings settings;
    settings.Formula = form.SelectedFormula();
    settings.AlphaText = form.EditText(EditField::TypeILevelEdit);
    settings.BetaText = form.EditText(EditField::TypeIILevelEdit);
    // Spin values arrive unchecked: the range is applied later by the refusal checks.
    settings.MaxSampleSize = form.SpinValue(SpinField::MaxSSSpinEdit);
    settings.InfPopThreshold = form.SpinValue(SpinField::InfPopSizeSpinEdit);
    settings.D = form.SpinValue(SpinField::DisSpinEdit);
    return settings;
}

}  // namespace Absentia
