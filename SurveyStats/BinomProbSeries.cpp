// BinomProb in turn with cached logarithms (see BinomProbSeries.h). Every
// expression repeats BinomProb's and LnCombin's own, operand for operand, so
// that the terms are equal to the bit.

#include "BinomProbSeries.h"

#include <cmath>

namespace SurveyStats {

namespace {

// BinomProb answers these without a logarithm.
bool IsCorner(double P, double Se, double Sp) {
    return (Sp == 1.0 && P == 0.0) || (P == 1.0 && Se == 1.0);
}

}  // namespace

BinomProbSeries::BinomProbSeries(int32_t n, double P, double Se, double Sp)
    : n_(n), P_(P), Se_(Se), Sp_(Sp), byCachedLogs_(n > LnFactSize && !IsCorner(P, Se, Sp)) {}

Extended BinomProbSeries::Next() {
    const int64_t x = x_++;
    if (!byCachedLogs_) return BinomProb(static_cast<int32_t>(x), n_, P_, Se_, Sp_);
    return ByCachedLogs(x);
}

Extended BinomProbSeries::ByCachedLogs(int64_t x) {
    // The falling part and the logarithms 1..x advance with every x, so that
    // term x finds those of x - 1 (x < n here whenever they are read).
    if (x >= 1 && x < n_) {
        falling_ = falling_ + Ln(static_cast<Extended>(n_ - x + 1));
        lnOf_.push_back(Ln(static_cast<Extended>(x)));
    }
    if (x > n_) return 0;
    if (!logsOfAPTaken_) {
        const Extended p = P_, se = Se_, sp = Sp_;
        const Extended ap = p * se + (1 - p) * (1 - sp);
        // In BinomProb's order: ln AP raises before ln(1 - AP).
        lnAP_ = CheckedLn(ap);
        lnNotAP_ = CheckedLn(1 - ap);
        logsOfAPTaken_ = true;
    }
    Extended l = static_cast<Extended>(x) * lnAP_;
    l = l + (static_cast<Extended>(n_) - static_cast<Extended>(x)) * lnNotAP_;
    l = l + LnCombinOf(x);
    return SafeExp(l);
}

Extended BinomProbSeries::LnCombinOf(int64_t x) const {
    if (x >= n_ || x <= 0) return 0;
    Extended s = falling_;
    for (int64_t i = 1; i <= x; ++i) s = s - lnOf_[static_cast<size_t>(i)];
    return s;
}

}  // namespace SurveyStats
