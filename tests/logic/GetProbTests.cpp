// GetProb's rule table: which probability each combination of test, prevalence,
// population and formula option gets.

#include <gtest/gtest.h>

#include "GetProb.h"
#include "SurveyStats.h"

namespace AbsentiaTest {
namespace {

using namespace Absentia;

CalcSettings Settings(FormulaChoice formula, int32_t D, int32_t threshold = 10000) {
    CalcSettings settings;
    settings.Formula = formula;
    settings.D = D;
    settings.InfPopThreshold = threshold;
    return settings;
}

double AsDouble(SurveyStats::Extended value) { return static_cast<double>(value); }

// Sensitivity 0 would make every modified formula raise, specificity 0 the
// binomial: the corners answer without any of them.
TEST(GetProbCorners, PerfectSpecificityAtPrevalenceZero) {
    for (FormulaChoice formula : {FormulaChoice::ModHyperExact, FormulaChoice::ModBinomApprox,
                                  FormulaChoice::SimpleBinomial}) {
        const CalcSettings s = Settings(formula, 10);
        EXPECT_EQ(GetProb(100, 0, 0.0, 20, 0.0, 1.0, s), 1.0);
        EXPECT_EQ(GetProb(100, 1, 0.0, 20, 0.0, 1.0, s), 0.0);
        EXPECT_EQ(GetProb(100000, 3, 0.0, 20, 0.0, 1.0, s), 0.0);
    }
}

TEST(GetProbCorners, PerfectSensitivityAtPrevalenceOne) {
    const CalcSettings s = Settings(FormulaChoice::ModHyperExact, 100);
    EXPECT_EQ(GetProb(100, 20, 1.0, 20, 1.0, 0.0, s), 1.0);
    EXPECT_EQ(GetProb(100, 19, 1.0, 20, 1.0, 0.0, s), 0.0);
    EXPECT_EQ(GetProb(100, 0, 1.0, 20, 1.0, 1.0, s), 0.0);
}

TEST(GetProbThreshold, AtOrAboveItEveryOptionIsTheBinomial) {
    const double binomial = AsDouble(SurveyStats::BinomProb(2, 20, 0.1, 0.9, 0.95));
    for (FormulaChoice formula : {FormulaChoice::ModHyperExact, FormulaChoice::ModBinomApprox}) {
        EXPECT_EQ(GetProb(10000, 2, 0.1, 20, 0.9, 0.95, Settings(formula, 1000)), binomial);
        EXPECT_EQ(GetProb(100, 2, 0.1, 20, 0.9, 0.95, Settings(formula, 10, 0)), binomial);
    }
    EXPECT_EQ(GetProb(9999, 2, 0.1, 20, 0.9, 0.95, Settings(FormulaChoice::ModHyperExact, 1000)),
              AsDouble(SurveyStats::ModHyperProb(9999, 1000, 2, 20, 0.9, 0.95)));
}

TEST(GetProbFormula, SimpleBinomialBelowTheThreshold) {
    EXPECT_EQ(GetProb(100, 2, 0.1, 20, 0.9, 0.95, Settings(FormulaChoice::SimpleBinomial, 10)),
              AsDouble(SurveyStats::BinomProb(2, 20, 0.1, 0.9, 0.95)));
}

TEST(GetProbFormula, ImperfectTestUsesTheModifiedFormulas) {
    EXPECT_EQ(GetProb(100, 2, 0.1, 20, 0.9, 0.95, Settings(FormulaChoice::ModHyperExact, 10)),
              AsDouble(SurveyStats::ModHyperProb(100, 10, 2, 20, 0.9, 0.95)));
    EXPECT_EQ(GetProb(100, 2, 0.1, 20, 0.9, 0.95, Settings(FormulaChoice::ModBinomApprox, 10)),
              AsDouble(SurveyStats::ModBinomProb(100, 10, 2, 20, 0.9, 0.95)));
    // One imperfect proportion is enough.
    EXPECT_EQ(GetProb(100, 2, 0.1, 20, 1.0, 0.99, Settings(FormulaChoice::ModHyperExact, 10)),
              AsDouble(SurveyStats::ModHyperProb(100, 10, 2, 20, 1.0, 0.99)));
}

TEST(GetProbFormula, PerfectTestUsesTheHypergeometric) {
    const CalcSettings exact = Settings(FormulaChoice::ModHyperExact, 10);
    const CalcSettings approx = Settings(FormulaChoice::ModBinomApprox, 10);
    EXPECT_EQ(GetProb(100, 2, 0.1, 20, 1.0, 1.0, exact),
              AsDouble(SurveyStats::HyperProb(100, 10, 2, 20)));
    EXPECT_EQ(GetProb(100, 0, 0.1, 20, 1.0, 1.0, approx),
              AsDouble(SurveyStats::HyperZeroProb(100, 10, 20)));
    // With a perfect test every reactor is a diseased unit: for one or more
    // reactors the approximation option gives the hypergeometric probability.
    for (int32_t x : {1, 2, 10}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(GetProb(100, x, 0.1, 20, 1.0, 1.0, approx),
                  AsDouble(SurveyStats::HyperProb(100, 10, x, 20)));
    }
    EXPECT_NEAR(GetProb(100, 2, 0.1, 20, 1.0, 1.0, approx), 0.318171, 5e-7);
}

// The finite-population formulas take the number of diseased units, not the
// prevalence: with none, the population is disease free.
TEST(GetProbFormula, FinitePopulationReadsDiseasedUnitsNotPrevalence) {
    const double diseaseFree = AsDouble(SurveyStats::BinomProb(1, 20, 0.0, 0.9, 0.95));
    EXPECT_NEAR(GetProb(100, 1, 0.05, 20, 0.9, 0.95, Settings(FormulaChoice::ModHyperExact, 0)),
                diseaseFree, 1e-15);
    EXPECT_NEAR(diseaseFree, 0.377354, 5e-7);
}

TEST(GetProbErrors, EngineErrorsPassThrough) {
    EXPECT_THROW(GetProb(100, 1, 0.05, 20, 0.0, 0.95, Settings(FormulaChoice::ModHyperExact, 5)),
                 SurveyStats::EZeroDivide);
}

}  // namespace
}  // namespace AbsentiaTest
