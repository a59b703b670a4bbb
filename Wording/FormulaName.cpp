/*
 * Maps the formula settings and the population size to the formula names the results windows show.
 */
#include "FormulaName.h"

#include "ProbabilityRule.h"

namespace Absentia {

std::string FormulaName(const CalcSettings& settings, int32_t PopSize) {
    // This check runs before the switch, so at or beyond the threshold every option reads
    // "Infinite Population Probability".
    if (AtInfinitePopulation(PopSize, settings)) return "Infinite Population Probability";
    switch (settings.Formula) {
    case FormulaChoice::ModHyperExact: return "Hypergeometric Exact Probability";
    case FormulaChoice::ModBinomApprox: return "Binomial Approximation Probability";
    // SimpleBinomial, or any value outside the enumerators, falls through to the final name.
    case FormulaChoice::SimpleBinomial: break;
    }
    return "Simple Binomial (Infinite Population) Probability";
}

std::string FormulaOptionName(FormulaChoice formula) {
    switch (formula) {
    case FormulaChoice::ModHyperExact: return "Modified Hypergeometric Exact";
    case FormulaChoice::ModBinomApprox: return "Modified Binomial Approximation";
    case FormulaChoice::SimpleBinomial: break;
    }
    return "Simple Binomial (Infinite Population)";
}

std::string CalculatedUsingText(const CalcSettings& settings, int32_t PopSize) {
    return "Calculated using the " + FormulaName(settings, PopSize) + " formula.";
}

}  // namespace Absentia
