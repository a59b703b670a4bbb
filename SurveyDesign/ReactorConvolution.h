#pragma once
// The probability that the reactors of independent groups add up to c or
// fewer, X = X_1 + ... + X_G, from each group's probabilities of 0, 1, 2, ...
// reactors (a count beyond the last one given has probability 0), the groups
// taken in a given order o_1, ..., o_G:
//
//   Y_0 = 1 (no reactor),  P(Y_k = y) = sum_{x <= y} P(Y_(k-1) = y - x) P(X_(o_k) = x)
//   P(X <= c)  = sum_{y <= c} P(Y_(G-1) = y) P(X_(o_G) <= c - y)
//
// Only the probabilities of 0..c of each partial sum are formed: G - 1
// convolutions cut at c, the first of them a copy, about (c + 1)^2 / 2
// products each, and one sum of c + 1 products against the last group's
// cumulative probabilities. All in extended precision; every term is a
// product of probabilities added to others, so nothing cancels and the
// relative error stays within a few G c units of the extended rounding.
// No groups: X = 0.
//
// A search evaluates one design after another that differ in a group or two:
// ReactorConvolution keeps the partial sums of its last call, so that when
// only the groups from position p of the order on have changed, only
// Y_p, ..., Y_(G-1) are formed again. They are the same products added in
// the same order, so the result has the bits of a fresh convolution.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "RiskReactorSums.h"
#include "SurveyStats.h"

namespace Absentia {

class ReactorConvolution {
public:
    // P(X <= c), clamped to [0, 1]; 0 for c < 0. `order` lists each group
    // once. `firstChanged` is the first position of `order` whose group's
    // probabilities differ from the last call's; 0 at the first call and
    // whenever c or the order differs from the last call's.
    SurveyStats::Extended AtMost(const std::vector<ReactorProbs>& groups, const std::vector<std::size_t>& order,
                                 int32_t c, std::size_t firstChanged);

private:
    std::vector<ReactorProbs> partials_;  // Y_1, ..., Y_(G-1) of the last call
};

// A fresh convolution of the groups in the order given.
SurveyStats::Extended AtMostOfSum(const std::vector<ReactorProbs>& groups, int32_t c);

}  // namespace Absentia
