// ModBinomProbsUpTo against ModBinomProb, one walk per x.

#include <gtest/gtest.h>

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

// Every x from 0 to n: the order of the steps differs for each x, and a
// walk shared between x that parted at the wrong cycle would show here.
void ExpectAgreementForEveryCount(const Sample& s) {
    SCOPED_TRACE(testing::Message() << "N=" << s.N << " D=" << s.D << " n=" << s.n << " Se=" << s.Se
                                    << " Sp=" << s.Sp);
    const ReactorCountProbs fast = ModBinomProbsUpTo(s.N, s.D, s.n, s.n, s.Se, s.Sp);
    for (int32_t x = 0; x <= s.n; ++x) {
        if (!fast.Vouched(x)) {
            EXPECT_TRUE(FastPathTest::OnlyTheReferenceCanAnswer(s.n, x, [&] { return ModBinomProb(s.N, s.D, x, s.n, s.Se, s.Sp); }))
                << "x=" << x;
            continue;
        }
        const Extended reference = ModBinomProb(s.N, s.D, x, s.n, s.Se, s.Sp);
        EXPECT_LE(RelativeDifference(fast.Value(x), reference), Tolerance)
            << "x=" << x << " fast=" << static_cast<double>(fast.Value(x))
            << " reference=" << static_cast<double>(reference);
    }
}

TEST(ModBinomCounts, AgreesOnAGridOfPopulationsPrevalencesTestsAndSamples) {
    const std::vector<std::pair<double, double>> tests = {{0.9, 0.85}, {0.95, 0.9}, {0.7, 0.3},
                                                          {0.3, 0.6},  {0.5, 0.5},  {0.999, 0.001}};
    for (int32_t N : {1, 10, 100, 600}) {
        for (int32_t D : std::set<int32_t>{0, 1, N / 20, N / 2, N}) {
            for (int32_t n : std::set<int32_t>{1, 2, N / 3, N}) {
                if (n < 1 || n > N) continue;
                for (auto [Se, Sp] : tests) ExpectAgreementForEveryCount({N, D, n, Se, Sp});
            }
        }
    }
}

TEST(ModBinomCounts, AgreesOnWalksWithLeadInsCarriesAndLongCycles) {
    const std::vector<Sample> samples = {
        {1000, 50, 15, 0.9, 0.95},  // no lead-in
        {1000, 50, 47, 0.9, 0.95},  // lead-in of 2 for x = 6
        {10, 1, 6, 0.95, 0.9},      // the diseased pool fills and carries
        {5000, 100, 1600, 0.9, 0.85},
    };
    for (const Sample& s : samples) ExpectAgreementForEveryCount(s);
}

TEST(ModBinomCounts, ArgumentsWhereAStepCanBeImpossibleOrFailAreNotVouchedFor) {
    const std::vector<Sample> samples = {
        {100, 10, 20, 1.0, 0.9},   // a non-reactor step can have P = 0
        {100, 10, 20, 0.9, 1.0},
        {100, 10, 20, 0.0, 0.9},
        {100, 10, 20, 0.9, 0.0},
        {100, 10, 0, 0.9, 0.9},    // n = 0 raises EDivByZero
        {100, 10, 101, 0.9, 0.9},  // the step for unit N + 1 divides by 0
        {100, 101, 20, 0.9, 0.9},
        {100, -1, 20, 0.9, 0.9},
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(testing::Message() << "N=" << s.N << " D=" << s.D << " n=" << s.n << " Se=" << s.Se
                                        << " Sp=" << s.Sp);
        EXPECT_EQ(ModBinomProbsUpTo(s.N, s.D, s.n, 5, s.Se, s.Sp).Size(), 0);
    }
}

}  // namespace
