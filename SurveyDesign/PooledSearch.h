#pragma once
// The search for a pooled design of one pool size k: among m = 1..M pools,
// the smallest m, with the smallest cut-point c for that m, whose type I error
// T(m, c) is at most alpha and whose system specificity S(m, c) is at least
// 1 - beta, exactly: no tolerance.
//
// Why it can skip most m and still find that design:
//
//   1. At a fixed m, S(m, c) and T(m, c) both grow with c (each sums more
//      counts). So (m, c) meets beta exactly when c >= c*(m), the smallest c
//      with S(m, c) >= 1 - beta, and among those T is least at c*(m): m has a
//      design meeting both levels exactly when (m, c*(m)) meets alpha, and
//      c*(m) is then its smallest cut-point that does.
//   2. At a fixed c, neither T nor S grows with m: the first m of m + 1 pools
//      are a draw of m pools, and one more pool can only add a positive one.
//      So c*(m) never falls as m grows, and the m that share one value c form
//      a run [first, last].
//   3. Within a run, T(m, c) falls with m: if any m of the run meets alpha,
//      its last m does, and the m that do are those from some point on.
//
// The search takes the runs in turn: c from the run's first m, its last m by
// galloping and bisecting on S, T at that last m; in the first run whose last
// m meets alpha, it bisects for the first m that does. That is the design a
// scan of m = 1, 2, ... would reach, after about (runs + log2 M) evaluations
// of T instead of M. The bisections trust the order of 2 and 3, which
// rounding could break only for a T or S within a relative 1e-14 or so of
// the level it is compared with.

#include <cstdint>

#include "InputChecks.h"
#include "PooledErrors.h"

namespace Absentia {

struct PooledSearchResult {
    bool Found = false;
    int32_t Pools = 0;     // m
    int32_t Cutpoint = 0;  // c
};

// Among m = 1..maxPools.
PooledSearchResult SearchPools(const PooledErrors& errors, int32_t maxPools, const ErrorLevels& levels);

}  // namespace Absentia
