#include "DiseasedPools.h"

#include <algorithm>

#include "ClampedProbability.h"

namespace Absentia {

using SurveyStats::CheckedExp;
using SurveyStats::Extended;
using SurveyStats::LnCombin;

namespace {

// Row y holds A(y, j) for j = y..Last(y): each of the y pools holds at least
// one diseased unit and at most k, and no more than Jmax are in the sample.
struct CountRows {
    int64_t Sampled = 0;  // n = m k
    int64_t Jmin = 0;     // the fewest diseased units the sample can hold
    int64_t Jmax = 0;     // the most
    int64_t Ymax = 0;     // the most diseased pools
    int32_t PoolSize = 0;

    int64_t Last(int64_t y) const { return std::min<int64_t>(y * PoolSize, Jmax); }
    // Entries of row y, and the pools' shares i = 1..k that can give each.
    int64_t Width(int64_t y) const { return Last(y) - y + 1; }
    int64_t Shares(int64_t y) const { return std::min<int64_t>(PoolSize, Width(y - 1)); }
};

CountRows RowsOf(int32_t N, int32_t D, int32_t m, int32_t k) {
    CountRows rows;
    rows.Sampled = int64_t{m} * k;
    rows.Jmin = std::max<int64_t>(0, rows.Sampled - (int64_t{N} - D));
    rows.Jmax = std::min<int64_t>(rows.Sampled, D);
    rows.Ymax = std::min<int64_t>(m, rows.Jmax);
    rows.PoolSize = k;
    return rows;
}

// H(j) / C(n, j) for j = 0..Jmax, 0 below Jmin.
std::vector<Extended> Weights(int32_t N, int32_t D, const CountRows& rows) {
    const auto n = static_cast<int32_t>(rows.Sampled);
    const Extended lnSamples = LnCombin(N, n);
    std::vector<Extended> weights(static_cast<size_t>(rows.Jmax + 1), 0);
    for (int64_t j = rows.Jmin; j <= rows.Jmax; ++j) {
        const auto units = static_cast<int32_t>(j);
        weights[j] = CheckedExp(LnCombin(D, units) + LnCombin(N - D, n - units) - lnSamples -
                                LnCombin(n, units));
    }
    return weights;
}

// C(k, i) for i = 0..min(k, Jmax).
std::vector<Extended> PoolShares(const CountRows& rows) {
    const int64_t last = std::min<int64_t>(rows.PoolSize, rows.Jmax);
    std::vector<Extended> ways(static_cast<size_t>(last + 1));
    for (int64_t i = 0; i <= last; ++i) ways[i] = CheckedExp(LnCombin(rows.PoolSize, static_cast<int32_t>(i)));
    return ways;
}

// Row y from row y - 1 (held from j = y - 1).
std::vector<Extended> NextRow(const CountRows& rows, const std::vector<Extended>& before, int64_t y,
                              const std::vector<Extended>& ways) {
    const int64_t firstBefore = y - 1;
    const int64_t lastBefore = firstBefore + static_cast<int64_t>(before.size()) - 1;
    std::vector<Extended> row(static_cast<size_t>(rows.Width(y)), 0);
    for (int64_t j = y; j <= rows.Last(y); ++j) {
        const int64_t lowest = std::max<int64_t>(1, j - lastBefore);
        const int64_t highest = std::min<int64_t>(rows.PoolSize, j - firstBefore);
        Extended count = 0;
        for (int64_t i = lowest; i <= highest; ++i) count += ways[i] * before[j - i - firstBefore];
        row[j - y] = count;
    }
    return row;
}

}  // namespace

std::vector<Extended> DiseasedPoolProbabilities(int32_t N, int32_t D, int32_t m, int32_t k) {
    const CountRows rows = RowsOf(N, D, m, k);
    const std::vector<Extended> weights = Weights(N, D, rows);
    const std::vector<Extended> ways = PoolShares(rows);
    std::vector<Extended> probabilities(static_cast<size_t>(rows.Ymax + 1), 0);
    // No diseased pool: no diseased unit sampled, A(0, 0) = 1.
    probabilities[0] = weights[0];
    std::vector<Extended> row{1};
    for (int64_t y = 1; y <= rows.Ymax; ++y) {
        row = NextRow(rows, row, y, ways);
        Extended sum = 0;
        for (int64_t j = std::max(y, rows.Jmin); j <= rows.Last(y); ++j) sum += row[j - y] * weights[j];
        // C(m, y) <= 2^m and the sum is P(Y = y) / C(m, y): both within range.
        probabilities[y] = ClampedProbability(CheckedExp(LnCombin(m, static_cast<int32_t>(y))) * sum);
    }
    return probabilities;
}

DiseasedPoolOperations DiseasedPoolWork(int32_t N, int32_t D, int32_t m, int32_t k) {
    const CountRows rows = RowsOf(N, D, m, k);
    DiseasedPoolOperations work;
    for (int64_t y = 1; y <= rows.Ymax; ++y)
        work.MultiplyAdds += static_cast<Extended>(rows.Width(y)) * static_cast<Extended>(rows.Shares(y) + 1);
    const int64_t shares = std::min<int64_t>(rows.PoolSize, rows.Jmax) + 1;
    // The weights counted from j = 0 rather than Jmin, so that the count
    // never falls as m grows.
    work.Exponentials = static_cast<Extended>(rows.Jmax + 1 + shares + rows.Ymax);
    return work;
}

}  // namespace Absentia
