/*
 * Computes P(X <= c) for the sum of reactors across groups by chaining convolutions cut at c,
 * reusing the partial sums stored by the previous call. AtMost rebuilds only the partials from
 * firstChanged onward, then finishes with AtMostWithLast. AtMostOfSum runs a single fresh pass in
 * index order.
 */
#include "ReactorConvolution.h"

#include <algorithm>
#include <numeric>

#include "ClampedProbability.h"

namespace Absentia {

namespace {

using SurveyStats::Extended;

// P(Y + X = y) for y = 0..min(c, largest count), from the two cut at c.
ReactorProbs Convolved(const ReactorProbs& partial, const ReactorProbs& group, int32_t c) {
    // The size is the count range kept, and it assumes both lists are non-empty. For example, 3
    // partial counts and 4 group counts with c = 2 give min(3, 6) = 3.
    const std::size_t size = std::min<std::size_t>(static_cast<std::size_t>(c) + 1, partial.size() + group.size() - 1);
    ReactorProbs sum(size, Extended{0});
    for (std::size_t y = 0; y < size; ++y) {
        Extended term = 0;
        // The lower bound on x keeps y - x within the group's counts.
        const std::size_t lowest = y >= group.size() ? y - (group.size() - 1) : 0;
        for (std::size_t x = lowest; x <= std::min(y, partial.size() - 1); ++x) term += partial[x] * group[y - x];
        sum[y] = term;
    }
    return sum;
}

// sum_{y <= c} P(Y = y) P(X <= c - y): one product per count.
Extended AtMostWithLast(const ReactorProbs& partial, const ReactorProbs& last, int32_t c) {
    Extended cumulative = 0, total = 0;
    std::vector<Extended> atMost;
    // atMost[j] holds P(X <= j). Beyond the last count it equals the last entry, which is why
    // `rest` is clamped to it.
    for (const Extended p : last) atMost.push_back(cumulative += p);
    for (std::size_t y = 0; y < partial.size() && y <= static_cast<std::size_t>(c); ++y) {
        const std::size_t rest = std::min(static_cast<std::size_t>(c) - y, atMost.size() - 1);
        total += partial[y] * atMost[rest];
    }
    return total;
}

}  // namespace

Extended ReactorConvolution::AtMost(const std::vector<ReactorProbs>& groups, const std::vector<std::size_t>& order,
                                    int32_t c, std::size_t firstChanged) {
    if (c < 0) return 0;
    if (order.empty()) return 1;
    const std::size_t chained = order.size() - 1;  // Y_1 .. Y_(G-1)
    // Resizing keeps the partials of the last call below firstChanged. Each later partial uses the
    // one before it, so they are rebuilt in order from there.
    partials_.resize(chained);
    // This is Y_0: probability 1 of no reactor.
    static const ReactorProbs none{Extended{1}};
    for (std::size_t k = firstChanged; k < chained; ++k)
        partials_[k] = Convolved(k == 0 ? none : partials_[k - 1], groups[order[k]], c);
    // With a single group there are no chained partials, so the result is P(X_1 <= c) taken
    // against Y_0.
    return ClampedProbability(AtMostWithLast(chained == 0 ? none : partials_[chained - 1], groups[order.back()], c));
}

Extended AtMostOfSum(const std::vector<ReactorProbs>& groups, int32_t c) {
    std::vector<std::size_t> order(groups.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    return ReactorConvolution().AtMost(groups, order, c, 0);
}

}  // namespace Absentia
