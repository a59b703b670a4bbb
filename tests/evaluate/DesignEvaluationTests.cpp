// One design and tables of designs: what meets the error levels, the edge
// designs, and the inputs refused before anything is computed.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "DesignEvaluation.h"
#include "DesignInputChecks.h"
#include "DesignTable.h"

namespace AbsentiaTest {
namespace {

using namespace Absentia;

// Sensitivity 90, specificity 95, prevalence 5 in a population above the
// threshold: the simple binomial, fast for any n.
DiseasedPopulation LargePopulation() { return {100000, 0.05, 0.9, 0.95, CalcSettings{}}; }

TEST(MeetsBeta, AgreesWithTheSearchCutPointRule) {
    // The rule takes the smallest c whose herd-level specificity is not below
    // 1 - beta: c meets beta, c - 1 does not.
    for (const int32_t n : {1, 2, 5, 13, 50, 100, 398, 1000, 3200}) {
        for (const double beta : {0.01, 0.05, 0.2}) {
            double running = 0.0;
            const CutPoint cut = FindCutPoint(n, n, 0.9, 0.95, beta, running);
            const double herdSpecificity = DiseaseFreeUpTo(n, cut.Cutpoint, 0.9, 0.95);
            SCOPED_TRACE(testing::Message() << "n " << n << ", beta " << beta);
            EXPECT_NEAR(herdSpecificity, cut.HerdSpecificity, 1e-12);
            EXPECT_TRUE(MeetsBeta(herdSpecificity, beta));
            if (cut.Cutpoint > 0) {
                EXPECT_FALSE(MeetsBeta(DiseaseFreeUpTo(n, cut.Cutpoint - 1, 0.9, 0.95), beta));
            }
        }
    }
}

TEST(MeetsAlpha, HasTheSearchToleranceAboveAlpha) {
    EXPECT_TRUE(MeetsAlpha(0.05 + 0.00009, 0.05));
    EXPECT_FALSE(MeetsAlpha(0.05 + 0.00011, 0.05));
    EXPECT_TRUE(MeetsAlpha(0.0, 0.05));
}

TEST(EvaluateDesign, EdgeDesigns) {
    // No unit tested: nothing can react, so the population is always declared free.
    const DesignFigures none = EvaluateDesign(LargePopulation(), 0, 0, {});
    EXPECT_EQ(none.TypeIError, 1.0);
    EXPECT_EQ(none.HerdSpecificity, 1.0);
    EXPECT_FALSE(none.MeetsAlpha);
    EXPECT_TRUE(none.MeetsBeta);
    // A cut-point equal to n declares every sample free.
    const DesignFigures all = EvaluateDesign(LargePopulation(), 40, 40, {});
    EXPECT_NEAR(all.TypeIError, 1.0, 1e-12);
    EXPECT_NEAR(all.HerdSpecificity, 1.0, 1e-12);
}

// A cut-point of n takes every count: both sums are 1 (the approximation's
// diseased sum only nearly). Rounding carries some of them a hair past it
// (1.0000000000000009 for 10 units of 1000 at 5%), whose complements were
// once printed as "-0.000000".
TEST(EvaluateDesign, EveryFigureIsAProbability) {
    int sumsPastOne = 0;
    for (FormulaChoice formula :
         {FormulaChoice::ModHyperExact, FormulaChoice::ModBinomApprox, FormulaChoice::SimpleBinomial})
        for (int32_t n = 1; n <= 60; ++n) {
            const bool exact = formula != FormulaChoice::ModBinomApprox;
            CalcSettings settings;
            settings.Formula = formula;
            settings.D = 50;  // 5% of 1000
            const DiseasedPopulation population{1000, 0.05, 0.9, 0.95, settings};
            double running = 0.0;
            sumsPastOne += DiseasedUpTo(population, n, n, running) > 1.0;
            sumsPastOne += DiseaseFreeBelow(n + 1, n, 0.9, 0.95, running) > 1.0;
            const DesignFigures all = EvaluateDesign(population, n, n, {});
            SCOPED_TRACE(testing::Message() << "formula " << static_cast<int>(formula) << ", n " << n);
            for (const double figure :
                 {all.TypeIError, all.HerdSensitivity, all.HerdSpecificity, all.TypeIIError}) {
                EXPECT_GE(figure, 0.0);
                EXPECT_LE(figure, 1.0);
            }
            if (exact) {
                EXPECT_NEAR(all.TypeIError, 1.0, 1e-12);
            }
            EXPECT_NEAR(all.HerdSpecificity, 1.0, 1e-12);
        }
    EXPECT_GT(sumsPastOne, 0);  // the fixture reaches the sums that need the clamp
}

TEST(EvaluateTable, RowsInOrderWithoutCutPointsAboveTheSampleSize) {
    const std::vector<DesignFigures> rows = EvaluateTable(LargePopulation(), {0, 3, 1}, {0, 2, 1}, {});
    std::vector<std::pair<int, int>> designs;
    for (const DesignFigures& row : rows) designs.emplace_back(row.SampleSize, row.Cutpoint);
    EXPECT_EQ(designs, (std::vector<std::pair<int, int>>{
                           {0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}, {3, 0}, {3, 1}, {3, 2}}));
}

TEST(EvaluateTable, AroundTheFoundDesignOnlyOneMeetsBoth) {
    // Around the search's 398 / 27: n = 390, 395, 400 and c = 26, 27, 28.
    const std::vector<DesignFigures> rows =
        EvaluateTable(LargePopulation(), {390, 400, 5}, {26, 28, 1}, {0.05, 0.05});
    ASSERT_EQ(rows.size(), 9u);
    std::vector<std::pair<int, int>> meetingBoth;
    for (const DesignFigures& row : rows)
        if (row.MeetsAlpha && row.MeetsBeta) meetingBoth.emplace_back(row.SampleSize, row.Cutpoint);
    EXPECT_EQ(meetingBoth, (std::vector<std::pair<int, int>>{{400, 27}}));
    // c = 26 is too strict for beta at every n, c = 28 too lenient for alpha.
    EXPECT_FALSE(rows[6].MeetsBeta);  // (400, 26)
    EXPECT_FALSE(rows[2].MeetsAlpha); // (390, 28)
}

TEST(EvaluateTable, EngineErrorNamesTheDesign) {
    // A specificity of 0 takes the logarithm of 0 in the disease-free binomial.
    DiseasedPopulation population = LargePopulation();
    population.Spec = 0.0;
    try {
        EvaluateTable(population, {10, 12, 1}, {1, 1, 1}, {});
        FAIL() << "no error";
    } catch (const std::exception& error) {
        EXPECT_EQ(std::string(error.what()).rfind("sample size 10, cut-point 1: ", 0), 0u) << error.what();
    }
}

TEST(DesignRefusal, SampleWithinThePopulationAndCutPointWithinTheSample) {
    const struct {
        int32_t population;
        int64_t n, c;
        const char* reason;
    } cases[] = {
        {100, -1, 0, "Sample size: must not be negative"},
        {100, 101, 0, "Sample size: must not exceed the population size"},
        {100, 10, -1, "Cut-point: must not be negative"},
        {100, 10, 11, "Cut-point: must not exceed the sample size"},
        {100, 0, 0, ""},
        {100, 100, 100, ""},
        {2147483647, 100000, 100000, ""},
        {2147483647, 100001, 0, "Sample size: must be at most 100000"},
        {2147483647, 2147483647, 2147483647, "Sample size: must be at most 100000"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(DesignRefusal(k.population, k.n, k.c), k.reason) << k.n << ", " << k.c;
}

TEST(DesignInputsRefusal, RefusesWhatTheSearchRefuses) {
    const auto refusal = [](const char* sens, const char* spec, const char* prev, int32_t pop,
                            const char* alpha, int32_t diseased) {
        CalcSettings settings;
        settings.AlphaText = alpha;
        settings.D = diseased;
        return DesignInputsRefusal(ConvertPercentages(sens, spec, prev), settings, pop);
    };
    EXPECT_EQ(refusal("90", "95", "5", 500, "0.05", 25), "");
    EXPECT_EQ(refusal("90", "95", "0", 500, "0.05", 0), "Prevalence: must be above 0 and at most 100");
    EXPECT_EQ(refusal("90", "101", "5", 500, "0.05", 25), "Test Specificity: must be between 0 and 100");
    EXPECT_EQ(refusal("90", "95", "5", 500, "0,05", 25),
              "Type I Error Level (alpha): \"0,05\" is not a number");
    EXPECT_EQ(refusal("90", "95", "5", 0, "0.05", 0), "Population Size: must be at least 1");
    EXPECT_EQ(refusal("90", "95", "5", 500, "0.05", 501),
              "Number of diseased units: must be between 0 and the population size");
    // Below the default threshold of 10000 every population is within the table.
    CalcSettings belowThreshold;
    belowThreshold.InfPopThreshold = 20001;
    EXPECT_EQ(DesignInputsRefusal(ConvertPercentages("90", "95", "5"), belowThreshold, 20000).rfind(
                  "Infinite Population Threshold: ", 0),
              0u);
}

TEST(TableRefusal, CountsOnlyDesignsWithCutPointWithinTheSample) {
    const CalcSettings settings;
    // 50000 sample sizes with cut-points 0 and 1: exactly 100000 designs.
    EXPECT_EQ(TableRefusal(100000, settings, {1, 50000, 1}, {0, 1, 1}), "");
    EXPECT_EQ(TableRefusal(100000, settings, {0, 50000, 1}, {0, 1, 1}),
              "Table: more than 100000 designs (n, c)");
    EXPECT_EQ(TableRefusal(100000, settings, {1, 5, 1}, {6, 9, 1}),
              "Table: every cut-point exceeds every sample size");
    EXPECT_EQ(TableRefusal(100, settings, {50, 101, 1}, {0, 1, 1}),
              "Sample size: must not exceed the population size");
    EXPECT_EQ(TableRefusal(1000000, settings, {0, 100001, 1000}, {0, 1, 1}),
              "Sample size: must be at most 100000");
}

const std::string TableTooMuch =
    "Table: the designs take more than 1000000000 terms to evaluate; fewer sample sizes or smaller "
    "cut-points";

// The work of a table, against a direct sum of 2 (c + 1) or (c + 1)(n + 2)
// over its designs: the binomial (population at the threshold) counts each
// reactor count twice, a finite formula once per sampled unit and once more.
TEST(TableRefusal, BoundsTheWorkOfAllItsDesigns) {
    const CalcSettings settings;  // threshold 10000
    // Binomial: n = 99001..100000 with c = 0..99, 100000 designs of 101
    // terms on average.
    EXPECT_EQ(TableRefusal(1000000, settings, {99001, 100000, 1}, {0, 99, 1}), "");
    // n = 99991..100000 with c = 90000..n: 99965 designs of about 190000
    // terms, 1.9e10.
    EXPECT_EQ(TableRefusal(1000000, settings, {99991, 100000, 1}, {90000, 100000, 1}), TableTooMuch);
    // Exact at N = 9999: (c + 1)(n + 2) for n = 9999, c = 0..9999 is
    // 10001 x 50005000 = 5.0e11.
    EXPECT_EQ(TableRefusal(9999, settings, {9999, 9999, 1}, {0, 9999, 1}), TableTooMuch);
    // n = 9999 with c = 0..9: 10001 x 55 = 550055.
    EXPECT_EQ(TableRefusal(9999, settings, {9999, 9999, 1}, {0, 9, 1}), "");
    // Cut-points above n make no design and no work: c = 0..1 of n = 0..1
    // is 1 x 2 + (1 + 2) x 3 = 11 terms, far within.
    EXPECT_EQ(TableRefusal(9999, settings, {0, 1, 1}, {0, 100000, 1}), "");
}

// Just within and just beyond: n = 9999, c = 0..k, work 10001 x (k + 1)(k + 2) / 2.
TEST(TableRefusal, WorkBoundIsTheSumOverEveryDesign) {
    const CalcSettings settings;
    const auto work = [](int64_t k) { return 10001.0L * (k + 1) * (k + 2) / 2; };
    ASSERT_LE(work(445), 1e9L);
    ASSERT_GT(work(446), 1e9L);
    EXPECT_EQ(TableRefusal(9999, settings, {9999, 9999, 1}, {0, 445, 1}), "");
    EXPECT_EQ(TableRefusal(9999, settings, {9999, 9999, 1}, {0, 446, 1}), TableTooMuch);
    // A step of 2: c = 0, 2, ..., 2(m - 1) sum to m^2 counts, 10001 m^2 in
    // all; m = 316 is within, m = 317 beyond.
    EXPECT_EQ(TableRefusal(9999, settings, {9999, 9999, 1}, {0, 630, 2}), "");
    EXPECT_EQ(TableRefusal(9999, settings, {9999, 9999, 1}, {0, 632, 2}), TableTooMuch);
    // TO off the step: c = 0, 2, ..., 630 still.
    EXPECT_EQ(TableRefusal(9999, settings, {9999, 9999, 1}, {0, 631, 2}), "");
}

TEST(CurveWorkRefusal, PointsTimesTheWorkOfTheDesign) {
    const CalcSettings settings;
    const std::string tooMuch =
        "Prevalence: the curve takes more than 1000000000 terms to evaluate; fewer prevalences or a "
        "smaller design";
    // Binomial: 5000 points of 2 x 100001 terms is 1.0e9 and a little more.
    EXPECT_EQ(CurveWorkRefusal(1000000, settings, 100000, 100000, 4999), "");
    EXPECT_EQ(CurveWorkRefusal(1000000, settings, 100000, 100000, 5000), tooMuch);
    // Exact: (c + 1)(n + 2) = 5001 x 10001 = 5.0e7 a point, so 19 points and not 20.
    EXPECT_EQ(CurveWorkRefusal(9999, settings, 9999, 5000, 19), "");
    EXPECT_EQ(CurveWorkRefusal(9999, settings, 9999, 5000, 20), tooMuch);
}

}  // namespace
}  // namespace AbsentiaTest
