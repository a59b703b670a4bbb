// BinomialTerms against BinomProb called for x = 0, 1, 2, ... in turn.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Agreement.h"
#include "ReactorCounts.h"

namespace {

using namespace SurveyStats;
using FastPathTest::ErrorOf;
using FastPathTest::RelativeDifference;
using FastPathTest::Tolerance;

struct Binomial {
    int32_t n;
    double P, Se, Sp;
};

// Walks both series up to `last`, or to the first error, which must be the
// same error at the same x.
void ExpectSameSeries(const Binomial& b, int32_t last) {
    SCOPED_TRACE(testing::Message() << "n=" << b.n << " P=" << b.P << " Se=" << b.Se << " Sp=" << b.Sp);
    BinomialTerms terms(b.n, b.P, b.Se, b.Sp);
    for (int32_t x = 0; x <= last; ++x) {
        Extended reference = 0, fast = 0;
        const std::string referenceError = ErrorOf([&] { reference = BinomProb(x, b.n, b.P, b.Se, b.Sp); });
        const std::string fastError = ErrorOf([&] { fast = terms.Next(); });
        ASSERT_EQ(fastError, referenceError) << "x=" << x;
        if (!referenceError.empty()) return;
        ASSERT_LE(RelativeDifference(fast, reference), Tolerance)
            << "x=" << x << " fast=" << static_cast<double>(fast)
            << " reference=" << static_cast<double>(reference);
    }
}

TEST(BinomialTerms, AgreeAroundAndAboveTheLogFactorialTable) {
    const std::vector<std::pair<double, double>> tests = {{0.8, 0.9}, {1.0, 0.95}, {0.9, 1.0}, {0.6, 0.4}, {1.0, 1.0}};
    for (int32_t n : {0, 1, 50, 10000, 10001, 25600}) {
        for (double P : {0.0, 0.01, 0.3, 1.0}) {
            for (auto [Se, Sp] : tests) ExpectSameSeries({n, P, Se, Sp}, std::min(n + 2, 800));
        }
    }
}

TEST(BinomialTerms, AgreeOverTheWholeCutPointRangeOfALargeSample) {
    // The disease-free and diseased distributions of a search of 20496 units.
    ExpectSameSeries({20496, 0.0, 0.8, 0.9}, 2200);
    ExpectSameSeries({20496, 0.01, 0.8, 0.9}, 2200);
}

TEST(BinomialTerms, RaiseWhatBinomProbRaisesAtTheSameTerm) {
    ExpectSameSeries({20000, 0.0, 0.9, 0.0}, 3);     // ln(1 - AP) = ln 0 at once
    ExpectSameSeries({120000, 0.0, 0.9, 0.9}, 3);    // 0.9^120000 underflows at x = 0
    ExpectSameSeries({20000, 0.0, 0.9, 1.5}, 3);     // ln of a negative AP
    // 0.999 specificity: the terms shrink past the mode until one is 0 in
    // extended precision; the recurrence hands over to BinomProb before.
    ExpectSameSeries({10001, 0.0, 0.9, 0.999}, 2600);
}

TEST(BinomialTerms, CountsUpToAndBeyondTheSampleAgree) {
    const Binomial b{10005, 0.3, 1.0, 0.5};
    BinomialTerms terms(b.n, b.P, b.Se, b.Sp);
    for (int32_t x = 0; x < b.n - 2; ++x) terms.Next();
    for (int32_t x = b.n - 2; x <= b.n + 2; ++x) {
        const Extended reference = BinomProb(x, b.n, b.P, b.Se, b.Sp);
        EXPECT_LE(RelativeDifference(terms.Next(), reference), Tolerance) << "x=" << x;
    }
}

}  // namespace
