// One design and tables of designs: what meets the error levels, the edge
// designs, and the inputs refused before anything is computed.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ClampedProbability.h"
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
            const CutPoint cut = FindCutPoint(n, n, 0.9, 0.95, beta);
            const double herdSpecificity = ClampedProbability(DiseaseFreeUpTo(n, cut.Cutpoint, 0.9, 0.95));
            SCOPED_TRACE(testing::Message() << "n " << n << ", beta " << beta);
            EXPECT_NEAR(herdSpecificity, cut.HerdSpecificity, 1e-12);
            EXPECT_TRUE(MeetsBeta(herdSpecificity, beta));
            if (cut.Cutpoint > 0) {
                EXPECT_FALSE(MeetsBeta(ClampedProbability(DiseaseFreeUpTo(n, cut.Cutpoint - 1, 0.9, 0.95)), beta));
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

// A cut-point of n takes every count: both sums are exactly 1 under every
// formula (rounding once carried some a hair past it, 1.0000000000000009 for
// 10 units of 1000 at 5%, and the approximation's diseased sum fell short).
// One below n, every figure is still a probability.
TEST(EvaluateDesign, EveryFigureIsAProbability) {
    for (FormulaChoice formula :
         {FormulaChoice::ModHyperExact, FormulaChoice::ModBinomApprox, FormulaChoice::SimpleBinomial})
        for (int32_t n = 1; n <= 60; ++n) {
            CalcSettings settings;
            settings.Formula = formula;
            settings.D = 50;  // 5% of 1000
            const DiseasedPopulation population{1000, 0.05, 0.9, 0.95, settings};
            SCOPED_TRACE(testing::Message() << "formula " << static_cast<int>(formula) << ", n " << n);
            const DesignFigures all = EvaluateDesign(population, n, n, {});
            EXPECT_EQ(all.TypeIError, 1.0);
            EXPECT_EQ(all.HerdSensitivity, 0.0);
            EXPECT_EQ(all.HerdSpecificity, 1.0);
            EXPECT_EQ(all.TypeIIError, 0.0);
            const DesignFigures below = EvaluateDesign(population, n, n - 1, {});
            for (const double figure :
                 {below.TypeIError, below.HerdSensitivity, below.HerdSpecificity, below.TypeIIError}) {
                EXPECT_GE(figure, 0.0);
                EXPECT_LE(figure, 1.0);
            }
        }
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

// Stopped within a sample size, after the rows asked for so far, which are
// those of the whole table.
TEST(EvaluateTable, StopEndsTheTableBetweenRows) {
    const std::vector<DesignFigures> whole = EvaluateTable(LargePopulation(), {390, 400, 5}, {26, 28, 1}, {});
    int asked = 0;
    const std::vector<DesignFigures> stopped =
        EvaluateTable(LargePopulation(), {390, 400, 5}, {26, 28, 1}, {}, [&asked] { return ++asked > 5; });
    ASSERT_EQ(stopped.size(), 5u);
    EXPECT_EQ(asked, 6);
    for (std::size_t row = 0; row < stopped.size(); ++row) {
        EXPECT_EQ(stopped[row].SampleSize, whole[row].SampleSize);
        EXPECT_EQ(stopped[row].Cutpoint, whole[row].Cutpoint);
        EXPECT_EQ(stopped[row].TypeIError, whole[row].TypeIError);
        EXPECT_EQ(stopped[row].HerdSpecificity, whole[row].HerdSpecificity);
    }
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
    EXPECT_EQ(TableRefusal(100000, 0.9, 0.95, settings, {1, 50000, 1}, {0, 1, 1}), "");
    EXPECT_EQ(TableRefusal(100000, 0.9, 0.95, settings, {0, 50000, 1}, {0, 1, 1}),
              "Table: more than 100000 designs (n, c)");
    EXPECT_EQ(TableRefusal(100000, 0.9, 0.95, settings, {1, 5, 1}, {6, 9, 1}),
              "Table: every cut-point exceeds every sample size");
    EXPECT_EQ(TableRefusal(100, 0.9, 0.95, settings, {50, 101, 1}, {0, 1, 1}),
              "Sample size: must not exceed the population size");
    EXPECT_EQ(TableRefusal(1000000, 0.9, 0.95, settings, {0, 100001, 1000}, {0, 1, 1}),
              "Sample size: must be at most 100000");
}

const std::string TableTooMuch =
    "Table: the designs take more than 1000000000 terms to evaluate; fewer sample sizes or smaller "
    "cut-points";
const std::string CurveTooMuch =
    "Prevalence: the curve takes more than 1000000000 terms to evaluate; fewer prevalences or a "
    "smaller design";

// The work of one sweep counted directly, in steps of the approximation's
// walk: c + 1 reactor counts, each n + 1 steps of the diseased probability
// (8 times that for walks formed one count at a time) and a BinomProb term
// (10) of the disease-free one under a finite formula, or two binomial terms
// (10 each up to n = 10000, 1 above, where a ratio recurrence forms them);
// 20 more per design for its checks and figures.
enum class Counts { Binomial, Finite, LoneWalks };

long double SweepSteps(Counts counts, int64_t n, int64_t lastCutpoint, int64_t designs) {
    const long double binomialTerm = n <= 10000 ? 10 : 1;
    const long double walkStep = counts == Counts::LoneWalks ? 8 : 1;
    const long double count = counts == Counts::Binomial ? 2 * binomialTerm : (n + 1) * walkStep + binomialTerm;
    return (lastCutpoint + 1) * count + 20.0L * designs;
}

// Sample sizes from..to, each with `designs` cut-points up to `last`: one
// sweep each.
long double TableSteps(Counts counts, int64_t from, int64_t to, int64_t last, int64_t designs) {
    long double work = 0;
    for (int64_t n = from; n <= to; ++n) work += SweepSteps(counts, n, last, designs);
    return work;
}

// The rows of one sample size share one sweep up to their largest cut-point,
// so a table costs about its largest cut-point's sums, not the sum over its
// cut-points.
TEST(TableRefusal, BoundsTheWorkOfItsSweeps) {
    // The bounds the cases below sit on, counted directly.
    ASSERT_LE(TableSteps(Counts::Finite, 9000, 9999, 104, 53), 1e9L);
    ASSERT_GT(TableSteps(Counts::Finite, 9000, 9999, 105, 22), 1e9L);
    ASSERT_GT(TableSteps(Counts::Finite, 9000, 9999, 106, 54), 1e9L);
    ASSERT_LE(10001 * SweepSteps(Counts::Binomial, 95000, 49000, 1), 1e9L);
    ASSERT_GT(10001 * SweepSteps(Counts::Binomial, 95000, 50000, 1), 1e9L);
    ASSERT_LE(TableSteps(Counts::LoneWalks, 9000, 9999, 12, 13), 1e9L);
    ASSERT_GT(TableSteps(Counts::LoneWalks, 9000, 9999, 13, 14), 1e9L);

    constexpr FormulaChoice Exact = FormulaChoice::ModHyperExact;
    constexpr FormulaChoice Approx = FormulaChoice::ModBinomApprox;
    const struct {
        const char* what;
        int32_t population;
        FormulaChoice formula;  // below the threshold of 10000; the binomial at and above it
        double sens;
        CountRange samples, cutpoints;
        std::string refusal;
    } cases[] = {
        // Finite formula, N 9999: the table of 100000 designs that evaluated
        // every design from scratch, 9.5e8, and its bound between the
        // largest cut-points 104 and 105, however few the cut-points below.
        {"n 9000..9999, c 0..99", 9999, Exact, 0.9, {9000, 9999, 1}, {0, 99, 1}, ""},
        {"approximation, c 0..99", 9999, Approx, 0.9, {9000, 9999, 1}, {0, 99, 1}, ""},
        {"c 0..104 by 2", 9999, Exact, 0.9, {9000, 9999, 1}, {0, 104, 2}, ""},
        {"c 0..105 by 5", 9999, Exact, 0.9, {9000, 9999, 1}, {0, 105, 5}, TableTooMuch},
        {"c 0..106 by 2", 9999, Exact, 0.9, {9000, 9999, 1}, {0, 106, 2}, TableTooMuch},
        // TO off the step: the last cut-point, 104, is the sweep's end.
        {"c 0..105 by 2", 9999, Exact, 0.9, {9000, 9999, 1}, {0, 105, 2}, ""},
        // A perfect sensitivity leaves each count of the approximation to
        // walk alone, at 8 times the cost of a step.
        {"approximation, Se 100 %, c 0..99", 9999, Approx, 1.0, {9000, 9999, 1}, {0, 99, 1}, TableTooMuch},
        {"approximation, Se 100 %, c 0..12", 9999, Approx, 1.0, {9000, 9999, 1}, {0, 12, 1}, ""},
        {"approximation, Se 100 %, c 0..13", 9999, Approx, 1.0, {9000, 9999, 1}, {0, 13, 1}, TableTooMuch},
        {"exact, Se 100 %, c 0..99", 9999, Exact, 1.0, {9000, 9999, 1}, {0, 99, 1}, ""},
        // Every cut-point of the whole sample: one sweep, 1.0e8.
        {"n 9999, c 0..9999", 9999, Exact, 0.9, {9999, 9999, 1}, {0, 9999, 1}, ""},
        // Cut-points above n make no design and no work.
        {"c up to 100000 of n 0..1", 9999, Exact, 0.9, {0, 1, 1}, {0, 100000, 1}, ""},
        // Binomial above the log-factorial table: 99965 designs of 10
        // sweeps of 1e5 counts, 3e6.
        {"binomial, n 99991..100000, c 90000..n", 1000000, Exact, 0.9, {99991, 100000, 1}, {90000, 100000, 1}, ""},
        // One design per n, each a sweep of its own: 10001 sweeps of about
        // 1e5 terms, within and beyond.
        {"binomial, n 90000..100000, c 49000", 1000000, Exact, 0.9, {90000, 100000, 1}, {49000, 49000, 1}, ""},
        {"binomial, n 90000..100000, c 50000", 1000000, Exact, 0.9, {90000, 100000, 1}, {50000, 50000, 1},
         TableTooMuch},
        // 50001 sweeps of 1e5 terms: about 85 s, 5e9.
        {"binomial, n 50000..100000, c 50000", 1000000, Exact, 0.9, {50000, 100000, 1}, {50000, 50000, 1},
         TableTooMuch},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CalcSettings settings;
        settings.Formula = c.formula;
        EXPECT_EQ(TableRefusal(c.population, c.sens, 0.95, settings, c.samples, c.cutpoints), c.refusal);
    }
}

// Per prevalence one sweep serves every cut-point of the sample size.
TEST(CurveWorkRefusal, PointsTimesTheSweep) {
    const CalcSettings settings;
    const struct {
        const char* what;
        int32_t population, n;
        std::vector<int32_t> cutpoints;
        std::size_t points;
        std::string refusal;
    } cases[] = {
        // Binomial above the table: 100001 x 2 + 20 a point.
        {"binomial n 100000, 4999 points", 1000000, 100000, {100000}, 4999, ""},
        {"binomial n 100000, 5000 points", 1000000, 100000, {100000}, 5000, CurveTooMuch},
        // Binomial up to n = 10000, BinomProb terms: 10001 x 20 + 20 a point.
        {"binomial n 10000, 4999 points", 1000000, 10000, {10000}, 4999, ""},
        {"binomial n 10000, 5000 points", 1000000, 10000, {10000}, 5000, CurveTooMuch},
        // Exact: 5001 x 10010 + 20 = 5.0e7 a point, so 19 points and not 20.
        {"exact n 9999 c 5000, 19 points", 9999, 9999, {5000}, 19, ""},
        {"exact n 9999 c 5000, 20 points", 9999, 9999, {5000}, 20, CurveTooMuch},
        // Three designs of one n cost their largest cut-point's sweep, not
        // three times it.
        {"exact n 9999 c 4998..5000, 19 points", 9999, 9999, {4998, 5000, 4999}, 19, ""},
        {"exact n 9999 c 4998..5000, 20 points", 9999, 9999, {4998, 5000, 4999}, 20, CurveTooMuch},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CurveWorkRefusal(c.population, 0.9, 0.95, settings, c.n, c.cutpoints, c.points), c.refusal);
    }
    EXPECT_LE(4999 * SweepSteps(Counts::Binomial, 100000, 100000, 1), 1e9L);
    EXPECT_GT(5000 * SweepSteps(Counts::Binomial, 100000, 100000, 1), 1e9L);
    EXPECT_LE(4999 * SweepSteps(Counts::Binomial, 10000, 10000, 1), 1e9L);
    EXPECT_GT(5000 * SweepSteps(Counts::Binomial, 10000, 10000, 1), 1e9L);
    EXPECT_LE(19 * SweepSteps(Counts::Finite, 9999, 5000, 3), 1e9L);
    EXPECT_GT(20 * SweepSteps(Counts::Finite, 9999, 5000, 1), 1e9L);
}

}  // namespace
}  // namespace AbsentiaTest
