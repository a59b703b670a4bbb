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

using SurveyStats::Extended;

inline Extended LnChoose(int64_t n, int64_t k) {
    return std::lgamma(static_cast<Extended>(n + 1)) - std::lgamma(static_cast<Extended>(k + 1)) -
           std::lgamma(static_cast<Extended>(n - k + 1));
}

inline Extended Choose(int64_t n, int64_t k) { return std::exp(LnChoose(n, k)); }

// ln of a sum of e^t over the given logarithms, without leaving the range.
inline Extended LogSumExp(const std::vector<Extended>& lnTerms) {
    const Extended top = *std::max_element(lnTerms.begin(), lnTerms.end());
    Extended sum = 0.0L;
    for (const Extended t : lnTerms) sum += std::exp(t - top);
    return top + std::log(sum);
}

// exponent x ln(base), with 0^0 = 1 even where ln(base) is -inf.
inline Extended LnPowOrZero(Extended lnBase, int64_t exponent) {
    return exponent == 0 ? 0.0L : static_cast<Extended>(exponent) * lnBase;
}

// The logarithm of every term of the direct form below, so that a probability
// beyond the extended range can still be summed with LogSumExp.
inline std::vector<Extended> ModHyperDirectLnTerms(int64_t N, int64_t D, int64_t x, int64_t n,
                                                   Extended se, Extended sp) {
    std::vector<Extended> terms;
    for (int64_t i = std::max<int64_t>(0, n - (N - D)); i <= std::min(n, D); ++i) {
        for (int64_t j = std::max<int64_t>(0, i + x - n); j <= std::min(i, x); ++j) {
            terms.push_back(LnChoose(D, i) + LnChoose(N - D, n - i) + LnChoose(i, j) +
                            LnChoose(n - i, x - j) - LnChoose(N, n) + LnPowOrZero(std::log(se), j) +
                            LnPowOrZero(std::log1p(-se), i - j) + LnPowOrZero(std::log1p(-sp), x - j) +
                            LnPowOrZero(std::log(sp), n - i - x + j));
        }
    }
    return terms;
}

inline Extended PowOrOne(Extended base, int64_t exponent) {
    return exponent == 0 ? 1.0L : std::pow(base, static_cast<Extended>(exponent));
}

// P(x reactors): diseased units i drawn hypergeometrically, then j true
// positives among them and x - j false positives among the n - i healthy.
inline Extended ModHyperDirect(int N, int D, int x, int n, Extended se, Extended sp) {
    Extended total = 0.0L;
    for (int i = std::max(0, n - (N - D)); i <= std::min(n, D); ++i) {
        const Extended drawn = std::exp(LnChoose(D, i) + LnChoose(N - D, n - i) - LnChoose(N, n));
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
