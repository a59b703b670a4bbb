#pragma once
// The probability of exactly x reactors in a sample of n units from a
// population of PopSize units diseased at the design prevalence, under the
// formula, threshold and number of diseased units of the settings.

#include <cstdint>

#include "CalcSettings.h"
#include "ProbabilityRule.h"
#include "SurveyStats.h"

namespace Absentia {

double GetProb(int32_t PopSize, int32_t x, double Prev, int32_t n, double Sens, double Spec,
               const CalcSettings& settings);

// The same probability before it is stored as a double, for a caller that
// compares two probabilities that may both lie below the smallest double.
SurveyStats::Extended GetExtendedProb(int32_t PopSize, int32_t x, double Prev, int32_t n,
                                      double Sens, double Spec, const CalcSettings& settings);

// The same with the rule already chosen for the sample (SelectProbabilityRule)
// and D the number of diseased units of the settings.
double GetProbByRule(ProbabilityRule rule, int32_t PopSize, int32_t x, double Prev, int32_t n,
                     double Sens, double Spec, int32_t D);

// An engine value as GetProb returns it: a double, a negative value as 0;
// EOverflow for a value beyond the range of a double.
double StoredProbability(SurveyStats::Extended value);

}  // namespace Absentia
