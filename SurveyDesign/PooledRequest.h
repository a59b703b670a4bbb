#pragma once
// A request for a pooled design, as typed: the pool test, the diseased units
// (the design prevalence or their number), the population (none for an
// infinite one), the pool size, and what to find: the figures of a given
// design (m pools, cut-point c), or else the search for m and c; with a
// largest pool size, also the table of the search for every pool size up
// to it.

#include <cstdint>
#include <optional>
#include <string>

namespace Absentia {

// m pools, declared free with c or fewer positive pools.
struct PoolsAndCutpoint {
    int32_t Pools = 0;
    int32_t Cutpoint = 0;
};

struct PooledRequest {
    std::string PoolSensText, PoolSpecText;  // SeP, SpP: percent, as typed
    // One of the two: the design prevalence P* (percent, as typed), or the
    // number D of diseased units.
    std::string PrevText;
    std::optional<int32_t> Diseased;
    std::optional<int32_t> Population;       // N; none for an infinite population
    int32_t PoolSize = 1;                    // k
    std::optional<PoolsAndCutpoint> Design;  // evaluated when given, else searched for
    std::optional<int32_t> MaxPoolSize;      // the table for k = 1..K
    std::string AlphaText = "0.05", BetaText = "0.05";
    int32_t MaxSampleSize = 3200;            // the most units a search tests
    int32_t InfPopThreshold = 10000;
};

}  // namespace Absentia
