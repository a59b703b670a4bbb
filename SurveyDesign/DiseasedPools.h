#pragma once
// The number Y of pools that hold at least one diseased unit, when m pools of
// k units each are drawn without replacement from N units of which D are
// diseased. The n = m k units sampled hold J ~ Hypergeometric(N, D, n)
// diseased ones, split at random among the pools, so
//
//   P(Y = y) = sum_j H(j) C(m, y) A(y, j) / C(n, j),   H(j) = C(D, j) C(N - D, n - j) / C(N, n)
//
// where A(y, j) counts the ways to place j diseased units in the y k places
// of y given pools leaving none of them empty. Inclusion and exclusion give
// A(y, j) = sum_i (-1)^i C(y, i) C((y - i) k, j), whose terms cancel almost
// entirely for large m. Built pool by pool instead,
//
//   A(0, 0) = 1,   A(y, j) = sum_{i = 1..k} C(k, i) A(y - 1, j - i)
//
// (the last pool holds i of the j units), every term is positive, so each
// count keeps the relative precision of a few roundings a pool. The counts
// stay within the extended range without scaling: A(y, j) <= C(y k, j) <=
// 2^N <= e^6932 for the populations of at most 10000 units the
// finite-population formulas take. A weight H(j) / C(n, j) that falls below
// the range is one whose probability H(j) is below e^-4400, and is dropped.
//
// Only the counts with j <= min(n, D) are formed, so one evaluation costs
// about sum over y of (the row's width x min(k, width)) multiply-adds.

#include <cstdint>
#include <vector>

#include "SurveyStats.h"

namespace Absentia {

// P(Y = y) for y = 0..min(m, D, m k): the caller has N <= 10000 (the end of the
// log-factorial table), 0 <= D <= N, m >= 1, k >= 1 and m k <= N.
std::vector<SurveyStats::Extended> DiseasedPoolProbabilities(int32_t N, int32_t D, int32_t m, int32_t k);

// What DiseasedPoolProbabilities(N, D, m, k) computes, for the bound on the
// work of a request: the multiply-adds of every row from the row before and
// of its product with the weights, and at most that many exponentials of the
// weights, of C(k, i) and of C(m, y). Neither falls as m grows.
struct DiseasedPoolOperations {
    SurveyStats::Extended MultiplyAdds = 0;
    SurveyStats::Extended Exponentials = 0;
};
DiseasedPoolOperations DiseasedPoolWork(int32_t N, int32_t D, int32_t m, int32_t k);

}  // namespace Absentia
