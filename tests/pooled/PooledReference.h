#pragma once
// Independent references for the pooled designs, written plainly:
//
//   - a brute-force enumeration of small populations (N <= 12 units). The
//     m pools are drawn at random from units of which a fixed D are
//     diseased; by symmetry that is the same as fixing the pools (units
//     0..k-1, k..2k-1, ...; the rest unsampled) and taking every set of D
//     units as the diseased one with the same chance. For each set, every
//     outcome of the m pool tests is enumerated too.
//   - the infinite-population formula term by term, from std::pow and the
//     log-gamma function rather than the program's ratio recurrence.

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "ExtendedAndLongDouble.h"
#include "ReferenceFormulas.h"
#include "SurveyStats.h"

namespace PooledReference {

using SurveyStats::Extended;

// Calls visit(diseasedPools) for every set of D diseased units among N, with
// diseasedPools[i] whether pool i holds one of them; returns how many sets.
template <class Visit>
int64_t ForEachDiseasedSet(int N, int D, int m, int k, const Visit& visit) {
    int64_t sets = 0;
    for (uint32_t diseased = 0; diseased < (1u << N); ++diseased) {
        if (std::popcount(diseased) != D) continue;
        std::vector<bool> pools(m);
        for (int i = 0; i < m; ++i) pools[i] = ((diseased >> (i * k)) & ((1u << k) - 1)) != 0;
        visit(pools);
        ++sets;
    }
    return sets;
}

// P(Y = y), y = 0..m: Y the pools that hold a diseased unit.
inline std::vector<Extended> DiseasedPoolsByEnumeration(int N, int D, int m, int k) {
    std::vector<Extended> counts(m + 1, 0);
    const int64_t sets = ForEachDiseasedSet(N, D, m, k, [&](const std::vector<bool>& pools) {
        int y = 0;
        for (const bool diseased : pools) y += diseased;
        counts[y] += 1;
    });
    for (Extended& count : counts) count /= static_cast<Extended>(sets);
    return counts;
}

// P(c or fewer positive pools), every diseased set and every outcome of the
// pool tests enumerated.
inline Extended TypeIErrorByEnumeration(int N, int D, int m, int k, Extended se, Extended sp, int c) {
    Extended total = 0;
    const int64_t sets = ForEachDiseasedSet(N, D, m, k, [&](const std::vector<bool>& pools) {
        for (uint32_t positive = 0; positive < (1u << m); ++positive) {
            if (std::popcount(positive) > c) continue;
            Extended chance = 1;
            for (int i = 0; i < m; ++i) {
                const bool tested = (positive >> i) & 1u;
                chance *= pools[i] ? (tested ? se : 1 - se) : (tested ? 1 - sp : sp);
            }
            total += chance;
        }
    });
    return total / static_cast<Extended>(sets);
}

// A pool of k units from an infinite population holds a diseased one.
inline Extended PositivePool(int k, Extended prev, Extended se, Extended sp) {
    // The C library's pow, which the engine has no counterpart of.
    const Extended free = ExtendedTest::FromLongDouble(std::pow(ExtendedTest::ToLongDouble(1 - prev), static_cast<long double>(k)));
    return se * (1 - free) + (1 - sp) * free;
}

// P(X <= c), X ~ Binomial(m, p), each term from log-gamma, summed shifted by
// the largest so that terms below the extended range still count.
inline Extended BinomialCdf(int64_t m, Extended p, int64_t c) {
    std::vector<Extended> lnTerms;
    for (int64_t x = 0; x <= c; ++x)
        lnTerms.push_back(EngineReference::LnChoose(m, x) + EngineReference::LnPowOrZero(SurveyStats::Ln(p), x) +
                          EngineReference::LnPowOrZero(SurveyStats::LnOnePlus(-p), m - x));
    return SurveyStats::Exp(EngineReference::LogSumExp(lnTerms));
}

inline Extended InfiniteTypeIError(int m, int k, Extended prev, Extended se, Extended sp, int c) {
    return BinomialCdf(m, PositivePool(k, prev, se, sp), c);
}

}  // namespace PooledReference
