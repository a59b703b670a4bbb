// Test-adjusted binomial: the probability of x reactors among n units that
// each react independently with the apparent prevalence
//
//   AP = P Se + (1 - P)(1 - Sp)
//   BinomProb = C(n, x) AP^x (1 - AP)^(n - x)

#include "SurveyStats.h"

namespace SurveyStats {

Extended BinomProb(int32_t x, int32_t n, double P, double Se, double Sp) {
    // A perfectly specific test finds no reactor in a disease-free population;
    // answered here because ln AP = ln 0 has no value.
    if (Sp == 1.0 && P == 0.0) return x == 0 ? Extended{1} : Extended{0};
    // A perfectly sensitive test finds every unit of a fully diseased one;
    // here ln(1 - AP) = ln 0.
    if (P == 1.0 && Se == 1.0) return x == n ? Extended{1} : Extended{0};
    if (x > n) return 0;

    const Extended p = P, se = Se, sp = Sp;
    const Extended ap = p * se + (1 - p) * (1 - sp);
    // Both logarithms are taken whatever their multiplier, so an AP of 0 or 1
    // that the two rules above did not catch is an error for every x.
    Extended l = static_cast<Extended>(x) * CheckedLn(ap);
    l = l + (static_cast<Extended>(n) - static_cast<Extended>(x)) * CheckedLn(1 - ap);
    l = l + LnCombin(n, x);
    return SafeExp(l);
}

}  // namespace SurveyStats
