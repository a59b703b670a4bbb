#pragma once

namespace Absentia {

// The formula radio buttons of the Options tab.
enum class FormulaChoice {
    ModHyperExact,   // "Modified Hypergeometric Exact" (TestHyperRadioButton)
    ModBinomApprox,  // "Modified Binomial Approximation" (TestBinomRadioButton)
    SimpleBinomial,  // "Simple Binomial (Infinite Population)" (TestInfPopRadioButton)
};

}  // namespace Absentia
