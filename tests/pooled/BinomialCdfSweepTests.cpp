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
using ExtendedTest::operator""_ext;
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
    ::testing::Values(CdfCase{10, 0.3_ext, 0, 1e-15_ext}, CdfCase{10, 0.3_ext, 4, 1e-15_ext}, CdfCase{10, 0.3_ext, 9, 1e-15_ext},
                      CdfCase{1000, 0.01_ext, 25, 1e-14_ext}, CdfCase{3200, 0.05_ext, 130, 1e-13_ext},
                      // (1 - p)^n far below the extended range: the scaled start.
                      CdfCase{100000, 0.5_ext, 50000, 1e-11_ext}, CdfCase{100000, 0.5_ext, 49000, 1e-11_ext},
                      CdfCase{20000, 0.999_ext, 19990, 1e-11_ext}, CdfCase{50000, 0.9_ext, 44000, 1e-11_ext},
                      // A tiny p: many trials, few successes.
                      CdfCase{100000, 1e-6_ext, 3, 1e-12_ext}));

TEST(BinomialCdf, BelowTheExtendedRangeIsZero) {
    // P(X <= 1000) for n 100000, p 1/2 is about e^-63000.
    EXPECT_EQ(BinomialCdf(100000, 0.5_ext, 1000), 0.0_ext);
}

TEST(BinomialCdf, CertainCounts) {
    for (const int64_t x : {0, 3, 10}) EXPECT_EQ(BinomialCdf(10, 0.0_ext, x), 1.0_ext) << x;
    for (const int64_t x : {0, 3, 9}) EXPECT_EQ(BinomialCdf(10, 1.0_ext, x), 0.0_ext) << x;
    EXPECT_EQ(BinomialCdf(10, 1.0_ext, 10), 1.0_ext);
    EXPECT_EQ(BinomialCdf(10, 0.4_ext, 10), 1.0_ext);
    EXPECT_EQ(BinomialCdf(10, 0.4_ext, 11), 1.0_ext);
    EXPECT_EQ(BinomialCdf(10, 0.4_ext, -1), 0.0_ext);
    EXPECT_EQ(BinomialCdf(0, 0.4_ext, 0), 1.0_ext);
}

TEST(BinomialCdfs, RiseToOneWithinTheUnitInterval) {
    const std::vector<Extended> cdfs = BinomialCdfs(5000, 0.37_ext, 5000);
    for (size_t x = 1; x < cdfs.size(); ++x) {
        ASSERT_GE(cdfs[x], cdfs[x - 1]) << x;
        ASSERT_LE(cdfs[x], 1.0_ext) << x;
    }
    EXPECT_EQ(cdfs.back(), 1.0_ext);
}

TEST(SmallestCountReaching, IsTheFirstCountAtOrAboveTheLevel) {
    struct Case {
        int64_t n;
        Extended p, level;
    };
    for (const Case c : {Case{100, 0.05_ext, 0.95_ext}, Case{3200, 0.01_ext, 0.99_ext}, Case{40000, 0.1_ext, 0.95_ext},
                         Case{10, 0.5_ext, 0.0001_ext}, Case{10, 0.01_ext, 0.5_ext}}) {
        // Each term from log-gamma; every case's terms lie within the range.
        int64_t expected = 0;
        Extended cdf = 0;
        for (; expected < c.n; ++expected) {
            cdf += SurveyStats::Exp(EngineReference::LnChoose(c.n, expected) + expected * SurveyStats::Ln(c.p) +
                            (c.n - expected) * SurveyStats::LnOnePlus(-c.p));
            if (cdf >= c.level) break;
        }
        EXPECT_EQ(SmallestCountReaching(c.n, c.p, c.level), expected) << c.n << " " << static_cast<double>(c.p);
    }
    // Certain to reach it only at n.
    EXPECT_EQ(SmallestCountReaching(7, 1.0_ext, 0.5_ext), 7);
}

}  // namespace
}  // namespace AbsentiaTest
