#pragma once
// The probabilities of 0, 1, ..., c reactors in one sample, formed together
// instead of one call per reactor count. Each agrees with the term-by-term
// function of the same formula to a relative 1e-12; where the shared method
// cannot vouch for that (arguments outside the ordinary range, values near
// the bottom of the extended range), the count is left to that function.
//
// Modified hypergeometric exact, with T(z) = (1 - Se) + Se z for a diseased
// sampled unit and F(z) = Sp + (1 - Sp) z for a healthy one:
//
//   sum_x P(x) z^x = sum_{i = lo..hi} H(i) T(z)^i F(z)^(n - i),
//   H(i) = C(D, i) C(N - D, n - i) / C(N, n),
//   lo = max(0, n - (N - D)),  hi = min(n, D),
//
// evaluated by a homogeneous Horner scheme in i: with B = T^lo F^(n - hi),
//   U_0 = B, R_0 = H(lo) B;  U_l = U_(l-1) T,  R_l = R_(l-1) F + H(lo + l) U_l,
// so that R_(hi - lo) holds P(0..c). Every step multiplies by a polynomial of
// positive coefficients and adds positive terms: nothing cancels, so the
// relative error stays near the rounding of extended precision. Only the
// coefficients 0..c are kept: (hi - lo + min(lo, n - hi)) x c operations.
//
// Modified binomial approximation: the walk of x reactor and n - x
// non-reactor results (ModBinomWalk.h) for each x, but walks whose orders of
// results begin alike are walked once up to where they part. A step is
//   Q = s_d (D - a) + s_h (N - D - b),  b += s_h (N - D - b) / Q,
//   a += s_d (D - a) / Q   (with the carries of the walk),
// and the walk's probability is C(n, x) prod Q / prod W, where the product
// of the units left, prod W = N (N - 1) ... (N - n + 1), is shared by every x.
//
// Simple binomial: C(n, x) AP^x (1 - AP)^(n - x) by the ratio
//   p(x + 1) = p(x) (n - x) / (x + 1) AP / (1 - AP),
// starting from BinomProb(0, ...) itself.

#include <cstdint>
#include <vector>

#include "SurveyStats.h"

namespace SurveyStats {

// Probabilities of 0..size()-1 reactors; a count that is not vouched for
// must be taken from the term-by-term function.
class ReactorCountProbs {
public:
    ReactorCountProbs() = default;
    explicit ReactorCountProbs(int32_t lastCount)
        : value_(static_cast<size_t>(lastCount) + 1, Extended{0}),
          vouched_(static_cast<size_t>(lastCount) + 1, false) {}

    bool Vouched(int64_t x) const {
        return x >= 0 && x < static_cast<int64_t>(vouched_.size()) && vouched_[x];
    }
    Extended Value(int64_t x) const { return value_[x]; }
    void Set(int64_t x, Extended value) {
        value_[x] = value;
        vouched_[x] = true;
    }
    int64_t Size() const { return static_cast<int64_t>(value_.size()); }

private:
    std::vector<Extended> value_;
    std::vector<bool> vouched_;
};

// Natural logarithm below which a probability (for the exact formula, its
// sum before the factor C(n, x)) is left to the term-by-term function: near
// the bottom of the extended range it loses precision, takes a shifted route
// or raises EUnderflow, and its own answer is the one due.
inline constexpr Extended TrustedLnFloor = PlainSumLnFloor;

// Where the one-pass sums apply. Outside these ranges every count is left to
// the term-by-term function, which answers (or raises) on its own.
// The exact formula: all four logarithms of the test can be taken (a test
// perfect in one respect only), every binomial coefficient comes from the
// log-factorial table, and the population can give the sample.
bool ModHyperCountsApply(int32_t N, int32_t D, int32_t n, double Se, double Sp);
// The approximation: an imperfect test in both respects, so that no step has
// a zero or a negative chance, and a drawable sample of at least one unit.
bool ModBinomCountsApply(int32_t N, int32_t D, int32_t n, double Se, double Sp);

// ModHyperProb(N, D, x, n, Se, Sp) for x = 0..c, as far as vouched for.
ReactorCountProbs ModHyperProbsUpTo(int32_t N, int32_t D, int32_t n, int32_t c, double Se,
                                    double Sp);

// ModBinomProb(N, D, x, n, Se, Sp) for x = 0..c, as far as vouched for.
ReactorCountProbs ModBinomProbsUpTo(int32_t N, int32_t D, int32_t n, int32_t c, double Se,
                                    double Sp);

// BinomProb(x, n, P, Se, Sp) for x = 0, 1, 2, ... in turn. Raises what
// BinomProb raises, at the same x. Above the log-factorial table, where
// BinomProb costs 2x logarithms, the terms come from the ratio recurrence;
// elsewhere, and wherever a term nears the bottom of the extended range,
// from BinomProb itself.
class BinomialTerms {
public:
    BinomialTerms(int32_t n, double P, double Se, double Sp);
    Extended Next();

    // Every term returned so far was BinomProb's own, to the bit.
    bool AllFromBinomProb() const { return allFromBinomProb_; }

private:
    int32_t n_;
    double P_, Se_, Sp_;
    int64_t x_ = 0;
    bool byRatio_ = false;  // the recurrence is in use for the next term
    bool allFromBinomProb_ = true;
    Extended term_ = 0;  // the term last returned
    Extended oddsRatio_ = 0;
};

}  // namespace SurveyStats
