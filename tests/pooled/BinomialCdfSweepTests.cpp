// The binomial sweep against a sum of log-gamma terms, from starts far below
// the extended range, the certain counts, and the smallest count that
// reaches a level.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BinomialCdfSweep.h"
#include "PooledReference.h"

namespace AbsentiaTest {
namespace {

using Absentia::BinomialCdf;
using Absentia::BinomialCdfs;
using Absentia::SmallestCountReaching;
using SurveyStats::Extended;

struct CdfCase {
    int64_t n;
    Extended p;
    int64_t x;
    Extended relativeTolerance;  // the log-gamma reference loses digits for large n
};

class BinomialCdfAgainstLogGamma : public ::testing::TestWithParam<CdfCase> {};

TEST_P(BinomialCdfAgainstLogGamma, AgreesToTheLastFewDigits) {
    const CdfCase c = GetParam();
    const Extended expected = PooledReference::BinomialCdf(c.n, c.p, c.x);
    const Extended cdf = BinomialCdf(c.n, c.p, c.x);
    EXPECT_NEAR(static_cast<double>(cdf / expected), 1.0, static_cast<double>(c.relativeTolerance))
        << static_cast<double>(cdf) << " against " << static_cast<double>(expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BinomialCdfAgainstLogGamma,
    ::testing::Values(CdfCase{10, 0.3L, 0, 1e-15L}, CdfCase{10, 0.3L, 4, 1e-15L}, CdfCase{10, 0.3L, 9, 1e-15L},
                      CdfCase{1000, 0.01L, 25, 1e-14L}, CdfCase{3200, 0.05L, 130, 1e-13L},
                      // (1 - p)^n far below the extended range: the scaled start.
                      CdfCase{100000, 0.5L, 50000, 1e-11L}, CdfCase{100000, 0.5L, 49000, 1e-11L},
                      CdfCase{20000, 0.999L, 19990, 1e-11L}, CdfCase{50000, 0.9L, 44000, 1e-11L},
                      // A tiny p: many trials, few successes.
                      CdfCase{100000, 1e-6L, 3, 1e-12L}));

TEST(BinomialCdf, BelowTheExtendedRangeIsZero) {
    // P(X <= 1000) for n 100000, p 1/2 is about e^-63000.
    EXPECT_EQ(BinomialCdf(100000, 0.5L, 1000), 0.0L);
}

TEST(BinomialCdf, CertainCounts) {
    for (const int64_t x : {0, 3, 10}) EXPECT_EQ(BinomialCdf(10, 0.0L, x), 1.0L) << x;
    for (const int64_t x : {0, 3, 9}) EXPECT_EQ(BinomialCdf(10, 1.0L, x), 0.0L) << x;
    EXPECT_EQ(BinomialCdf(10, 1.0L, 10), 1.0L);
    EXPECT_EQ(BinomialCdf(10, 0.4L, 10), 1.0L);
    EXPECT_EQ(BinomialCdf(10, 0.4L, 11), 1.0L);
    EXPECT_EQ(BinomialCdf(10, 0.4L, -1), 0.0L);
    EXPECT_EQ(BinomialCdf(0, 0.4L, 0), 1.0L);
}

TEST(BinomialCdfs, RiseToOneWithinTheUnitInterval) {
    const std::vector<Extended> cdfs = BinomialCdfs(5000, 0.37L, 5000);
    for (size_t x = 1; x < cdfs.size(); ++x) {
        ASSERT_GE(cdfs[x], cdfs[x - 1]) << x;
        ASSERT_LE(cdfs[x], 1.0L) << x;
    }
    EXPECT_EQ(cdfs.back(), 1.0L);
}

TEST(SmallestCountReaching, IsTheFirstCountAtOrAboveTheLevel) {
    struct Case {
        int64_t n;
        Extended p, level;
    };
    for (const Case c : {Case{100, 0.05L, 0.95L}, Case{3200, 0.01L, 0.99L}, Case{40000, 0.1L, 0.95L},
                         Case{10, 0.5L, 0.0001L}, Case{10, 0.01L, 0.5L}}) {
        // Each term from log-gamma; every case's terms lie within the range.
        int64_t expected = 0;
        Extended cdf = 0;
        for (; expected < c.n; ++expected) {
            cdf += std::exp(EngineReference::LnChoose(c.n, expected) + expected * std::log(c.p) +
                            (c.n - expected) * std::log1p(-c.p));
            if (cdf >= c.level) break;
        }
        EXPECT_EQ(SmallestCountReaching(c.n, c.p, c.level), expected) << c.n << " " << static_cast<double>(c.p);
    }
    // Certain to reach it only at n.
    EXPECT_EQ(SmallestCountReaching(7, 1.0L, 0.5L), 7);
}

}  // namespace
}  // namespace AbsentiaTest
