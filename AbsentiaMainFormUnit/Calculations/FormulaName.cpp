/*
 * Names the probability formula a calculation uses, with the population threshold taking priority
 * over the selected formula.
 */
#include "FormulaName.h"

namespace Absentia {

std::string FormulaName(const CalcSettings& settings, int32_t PopSize) {
    // With InfPopThreshold 1000, a population of 1000 gets the infinite-population name even when
    // the exact formula is selected.
    if (PopSize >= settings.InfPopThreshold) return "Infinite Population Probability";
    switch (settings.Formula) {
    case FormulaChoice::ModHyperExact: return "Hypergeometric Exact Probability";
    case FormulaChoice::ModBinomApprox: return "Binomial Approximation Probability";
    // Simple binomial leaves the switch for the name after it, as does any value not listed.
    case FormulaChoice::SimpleBinomial: break;
    }
    return "Simple Binomial (Infinite Population) Probability";
}

}  // namespace Absentia
