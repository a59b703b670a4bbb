// The one-pass probability of x reactors has the same bits however many
// counts were asked for: a sweep over cut-points forms every sum from the
// probabilities of its largest one, and each must be the single sum's.

#include <gtest/gtest.h>

#include <vector>

#include "ReactorCounts.h"

namespace {

using namespace SurveyStats;

struct Sample {
    int32_t N, D, n;
    double Se, Sp;
};

// The counts of the smaller request must be vouched for alike and agree to
// the bit with those of the larger one.
void ExpectSameCounts(const ReactorCountProbs& fewer, const ReactorCountProbs& more, int32_t c) {
    for (int32_t x = 0; x <= c; ++x) {
        ASSERT_EQ(fewer.Vouched(x), more.Vouched(x)) << "x=" << x;
        if (fewer.Vouched(x)) {
            EXPECT_EQ(fewer.Value(x), more.Value(x)) << "x=" << x;
        }
    }
}

// Healthy units whose most likely number of false positives (about
// (n - D)(1 - Sp)) lies above the smaller cut-point, below it, and between
// the two; the diseased units' power taken in closed form as well.
const std::vector<Sample> Samples = {
    {9999, 500, 9500, 0.9, 0.85},  // mode about 1350
    {9999, 500, 3000, 0.9, 0.95},  // mode about 125
    {2000, 100, 800, 0.9, 0.99},   // mode about 7
    {800, 700, 750, 0.6, 0.7},     // the diseased power in closed form
    {300, 30, 300, 0.95, 0.25},
};

TEST(CountsUpToAnyCutPoint, ExactFormulaKeepsTheBitsOfEveryCount) {
    for (const Sample& s : Samples) {
        SCOPED_TRACE(testing::Message() << "N=" << s.N << " D=" << s.D << " n=" << s.n << " Sp=" << s.Sp);
        const ReactorCountProbs all = ModHyperProbsUpTo(s.N, s.D, s.n, s.n, s.Se, s.Sp);
        for (const int32_t c : {0, 5, 99, 130, 400}) {
            if (c > s.n) continue;
            SCOPED_TRACE(c);
            ExpectSameCounts(ModHyperProbsUpTo(s.N, s.D, s.n, c, s.Se, s.Sp), all, c);
        }
    }
}

TEST(CountsUpToAnyCutPoint, ApproximationKeepsTheBitsOfEveryCount) {
    for (const Sample& s : Samples) {
        SCOPED_TRACE(testing::Message() << "N=" << s.N << " D=" << s.D << " n=" << s.n << " Sp=" << s.Sp);
        const int32_t last = s.n < 400 ? s.n : 400;
        const ReactorCountProbs all = ModBinomProbsUpTo(s.N, s.D, s.n, last, s.Se, s.Sp);
        for (const int32_t c : {0, 5, 99, 130}) {
            SCOPED_TRACE(c);
            ExpectSameCounts(ModBinomProbsUpTo(s.N, s.D, s.n, c, s.Se, s.Sp), all, c);
        }
    }
}

}  // namespace
