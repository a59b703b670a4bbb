// The sample-size search on worked cases: the iteration list line by line,
// the result, the stop warnings.

#include <gtest/gtest.h>

#include "CoreRuns.h"

namespace AbsentiaTest {
namespace {

using Lines = std::vector<std::string>;

constexpr const char* Unable = "Unable to achieve required accuracy by sampling every unit";
constexpr const char* TooLarge = "Sample size too large.  Unable to calculate";

class SampleSizeSearch : public ::testing::Test {
protected:
    void Calculate(const char* sens, const char* spec, const char* prev, int32_t pop) {
        run = RunSearch(sens, spec, prev, pop, settings);
    }

    void ExpectResult(int32_t n, int32_t c, int32_t population, double typeI, double herdSpec,
                      double prevalence) {
        ASSERT_EQ(run.Outcome.Kind, OutcomeKind::Result) << run.Outcome.Message;
        const TSSResult& result = run.Outcome.Result;
        EXPECT_EQ(result.SampleSize, n);
        EXPECT_EQ(result.Cutpoint, c);
        EXPECT_EQ(result.Population, population);
        EXPECT_NEAR(result.TypeIError, typeI, 5e-7);
        EXPECT_NEAR(result.HerdSpecificity, herdSpec, 5e-7);
        EXPECT_EQ(result.Prevalence, prevalence);
        EXPECT_TRUE(run.Outcome.Message.empty());
    }

    // A stop warning ends the search without a result.
    void ExpectStopped(const char* warning) {
        EXPECT_EQ(run.Outcome.Kind, OutcomeKind::StopWarning);
        EXPECT_EQ(run.Outcome.Message, warning);
    }

    CalcSettings settings;
    SearchRun run;
};

// Population at or above the threshold: the simple binomial whatever the option.
// Lines 8 and 11 come from rounding 387.5 to 388 and 398.5 to 398.
TEST_F(SampleSizeSearch, LargePopulationDoublesThenBisects) {
    for (FormulaChoice formula : {FormulaChoice::ModHyperExact, FormulaChoice::ModBinomApprox}) {
        SCOPED_TRACE(static_cast<int>(formula));
        settings = CalcSettings{};
        settings.Formula = formula;
        Calculate("90", "95", "5", 100000);
        EXPECT_EQ(run.Lines, (Lines{
                                  "  1     50      5    0.684813",
                                  "  2    100      9    0.552975",
                                  "  3    200     15    0.236787",
                                  "  4    400     27    0.045930",
                                  "  5    300     21    0.103211",
                                  "  6    350     24    0.068696",
                                  "  7    375     26    0.067948",
                                  "  8    388     27    0.066506",
                                  "  9    394     27    0.055416",
                                  " 10    397     27    0.050484",
                                  " 11    398     27    0.048925",
                              }));
        ExpectResult(398, 27, 100000, 0.048925, 0.954405, 0.05);
    }
}

// Phase 3 finds a smaller sample with a smaller cut-point (line 14), phase 4
// trims it (lines 15, 16); the herd-level specificity stays that of 544.
TEST_F(SampleSizeSearch, SmallerCutPointThenTrimming) {
    Calculate("95", "99", "2", 20000);
    EXPECT_EQ(run.Lines, (Lines{
                              "  1     50      2    0.825798",
                              "  2    100      3    0.674506",
                              "  3    200      5    0.483106",
                              "  4    400      8    0.185138",
                              "  5    800     13    0.015932",
                              "  6    600     10    0.040903",
                              "  7    500      9    0.088575",
                              "  8    550     10    0.079960",
                              "  9    575     10    0.057607",
                              " 10    588     10    0.048295",
                              " 11    582     10    0.052415",
                              " 12    585     10    0.050318",
                              " 13    586     10    0.049635",
                              " 14    544      9    0.048567",
                              " 15    543      9    0.049261",
                              " 16    542      9    0.049963",
                          }));
    ExpectResult(542, 9, 20000, 0.049963, 0.950166, 0.02);
}

// A perfectly specific test: cut-point 0 throughout, phases 2 to 4 idle; 65 is
// just outside the tolerance band and counts as too small.
TEST_F(SampleSizeSearch, PerfectSpecificityKeepsCutPointZero) {
    settings.Formula = FormulaChoice::SimpleBinomial;
    Calculate("90", "100", "5", 5000);
    EXPECT_EQ(run.SampleSizes(), (std::vector<int>{50, 100, 75, 62, 68, 65, 66}));
    for (const std::string& line : run.Lines) EXPECT_EQ(line.substr(10, 7), "      0") << line;
    EXPECT_EQ(run.Lines[5], "  6     65      0    0.050144");
    ExpectResult(66, 0, 5000, 0.047888, 1.0, 0.05);
}

TEST_F(SampleSizeSearch, WholePopulationNotEnoughStops) {
    settings.Formula = FormulaChoice::SimpleBinomial;
    Calculate("90", "95", "5", 120);
    EXPECT_EQ(run.SampleSizes(), (std::vector<int>{50, 100, 120}));
    EXPECT_EQ(run.Lines.back(), "  3    120     10    0.441644");
    ExpectStopped(Unable);
}

TEST_F(SampleSizeSearch, DoublingPastMaximumStops) {
    for (int32_t maximum : {3200, 3000}) {
        SCOPED_TRACE(maximum);
        settings = CalcSettings{};
        settings.Formula = FormulaChoice::SimpleBinomial;
        settings.MaxSampleSize = maximum;
        Calculate("80", "90", "1", 5000);
        EXPECT_EQ(run.SampleSizes(), (std::vector<int>{50, 100, 200, 400, 800, 1600, 3200}));
        EXPECT_EQ(run.Lines.back(), "  7   3200    348    0.638859");
        ExpectStopped(TooLarge);
    }
}

TEST_F(SampleSizeSearch, StartValue) {
    struct Case { const char* prev; int32_t pop; int firstN; };
    // Prevalence 100 leaves no healthy unit: Round(0) = 0 starts at 10.
    // Below 50 units the start value is also the upper bound.
    for (const Case& c : {Case{"100", 1000, 10}, Case{"5", 100000, 50}, Case{"10", 40, 36}}) {
        SCOPED_TRACE(c.pop);
        settings = CalcSettings{};
        settings.Formula = FormulaChoice::SimpleBinomial;
        Calculate("90", "95", c.prev, c.pop);
        ASSERT_FALSE(run.Lines.empty());
        EXPECT_EQ(run.SampleSizes().front(), c.firstN);
    }
    // Population 40 at 10%: 36 too small, so it doubles and stops at the whole population.
    EXPECT_EQ(run.SampleSizes(), (std::vector<int>{36, 40}));
}

// Start below 50 with an upper bound of 50 that nothing evaluated: when every
// smaller candidate is too small, 50 gets a line of its own and the result
// holds its own cut-point, type I error and herd-level specificity.
TEST_F(SampleSizeSearch, UnevaluatedUpperBoundIsEvaluatedBeforeItIsReported) {
    settings.Formula = FormulaChoice::SimpleBinomial;
    Calculate("35", "95", "50", 96);
    EXPECT_EQ(run.Lines, (Lines{
                              "  1     48      5    0.062130",
                              "  2     49      5    0.054672",
                              "  3     50      5    0.048027",
                          }));
    ExpectResult(50, 5, 96, 0.048027, 0.962224, 0.5);
}

// The evaluated upper bound may prove too small itself: the doubling rules go on.
TEST_F(SampleSizeSearch, UnevaluatedUpperBoundTooSmallGoesOnDoubling) {
    settings.Formula = FormulaChoice::SimpleBinomial;
    Calculate("10", "95", "50", 60);
    EXPECT_EQ(run.SampleSizes(), (std::vector<int>{30, 40, 45, 48, 49, 50, 60}));
    ExpectStopped(Unable);
}

// A prevalence that leaves no healthy unit starts at 10 units, but never
// above the population: (10, 2) of 2 units once bracketed the answer and the
// search answered 3 units of 2, or 1 unit with the figures of 2.
TEST_F(SampleSizeSearch, NoCandidateAboveThePopulation) {
    const struct {
        int32_t pop;
        Lines lines;
    } cases[] = {
        {1, {"  1      1      1    1.000000"}},
        {2, {"  1      2      1    0.190000"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.pop);
        Calculate("90", "95", "100", k.pop);
        EXPECT_EQ(run.Lines, k.lines);
        ExpectStopped(Unable);
    }
}

// The refusals keep alpha below 0.9999; the search itself never goes below
// one unit, where an alpha within 0.0001 of 1 would take it.
TEST_F(SampleSizeSearch, NeverBelowOneUnit) {
    SampleSizeInputs inputs = AcceptedSampleSizeInputs(ConvertPercentages("90", "95", "5"), 1000,
                                                       WithDiseasedOf({}, "5", 1000));
    inputs.Alpha = 0.99999;
    run = RunSearchOn(inputs);
    ASSERT_EQ(run.Outcome.Kind, OutcomeKind::Result);
    for (const int n : run.SampleSizes()) EXPECT_GE(n, 1);
    EXPECT_EQ(run.Outcome.Result.SampleSize, 1);
}

// The Calculate handler refuses a Maximum Sample Size above 50000, but the
// search itself doubles in 64 bits: doubling 1677721600 would wrap a 32-bit
// integer; it must stop at the population instead. The last line is wider
// than its fields and written in full.
TEST_F(SampleSizeSearch, DoublingNearTheIntegerLimitDoesNotWrap) {
    SampleSizeInputs inputs;
    inputs.Settings.MaxSampleSize = 2147483647;
    inputs.PopSize = 2147483647;
    // As the typed 1, 100 and 1e-5 are divided.
    inputs.Sens = 1.0 / 100;
    inputs.Spec = 100.0 / 100;
    inputs.Prev = 1e-5 / 100;
    run = RunSearchOn(inputs);
    const std::vector<int> sizes = run.SampleSizes();
    ASSERT_EQ(sizes.size(), 27u);
    EXPECT_EQ(sizes[25], 1677721600);
    EXPECT_EQ(run.Lines.back(), " 272147483647      0    0.116778");
    ExpectStopped(Unable);
}

}  // namespace
}  // namespace AbsentiaTest
