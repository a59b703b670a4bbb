#include "PooledSearch.h"

#include <algorithm>

namespace Absentia {

using SurveyStats::Extended;

namespace {

// The last m of from..to that holds, where it holds at `from` and, once it
// fails, fails for every larger m.
template <class Holds>
int32_t LastHolding(int32_t from, int32_t to, const Holds& holds) {
    int64_t lo = from, step = 1;
    while (lo + step <= to && holds(static_cast<int32_t>(lo + step))) {
        lo += step;
        step *= 2;
    }
    int64_t hi = std::min<int64_t>(lo + step, int64_t{to} + 1);  // fails, or past `to`
    while (hi - lo > 1) {
        const int64_t mid = lo + (hi - lo) / 2;
        if (holds(static_cast<int32_t>(mid))) lo = mid;
        else hi = mid;
    }
    return static_cast<int32_t>(lo);
}

// The first m of from..to that holds, where it holds at `to` and, once it
// holds, holds for every larger m.
template <class Holds>
int32_t FirstHolding(int32_t from, int32_t to, const Holds& holds) {
    int64_t lo = int64_t{from} - 1, hi = to;  // lo fails or lies before `from`
    while (hi - lo > 1) {
        const int64_t mid = lo + (hi - lo) / 2;
        if (holds(static_cast<int32_t>(mid))) hi = mid;
        else lo = mid;
    }
    return static_cast<int32_t>(hi);
}

}  // namespace

PooledSearchResult SearchPools(const PooledErrors& errors, int32_t maxPools, const ErrorLevels& levels) {
    const Extended alpha = levels.Alpha;
    const Extended specificityLevel = 1 - Extended(levels.Beta);
    for (int32_t first = 1; first <= maxPools;) {
        const int32_t c = errors.SmallestCutpointReaching(first, specificityLevel);
        const auto meetsBeta = [&](int32_t m) { return errors.SystemSpecificity(m, c) >= specificityLevel; };
        const auto meetsAlpha = [&](int32_t m) { return errors.TypeIError(m, c) <= alpha; };
        const int32_t last = LastHolding(first, maxPools, meetsBeta);
        if (meetsAlpha(last)) return {true, FirstHolding(first, last, meetsAlpha), c};
        first = last + 1;
    }
    return {};
}

}  // namespace Absentia
