// The bounds on work and memory: the populations the finite-population
// formulas take, the sample sizes the program evaluates, the search's
// maximum, and the Calculate handlers that refuse beyond them.

#include <gtest/gtest.h>

#include "CalculateButtonHandlers.h"
#include "FakeMainForm.h"
#include "InputLimits.h"
#include "TCalcState.h"

namespace AbsentiaTest {
namespace {

// The exact detail given for a population of 20000. Its 10000 is the largest population the
// finite-population formulas take, the same value as the population that still passes in the cases
// below.
const std::string FiniteRefusal20000 =
    "Infinite Population Threshold: the finite-population formulas take populations of at most "
    "10000 units; lower the threshold to at most the population size (20000) or choose the "
    "simple binomial";

// Only the formula and the threshold are set; every other field keeps its CalcSettings default.
CalcSettings Settings(FormulaChoice formula, int32_t threshold) {
    CalcSettings settings;
    settings.Formula = formula;
    settings.InfPopThreshold = threshold;
    return settings;
}

TEST(FinitePopulationRefusal, OnlyWhereAFiniteFormulaWouldRun) {
    const struct {
        int32_t pop;
        FormulaChoice formula;
        int32_t threshold;
        // A refusal is expected only when a finite formula is chosen and the population is above
        // 10000 but below the threshold. At or above the threshold the binomial runs instead, and
        // the simple binomial is never refused.
        bool refused;
    } cases[] = {
        {10000, FormulaChoice::ModHyperExact, 2147483647, false},  // the table's last entry
        {10001, FormulaChoice::ModHyperExact, 2147483647, true},
        {10001, FormulaChoice::ModBinomApprox, 10002, true},
        {10001, FormulaChoice::SimpleBinomial, 2147483647, false},
        {10001, FormulaChoice::ModHyperExact, 10001, false},  // at the threshold: binomial
        {2147483647, FormulaChoice::ModHyperExact, 10000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pop);
        SCOPED_TRACE(c.threshold);
        // Only whether the text is empty is compared here; the wording is checked once, for 20000,
        // below.
        EXPECT_EQ(!FinitePopulationRefusal(c.pop, Settings(c.formula, c.threshold)).empty(), c.refused);
    }
    EXPECT_EQ(FinitePopulationRefusal(20000, Settings(FormulaChoice::ModBinomApprox, 30000)),
              FiniteRefusal20000);
}

TEST(SampleSizeLimits, AtMostTheBound) {
    // The bound is inclusive: 100000 passes, and anything above it, up to the largest int32_t,
    // gets the same text with the field name passed in.
    EXPECT_EQ(SampleSizeLimitRefusal("Sample size", 100000), "");
    EXPECT_EQ(SampleSizeLimitRefusal("Sample size", 100001), "Sample size: must be at most 100000");
    EXPECT_EQ(SampleSizeLimitRefusal("Sample size", 2147483647), "Sample size: must be at most 100000");
    // The search's own maximum is a lower bound, 50000, and its text names the field itself.
    EXPECT_EQ(MaxSearchSampleSizeRefusal(50000), "");
    EXPECT_EQ(MaxSearchSampleSizeRefusal(50001), "Maximum Sample Size: must be at most 50000");
}

// In steps of the approximation's walk: c + 1 counts of (n + 1) + 10 for a
// finite formula, 2 x 10 for the binomial up to n = 10000 (BinomProb terms),
// 2 x 1 above (a ratio recurrence); 20 more per design of a sweep.
TEST(DesignWork, CountsTheStepsOfTheFormulaInUse) {
    // Worked numbers: exact at n = 5000, c = 9 is 10 x (5001 + 10) = 50110, and the approximation
    // at n = 99, c = 0 is 1 x (100 + 10) = 110. The binomial with c = 9 is 10 x 20 = 200, and
    // above the table with c = 99999 it is 100000 x 2 = 2e5.
    const struct {
        const char* what;
        int32_t population;
        FormulaChoice formula;
        int64_t n, c;
        SurveyStats::Extended work;
    } cases[] = {
        {"binomial above the table", 100000, FormulaChoice::ModHyperExact, 100000, 99999, 2e5},
        {"binomial at the table's end", 100000, FormulaChoice::ModHyperExact, 10000, 0, 20.0},
        {"binomial just above it", 100000, FormulaChoice::ModHyperExact, 10001, 0, 2.0},
        {"binomial chosen", 5000, FormulaChoice::SimpleBinomial, 5000, 9, 200.0},
        {"exact", 5000, FormulaChoice::ModHyperExact, 5000, 9, 50110.0},
        {"approximation", 5000, FormulaChoice::ModBinomApprox, 99, 0, 110.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DesignWork(c.population, 0.9, 0.95, Settings(c.formula, 10000), c.n, c.c), c.work);
    }
    // Four designs add 4 x 20 = 80 to the 50110 of the exact design, giving 50190.
    EXPECT_EQ(SweepWork(5000, 0.9, 0.95, Settings(FormulaChoice::ModHyperExact, 10000), 5000, 9, 4), 50190.0);
    // A test of 0 or 1 makes each count of the approximation walk alone,
    // 8 times the cost of a step; the exact formula does not walk.
    const CalcSettings approx = Settings(FormulaChoice::ModBinomApprox, 10000);
    // 810 = 8 x (99 + 1) + 10: the n + 1 steps cost eight times as much, and the 10 does not.
    for (const auto& [sens, spec] : {std::pair{1.0, 0.95}, {0.9, 1.0}, {0.0, 0.95}})
        EXPECT_EQ(DesignWork(5000, sens, spec, approx, 99, 0), 810.0);
    // With a perfect test the exact formula stays at 1 x (100 + 10) = 110.
    EXPECT_EQ(DesignWork(5000, 1.0, 1.0, Settings(FormulaChoice::ModHyperExact, 10000), 99, 0), 110.0);
}

struct HandlerCase {
    const char* name;
    FormulaChoice formula;
    int32_t pop, threshold, maxSample;
    const char* detail;  // empty: the search runs
};

class SearchLimits : public ::testing::TestWithParam<HandlerCase> {};

// The threshold and maximum are set before FillSampleSizeTab, which leaves those two spins alone.
TEST_P(SearchLimits, RefusedBeforeAnyLineOrRun) {
    const HandlerCase& c = GetParam();
    FakeMainForm form;
    form.Formula = c.formula;
    form.Spins[SpinField::InfPopSizeSpinEdit] = c.threshold;
    form.Spins[SpinField::MaxSSSpinEdit] = c.maxSample;
    form.FillSampleSizeTab("90", "95", "5", c.pop);
    TCalcState state;
    CalcButtonClick(form, state);
    if (*c.detail == '\0') {
        EXPECT_TRUE(form.Messages.empty());
        EXPECT_EQ(form.SSPresentations, 1);
        return;
    }
    // A refusal shows one message with the generic heading and the limit in its detail, lists no
    // line, and leaves state.PopSize at 0.
    ASSERT_EQ(form.Messages.size(), 1u);
    EXPECT_EQ(form.Messages[0].Text, "Invalid input");
    EXPECT_EQ(form.Messages[0].Detail, c.detail);
    EXPECT_TRUE(form.Lines.empty());
    EXPECT_EQ(state.PopSize, 0);
}

// 10000 passes because it is the largest population the finite formulas take. At 20000 both finite
// formulas are refused, whether the threshold is the largest int32_t or just above the population.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchLimits,
    ::testing::Values(
        HandlerCase{"MaximumAtTheBound", FormulaChoice::ModHyperExact, 100000, 10000, 50000, ""},
        HandlerCase{"MaximumAboveTheBound", FormulaChoice::ModHyperExact, 100000, 10000, 50001,
                    "Maximum Sample Size: must be at most 50000"},
        HandlerCase{"LargestFinitePopulation", FormulaChoice::ModHyperExact, 10000, 10001, 3200, ""},
        HandlerCase{"ExactBeyondTheTable", FormulaChoice::ModHyperExact, 20000, 2147483647, 3200,
                    FiniteRefusal20000.c_str()},
        HandlerCase{"ApproximationBeyondTheTable", FormulaChoice::ModBinomApprox, 20000, 20001, 3200,
                    FiniteRefusal20000.c_str()},
        HandlerCase{"SimpleBinomialBelowTheThreshold", FormulaChoice::SimpleBinomial, 20000,
                    2147483647, 3200, ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct AnalysisCase {
    const char* name;
    int32_t pop, threshold, sample;
    const char* detail;
};

class AnalysisLimits : public ::testing::TestWithParam<AnalysisCase> {};

TEST_P(AnalysisLimits, RefusedBeforeAnySum) {
    const AnalysisCase& c = GetParam();
    FakeMainForm form;
    form.Spins[SpinField::InfPopSizeSpinEdit] = c.threshold;
    form.FillAnalysisTab("90", "95", "5", c.pop, c.sample, 0);
    TCalcState state;
    // CumProb is set beforehand so that a refusal can be seen to leave it unchanged.
    state.CumProb = 0.25;
    AnalyseCalcButtonClick(form, state);
    if (*c.detail == '\0') {
        EXPECT_TRUE(form.Messages.empty());
        EXPECT_EQ(form.AnalysisPresentations, 1);
        return;
    }
    ASSERT_EQ(form.Messages.size(), 1u);
    EXPECT_EQ(form.Messages[0].Detail, c.detail);
    EXPECT_EQ(form.AnalysisPresentations, 0);
    EXPECT_EQ(state.CumProb, 0.25);
}

// The 100000 sample bound applies even where a population of 1000000 makes the binomial run.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnalysisLimits,
    ::testing::Values(
        AnalysisCase{"LargestSample", 1000000, 10000, 100000, ""},
        AnalysisCase{"SampleAboveTheBound", 1000000, 10000, 100001,
                     "Survey Sample Size: must be at most 100000"},
        AnalysisCase{"LargestFinitePopulation", 10000, 10001, 10000, ""},
        AnalysisCase{"FiniteBeyondTheTable", 20000, 20001, 100, FiniteRefusal20000.c_str()}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace AbsentiaTest
