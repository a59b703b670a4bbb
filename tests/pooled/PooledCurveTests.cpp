// The system sensitivity of a pooled design over the true prevalence: each
// point against the enumeration of every diseased set and pool test outcome
// (finite population) and the infinite formula term by term; the number of
// diseased units each prevalence gives; and the stop of the curve and of a
// pooled request.

#include <gtest/gtest.h>

#include <string>

#include "DesignRanges.h"
#include "PooledDesign.h"
#include "PooledReference.h"
#include "PooledSensitivityCurve.h"

namespace AbsentiaTest {
namespace {

using namespace Absentia;
using ExtendedTest::operator""_ext;
using SurveyStats::Extended;

double Double(Extended value) { return static_cast<double>(value); }

std::vector<PrevalencePoint> Prevalences(const std::string& range) {
    const PrevalenceRangeParse parsed = ParsePrevalenceRange(range);
    EXPECT_EQ(parsed.Refusal, "");
    return parsed.Points;
}

// 12 units, 4 pools of 2, cut-point 1: D = Round(12 p / 100) at each p, the
// half at 12.5% (1.5 units) and 37.5% (4.5) rounded to even.
TEST(PooledSensitivityCurve, FiniteIsTheEnumerationAtEachPrevalence) {
    PooledPopulation population;
    population.Formula = PooledFormula::FinitePopulation;
    population.Population = 12;
    population.PoolSens = 0.9;
    population.PoolSpec = 0.95;
    const std::vector<PooledCurvePoint> curve =
        PooledSensitivityCurve(population, 2, {4, 1}, Prevalences("0:50:12.5"));
    const int diseased[] = {0, 2, 3, 4, 6};
    ASSERT_EQ(curve.size(), 5u);
    for (std::size_t i = 0; i < curve.size(); ++i) {
        SCOPED_TRACE(curve[i].Prevalence.Text);
        EXPECT_EQ(curve[i].Diseased, diseased[i]);
        const Extended T = PooledReference::TypeIErrorByEnumeration(12, diseased[i], 4, 2, 0.9_ext, 0.95_ext, 1);
        EXPECT_NEAR(Double(curve[i].SystemSensitivity), Double(1 - T), 1e-15);
    }
    // No diseased unit: a false alarm, more than one false positive pool.
    EXPECT_NEAR(Double(curve[0].SystemSensitivity), Double(1 - PooledReference::BinomialCdf(4, 0.05_ext, 1)), 1e-15);
}

TEST(PooledSensitivityCurve, InfiniteIsTheFormulaAtEachPrevalence) {
    PooledPopulation population;
    population.PoolSens = 0.85;
    population.PoolSpec = 0.99;
    const std::vector<PooledCurvePoint> curve =
        PooledSensitivityCurve(population, 10, {30, 2}, Prevalences("0:3:0.5"));
    ASSERT_EQ(curve.size(), 7u);
    for (const PooledCurvePoint& point : curve) {
        SCOPED_TRACE(point.Prevalence.Text);
        const Extended p = static_cast<Extended>(point.Prevalence.Percent) / 100;
        const Extended T = p == 0 ? PooledReference::BinomialCdf(30, 0.01_ext, 2)
                                  : PooledReference::InfiniteTypeIError(30, 10, p, 0.85_ext, 0.99_ext, 2);
        EXPECT_NEAR(Double(point.SystemSensitivity), Double(1 - T), 1e-14);
    }
}

TEST(PooledSensitivityCurve, StopsBetweenPoints) {
    PooledPopulation population;
    int asked = 0;
    const auto stopAtThird = [&asked] { return ++asked == 3; };
    EXPECT_EQ(PooledSensitivityCurve(population, 5, {10, 0}, Prevalences("0:10:1"), stopAtThird).size(), 2u);
}

// A request stopped before any search, or between the rows of its table,
// ends with nothing: neither a design nor a message.
TEST(PooledDesignStop, DropsTheAnswer) {
    PooledRequest request;
    request.PoolSensText = "90";
    request.PoolSpecText = "99";
    request.PrevText = "2";
    request.PoolSize = 3;
    request.MaxPoolSize = 4;
    for (const int stopAt : {1, 3}) {
        SCOPED_TRACE(stopAt);
        int asked = 0;
        const PooledAnswer answer = DesignPooled(request, [&] { return ++asked == stopAt; });
        EXPECT_EQ(answer.Kind, OutcomeKind::Failure);
        EXPECT_EQ(answer.Message, "");
        EXPECT_FALSE(answer.Design);
        EXPECT_TRUE(answer.Table.empty());
    }
    int asked = 0;
    const PooledAnswer whole = DesignPooled(request, [&] { return ++asked > 100; });
    EXPECT_EQ(whole.Kind, OutcomeKind::Result);
    EXPECT_EQ(whole.Table.size(), 4u);
    // The pool size searched for and its row of the table share one search.
    EXPECT_EQ(asked, 4);
}

}  // namespace
}  // namespace AbsentiaTest
