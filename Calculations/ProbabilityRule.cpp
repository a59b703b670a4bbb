#include "ProbabilityRule.h"

namespace Absentia {

bool AtInfinitePopulation(int32_t PopSize, const CalcSettings& settings) {
    return PopSize >= settings.InfPopThreshold;
}

bool TakesSimpleBinomial(int32_t PopSize, const CalcSettings& settings) {
    return AtInfinitePopulation(PopSize, settings) || settings.Formula == FormulaChoice::SimpleBinomial;
}

ProbabilityRule SelectProbabilityRule(int32_t PopSize, double Prev, double Sens, double Spec,
                                      const CalcSettings& settings) {
    // The two corners need no formula and no setting.
    if (Spec == 1.0 && Prev == 0.0) return ProbabilityRule::NoReactors;
    if (Prev == 1.0 && Sens == 1.0) return ProbabilityRule::AllReactors;
    if (TakesSimpleBinomial(PopSize, settings)) return ProbabilityRule::Binomial;
    // Below the threshold a test perfect in both respects makes every reactor
    // a diseased unit: the plain hypergeometric draw, whatever the option.
    if (Sens == 1.0 && Spec == 1.0) {
        return settings.Formula == FormulaChoice::ModBinomApprox ? ProbabilityRule::PerfectTestApprox
                                                                 : ProbabilityRule::Hypergeometric;
    }
    return settings.Formula == FormulaChoice::ModHyperExact ? ProbabilityRule::ModifiedHypergeometric
                                                            : ProbabilityRule::ModifiedBinomial;
}

}  // namespace Absentia
