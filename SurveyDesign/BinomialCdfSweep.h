#pragma once
// P(X <= x) for X ~ Binomial(n, p), x = 0, 1, 2, ... in turn, in extended
// precision, by the ratio of neighbouring terms:
//
//   b(0) = (1 - p)^n = e^(n ln(1 - p)),   b(x + 1) = b(x) (n - x) / (x + 1) p / (1 - p)
//   P(X <= x) = b(0) + b(1) + ... + b(x)
//
// Every term is positive, so the running sum loses nothing to cancellation;
// its relative error grows by a few roundings a term (about 1e-14 after 10^5
// terms). When b(0) lies below the extended range (many trials and a large
// p: n ln(1 - p) below PlainSumLnFloor), the terms are carried as multiples
// of e^L, L folded up as they grow, until they enter the range; a probability
// that is still below e^PlainSumLnFloor there (about 10^-4900) is given as 0.
// Past x = n every probability is exactly 1.

#include <cstdint>
#include <vector>

#include "SurveyStats.h"

namespace Absentia {

class BinomialCdfSweep {
public:
    BinomialCdfSweep(int64_t n, SurveyStats::Extended p);

    // P(X <= x) for the next x, starting at 0, in [0, 1].
    SurveyStats::Extended Next();

private:
    void Start();
    void Step();
    void Unscale();
    void Fold();
    void SetUnscaleAt();

    int64_t n_;
    SurveyStats::Extended p_;
    int64_t x_ = -1;
    SurveyStats::Extended odds_ = 0;  // p / (1 - p)
    SurveyStats::Extended term_ = 0;  // b(x), times e^-lnScale_ while scaled
    SurveyStats::Extended sum_ = 0;   // P(X <= x), likewise
    bool scaled_ = false;
    SurveyStats::Extended lnScale_ = 0;
    SurveyStats::Extended unscaleAt_ = 0;  // term_ at which b(x) reaches e^PlainSumLnFloor
};

// P(X <= x); x past n gives 1, x below 0 gives 0.
SurveyStats::Extended BinomialCdf(int64_t n, SurveyStats::Extended p, int64_t x);

// P(X <= x) for x = 0..last.
std::vector<SurveyStats::Extended> BinomialCdfs(int64_t n, SurveyStats::Extended p, int64_t last);

// The smallest x with P(X <= x) >= level; at most n, where the probability is 1.
int64_t SmallestCountReaching(int64_t n, SurveyStats::Extended p, SurveyStats::Extended level);

}  // namespace Absentia
