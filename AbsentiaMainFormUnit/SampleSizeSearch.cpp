/*
 * Handles the Calculate button of the Sample Size tab. It reads the percentages, settings and
 * population from the form, and on the first failing check it refuses the input. Otherwise it
 * turns the stored percentages into proportions and runs the search, which may be preceded by a
 * long-calculation question the user can decline. An exception from the search is shown as invalid
 * input with its reason.
 */
#include "SampleSizeSearch.h"

#include <exception>

#include "CalcSettings.h"
#include "InputChecks.h"
#include "InputLimits.h"
#include "NumberHelpers.h"
#include "SearchSampleSize.h"

namespace Absentia {

namespace {

constexpr const char* LongCalcQuestion = "This calculation could take a very long time.  Continue?";

// The exact formula is slow for large, badly specific samples at a low
// prevalence: those are the searches worth a question first.
bool ConfirmLongCalc(IMainFormOperations& form, const TCalcState& state,
                     const CalcSettings& settings) {
    // All five conditions must hold for the question to be asked. For example, a population of
    // 1000 below the threshold, a specificity of 0.8 and a prevalence of 0.01 with the exact
    // formula asks first.
    const bool expectedLong = state.PopSize < settings.InfPopThreshold && state.PopSize > 30 &&
                              state.Spec < 0.9 && state.Prev < 0.05 &&
                              settings.Formula == FormulaChoice::ModHyperExact;
    if (!expectedLong) return true;
    return form.ShowMessage(MessageKind::Warning, LongCalcQuestion, MessageButtons::YesNo, "");
}

double ConvertedLevel(const std::string& text) { return NumberHelpers::ConvertReal(text).Value; }

}  // namespace

void CalcButtonClick(IMainFormOperations& form, TCalcState& state, bool askLongCalc,
                     SumRoute sums) {
    // The list is cleared first, so a refused input leaves no rows from an earlier run.
    form.ClearIterationList();
    const TypedPercentages typed =
        ConvertPercentages(form.EditText(EditField::ssSpecEdit), form.EditText(EditField::ssSensEdit),
                           form.EditText(EditField::ssPrevEdit));
    StoreTypedPercentages(typed, state);
    CalcSettings settings = ReadCalcSettings(form);
    settings.Sums = sums;
    const int32_t population = form.SpinValue(SpinField::ssPopSpinEdit);
    // The checks run in this order, and the first failure skips the rest.
    std::string refusal = PercentagesRefusal(typed);
    if (refusal.empty()) refusal = ErrorLevelsRefusal(settings);
    if (refusal.empty()) refusal = PopulationRefusal(population);
    if (refusal.empty()) refusal = MaxSearchSampleSizeRefusal(settings.MaxSampleSize);
    if (refusal.empty()) refusal = FinitePopulationRefusal(population, settings);
    if (!refusal.empty()) {
        RefuseInput(form, refusal);
        return;
    }

    try {
        state.PopSize = population;
        // The state still holds typed percentages here. They must become proportions before
        // ConfirmLongCalc compares them with 0.9 and 0.05.
        state.Spec = state.Spec / 100;
        state.Sens = state.Sens / 100;
        state.Prev = state.Prev / 100;
        if (askLongCalc && !ConfirmLongCalc(form, state, settings)) return;
        SearchSampleSize(form, state, settings, ConvertedLevel(settings.AlphaText),
                         ConvertedLevel(settings.BetaText));
        form.FocusSensitivity();
    } catch (const std::exception& error) {
        RefuseInput(form, ExceptionReason(error));
    } catch (...) {
        RefuseInput(form, "the calculation failed");
    }
}

}  // namespace Absentia
