#pragma once
// Which formula gives the probability of x reactors in a sample from a
// population diseased at the design prevalence. The first rule that applies
// decides:
//
//   Spec = 1 and Prev = 0            NoReactors: 1 for x = 0, else 0
//   Prev = 1 and Sens = 1            AllReactors: 1 for x = n, else 0
//   PopSize >= threshold, or the
//     simple binomial option         Binomial: BinomProb(x, n, Prev, Sens, Spec)
//   Sens = Spec = 1, exact option    Hypergeometric: HyperProb(PopSize, D, x, n)
//   Sens = Spec = 1, approximation   PerfectTestApprox: HyperZeroProb(PopSize, D, n)
//                                      for x = 0, HyperProb for x >= 1
//   exact option                     ModifiedHypergeometric: ModHyperProb
//   approximation option             ModifiedBinomial: ModBinomProb
//
// The tests against 0 and 1 are exact; the threshold is compared before the
// option. The rule depends on the population and the test only, so it is
// chosen once for every count of a sample. GetProb and the one-pass sums both
// follow it.

#include <cstdint>

#include "CalcSettings.h"

namespace Absentia {

enum class ProbabilityRule {
    NoReactors,
    AllReactors,
    Binomial,
    Hypergeometric,
    PerfectTestApprox,
    ModifiedHypergeometric,
    ModifiedBinomial,
};

// At or above the infinite population threshold a population takes the
// binomial whatever the option: the one place of that rule.
bool AtInfinitePopulation(int32_t PopSize, const CalcSettings& settings);

// At or above the threshold, or with the simple binomial option, a population
// takes the binomial; below it a finite-population formula of the option.
bool TakesSimpleBinomial(int32_t PopSize, const CalcSettings& settings);

ProbabilityRule SelectProbabilityRule(int32_t PopSize, double Prev, double Sens, double Spec,
                                      const CalcSettings& settings);

}  // namespace Absentia
