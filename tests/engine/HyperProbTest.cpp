// Plain hypergeometric probabilities: spot values, the impossible draws that
// give 0, HyperZeroProb's product against HyperProb at x = 0, and sums to one.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "ReferenceFormulas.h"
#include "SurveyStats.h"

namespace {

using namespace SurveyStats;

struct HyperCase {
    int32_t N, D, x, n;
    double expected;
    double tolerance;
};

std::ostream& operator<<(std::ostream& out, const HyperCase& c) {
    return out << "HyperProb(" << c.N << ", " << c.D << ", " << c.x << ", " << c.n << ")";
}

class HyperProbSpot : public testing::TestWithParam<HyperCase> {};

TEST_P(HyperProbSpot, MatchesKnownValue) {
    const HyperCase c = GetParam();
    EXPECT_NEAR(static_cast<double>(HyperProb(c.N, c.D, c.x, c.n)), c.expected, c.tolerance)
        << "HyperProb(" << c.N << ", " << c.D << ", " << c.x << ", " << c.n << ")";
}

// Six-decimal values carry half a unit of tolerance; the zeros are exact.
INSTANTIATE_TEST_SUITE_P(
    Values, HyperProbSpot,
    testing::Values(HyperCase{100, 10, 2, 20, 0.318171, 5e-7}, HyperCase{100, 10, 0, 20, 0.095116, 5e-7},
                    HyperCase{100, 10, 11, 20, 0.0, 0.0},  // x > D
                    HyperCase{100, 95, 0, 20, 0.0, 0.0},   // n - x > N - D
                    HyperCase{100, 10, 21, 20, 0.0, 0.0},  // x > n
                    HyperCase{100, 10, 5, 101, 0.0, 0.0},  // n > N
                    HyperCase{100, 10, 10, 100, 1.0, 1e-15}, HyperCase{100, 0, 0, 100, 1.0, 1e-15}));

struct HyperZeroCase {
    int32_t N, D, n;
    double expected;
    double relativeTolerance;
};

std::ostream& operator<<(std::ostream& out, const HyperZeroCase& c) {
    return out << "HyperZeroProb(" << c.N << ", " << c.D << ", " << c.n << ")";
}

class HyperZeroProbSpot : public testing::TestWithParam<HyperZeroCase> {};

TEST_P(HyperZeroProbSpot, MatchesKnownValue) {
    const HyperZeroCase c = GetParam();
    const double value = static_cast<double>(HyperZeroProb(c.N, c.D, c.n));
    if (c.expected == 0.0) {
        EXPECT_EQ(value, 0.0);
    } else {
        EXPECT_NEAR(value / c.expected, 1.0, c.relativeTolerance)
            << "HyperZeroProb(" << c.N << ", " << c.D << ", " << c.n << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, HyperZeroProbSpot,
    testing::Values(HyperZeroCase{100, 10, 20, 0.095116, 5e-6},
                    HyperZeroCase{100, 10, 90, 5.7769e-14, 1e-4},  // 1 / C(100, 10)
                    HyperZeroCase{100, 10, 91, 0.0, 0.0},          // more than the healthy units
                    HyperZeroCase{100, 0, 100, 1.0, 1e-15},        // nothing diseased to find
                    HyperZeroCase{100, 10, 0, 1.0, 0.0}, HyperZeroCase{0, 0, 0, 1.0, 0.0}));

// The product of n ratios and the three-coefficient form are different
// computations of the same probability.
TEST(HyperZeroProb, EqualsHyperProbOfNoDiseased) {
    for (int32_t n : {1, 5, 20, 50, 89, 90}) {
        const double product = static_cast<double>(HyperZeroProb(100, 10, n));
        const double coefficients = static_cast<double>(HyperProb(100, 10, 0, n));
        EXPECT_NEAR(product / coefficients, 1.0, 1e-12) << "n = " << n;
    }
    EXPECT_NEAR(static_cast<double>(HyperZeroProb(20000, 3, 15000) / HyperProb(20000, 3, 0, 15000)), 1.0, 1e-12);
}

TEST(HyperProb, SumsToOneOverReactorCounts) {
    struct Population { int32_t N, D, n; };
    for (const Population p : {Population{100, 10, 20}, Population{100, 0, 20}, Population{100, 100, 20},
                               Population{9999, 2000, 3200}, Population{50, 25, 50}}) {
        Extended total = 0;
        for (int32_t x = 0; x <= p.n; ++x) {
            // Tails too far out for extended precision are treated as 0.
            try {
                total += HyperProb(p.N, p.D, x, p.n);
            } catch (const EUnderflow&) {
            }
        }
        EXPECT_NEAR(static_cast<double>(total), 1.0, 1e-12) << p.N << " " << p.D << " " << p.n;
    }
}

TEST(HyperZeroProb, ResultBelowExtendedRangeRaisesUnderflow) {
    EXPECT_THROW(HyperZeroProb(100000, 50000, 20000), EUnderflow);
}

TEST(HyperZeroProb, FactorsOutOfRangeRaiseAtTheirDivisionOrLogarithm) {
    // D < 0 with N = 2: the third ratio has denominator N - 3 + 1 = 0.
    EXPECT_THROW(HyperZeroProb(2, -3, 5), EZeroDivide);
    // N < 0: the ratios are negative.
    EXPECT_THROW(HyperZeroProb(-5, -10, 3), EInvalidOp);
}

}  // namespace
