#pragma once
// The representative walk behind ModBinomProb: x reactor and n - x
// non-reactor results taken one drawn unit at a time, spread evenly, while
// the expected numbers of diseased (a) and non-diseased (b) units drawn so far
// follow each result.
//
//   step for unit k, W = N - k + 1 units left:
//     reactor      pd = Se (D - a) / W       pn = (1 - Sp)(N - D - b) / W
//     non-reactor  pd = (1 - Se)(D - a) / W  pn = Sp (N - D - b) / W
//     P = pd + pn;  b += pn / P,  a += pd / P  (each capped at its pool,
//     the excess carried to the other);  S += ln P
//
// Kept apart from ModBinomProb so the order of the steps and a single step
// can be checked on their own.

#include <cstdint>

#include "SurveyStats.h"

namespace SurveyStats {

// How the steps are spread: a lead-in of one kind, then cycles of
// reactorsPerCycle reactor steps followed by nonReactorsPerCycle non-reactor
// steps, then a tail of whatever kind is left.
struct WalkPlan {
    int64_t reactorsPerCycle;
    int64_t nonReactorsPerCycle;
    int64_t leadIn;
    bool leadInIsReactors;  // more reactors than non-reactors
};

// Raises EDivByZero when the cycle is empty, which happens for n = 0.
WalkPlan PlanWalk(int32_t x, int32_t n);

// Calls takeStep(true) for every reactor step and takeStep(false) for every
// non-reactor step, in the order of the walk.
template <typename TakeStep>
void ForEachStep(int32_t x, int32_t n, TakeStep&& takeStep) {
    const WalkPlan plan = PlanWalk(x, n);
    int64_t reactorsLeft = x;
    int64_t nonReactorsLeft = int64_t{n} - x;
    const auto take = [&](bool reactor, int64_t count) {
        for (int64_t s = 0; s < count; ++s) {
            takeStep(reactor);
            --(reactor ? reactorsLeft : nonReactorsLeft);
        }
    };
    take(plan.leadInIsReactors, plan.leadIn);
    // At least one cycle; a count that runs out ends them (a count below zero
    // only arises from arguments out of range, and ends them as well).
    do {
        take(true, plan.reactorsPerCycle);
        take(false, plan.nonReactorsPerCycle);
    } while (reactorsLeft > 0 && nonReactorsLeft > 0);
    if (reactorsLeft <= 0) {
        take(false, nonReactorsLeft);
    } else {
        take(true, reactorsLeft);
    }
}

struct WalkPopulation {
    int32_t N;  // population size
    int32_t D;  // diseased units in it
    Extended Se;
    Extended Sp;
};

// The pools the expected drawn units are capped at: D diseased and N - D
// healthy units.
struct WalkPools {
    Extended Diseased;
    Extended Healthy;

    static WalkPools Of(int32_t N, int32_t D) {
        return {static_cast<Extended>(D), static_cast<Extended>(int64_t{N} - D)};
    }
};

// The drawn unit was diseased with chance diseasedShare and healthy with
// healthyShare (together 1): the expected drawn units grow by them, b first
// and then a as that left it, each capped at its pool with the excess carried
// to the other. A carry moves expectation, never creates it, so a + b grows
// by exactly one unit. Both comparisons are strict: reaching a pool exactly
// carries nothing.
inline void AddDrawnUnit(Extended& a, Extended& b, Extended diseasedShare, Extended healthyShare,
                         const WalkPools& pools) {
    Extended t = b + healthyShare;
    if (t > pools.Healthy) {
        b = pools.Healthy;
        a = a + (t - pools.Healthy);
    } else {
        b = t;
    }
    t = a + diseasedShare;
    if (t > pools.Diseased) {
        a = pools.Diseased;
        b = b + (t - pools.Diseased);
    } else {
        a = t;
    }
}

struct WalkState {
    Extended a = 0;           // expected diseased units drawn so far
    Extended b = 0;           // expected non-diseased units drawn so far
    int64_t k = 1;            // ordinal of the unit about to be drawn (64-bit: n may be INT32_MAX)
    Extended lnProb = 0;      // sum of ln P over the possible steps
    bool impossible = false;  // some step had probability exactly 0
};

// One draw showing a reactor (or a non-reactor) result.
void TakeStep(WalkState& state, const WalkPopulation& population, bool reactor);

}  // namespace SurveyStats
