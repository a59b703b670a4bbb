#pragma once
// The name of the formula a calculation used, as both results windows word it.

#include <cstdint>
#include <string>

#include "CalcSettings.h"

namespace Absentia {

// The selected option's name; "Infinite Population Probability" whatever the
// option when the population is at or above the threshold, where GetProb
// computes the simple binomial.
std::string FormulaName(const CalcSettings& settings, int32_t PopSize);

// "Calculated using the Hypergeometric Exact Probability formula.": the
// formula sentence of the analysis results window and of the explorer's report.
std::string CalculatedUsingText(const CalcSettings& settings, int32_t PopSize);

// The option's caption on the Options tab ("Modified Hypergeometric Exact"),
// whatever the population.
std::string FormulaOptionName(FormulaChoice formula);

}  // namespace Absentia
