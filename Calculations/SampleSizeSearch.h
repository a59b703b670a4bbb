#pragma once
// The search for a sample size n and cut-point c that meet both error levels:
// the type I error (c or fewer reactors among n units of the population
// diseased at the design prevalence) below alpha within 0.0001, and the
// type II error (more than c reactors in a disease-free population) at most
// beta. It doubles n, bisects, and then tries smaller samples with smaller
// cut-points and fewer units at the same cut-point; every candidate it
// evaluates or accepts becomes one iteration line. No candidate holds more
// units than the population or fewer than one; when the whole population
// does not meet both levels the search stops with
// UnableAtWholePopulationMessage. The result's type I error and cut-point
// are those of its own sample size.
//
// The type I sums take the inputs' SpDiseased when it is set
// (DiseasedPopulation.h); the cut-point and the herd-level specificity are
// those of Spec.
//
// The typed inputs are converted and checked first (the Calculate button of
// the Sample Size tab and absentia-cli do it alike), then the search runs on
// values alone.

#include <cstdint>
#include <string>

#include "CalcSettings.h"
#include "CalculationOutcome.h"
#include "ErrorLevelRules.h"
#include "InputChecks.h"
#include "TSSResult.h"

namespace Absentia {

inline constexpr const char* UnableAtWholePopulationMessage =
    "Unable to achieve required accuracy by sampling every unit";
inline constexpr const char* SampleSizeTooLargeMessage =
    "Sample size too large.  Unable to calculate";
inline constexpr const char* LongCalcQuestion =
    "This calculation could take a very long time.  Continue?";

// The inputs of one search: proportions, not percentages.
using SampleSizeInputs = SurveyInputs;

struct SampleSizeOutcome {
    OutcomeKind Kind = OutcomeKind::Failure;
    TSSResult Result;     // when Kind is Result
    std::string Message;  // the stop warning, or the reason of a failure
    double CumProb = 0.0; // the last sum the search formed (of either distribution)
};

// The first reason to refuse the typed inputs of a search, in the order the
// Calculate button checks them; empty when they are accepted.
std::string SampleSizeInputsRefusal(const TypedPercentages& typed, int32_t population,
                                    const CalcSettings& settings);

// The accepted typed inputs as values: each percentage divided by 100, the
// error levels converted.
inline SampleSizeInputs AcceptedSampleSizeInputs(const TypedPercentages& typed, int32_t population,
                                                 const CalcSettings& settings) {
    return AcceptedSurveyInputs(typed, population, settings);
}

// The exact formula is slow for large, badly specific samples at a low
// prevalence: the searches worth a question first (LongCalcQuestion). Below
// the threshold, more than 30 units, a specificity below 0.9 and a
// prevalence below 0.05, with the exact formula.
bool IsLongCalculation(const SampleSizeInputs& inputs);

// Runs the search; each line goes to `lines` as soon as it is formed. An
// engine error ends it as a failure; the lines sent so far stand.
SampleSizeOutcome SearchSampleSize(const SampleSizeInputs& inputs, const IterationSink& lines);

}  // namespace Absentia
