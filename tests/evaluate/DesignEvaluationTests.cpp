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
            const double herdSpecificity = HerdSpecificity(n, cut.Cutpoint, 0.9, 0.95);
            SCOPED_TRACE(testing::Message() << "n " << n << ", beta " << beta);
            EXPECT_NEAR(herdSpecificity, cut.HerdSpecificity, 1e-12);
            EXPECT_TRUE(MeetsBeta(herdSpecificity, beta));
            if (cut.Cutpoint > 0) {
                EXPECT_FALSE(MeetsBeta(HerdSpecificity(n, cut.Cutpoint - 1, 0.9, 0.95), beta));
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
        int64_t n, c;
        const char* reason;
    } cases[] = {
        {-1, 0, "Sample size: must not be negative"},
        {101, 0, "Sample size: must not exceed the population size"},
        {10, -1, "Cut-point: must not be negative"},
        {10, 11, "Cut-point: must not exceed the sample size"},
        {0, 0, ""},
        {100, 100, ""},
    };
    for (const auto& k : cases) EXPECT_EQ(DesignRefusal(100, k.n, k.c), k.reason) << k.n << ", " << k.c;
}

TEST(DesignInputsRefusal, RefusesWhatTheSearchRefuses) {
    const auto refusal = [](const char* sens, const char* spec, const char* prev, int32_t pop,
                            const char* alpha, int32_t diseased) {
        CalcSettings settings;
        settings.AlphaText = alpha;
        settings.D = diseased;
        return DesignInputsRefusal(ConvertPercentages(spec, sens, prev), settings, pop);
    };
    EXPECT_EQ(refusal("90", "95", "5", 500, "0.05", 25), "");
    EXPECT_EQ(refusal("90", "95", "0", 500, "0.05", 0), "Prevalence: must be above 0 and at most 100");
    EXPECT_EQ(refusal("90", "101", "5", 500, "0.05", 25), "Test Specificity: must be between 0 and 100");
    EXPECT_EQ(refusal("90", "95", "5", 500, "0,05", 25),
              "Type I Error Level (alpha): \"0,05\" is not a number");
    EXPECT_EQ(refusal("90", "95", "5", 0, "0.05", 0), "Population Size: must be at least 1");
    EXPECT_EQ(refusal("90", "95", "5", 500, "0.05", 501),
              "Number of diseased units: must be between 0 and the population size");
}

TEST(TableRefusal, CountsOnlyDesignsWithCutPointWithinTheSample) {
    // 50000 sample sizes with cut-points 0 and 1: exactly 100000 designs.
    EXPECT_EQ(TableRefusal(100000, {1, 50000, 1}, {0, 1, 1}), "");
    EXPECT_EQ(TableRefusal(100000, {0, 50000, 1}, {0, 1, 1}),
              "Table: more than 100000 designs (n, c)");
    EXPECT_EQ(TableRefusal(100000, {1, 5, 1}, {6, 9, 1}), "Table: every cut-point exceeds every sample size");
    EXPECT_EQ(TableRefusal(100, {50, 101, 1}, {0, 1, 1}),
              "Sample size: must not exceed the population size");
}

}  // namespace
}  // namespace AbsentiaTest
