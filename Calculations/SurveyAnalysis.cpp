/*
 * Checks and converts the typed inputs of an analysis, forms its two sums and copies them into the
 * shared calculation state. AnalyseSurvey writes each sum straight into the outcome as it is
 * formed, so a failure leaves the partial sums there. AnalysisState then copies the inputs and
 * those sums into TCalcState for the results window.
 */
#include "SurveyAnalysis.h"

#include <exception>

#include "ClampedProbability.h"
#include "InputLimits.h"
#include "ReactorSums.h"

namespace Absentia {

std::string AnalysisInputsRefusal(const TypedPercentages& typed, int32_t population,
                                  int32_t sampleSize, int32_t reactors, const CalcSettings& settings) {
    return FirstRefusal({
        PercentagesRefusal(typed),
        ErrorLevelsRefusal(settings),
        PopulationRefusal(population),
        SurveyCountsRefusal(population, sampleSize, reactors),
        NonNegativeRefusal(FieldLabels::InfPopThreshold, settings.InfPopThreshold),
        FinitePopulationRefusal(population, settings),
        SampleSizeLimitRefusal(FieldLabels::SampleSize, sampleSize),
    });
}

AnalysisInputs AcceptedAnalysisInputs(const TypedPercentages& typed, int32_t population,
                                      int32_t sampleSize, int32_t reactors,
                                      const CalcSettings& settings) {
    AnalysisInputs inputs{AcceptedSurveyInputs(typed, population, settings)};
    inputs.SamSize = sampleSize;
    inputs.NumReactors = reactors;
    return inputs;
}

AnalysisOutcome AnalyseSurvey(const AnalysisInputs& in) {
    AnalysisOutcome outcome;
    try {
        // The conclusion compares CumProb with alpha and 1 - DisFreeProb
        // with beta.
        const DiseasedPopulation diseased{in.PopSize, in.Prev, in.Sens, in.Spec, in.Settings};
        // Listing alpha makes a one-pass sum that comes near alpha be formed again term by term.
        // The return value is not needed, because `partial` holds the finished sum.
        DiseasedUpTo(diseased, in.SamSize, in.NumReactors, {in.Alpha}, &outcome.CumProb);
        // With no reactors, c is -1 and the sum is 0. Comparing 1 - DisFreeProb with beta is the
        // same as comparing DisFreeProb with 1 - beta, so that is the threshold listed.
        DiseaseFreeUpTo(in.SamSize, in.NumReactors - 1, in.Sens, in.Spec, {1 - SurveyStats::Extended{in.Beta}}, in.Settings.Sums,
                        &outcome.DisFreeProb);
        // The null sum is kept as formed: the wording writes no minus sign before a zero.
        outcome.DisFreeProb = ClampedProbability(outcome.DisFreeProb);
        // Kind starts as Failure, so this is reached only once both sums have finished, and the
        // catch branches need only set Message.
        outcome.Kind = OutcomeKind::Result;
    } catch (const std::exception& error) {
        outcome.Message = ExceptionReason(error, in.Sens, in.Spec);
    } catch (...) {
        outcome.Message = CalculationFailedReason;
    }
    return outcome;
}

TCalcState AnalysisState(const AnalysisInputs& inputs, const AnalysisOutcome& outcome) {
    TCalcState state;
    state.PopSize = inputs.PopSize;
    state.SamSize = inputs.SamSize;
    state.NumReactors = inputs.NumReactors;
    state.Sens = inputs.Sens;
    state.Spec = inputs.Spec;
    state.Prev = inputs.Prev;
    state.CumProb = outcome.CumProb;
    state.DisFreeProb = outcome.DisFreeProb;
    return state;
}

}  // namespace Absentia
