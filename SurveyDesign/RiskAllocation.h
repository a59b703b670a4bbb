#pragma once
// A total sample of n units shared out among the groups by their sample
// shares SS_g (which add up to 1), by the largest-remainder rule:
//
//   q_g = n SS_g,   n_g = floor(q_g), and one more unit to each of the
//   n - sum floor(q_g) groups of largest remainder q_g - floor(q_g),
//
// so that sum n_g = n; equal remainders go to the group listed first. Every
// group then holds floor(q_g) or ceil(q_g) units. The rule is not monotone:
// a larger n can give a group one unit fewer (shares of 5, 15 and 80 % take
// 1, 1, 8 of 10 units and 0, 2, 9 of 11).

#include <cstdint>
#include <optional>
#include <vector>

#include "SurveyStats.h"

namespace Absentia {

using GroupSamples = std::vector<int32_t>;

// The caller keeps 0 <= n and n SS_g within 32 bits.
GroupSamples AllocateByShares(int64_t n, const std::vector<SurveyStats::Extended>& shares);

// The first group (zero-based) whose sample exceeds its size, if any; `sizes`
// empty for infinite groups, which hold any sample.
std::optional<std::size_t> FirstOverfullGroup(const GroupSamples& samples, const std::vector<int32_t>& sizes);

// The first group whose floor(n SS_g) exceeds its size, if any: n_g is at
// least floor(n SS_g), which grows with n, so that group is overfull at this
// total and at every larger one.
std::optional<std::size_t> FirstExhaustedGroup(int64_t n, const std::vector<SurveyStats::Extended>& shares,
                                               const std::vector<int32_t>& sizes);

// sum n_g.
int64_t TotalOf(const GroupSamples& samples);

}  // namespace Absentia
