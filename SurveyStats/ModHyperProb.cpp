// Exact probability of x reactors in a sample of n drawn without replacement
// from N units of which D are diseased, tested with sensitivity Se and
// specificity Sp. Over i diseased units sampled and j true positives:
//
//   P(x) = C(n, x) * sum_{i,j} C(D, i) C(N-D, n-i) / C(N, n)
//                    * C(x, j) C(n-x, i-j) / C(n, i)
//                    * Se^j (1-Sp)^(x-j) (1-Se)^(i-j) Sp^(n-x-i+j)
//
// using C(i, j) C(n-i, x-j) = C(x, j) C(n-x, i-j) C(n, i) / C(n, x), so the
// binomial C(n, x) is applied once to the sum. Each term is a sum of
// logarithms, turned into a number on its own and added in extended precision.

#include <algorithm>
#include <cstdint>

#include "SurveyStats.h"

namespace SurveyStats {

namespace {

// The pair (i, j) is drawable from the population and consistent with x
// reactors among n results.
bool Admissible(int32_t N, int32_t D, int32_t x, int32_t n, int32_t i, int32_t j) {
    const int64_t healthySampled = int64_t{n} - i;
    return i >= 0 && i <= n && i <= D && healthySampled <= int64_t{N} - D &&
           j >= 0 && j <= i && j <= x && int64_t{i} - j <= int64_t{n} - x;
}

// Adds the terms of a sum one by one. A term whose exponential is too small
// for extended precision contributes nothing; only a sum made entirely of
// such terms is an underflow of the probability itself.
class TermSum {
public:
    void Add(Extended lnTerm) {
        hasTerms_ = true;
        sum_ = sum_ + CheckedExp(lnTerm);
    }

    // C(n, x) times the sum; 0 when no pair was admissible.
    Extended Probability(int32_t n, int32_t x) const {
        if (!hasTerms_) return 0.0L;
        if (sum_ == 0.0L) throw EUnderflow(SafeExpUnderflowMessage);
        return SafeExp(CheckedLn(sum_) + LnCombin(n, x));
    }

private:
    Extended sum_ = 0.0L;
    bool hasTerms_ = false;
};

struct Population {
    int32_t N, D, x, n;

    // The hypergeometric draw of i diseased units and the reordering factor,
    // the parts of ln t(i, j) that do not involve the test.
    Extended LnDrawn(int32_t i, int32_t j) const {
        return LnCombin(D, i) + LnCombin(N - D, n - i) + LnCombin(x, j) + LnCombin(n - x, i - j);
    }
};

// Se = 1: no false negatives, so j = i and ln Se is not needed.
Extended PerfectSensitivity(const Population& p, Extended sp) {
    const Extended lnFalsePos = CheckedLn(1.0L - sp);
    const Extended lnTrueNeg = CheckedLn(sp);
    TermSum sum;
    for (int32_t i = 0; i <= p.n; ++i) {
        if (!Admissible(p.N, p.D, p.x, p.n, i, i)) continue;
        Extended t = p.LnDrawn(i, i);
        t = t + static_cast<Extended>(p.x - i) * lnFalsePos;
        t = t + static_cast<Extended>(p.n - p.x) * lnTrueNeg;
        t = t - LnCombin(p.n, i) - LnCombin(p.N, p.n);
        sum.Add(t);
    }
    return sum.Probability(p.n, p.x);
}

// Sp = 1: no false positives, so j = x and ln Sp is not needed.
Extended PerfectSpecificity(const Population& p, Extended se) {
    const Extended lnTruePos = CheckedLn(se);
    const Extended lnFalseNeg = CheckedLn(1.0L - se);
    TermSum sum;
    for (int32_t i = 0; i <= p.n; ++i) {
        if (!Admissible(p.N, p.D, p.x, p.n, i, p.x)) continue;
        Extended t = p.LnDrawn(i, p.x);
        t = t + static_cast<Extended>(p.x) * lnTruePos;
        t = t + static_cast<Extended>(i - p.x) * lnFalseNeg;
        t = t - LnCombin(p.n, i) - LnCombin(p.N, p.n);
        sum.Add(t);
    }
    return sum.Probability(p.n, p.x);
}

// Both imperfect: every admissible (i, j), i ascending, j ascending within i.
Extended ImperfectTest(const Population& p, Extended se, Extended sp) {
    const Extended lnTruePos = CheckedLn(se);
    const Extended lnFalsePos = CheckedLn(1.0L - sp);
    const Extended lnFalseNeg = CheckedLn(1.0L - se);
    const Extended lnTrueNeg = CheckedLn(sp);
    TermSum sum;
    for (int32_t i = 0; i <= p.n; ++i) {
        // Outside this range no pair of this i is admissible; skipping it
        // leaves the order of the terms that are added unchanged.
        const int32_t jFirst = std::max<int64_t>(0, int64_t{i} + p.x - p.n);
        const int32_t jLast = std::min(i, p.x);
        for (int32_t j = jFirst; j <= jLast; ++j) {
            if (!Admissible(p.N, p.D, p.x, p.n, i, j)) continue;
            Extended t = p.LnDrawn(i, j);
            t = t + static_cast<Extended>(j) * lnTruePos;
            t = t + static_cast<Extended>(p.x - j) * lnFalsePos;
            t = t + static_cast<Extended>(i - j) * lnFalseNeg;
            t = t + static_cast<Extended>(p.n - p.x - i + j) * lnTrueNeg;
            t = t - LnCombin(p.n, i) - LnCombin(p.N, p.n);
            sum.Add(t);
        }
    }
    return sum.Probability(p.n, p.x);
}

}  // namespace

Extended ModHyperProb(int32_t N, int32_t D, int32_t x, int32_t n, double Se, double Sp) {
    const Population population{N, D, x, n};
    if (Se == 1.0) return PerfectSensitivity(population, Sp);
    if (Sp == 1.0) return PerfectSpecificity(population, Se);
    return ImperfectTest(population, Se, Sp);
}

}  // namespace SurveyStats
