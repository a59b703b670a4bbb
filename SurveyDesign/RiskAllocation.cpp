#include "RiskAllocation.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Absentia {

using SurveyStats::Extended;

GroupSamples AllocateByShares(int64_t n, const std::vector<Extended>& shares) {
    const std::size_t groups = shares.size();
    GroupSamples samples(groups, 0);
    std::vector<Extended> remainders(groups, Extended{0});
    int64_t left = n;
    for (std::size_t g = 0; g < groups; ++g) {
        const Extended quota = static_cast<Extended>(n) * shares[g];
        const Extended whole = SurveyStats::Floor(quota);
        samples[g] = static_cast<int32_t>(whole);
        remainders[g] = quota - whole;
        left -= samples[g];
    }
    // Largest remainder first; a stable sort keeps equal ones in the order listed.
    std::vector<std::size_t> order(groups);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
    // The shares add up to 1 only to within rounding, so that the floors may
    // leave anything from 0 to G units, never more.
    for (std::size_t k = 0; k < groups && left > 0; ++k, --left) ++samples[order[k]];
    return samples;
}

std::optional<std::size_t> FirstOverfullGroup(const GroupSamples& samples, const std::vector<int32_t>& sizes) {
    for (std::size_t g = 0; g < sizes.size() && g < samples.size(); ++g)
        if (samples[g] > sizes[g]) return g;
    return std::nullopt;
}

std::optional<std::size_t> FirstExhaustedGroup(int64_t n, const std::vector<Extended>& shares,
                                               const std::vector<int32_t>& sizes) {
    for (std::size_t g = 0; g < sizes.size() && g < shares.size(); ++g)
        if (SurveyStats::Floor(static_cast<Extended>(n) * shares[g]) > sizes[g]) return g;
    return std::nullopt;
}

int64_t TotalOf(const GroupSamples& samples) {
    return std::accumulate(samples.begin(), samples.end(), int64_t{0});
}

}  // namespace Absentia
