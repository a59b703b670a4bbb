// The number of pools that hold a diseased unit: against an enumeration of
// every diseased set in small populations, and at scale against the sum of
// the probabilities and the mean, m (1 - C(N - D, k) / C(N, k)).

#include <gtest/gtest.h>

#include <vector>

#include "DiseasedPools.h"
#include "PooledReference.h"

namespace AbsentiaTest {
namespace {

using Absentia::DiseasedPoolProbabilities;
using SurveyStats::Extended;

struct Pools {
    int N, D, m, k;
};

std::ostream& operator<<(std::ostream& out, const Pools& p) {
    return out << "N " << p.N << ", D " << p.D << ", " << p.m << " pools of " << p.k;
}

class DiseasedPoolsByEnumeration : public ::testing::TestWithParam<Pools> {};

TEST_P(DiseasedPoolsByEnumeration, EveryCountAgrees) {
    const Pools p = GetParam();
    const std::vector<Extended> expected = PooledReference::DiseasedPoolsByEnumeration(p.N, p.D, p.m, p.k);
    const std::vector<Extended> got = DiseasedPoolProbabilities(p.N, p.D, p.m, p.k);
    ASSERT_LE(got.size(), expected.size());
    for (size_t y = 0; y < expected.size(); ++y) {
        const Extended value = y < got.size() ? got[y] : 0;
        EXPECT_NEAR(static_cast<double>(value), static_cast<double>(expected[y]), 1e-15) << "y " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(SmallPopulations, DiseasedPoolsByEnumeration,
                         ::testing::Values(Pools{12, 3, 4, 3}, Pools{12, 5, 6, 2}, Pools{12, 1, 3, 4},
                                           Pools{12, 6, 2, 6}, Pools{10, 4, 5, 2}, Pools{12, 7, 3, 3},
                                           Pools{9, 3, 9, 1}, Pools{12, 8, 2, 5},
                                           // Every unit diseased, none diseased, one pool.
                                           Pools{12, 12, 3, 4}, Pools{12, 0, 3, 4}, Pools{12, 4, 1, 12}));

class DiseasedPoolsAtScale : public ::testing::TestWithParam<Pools> {};

TEST_P(DiseasedPoolsAtScale, NoNegativeTermAndTheSumAndMeanHold) {
    const Pools p = GetParam();
    const std::vector<Extended> got = DiseasedPoolProbabilities(p.N, p.D, p.m, p.k);
    Extended sum = 0, mean = 0;
    for (size_t y = 0; y < got.size(); ++y) {
        ASSERT_GE(got[y], 0) << y;
        ASSERT_LE(got[y], 1) << y;
        sum += got[y];
        mean += got[y] * static_cast<Extended>(y);
    }
    // Each pool alone is a hypergeometric draw of k units: none diseased with
    // chance C(N - D, k) / C(N, k), the product of (N - D - i) / (N - i).
    Extended poolFree = 1;
    for (int i = 0; i < p.k; ++i) poolFree *= static_cast<Extended>(p.N - p.D - i) / (p.N - i);
    const Extended expectedMean = p.m * (1 - poolFree);
    EXPECT_NEAR(static_cast<double>(sum), 1.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(mean / expectedMean), 1.0, 1e-11);
}

INSTANTIATE_TEST_SUITE_P(LargePopulations, DiseasedPoolsAtScale,
                         ::testing::Values(Pools{10000, 100, 1000, 10}, Pools{10000, 100, 100, 10},
                                           Pools{10000, 20, 2000, 5}, Pools{10000, 1000, 1000, 10},
                                           Pools{10000, 5000, 4000, 2}, Pools{10000, 9000, 100, 100},
                                           Pools{10000, 1, 9999, 1}, Pools{5000, 250, 50, 100}));

}  // namespace
}  // namespace AbsentiaTest
