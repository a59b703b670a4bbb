#pragma once
// Independent reference values for the engine tests: binomial coefficients
// from the log-gamma function rather than the engine's table, and the
// modified hypergeometric sum in its direct form, C(i, j) C(n-i, x-j), rather
// than the engine's rearranged one.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "SurveyStats.h"

namespace EngineReference {

using SurveyStats::Exp;
using SurveyStats::Extended;
using SurveyStats::Ln;
using SurveyStats::LnGamma;

inline Extended LnChoose(int64_t n, int64_t k) {
    return LnGamma(static_cast<Extended>(n + 1)) - LnGamma(static_cast<Extended>(k + 1)) -
           LnGamma(static_cast<Extended>(n - k + 1));
}

inline Extended Choose(int64_t n, int64_t k) { return Exp(LnChoose(n, k)); }

// ln of a sum of e^t over the given logarithms, without leaving the range.
inline Extended LogSumExp(const std::vector<Extended>& lnTerms) {
    const Extended top = *std::max_element(lnTerms.begin(), lnTerms.end());
    Extended sum = 0;
    for (const Extended t : lnTerms) sum += Exp(t - top);
    return top + Ln(sum);
}

// exponent x ln(base), with 0^0 = 1 even where ln(base) is -inf.
inline Extended LnPowOrZero(Extended lnBase, int64_t exponent) {
    return exponent == 0 ? Extended{0} : static_cast<Extended>(exponent) * lnBase;
}

// The logarithm of every term of the direct form below, so that a probability
// beyond the extended range can still be summed with LogSumExp.
inline std::vector<Extended> ModHyperDirectLnTerms(int64_t N, int64_t D, int64_t x, int64_t n,
                                                   Extended se, Extended sp) {
    std::vector<Extended> terms;
    for (int64_t i = std::max<int64_t>(0, n - (N - D)); i <= std::min(n, D); ++i) {
        for (int64_t j = std::max<int64_t>(0, i + x - n); j <= std::min(i, x); ++j) {
            terms.push_back(LnChoose(D, i) + LnChoose(N - D, n - i) + LnChoose(i, j) +
                            LnChoose(n - i, x - j) - LnChoose(N, n) + LnPowOrZero(Ln(se), j) +
                            LnPowOrZero(Ln(1 - se), i - j) + LnPowOrZero(Ln(1 - sp), x - j) +
                            LnPowOrZero(Ln(sp), n - i - x + j));
        }
    }
    return terms;
}

// base^exponent by repeated squaring (exponent >= 0), 0^0 = 1.
inline Extended PowOrOne(Extended base, int64_t exponent) {
    Extended power = 1;
    for (; exponent > 0; exponent /= 2, base = base * base) {
        if (exponent % 2 != 0) power = power * base;
    }
    return power;
}

// P(x reactors): diseased units i drawn hypergeometrically, then j true
// positives among them and x - j false positives among the n - i healthy.
inline Extended ModHyperDirect(int N, int D, int x, int n, Extended se, Extended sp) {
    Extended total = 0;
    for (int i = std::max(0, n - (N - D)); i <= std::min(n, D); ++i) {
        const Extended drawn = Exp(LnChoose(D, i) + LnChoose(N - D, n - i) - LnChoose(N, n));
        for (int j = std::max(0, x - (n - i)); j <= std::min(i, x); ++j) {
            total += drawn * Choose(i, j) * PowOrOne(se, j) * PowOrOne(1 - se, i - j) *
                     Choose(n - i, x - j) * PowOrOne(1 - sp, x - j) * PowOrOne(sp, n - i - x + j);
        }
    }
    return total;
}

inline Extended Binomial(int x, int n, Extended p) {
    return Choose(n, x) * PowOrOne(p, x) * PowOrOne(1 - p, n - x);
}

}  // namespace EngineReference
