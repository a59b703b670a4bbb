// Successive test-adjusted binomial terms C(n, x) AP^x (1 - AP)^(n - x),
// x = 0, 1, 2, ..., by the ratio of neighbouring terms
//
//   p(x) = p(x - 1) (n - x + 1) / x  AP / (1 - AP)
//
// from p(0) = BinomProb(0, n, P, Se, Sp). Worth it above the log-factorial
// table only, where each BinomProb pays 2x logarithms for C(n, x).

#include "ReactorCounts.h"

#include <cmath>

namespace SurveyStats {

namespace {

// A perfectly specific test in a disease-free population, or a perfectly
// sensitive one in a fully diseased population: BinomProb answers without a
// logarithm, and its answer is all or nothing.
bool IsCorner(double P, double Se, double Sp) {
    return (Sp == 1.0 && P == 0.0) || (P == 1.0 && Se == 1.0);
}

Extended TrustedFloor() {
    static const Extended floor = Exp(TrustedLnFloor);
    return floor;
}

}  // namespace

BinomialTerms::BinomialTerms(int32_t n, double P, double Se, double Sp)
    : n_(n), P_(P), Se_(Se), Sp_(Sp) {}

Extended BinomialTerms::Next() {
    const int64_t x = x_++;
    if (x == 0) {
        // The first term exactly as BinomProb gives it, raising what it raises.
        term_ = BinomProb(0, n_, P_, Se_, Sp_);
        byRatio_ = n_ > LnFactSize && !IsCorner(P_, Se_, Sp_) && term_ >= TrustedFloor();
        if (byRatio_) {
            const Extended p = P_, se = Se_, sp = Sp_;
            const Extended ap = p * se + (1 - p) * (1 - sp);
            oddsRatio_ = ap / (1 - ap);
        }
        return term_;
    }
    if (byRatio_) {
        term_ = term_ * (static_cast<Extended>(n_ - x + 1) / static_cast<Extended>(x)) * oddsRatio_;
        // Past the mode the terms only shrink; once near the bottom of the
        // range (or past x = n, where they are 0) BinomProb takes over.
        if (term_ >= TrustedFloor()) {
            allFromBinomProb_ = false;
            return term_;
        }
        byRatio_ = false;
    }
    return term_ = BinomProb(static_cast<int32_t>(x), n_, P_, Se_, Sp_);
}

}  // namespace SurveyStats
