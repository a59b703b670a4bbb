// Test-adjusted binomial: its two certain-outcome rules, the error table for
// apparent prevalences of 0 and 1, and its distribution summing to one.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "ReferenceFormulas.h"
#include "SurveyStats.h"

namespace {

using namespace SurveyStats;

struct BinomCase {
    int32_t x, n;
    double P, Se, Sp;
    double expected;
    double tolerance;
};

std::ostream& operator<<(std::ostream& out, const BinomCase& c) {
    return out << "BinomProb(" << c.x << ", " << c.n << ", " << c.P << ", " << c.Se << ", " << c.Sp << ")";
}

class BinomProbSpot : public testing::TestWithParam<BinomCase> {};

TEST_P(BinomProbSpot, MatchesKnownValue) {
    const BinomCase c = GetParam();
    EXPECT_NEAR(static_cast<double>(BinomProb(c.x, c.n, c.P, c.Se, c.Sp)), c.expected, c.tolerance)
        << "BinomProb(" << c.x << ", " << c.n << ", " << c.P << ", " << c.Se << ", " << c.Sp << ")";
}

// Six-decimal values carry half a unit of tolerance; the rule results are exact.
INSTANTIATE_TEST_SUITE_P(
    Values, BinomProbSpot,
    testing::Values(
        // Disease free: the sensitivity has no effect.
        BinomCase{0, 20, 0.0, 0.9, 0.95, 0.358486, 5e-7}, BinomCase{1, 20, 0.0, 0.9, 0.95, 0.377354, 5e-7},
        BinomCase{2, 20, 0.0, 0.3, 0.95, 0.188677, 5e-7},
        // AP = 0.135.
        BinomCase{2, 20, 0.1, 0.9, 0.95, 0.254514, 5e-7},
        // Certain outcomes, answered without a logarithm.
        BinomCase{0, 50, 0.0, 0.3, 1.0, 1.0, 0.0}, BinomCase{1, 50, 0.0, 0.3, 1.0, 0.0, 0.0},
        BinomCase{50, 50, 1.0, 1.0, 0.2, 1.0, 0.0}, BinomCase{49, 50, 1.0, 1.0, 0.2, 0.0, 0.0},
        // Disease free with Sp = 1 is certain even for a nonsensical x.
        BinomCase{0, 0, 0.0, 0.5, 1.0, 1.0, 0.0},
        // More reactors than units.
        BinomCase{21, 20, 0.1, 0.9, 0.95, 0.0, 0.0}, BinomCase{21, 20, 0.0, 0.9, 0.0, 0.0, 0.0},
        // Beyond the table: 10001 units, LnCombin from its loops.
        BinomCase{1, 10001, 0.0, 0.9, 0.9999, 0.3678978, 5e-7}));

struct BinomErrorCase {
    int32_t x, n;
    double P, Se, Sp;
};

std::ostream& operator<<(std::ostream& out, const BinomErrorCase& c) {
    return out << "BinomProb(" << c.x << ", " << c.n << ", " << c.P << ", " << c.Se << ", " << c.Sp << ")";
}

class BinomProbZeroLog : public testing::TestWithParam<BinomErrorCase> {};

// AP of 0 or 1 outside the two certain-outcome rules: ln 0, for every x,
// including x = 0 and x = n where its multiplier is 0.
TEST_P(BinomProbZeroLog, RaisesZeroDivide) {
    const BinomErrorCase c = GetParam();
    EXPECT_THROW(BinomProb(c.x, c.n, c.P, c.Se, c.Sp), EZeroDivide);
}

INSTANTIATE_TEST_SUITE_P(
    ApparentPrevalenceZeroOrOne, BinomProbZeroLog,
    testing::Values(BinomErrorCase{0, 20, 0.1, 0.0, 1.0},   // Se = 0, Sp = 1, P > 0
                    BinomErrorCase{3, 20, 1.0, 0.0, 0.9},   // Se = 0, P = 1
                    BinomErrorCase{0, 20, 0.0, 0.9, 0.0},   // Sp = 0, P = 0
                    BinomErrorCase{7, 20, 0.0, 0.9, 0.0}, BinomErrorCase{20, 20, 0.0, 0.9, 0.0},
                    BinomErrorCase{20, 20, 0.3, 1.0, 0.0}   // Se = 1, Sp = 0, P < 1
                    ));

TEST(BinomProb, ProportionsOutOfRangeRaiseInvalidOp) {
    // AP = 1.05: ln(1 - AP) of a negative number.
    EXPECT_THROW(BinomProb(1, 20, 0.5, 1.1, 0.0), EInvalidOp);
    // AP = -0.05: ln AP comes first.
    EXPECT_THROW(BinomProb(1, 20, 0.0, 0.9, 1.05), EInvalidOp);
}

TEST(BinomProb, ResultBelowExtendedRangeRaisesUnderflow) {
    // 0.5^20000 is about 1e-6021.
    EXPECT_THROW(BinomProb(0, 20000, 0.0, 0.9, 0.5), EUnderflow);
}

TEST(BinomProb, AgreesWithReferenceBeyondDoubleRange) {
    // AP = 0.05 and x = n: 0.05^300, about 1e-390, below the range of a double.
    const Extended value = BinomProb(300, 300, 0.0, 0.9, 0.95);
    EXPECT_NEAR(static_cast<double>(Ln(value)), static_cast<double>(300 * Ln(Extended{5} / 100)), 1e-9);
}

struct DistributionCase {
    int32_t n;
    double P, Se, Sp;
};

std::ostream& operator<<(std::ostream& out, const DistributionCase& c) {
    return out << "n=" << c.n << " P=" << c.P << " Se=" << c.Se << " Sp=" << c.Sp;
}

class BinomProbDistribution : public testing::TestWithParam<DistributionCase> {};

TEST_P(BinomProbDistribution, SumsToOneAndMatchesReferenceCumulative) {
    const DistributionCase c = GetParam();
    const Extended ap = c.P * static_cast<Extended>(c.Se) + (1 - static_cast<Extended>(c.P)) * (1 - static_cast<Extended>(c.Sp));
    Extended total = 0, referenceCumulative = 0;
    for (int32_t x = 0; x <= c.n; ++x) {
        total += BinomProb(x, c.n, c.P, c.Se, c.Sp);
        referenceCumulative += EngineReference::Binomial(x, c.n, ap);
        EXPECT_NEAR(static_cast<double>(total), static_cast<double>(referenceCumulative), 1e-12)
            << "cumulative to x = " << x;
    }
    EXPECT_NEAR(static_cast<double>(total), 1.0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Sums, BinomProbDistribution,
                         testing::Values(DistributionCase{20, 0.1, 0.9, 0.95},
                                         DistributionCase{20, 0.0, 0.9, 0.95},
                                         DistributionCase{1, 0.5, 0.5, 0.5},
                                         DistributionCase{500, 0.02, 0.8, 0.99}));

}  // namespace
