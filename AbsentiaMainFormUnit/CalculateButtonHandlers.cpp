/*
 * Handles the two Calculate buttons by reading each field straight from the window. Percentages
 * are converted and stored in TCalcState before the refusal checks. Accepted inputs then go to the
 * sample-size search or the survey analysis, and the outcome is reported through the window's
 * messages and results windows. CalcButtonClick returns nothing, so a caller cannot tell a
 * refusal, a declined question or a finished search apart.
 */
#include "CalculateButtonHandlers.h"

#include "InputChecks.h"
#include "SampleSizeSearch.h"
#include "SurveyAnalysis.h"

namespace Absentia {

namespace {

// The shared state keeps the typed percentages as converted, before any
// check; a number beyond the range of a double is not stored.
void StoreTypedPercentages(const TypedPercentages& typed, TCalcState& state) {
    // A value out of a double's range leaves the earlier state value in place.
    if (!typed.Spec.OutOfRange) state.Spec = typed.Spec.Value;
    if (!typed.Sens.OutOfRange) state.Sens = typed.Sens.Value;
    if (!typed.Prev.OutOfRange) state.Prev = typed.Prev.Value;
}

bool ConfirmLongCalc(IMainFormOperations& form, const SampleSizeInputs& inputs) {
    // Only a long calculation asks; a No returns false, and the search is not run.
    if (!IsLongCalculation(inputs)) return true;
    return form.ShowMessage(MessageKind::Warning, LongCalcQuestion, MessageButtons::YesNo, "");
}

}  // namespace

CalcSettings ReadCalcSettings(const IMainFormOperations& form) {
    CalcSettings settings;
    settings.Formula = form.SelectedFormula();
    settings.AlphaText = form.EditText(EditField::TypeILevelEdit);
    settings.BetaText = form.EditText(EditField::TypeIILevelEdit);
    settings.MaxSampleSize = form.SpinValue(SpinField::MaxSSSpinEdit);
    settings.InfPopThreshold = form.SpinValue(SpinField::InfPopSizeSpinEdit);
    settings.D = form.SpinValue(SpinField::DisSpinEdit);
    return settings;
}

void RefuseInput(IMainFormOperations& form, const std::string& reason) {
    form.ShowMessage(MessageKind::Error, InvalidInputMessage, MessageButtons::Ok, reason);
}

void CalcButtonClick(IMainFormOperations& form, TCalcState& state) {
    form.ClearIterationList();
    // Sensitivity, specificity, prevalence: the order ConvertPercentages takes, not the order of
    // the state assignments.
    const TypedPercentages typed =
        ConvertPercentages(form.EditText(EditField::ssSensEdit), form.EditText(EditField::ssSpecEdit),
                           form.EditText(EditField::ssPrevEdit));
    StoreTypedPercentages(typed, state);
    // Settings are read after the percentages are stored, so a refusal of either leaves those
    // stored values.
    const CalcSettings settings = ReadCalcSettings(form);
    const int32_t population = form.SpinValue(SpinField::ssPopSpinEdit);
    // Refusals are checked in a fixed order, and only the first is shown.
    if (const std::string refusal = SampleSizeInputsRefusal(typed, population, settings);
        !refusal.empty()) {
        RefuseInput(form, refusal);
        return;
    }

    const SampleSizeInputs inputs = AcceptedSampleSizeInputs(typed, population, settings);
    // The state takes the accepted values before the question, so they stay even when the search
    // is declined.
    state.PopSize = inputs.PopSize;
    state.Spec = inputs.Spec;
    state.Sens = inputs.Sens;
    state.Prev = inputs.Prev;
    if (!ConfirmLongCalc(form, inputs)) return;
    const SampleSizeOutcome outcome =
        SearchSampleSize(inputs, [&form](const TIterationLine& line) { form.AppendIterationLine(line); });
    // Kept however the search ended, since the search fills it as it goes.
    state.CumProb = outcome.CumProb;
    switch (outcome.Kind) {
    case OutcomeKind::Result:
        // Stored in the window before the results window is presented.
        form.StoreSSResult(outcome.Result);
        form.PresentSSResults();
        break;
    case OutcomeKind::StopWarning:
        form.ShowMessage(MessageKind::Warning, outcome.Message, MessageButtons::Ok, "");
        break;
    case OutcomeKind::Failure:
        // The lines listed so far stay; the focus is not moved.
        RefuseInput(form, outcome.Message);
        // A failure leaves the focus where it was.
        return;
    }
    // After a result or a stop warning, the focus returns to ssSensEdit.
    form.FocusSensitivity();
}

void AnalyseCalcButtonClick(IMainFormOperations& form, TCalcState& state) {
    const TypedPercentages typed =
        ConvertPercentages(form.EditText(EditField::SensEdit), form.EditText(EditField::SpecEdit),
                           form.EditText(EditField::PrevEdit));
    StoreTypedPercentages(typed, state);
    const CalcSettings settings = ReadCalcSettings(form);
    const int32_t population = form.SpinValue(SpinField::PopSpinEdit);
    // Sample size and reactor count are read as raw integers, with no range applied.
    const int32_t sampleSize = form.SpinValue(SpinField::SamSizeSpinEdit);
    const int32_t reactors = form.SpinValue(SpinField::PosSpinEdit);
    if (const std::string refusal =
            AnalysisInputsRefusal(typed, population, sampleSize, reactors, settings);
        !refusal.empty()) {
        RefuseInput(form, refusal);
        return;
    }

    const AnalysisInputs inputs =
        AcceptedAnalysisInputs(typed, population, sampleSize, reactors, settings);
    const AnalysisOutcome outcome = AnalyseSurvey(inputs);
    // Any accepted input replaces the whole state, even when the analysis fails.
    state = AnalysisState(inputs, outcome);
    // Only a Result opens the analysis window; otherwise "Invalid input" carries the analysis
    // message.
    if (outcome.Kind == OutcomeKind::Result) form.PresentAnalysisResults();
    else RefuseInput(form, outcome.Message);
}

}  // namespace Absentia
