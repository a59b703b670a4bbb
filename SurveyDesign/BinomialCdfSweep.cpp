#include "BinomialCdfSweep.h"

#include <cmath>
#include <limits>

#include "ClampedProbability.h"

namespace Absentia {

using SurveyStats::Extended;

namespace {

// A scaled term above it is folded into the scale, far from the top of the
// range, so that the next ratio (at most n p / (1 - p), below 2^81) cannot
// overflow it.
constexpr Extended FoldAbove = 0x1p1000;

}  // namespace

BinomialCdfSweep::BinomialCdfSweep(int64_t n, Extended p) : n_(n), p_(p) {}

Extended BinomialCdfSweep::Next() {
    ++x_;
    // The certain counts need no term: nothing but 0 when p is 0, nothing
    // but n when p is 1, and at most n always.
    if (x_ >= n_ || p_ == 0) return 1;
    if (p_ == 1) return 0;
    if (x_ == 0) Start();
    else Step();
    // While scaled, the probability is below e^PlainSumLnFloor.
    return scaled_ ? Extended(0) : ClampedProbability(sum_);
}

void BinomialCdfSweep::Start() {
    const Extended oneMinusP = 1 - p_;
    odds_ = p_ / oneMinusP;
    const Extended lnFirst = static_cast<Extended>(n_) * SurveyStats::LnOnePlus(-p_);
    if (lnFirst >= SurveyStats::PlainSumLnFloor) {
        term_ = SurveyStats::CheckedExp(lnFirst);
    } else {
        scaled_ = true;
        lnScale_ = lnFirst;
        term_ = 1;
        SetUnscaleAt();
    }
    sum_ = term_;
}

void BinomialCdfSweep::Step() {
    term_ *= static_cast<Extended>(n_ - x_ + 1) / static_cast<Extended>(x_) * odds_;
    sum_ += term_;
    if (!scaled_) return;
    if (term_ >= unscaleAt_) Unscale();
    else if (term_ > FoldAbove) Fold();
}

void BinomialCdfSweep::Unscale() {
    // e^lnScale_ alone may lie below the range: the logarithms are added.
    term_ = SurveyStats::CheckedExp(lnScale_ + SurveyStats::CheckedLn(term_));
    sum_ = SurveyStats::CheckedExp(lnScale_ + SurveyStats::CheckedLn(sum_));
    scaled_ = false;
}

void BinomialCdfSweep::Fold() {
    lnScale_ += SurveyStats::CheckedLn(term_);
    sum_ /= term_;
    term_ = 1;
    SetUnscaleAt();
}

void BinomialCdfSweep::SetUnscaleAt() {
    const Extended toFloor = SurveyStats::PlainSumLnFloor - lnScale_;
    // So far below the range, no scaled term reaches it before the next fold.
    unscaleAt_ = toFloor < 11000 ? SurveyStats::CheckedExp(toFloor)
                                 : std::numeric_limits<Extended>::max();
}

Extended BinomialCdf(int64_t n, Extended p, int64_t x) {
    if (x < 0) return 0;
    if (x >= n) return 1;
    BinomialCdfSweep sweep(n, p);
    Extended cdf = 0;
    for (int64_t count = 0; count <= x; ++count) cdf = sweep.Next();
    return cdf;
}

std::vector<Extended> BinomialCdfs(int64_t n, Extended p, int64_t last) {
    std::vector<Extended> cdfs;
    cdfs.reserve(static_cast<size_t>(last + 1));
    BinomialCdfSweep sweep(n, p);
    for (int64_t x = 0; x <= last; ++x) cdfs.push_back(sweep.Next());
    return cdfs;
}

int64_t SmallestCountReaching(int64_t n, Extended p, Extended level) {
    BinomialCdfSweep sweep(n, p);
    int64_t x = 0;
    while (x < n && sweep.Next() < level) ++x;
    return x;
}

}  // namespace Absentia
