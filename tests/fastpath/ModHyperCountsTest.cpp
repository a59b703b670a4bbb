// ModHyperProbsUpTo against ModHyperProb, the exact formula term by term.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "Agreement.h"
#include "ReactorCounts.h"

namespace {

using namespace SurveyStats;
using FastPathTest::RelativeDifference;
using FastPathTest::Tolerance;

struct Sample {
    int32_t N, D, n;
    double Se, Sp;
};

// The imperfect and half-perfect tests the formula takes, low specificities
// included (a division-based recurrence would be unstable below 0.5).
const std::vector<std::pair<double, double>> Tests = {
    {0.9, 0.85}, {1.0, 0.95}, {0.9, 1.0}, {0.7, 0.3}, {0.3, 0.6}, {0.5, 0.5}, {0.999, 0.02}, {0.05, 0.999}};

// Checks every listed x; one not vouched for must be 0 or beyond reach.
void ExpectAgreement(const Sample& s, int32_t c, const std::vector<int32_t>& xs) {
    SCOPED_TRACE(testing::Message() << "N=" << s.N << " D=" << s.D << " n=" << s.n << " Se=" << s.Se
                                    << " Sp=" << s.Sp);
    const ReactorCountProbs fast = ModHyperProbsUpTo(s.N, s.D, s.n, c, s.Se, s.Sp);
    for (int32_t x : xs) {
        if (!fast.Vouched(x)) {
            EXPECT_TRUE(FastPathTest::OnlyTheReferenceCanAnswer(s.n, x, [&] { return ModHyperProb(s.N, s.D, x, s.n, s.Se, s.Sp); }))
                << "x=" << x;
            continue;
        }
        const Extended reference = ModHyperProb(s.N, s.D, x, s.n, s.Se, s.Sp);
        EXPECT_LE(RelativeDifference(fast.Value(x), reference), Tolerance)
            << "x=" << x << " fast=" << static_cast<double>(fast.Value(x))
            << " reference=" << static_cast<double>(reference);
    }
}

std::vector<int32_t> AllUpTo(int32_t last) {
    std::vector<int32_t> xs(static_cast<size_t>(last) + 1);
    for (int32_t x = 0; x <= last; ++x) xs[x] = x;
    return xs;
}

TEST(ModHyperCounts, AgreesOnAGridOfPopulationsPrevalencesTestsAndSamples) {
    for (int32_t N : {1, 7, 60, 250}) {
        for (int32_t D : std::set<int32_t>{0, 1, N / 10, N / 2, N - 1, N}) {
            for (int32_t n : std::set<int32_t>{0, 1, N / 3, N}) {
                for (auto [Se, Sp] : Tests) ExpectAgreement({N, D, n, Se, Sp}, n, AllUpTo(n));
            }
        }
    }
}

TEST(ModHyperCounts, AgreesForPopulationsJustBelowTheThreshold) {
    // The log-factorial table is least exact near its end; the reference
    // reads it for every term, the fast path only for the draw H(i).
    const std::vector<Sample> samples = {
        {9999, 400, 3200, 0.9, 0.85}, {9999, 2000, 3200, 0.99, 0.95}, {9999, 9999, 3200, 0.9, 0.85},
        {9999, 500, 9999, 0.7, 0.8},  {9999, 400, 9000, 0.7, 0.8},    {5000, 100, 3200, 0.9, 0.85}};
    for (const Sample& s : samples) {
        std::vector<int32_t> xs = AllUpTo(25);
        for (int32_t x = s.n - 3; x <= s.n; ++x) xs.push_back(x);
        ExpectAgreement(s, s.n, xs);
    }
}

TEST(ModHyperCounts, AgreesAtTheCutPointsOfLargeSearches) {
    // Where the type I sums of the search are decided: the last terms below c.
    ExpectAgreement({9999, 400, 4437, 0.7, 0.8}, 931, {900, 915, 931});
    ExpectAgreement({9999, 400, 9000, 0.7, 0.8}, 1900, {1880, 1900});
    ExpectAgreement({9999, 500, 3000, 0.9, 0.85}, 420, {380, 400, 420});
}

TEST(ModHyperCounts, AVanishingTermAddsNothingButAVanishingProbabilityIsLeftToTheReference) {
    // About e^-1003 although single terms underflow: vouched for and equal.
    ExpectAgreement({9999, 2000, 3200, 0.99, 0.95}, 5, {5});
    // Every way to 0 reactors needs 8001 false negatives: far below the
    // extended range, so the reference's EUnderflow must be what the sum sees.
    const ReactorCountProbs fast = ModHyperProbsUpTo(9999, 9000, 9000, 3, 0.99, 0.95);
    EXPECT_FALSE(fast.Vouched(0));
    EXPECT_THROW(ModHyperProb(9999, 9000, 0, 9000, 0.99, 0.95), EUnderflow);
}

TEST(ModHyperCounts, ArgumentsWhereTheReferenceRaisesOrAnswersAloneAreNotVouchedFor) {
    const std::vector<Sample> samples = {
        {100, 10, 20, 0.0, 0.9},    // ln Se = ln 0
        {100, 10, 20, 0.9, 0.0},    // ln Sp = ln 0
        {100, 10, 20, 1.5, 0.9},    // ln(1 - Se) of a negative number
        {100, 10, 20, 0.9, -0.1},   // ln Sp of a negative number
        {100, 10, 20, 1.0, 1.0},    // the perfect test has no variant here
        {10001, 10, 20, 0.9, 0.9},  // beyond the log-factorial table
        {100, 101, 20, 0.9, 0.9},   // more diseased than units
        {100, -1, 20, 0.9, 0.9},
        {100, 10, 101, 0.9, 0.9},   // a sample larger than the population
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(testing::Message() << "N=" << s.N << " D=" << s.D << " n=" << s.n << " Se=" << s.Se
                                        << " Sp=" << s.Sp);
        EXPECT_EQ(ModHyperProbsUpTo(s.N, s.D, s.n, 5, s.Se, s.Sp).Size(), 0);
    }
}

TEST(ModHyperCounts, CountsBeyondTheSampleAreLeftToTheReference) {
    const ReactorCountProbs fast = ModHyperProbsUpTo(100, 10, 20, 25, 0.9, 0.95);
    EXPECT_TRUE(fast.Vouched(20));
    EXPECT_FALSE(fast.Vouched(21));
}

// The whole population of 3000 sampled, 2 of them diseased, specificity
// 0.999: from 1638 reactors on, P(x) / C(n, x) lies below e^-11300 and
// the count is left to ModHyperProb, which sums it shifted; P(x) itself, about
// e^-9683.5 at x = 1700, is well inside the extended range.
TEST(ModHyperCounts, CountsBeyondThePlainSumAreLeftToTheShiftedSum) {
    constexpr int32_t N = 3000, D = 2, n = 3000, x = 1700;
    constexpr double Se = 0.9, Sp = 0.999;
    const ReactorCountProbs fast = ModHyperProbsUpTo(N, D, n, 1800, Se, Sp);
    EXPECT_TRUE(fast.Vouched(1637));
    EXPECT_FALSE(fast.Vouched(1638));
    EXPECT_FALSE(fast.Vouched(x));

    // Both diseased units are in the sample: j of them react, and x - j of
    // the 2998 healthy ones. Log-gamma, not the engine's table.
    const auto lnChoose = [](Extended a, Extended b) {
        return LnGamma(a + 1) - LnGamma(b + 1) - LnGamma(a - b + 1);
    };
    std::vector<Extended> lnTerms;
    for (int32_t j = 0; j <= D; ++j) {
        lnTerms.push_back(lnChoose(D, j) + j * Ln(Extended{Se}) + (D - j) * Ln(1 - Extended{Se}) +
                          lnChoose(n - D, x - j) + (x - j) * Ln(1 - Extended{Sp}) +
                          (n - D - x + j) * Ln(Extended{Sp}));
    }
    const Extended top = *std::max_element(lnTerms.begin(), lnTerms.end());
    Extended shifted = 0;
    for (const Extended t : lnTerms) shifted += Exp(t - top);
    const Extended lnReference = top + Ln(shifted);
    ASSERT_NEAR(static_cast<double>(lnReference), -9683.54, 0.01);
    EXPECT_NEAR(static_cast<double>(Ln(ModHyperProb(N, D, x, n, Se, Sp))), static_cast<double>(lnReference),
                1e-9);
}

}  // namespace
