/*
 * Runs the main window's two Calculate buttons through IMainFormOperations. Each button reads the
 * fields and converts the three percentages into the shared TCalcState before any check. It then
 * asks for the first refusal, runs the sample-size search or the survey analysis on the accepted
 * inputs, and reports how that ended. The sample-size button also clears the iteration list first
 * and may ask the long-calculation question before searching.
 */
#include "CalculateButtonHandlers.h"

#include "InputChecks.h"
#include "SurveyAnalysis.h"

namespace Absentia {

namespace {

// The shared state keeps the typed percentages as converted, before any
// check; a number beyond the range of a double is not stored.
void StoreTypedPercentages(const TypedPercentages& typed, TCalcState& state) {
    // A percentage that cannot be held keeps the value the state had from an earlier click.
    if (!typed.Spec.OutOfRange) state.Spec = typed.Spec.Value;
    if (!typed.Sens.OutOfRange) state.Sens = typed.Sens.Value;
    if (!typed.Prev.OutOfRange) state.Prev = typed.Prev.Value;
}

bool ConfirmLongCalc(IMainFormOperations& form, const SampleSizeInputs& inputs) {
    // The Yes/No question is asked only for inputs IsLongCalculation flags; any other search goes
    // ahead unasked. A No returns false.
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

RecordedInputs ReadSampleSizeInputs(const IMainFormOperations& form) {
    // Survey stays empty because the sample-size tab has no survey counts. The values follow the
    // member order of RecordedInputs.
    return {form.EditText(EditField::ssSensEdit), form.EditText(EditField::ssSpecEdit),
            form.EditText(EditField::ssPrevEdit), form.SpinValue(SpinField::ssPopSpinEdit), ReadCalcSettings(form),
            std::nullopt};
}

RecordedInputs ReadAnalysisInputs(const IMainFormOperations& form) {
    // Survey is always set here, so AnalyseCalcButtonClick can read it without testing it.
    return {form.EditText(EditField::SensEdit), form.EditText(EditField::SpecEdit),
            form.EditText(EditField::PrevEdit), form.SpinValue(SpinField::PopSpinEdit), ReadCalcSettings(form),
            SurveyCounts{form.SpinValue(SpinField::SamSizeSpinEdit), form.SpinValue(SpinField::PosSpinEdit)}};
}

void RefuseInput(IMainFormOperations& form, const std::string& reason) {
    form.ShowMessage(MessageKind::Error, InvalidInputMessage, MessageButtons::Ok, reason);
}

std::optional<SampleSizeOutcome> CalcButtonClick(IMainFormOperations& form, TCalcState& state) {
    // Cleared first, so a refused input or a declined question also leaves an empty list.
    form.ClearIterationList();
    const RecordedInputs fields = ReadSampleSizeInputs(form);
    const TypedPercentages typed = ConvertPercentages(fields.SensText, fields.SpecText, fields.PrevText);
    // Stored before the check, so even refused text leaves its converted numbers in the state.
    StoreTypedPercentages(typed, state);
    const CalcSettings& settings = fields.Settings;
    const int32_t population = fields.Population;
    // The first non-empty reason is shown and nothing further runs; the state keeps only the typed
    // percentages.
    if (const std::string refusal = SampleSizeInputsRefusal(typed, population, settings);
        !refusal.empty()) {
        RefuseInput(form, refusal);
        return std::nullopt;
    }

    const SampleSizeInputs inputs = AcceptedSampleSizeInputs(typed, population, settings);
    // The accepted values replace those StoreTypedPercentages put in from the raw text.
    state.PopSize = inputs.PopSize;
    state.Spec = inputs.Spec;
    state.Sens = inputs.Sens;
    state.Prev = inputs.Prev;
    // Declining returns nothing; the state already holds the accepted inputs.
    if (!ConfirmLongCalc(form, inputs)) return std::nullopt;
    const SampleSizeOutcome outcome =
        SearchSampleSize(inputs, [&form](const TIterationLine& line) { form.AppendIterationLine(line); });
    // Copied on every ending, including a stop warning or a failure, because the search writes its
    // running sum into the outcome.
    state.CumProb = outcome.CumProb;
    switch (outcome.Kind) {
    case OutcomeKind::Result:
        // Kept in the window as its SSResult before the results window is shown.
        form.StoreSSResult(outcome.Result);
        form.PresentSSResults();
        break;
    case OutcomeKind::StopWarning:
        form.ShowMessage(MessageKind::Warning, outcome.Message, MessageButtons::Ok, "");
        break;
    case OutcomeKind::Failure:
        // The lines listed so far stay; the focus is not moved.
        RefuseInput(form, outcome.Message);
        // Returns early, skipping FocusSensitivity.
        return outcome;
    }
    // Reached only after a result or a stop warning.
    form.FocusSensitivity();
    return outcome;
}

void AnalyseCalcButtonClick(IMainFormOperations& form, TCalcState& state) {
    const RecordedInputs fields = ReadAnalysisInputs(form);
    const TypedPercentages typed = ConvertPercentages(fields.SensText, fields.SpecText, fields.PrevText);
    // As with the sample-size tab, the converted text is stored even if the check below refuses
    // it.
    StoreTypedPercentages(typed, state);
    const CalcSettings& settings = fields.Settings;
    const int32_t population = fields.Population;
    const int32_t sampleSize = fields.Survey->SampleSize;
    const int32_t reactors = fields.Survey->Reactors;
    if (const std::string refusal =
            AnalysisInputsRefusal(typed, population, sampleSize, reactors, settings);
        !refusal.empty()) {
        RefuseInput(form, refusal);
        return;
    }

    const AnalysisInputs inputs =
        AcceptedAnalysisInputs(typed, population, sampleSize, reactors, settings);
    const AnalysisOutcome outcome = AnalyseSurvey(inputs);
    // The whole state is replaced by AnalysisState for any accepted input, whatever the outcome.
    // This overwrites the percentages stored from the raw text.
    state = AnalysisState(inputs, outcome);
    // A result opens the analysis window; any other outcome shows "Invalid input" with the
    // outcome's message.
    if (outcome.Kind == OutcomeKind::Result) form.PresentAnalysisResults();
    else RefuseInput(form, outcome.Message);
}

}  // namespace Absentia
