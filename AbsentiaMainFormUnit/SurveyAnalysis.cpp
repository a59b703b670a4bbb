/*
 * Handles the Calculate button of the Analyse Results tab. It reads the typed percentages, the
 * Options settings and the survey counts, and runs the input checks in turn. If every check
 * passes, it stores the inputs in the shared state, forms the null and disease-free sums, and
 * presents the results. Any exception during the calculation is shown as a refusal instead.
 */
#include "SurveyAnalysis.h"

#include <exception>

#include "CalcSettings.h"
#include "InputChecks.h"
#include "InputLimits.h"
#include "NumberHelpers.h"
#include "ReactorSums.h"

namespace Absentia {

namespace {

// The disease-free sum is a probability; a sum that rounding carried past 1
// (or anything not at least 0) is brought back into [0, 1]. The null sum is
// kept as formed: the wording writes no minus sign before a zero.
double ClampedProbability(double sum) {
    // The negated test also catches NaN, which compares false with everything, so a NaN sum
    // becomes 0.
    if (!(sum >= 0.0)) return 0.0;
    return sum > 1.0 ? 1.0 : sum;
}

}  // namespace

void AnalyseCalcButtonClick(IMainFormOperations& form, TCalcState& state, SumRoute sums) {
    const TypedPercentages typed =
        ConvertPercentages(form.EditText(EditField::SpecEdit), form.EditText(EditField::SensEdit),
                           form.EditText(EditField::PrevEdit));
    StoreTypedPercentages(typed, state);
    CalcSettings settings = ReadCalcSettings(form);
    settings.Sums = sums;
    const int32_t population = form.SpinValue(SpinField::PopSpinEdit);
    const int32_t sampleSize = form.SpinValue(SpinField::SamSizeSpinEdit);
    const int32_t reactors = form.SpinValue(SpinField::PosSpinEdit);
    std::string refusal = PercentagesRefusal(typed);
    // Each check runs only while every earlier one passed, so only the first refusal found is
    // shown.
    if (refusal.empty()) refusal = ErrorLevelsRefusal(settings);
    if (refusal.empty()) refusal = PopulationRefusal(population);
    if (refusal.empty()) refusal = SurveyCountsRefusal(population, sampleSize, reactors);
    if (refusal.empty()) refusal = FinitePopulationRefusal(population, settings);
    if (refusal.empty()) refusal = SampleSizeLimitRefusal(FieldLabels::SampleSize, sampleSize);
    if (!refusal.empty()) {
        RefuseInput(form, refusal);
        return;
    }

    try {
        state.PopSize = population;
        state.SamSize = sampleSize;
        state.NumReactors = reactors;
        // The state holds the percentages as typed, stored above; dividing by 100 turns a typed 95
        // into 0.95 before the sums use it.
        state.Spec = state.Spec / 100;
        state.Sens = state.Sens / 100;
        state.Prev = state.Prev / 100;
        // Both sums start at 0, so nothing from an earlier calculation is left in them.
        state.CumProb = 0.0;
        state.DisFreeProb = 0.0;
        // The conclusion compares CumProb with alpha and 1 - DisFreeProb
        // with beta.
        const double alpha = NumberHelpers::ConvertReal(settings.AlphaText).Value;
        const double beta = NumberHelpers::ConvertReal(settings.BetaText).Value;
        const DiseasedPopulation diseased{state.PopSize, state.Prev, state.Sens, state.Spec, settings};
        DiseasedUpTo(diseased, state.SamSize, state.NumReactors, state.CumProb, {alpha});
        DiseaseFreeBelow(state.NumReactors, state.SamSize, state.Sens, state.Spec, state.DisFreeProb,
                         {1.0L - beta}, settings.Sums);
        // Only the disease-free sum is clamped; CumProb stays exactly as DiseasedUpTo formed it.
        state.DisFreeProb = ClampedProbability(state.DisFreeProb);
        form.PresentAnalysisResults();
    } catch (const std::exception& error) {
        RefuseInput(form, ExceptionReason(error));
    } catch (...) {
        RefuseInput(form, "the calculation failed");
    }
}

}  // namespace Absentia
