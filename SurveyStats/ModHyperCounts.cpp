// ModHyperProb for every reactor count 0..c of one sample at once, by the
// homogeneous Horner scheme of ReactorCounts.h:
//
//   sum_x P(x) z^x = B * sum_{l=0..M} H(lo + l) T^l F^(M - l),
//   B = T^lo F^(n - hi),  M = hi - lo.

#include "ReactorCounts.h"
#include "SampleDraw.h"

#include <algorithm>
#include <cmath>

namespace SurveyStats {

namespace {

using Coefficients = std::vector<Extended>;

// The linear factor constant + slope z of one sampled unit.
struct UnitFactor {
    Extended constant;
    Extended slope;
};

// poly := poly * (constant + slope z), keeping the coefficients it has.
// Descending, so that each coefficient reads its lower neighbour unchanged.
void MultiplyByUnit(Coefficients& poly, UnitFactor f) {
    for (size_t k = poly.size() - 1; k > 0; --k)
        poly[k] = poly[k] * f.constant + poly[k - 1] * f.slope;
    poly[0] = poly[0] * f.constant;
}

// The coefficients 0..last of (constant + slope z)^m, the binomial
// C(m, k) slope^k constant^(m - k): the value at the mode from logarithms,
// the others by ratios away from it. The walk starts at the mode even when
// `last` lies below it, so that a coefficient has the same bits however many
// are kept: a sweep over cut-points forms each sum from the coefficients of
// its largest one. Terms too small for extended precision come out as 0. The
// log-gamma function is used for C(m, mode) because it is a common factor of
// every probability: it must be accurate (a few units in the last place),
// which the running sums of the log-factorial table (up to 2.4e-13 off) are
// not.
Coefficients UnitPower(UnitFactor f, int32_t m, int32_t last) {
    Coefficients poly(static_cast<size_t>(last) + 1, Extended{0});
    if (f.slope == 0) {
        poly[0] = 1;
        return poly;
    }
    if (f.constant == 0) {
        if (m <= last) poly[m] = 1;
        return poly;
    }
    const int32_t mode = static_cast<int32_t>(
        std::min<Extended>(Floor((m + Extended{1}) * f.slope), static_cast<Extended>(m)));
    const Extended lnChoose = LnGamma(m + Extended{1}) - LnGamma(mode + Extended{1}) -
                              LnGamma(static_cast<Extended>(m - mode) + 1);
    Extended atPeak = Exp(lnChoose + mode * Ln(f.slope) + (m - mode) * Ln(f.constant));
    const Extended odds = f.slope / f.constant;
    const auto below = [&](Extended value, int32_t k) {
        return value * (static_cast<Extended>(k) / static_cast<Extended>(m - k + 1)) / odds;
    };
    // Down to the last coefficient kept, the others unkept.
    int32_t peak = mode;
    for (; peak > last; --peak) atPeak = below(atPeak, peak);
    poly[peak] = atPeak;
    for (int32_t k = peak; k > 0; --k) poly[k - 1] = below(poly[k], k);
    for (int32_t k = peak; k < std::min(last, m); ++k)
        poly[k + 1] = poly[k] * (static_cast<Extended>(m - k) / static_cast<Extended>(k + 1)) * odds;
    return poly;
}

// H(i) = C(D, i) C(N - D, n - i) / C(N, n), from the same log-factorials the
// term-by-term sum reads, so that both carry the same table rounding.
Extended DrawProb(int32_t N, int32_t D, int32_t n, int32_t i) {
    return Exp(LnCombin(D, i) + LnCombin(N - D, n - i) - LnCombin(N, n));
}

}  // namespace

ReactorCountProbs ModHyperProbsUpTo(int32_t N, int32_t D, int32_t n, int32_t c, double Se,
                                    double Sp) {
    if (c < 0 || !ModHyperCountsApply(N, D, n, Se, Sp)) return {};
    const int32_t last = std::min(c, n);
    const SampleDraw draw{N, D, n};
    // Within the range both lie in 0..n.
    const auto lo = static_cast<int32_t>(draw.FewestDiseased());
    const auto hi = static_cast<int32_t>(draw.MostDiseased());
    const Extended se = Se, sp = Sp;
    const UnitFactor diseased{1 - se, se};
    const UnitFactor healthy{sp, 1 - sp};

    // B = T^lo F^(n - hi): the larger power in closed form, the smaller one
    // unit by unit (at most min(n, D) units).
    Coefficients base;
    if (lo <= n - hi) {
        base = UnitPower(healthy, n - hi, last);
        for (int32_t u = 0; u < lo; ++u) MultiplyByUnit(base, diseased);
    } else {
        base = UnitPower(diseased, lo, last);
        for (int32_t u = 0; u < n - hi; ++u) MultiplyByUnit(base, healthy);
    }

    Coefficients withDiseased = base;  // U_l = B T^l
    Coefficients sum = base;           // R_l
    const Extended first = DrawProb(N, D, n, lo);
    for (Extended& v : sum) v = v * first;
    for (int32_t i = lo + 1; i <= hi; ++i) {
        const Extended h = DrawProb(N, D, n, i);
        for (size_t k = sum.size() - 1; k > 0; --k) {
            withDiseased[k] = withDiseased[k] * diseased.constant + withDiseased[k - 1] * diseased.slope;
            sum[k] = sum[k] * healthy.constant + sum[k - 1] * healthy.slope + h * withDiseased[k];
        }
        withDiseased[0] = withDiseased[0] * diseased.constant;
        sum[0] = sum[0] * healthy.constant + h * withDiseased[0];
    }

    // The term-by-term sum works with P(x) / C(n, x); where that nears the
    // bottom of the range its own (possibly failing) answer is the one due.
    ReactorCountProbs probs(last);
    for (int32_t x = 0; x <= last; ++x) {
        if (Ln(sum[x]) - LnCombin(n, x) > TrustedLnFloor) probs.Set(x, sum[x]);
    }
    return probs;
}

}  // namespace SurveyStats
