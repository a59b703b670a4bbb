#pragma once
// The analysis of a finished survey of n units with x positive reactors:
//
//   CumProb     = sum_{i = 0..x} P1(i)      the null-hypothesis p value
//   DisFreeProb = sum_{i = 0..x-1} P0(i)    brought into [0, 1]; the
//                                           alternative p value is 1 - DisFreeProb
//
// with P1 the probability of i reactors in the population diseased at the
// design prevalence (GetProb) and P0 that in a disease-free population
// (the binomial with prevalence 0). Each sum starts at 0 and is stored as a
// double after every term.

#include <cstdint>
#include <string>

#include "CalcSettings.h"
#include "CalculationOutcome.h"
#include "InputChecks.h"
#include "TCalcState.h"

namespace Absentia {

// The inputs of one analysis: proportions, not percentages; the error levels
// are those the conclusion is drawn against.
struct AnalysisInputs : SurveyInputs {
    int32_t SamSize = 0;      // n
    int32_t NumReactors = 0;  // x
};

// Kind is Result or Failure; after a failure the sums hold what they had
// reached.
struct AnalysisOutcome {
    OutcomeKind Kind = OutcomeKind::Failure;
    double CumProb = 0.0;
    double DisFreeProb = 0.0;
    std::string Message;  // the reason of a failure
};

// The first reason to refuse the typed inputs of an analysis, in the order the
// Calculate button checks them; empty when they are accepted.
std::string AnalysisInputsRefusal(const TypedPercentages& typed, int32_t population,
                                  int32_t sampleSize, int32_t reactors, const CalcSettings& settings);

AnalysisInputs AcceptedAnalysisInputs(const TypedPercentages& typed, int32_t population,
                                      int32_t sampleSize, int32_t reactors,
                                      const CalcSettings& settings);

AnalysisOutcome AnalyseSurvey(const AnalysisInputs& inputs);

// The shared calculation state as an analysis leaves it, which the analysis
// results window words.
TCalcState AnalysisState(const AnalysisInputs& inputs, const AnalysisOutcome& outcome);

}  // namespace Absentia
