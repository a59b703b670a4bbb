#pragma once
// The probability of exactly x reactors in a sample of n units from a
// population of PopSize units diseased at the design prevalence, under the
// formula, threshold and number of diseased units of the settings.

#include <cstdint>

#include "CalcSettings.h"
#include "SurveyStats.h"

namespace Absentia {

double GetProb(int32_t PopSize, int32_t x, double Prev, int32_t n, double Sens, double Spec,
               const CalcSettings& settings);

// The same probability before it is stored as a double, for a caller that
// compares two probabilities that may both lie below the smallest double.
SurveyStats::Extended GetExtendedProb(int32_t PopSize, int32_t x, double Prev, int32_t n,
                                      double Sens, double Spec, const CalcSettings& settings);

}  // namespace Absentia
