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
// Where that plain sum falls near or below the bottom of the extended range
// (e^PlainSumLnFloor), the terms are summed again shifted by the largest one:
//
//   ln P = ln C(n, x) + t_max + ln sum e^(t - t_max)

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "SampleDraw.h"
#include "SurveyStats.h"

namespace SurveyStats {

namespace {

// The pair (i, j) is drawable from the population and consistent with x
// reactors among n results.
bool AdmissiblePair(int64_t N, int64_t D, int64_t x, int64_t n, int64_t i, int64_t j) {
    return i >= 0 && i <= n && i <= D && n - i <= N - D && j >= 0 && j <= i && j <= x &&
           i - j <= n - x;
}

// Adds the terms of a sum one by one. A term whose exponential is too small
// for extended precision contributes nothing to the plain sum. As long as the
// plain sum stays below e^PlainSumLnFloor every term also goes into a sum
// shifted by the largest term so far, which answers when the plain one cannot.
class TermSum {
public:
    void Add(Extended lnTerm) {
        hasTerms_ = true;
        // The plain sum only grows: once above the floor it answers alone.
        if (sum_ < PlainSumFloor()) AddShifted(lnTerm);
        // Far below the smallest denormal the exponential is exactly 0 and
        // adds nothing; it is not worth taking.
        if (lnTerm > NoDenormalLn) sum_ = sum_ + CheckedExp(lnTerm);
    }

    // C(n, x) times the sum; 0 when no pair was admissible. EUnderflow only
    // when the probability itself is below the extended range.
    Extended Probability(int64_t n, int64_t x) const {
        if (!hasTerms_) return 0;
        const Extended lnCombin = LnCombin(static_cast<int32_t>(n), static_cast<int32_t>(x));
        if (sum_ >= PlainSumFloor()) return SafeExp(CheckedLn(sum_) + lnCombin);
        return SafeExp(lnTop_ + CheckedLn(shifted_) + lnCombin);
    }

private:
    static Extended PlainSumFloor() {
        static const Extended floor = Exp(PlainSumLnFloor);
        return floor;
    }

    void AddShifted(Extended lnTerm) {
        if (lnTerm > lnTop_) {
            // 0 * e^-inf is 0: the first term starts the shifted sum at 1.
            shifted_ = shifted_ * Exp(lnTop_ - lnTerm) + 1;
            lnTop_ = lnTerm;
        } else if (lnTerm > lnTop_ - NegligibleLnRatio) {
            shifted_ = shifted_ + Exp(lnTerm - lnTop_);
        }
    }

    // e^-11400 is below half the smallest extended denormal (e^-11398.8).
    static constexpr Extended NoDenormalLn = Extended{-11400};
    // Terms below e^-70 of the largest so far, even 10^8 of them, move the
    // shifted sum by less than its rounding (2^-64).
    static constexpr Extended NegligibleLnRatio = Extended{70};

    Extended sum_ = 0;
    Extended shifted_ = 0;  // sum of e^(t - lnTop_)
    Extended lnTop_ = -std::numeric_limits<Extended>::infinity();
    bool hasTerms_ = false;
};

// The draw and the reactor count x of one probability.
struct Population {
    SampleDraw draw;
    int64_t x;

    int64_t FirstI() const { return draw.FewestDiseased(); }
    int64_t LastI() const { return draw.MostDiseased(); }

    // A reactor count outside 0..n, or a sample the population cannot give,
    // leaves no admissible pair: answered before any loop.
    bool NoPairPossible() const { return x < 0 || x > draw.n || FirstI() > LastI(); }

    bool Admissible(int64_t i, int64_t j) const {
        return AdmissiblePair(draw.N, draw.D, x, draw.n, i, j);
    }

    // ln C(a, b) for arguments that lie in 0..N once a pair is possible.
    static Extended LnC(int64_t a, int64_t b) {
        return LnCombin(static_cast<int32_t>(a), static_cast<int32_t>(b));
    }

    // The hypergeometric draw of i diseased units and the reordering factor,
    // the parts of ln t(i, j) that do not involve the test.
    Extended LnDrawn(int64_t i, int64_t j) const {
        return LnC(draw.D, i) + LnC(draw.Healthy(), draw.n - i) + LnC(x, j) + LnC(draw.n - x, i - j);
    }

    // The two parts every term ends with: - ln C(n, i) - ln C(N, n).
    Extended LessSampleOrders(Extended t, int64_t i) const {
        return t - LnC(draw.n, i) - LnC(draw.N, draw.n);
    }
};

// Se = 1: no false negatives, so j = i and ln Se is not needed.
Extended PerfectSensitivity(const Population& p, Extended sp) {
    const Extended lnFalsePos = CheckedLn(1 - sp);
    const Extended lnTrueNeg = CheckedLn(sp);
    if (p.NoPairPossible()) return 0;
    TermSum sum;
    for (int64_t i = p.FirstI(); i <= p.LastI(); ++i) {
        if (!p.Admissible(i, i)) continue;
        Extended t = p.LnDrawn(i, i);
        t = t + static_cast<Extended>(p.x - i) * lnFalsePos;
        t = t + static_cast<Extended>(p.draw.n - p.x) * lnTrueNeg;
        sum.Add(p.LessSampleOrders(t, i));
    }
    return sum.Probability(p.draw.n, p.x);
}

// Sp = 1: no false positives, so j = x and ln Sp is not needed.
Extended PerfectSpecificity(const Population& p, Extended se) {
    const Extended lnTruePos = CheckedLn(se);
    const Extended lnFalseNeg = CheckedLn(1 - se);
    if (p.NoPairPossible()) return 0;
    TermSum sum;
    for (int64_t i = p.FirstI(); i <= p.LastI(); ++i) {
        if (!p.Admissible(i, p.x)) continue;
        Extended t = p.LnDrawn(i, p.x);
        t = t + static_cast<Extended>(p.x) * lnTruePos;
        t = t + static_cast<Extended>(i - p.x) * lnFalseNeg;
        sum.Add(p.LessSampleOrders(t, i));
    }
    return sum.Probability(p.draw.n, p.x);
}

// Both imperfect: every admissible (i, j), i ascending, j ascending within i.
Extended ImperfectTest(const Population& p, Extended se, Extended sp) {
    const Extended lnTruePos = CheckedLn(se);
    const Extended lnFalsePos = CheckedLn(1 - sp);
    const Extended lnFalseNeg = CheckedLn(1 - se);
    const Extended lnTrueNeg = CheckedLn(sp);
    if (p.NoPairPossible()) return 0;
    TermSum sum;
    for (int64_t i = p.FirstI(); i <= p.LastI(); ++i) {
        // Outside these ranges no pair is admissible; skipping them leaves
        // the order of the terms that are added unchanged.
        const int64_t jFirst = std::max<int64_t>(0, i + p.x - p.draw.n);
        const int64_t jLast = std::min(i, p.x);
        for (int64_t j = jFirst; j <= jLast; ++j) {
            if (!p.Admissible(i, j)) continue;
            Extended t = p.LnDrawn(i, j);
            t = t + static_cast<Extended>(j) * lnTruePos;
            t = t + static_cast<Extended>(p.x - j) * lnFalsePos;
            t = t + static_cast<Extended>(i - j) * lnFalseNeg;
            t = t + static_cast<Extended>(p.draw.n - p.x - i + j) * lnTrueNeg;
            sum.Add(p.LessSampleOrders(t, i));
        }
    }
    return sum.Probability(p.draw.n, p.x);
}

}  // namespace

Extended ModHyperProb(int32_t N, int32_t D, int32_t x, int32_t n, double Se, double Sp) {
    const Population population{{N, D, n}, x};
    if (Se == 1.0) return PerfectSensitivity(population, Sp);
    if (Sp == 1.0) return PerfectSpecificity(population, Se);
    return ImperfectTest(population, Se, Sp);
}

}  // namespace SurveyStats
