// Tables and curves form the sums of one sample size once and every design of
// it as a running sum over them. Each row must still be, to the last bit,
// what the design gives evaluated on its own: EvaluateDesign for a table, the
// sums of one point for a curve; near ties and engine errors included.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "ClampedProbability.h"
#include "DesignEvaluation.h"
#include "DesignSweep.h"
#include "DesignTable.h"
#include "InputChecks.h"
#include "OperatingCharacteristic.h"
#include "PrevalenceConversion.h"
#include "SampleSizeSearch.h"

namespace AbsentiaTest {
namespace {

using namespace Absentia;

DiseasedPopulation Population(int32_t size, double prev, double sens, double spec, FormulaChoice formula) {
    CalcSettings settings;
    settings.Formula = formula;
    settings.D = static_cast<int32_t>(std::lround(size * prev));
    return {size, prev, sens, spec, settings};
}

DiseasedPopulation TermByTerm(DiseasedPopulation p) {
    p.Settings.Sums = SumRoute::TermByTerm;
    return p;
}

// Bit for bit, the flags with them.
void ExpectSameFigures(const DesignFigures& row, const DesignFigures& alone) {
    SCOPED_TRACE(testing::Message() << "n " << alone.SampleSize << ", c " << alone.Cutpoint);
    EXPECT_EQ(row.SampleSize, alone.SampleSize);
    EXPECT_EQ(row.Cutpoint, alone.Cutpoint);
    EXPECT_EQ(row.TypeIError, alone.TypeIError);
    EXPECT_EQ(row.HerdSensitivity, alone.HerdSensitivity);
    EXPECT_EQ(row.HerdSpecificity, alone.HerdSpecificity);
    EXPECT_EQ(row.TypeIIError, alone.TypeIIError);
    EXPECT_EQ(row.MeetsAlpha, alone.MeetsAlpha);
    EXPECT_EQ(row.MeetsBeta, alone.MeetsBeta);
}

// A row whose sum lies within a hair of a value the design is compared
// with: alpha + 0.0001 on the type I error, or 1 - beta on the herd-level
// specificity, put on the row's term-by-term sum.
enum class TieOn { None, Alpha, Beta };

struct TableCase {
    const char* name;
    DiseasedPopulation population;
    CountRange samples, cutpoints;
    TieOn tie;
    int32_t tieN, tieC;
};

void PrintTo(const TableCase& k, std::ostream* out) { *out << k.name; }

// The levels that put the tie on the row, checked to be a real one: the
// one-pass sum alone is not the term-by-term sum there, and evaluated on its
// own the design takes the term-by-term one.
ErrorLevels TiedLevels(const TableCase& k) {
    ErrorLevels levels;
    if (k.tie == TieOn::Alpha) {
        const double termByTerm = DiseasedUpTo(TermByTerm(k.population), k.tieN, k.tieC);
        EXPECT_NE(DiseasedUpTo(k.population, k.tieN, k.tieC), termByTerm) << "no longer a near tie";
        levels.Alpha = static_cast<double>(termByTerm - SearchTolerance);
        EXPECT_EQ(EvaluateDesign(k.population, k.tieN, k.tieC, levels).TypeIError, termByTerm);
    } else if (k.tie == TieOn::Beta) {
        const double termByTerm = ClampedProbability(
            DiseaseFreeUpTo(k.tieN, k.tieC, k.population.Sens, k.population.Spec, {}, SumRoute::TermByTerm));
        EXPECT_NE(ClampedProbability(DiseaseFreeUpTo(k.tieN, k.tieC, k.population.Sens, k.population.Spec)),
                  termByTerm)
            << "no longer a near tie";
        levels.Beta = static_cast<double>(1.0L - termByTerm);
        EXPECT_EQ(EvaluateDesign(k.population, k.tieN, k.tieC, levels).HerdSpecificity, termByTerm);
    }
    return levels;
}

class SharedTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(SharedTable, EveryRowIsTheDesignEvaluatedAlone) {
    const TableCase& k = GetParam();
    const ErrorLevels levels = TiedLevels(k);
    const std::vector<DesignFigures> rows = EvaluateTable(k.population, k.samples, k.cutpoints, levels);
    std::size_t row = 0;
    for (const int32_t n : k.samples.Values()) {
        for (const int32_t c : k.cutpoints.Values()) {
            if (c > n) break;
            ASSERT_LT(row, rows.size());
            ExpectSameFigures(rows[row++], EvaluateDesign(k.population, n, c, levels));
        }
    }
    EXPECT_EQ(row, rows.size());
}

const auto Exact = FormulaChoice::ModHyperExact;
const auto Approx = FormulaChoice::ModBinomApprox;
const auto Binomial = FormulaChoice::SimpleBinomial;

INSTANTIATE_TEST_SUITE_P(
    ThreeFormulas, SharedTable,
    ::testing::Values(
        // Cut-points on both sides of the most likely number of false
        // positives (about 105), where the exact formula's shared terms start.
        TableCase{"ExactFinite", Population(2000, 0.05, 0.9, 0.85, Exact), {795, 805, 1}, {96, 136, 2},
                  TieOn::Alpha, 800, 128},
        TableCase{"ApproximationFinite", Population(2000, 0.05, 0.9, 0.85, Approx), {795, 805, 1},
                  {118, 136, 1}, TieOn::Alpha, 800, 128},
        // Above the threshold, and above the log-factorial table, where both
        // sums take their terms from a ratio recurrence.
        TableCase{"BinomialInfiniteAlpha", Population(100000, 0.005, 0.9, 0.95, Exact), {10001, 10004, 1},
                  {480, 540, 2}, TieOn::Alpha, 10002, 494},
        TableCase{"BinomialInfiniteBeta", Population(100000, 0.005, 0.9, 0.95, Exact), {10001, 10004, 1},
                  {480, 540, 2}, TieOn::Beta, 10003, 530},
        TableCase{"BinomialOptionFinite", Population(500, 0.05, 0.9, 0.85, Binomial), {300, 320, 2},
                  {20, 90, 1}, TieOn::None, 0, 0},
        // The perfect test takes the hypergeometric probabilities, one call
        // each; cut-points above some sample sizes make no rows there.
        TableCase{"PerfectTestFinite", Population(500, 0.05, 1.0, 1.0, Exact), {0, 12, 3}, {0, 6, 1},
                  TieOn::None, 0, 0},
        TableCase{"TermByTermRoute", TermByTerm(Population(2000, 0.05, 0.9, 0.85, Approx)), {200, 203, 1},
                  {30, 40, 1}, TieOn::None, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The reason an evaluation raises, or nothing.
template <typename Evaluate>
std::optional<std::string> ErrorOf(Evaluate&& evaluate) {
    try {
        evaluate();
    } catch (const std::exception& error) {
        return ExceptionReason(error);
    }
    return std::nullopt;
}

// At n = 10000 the disease-free binomial with 10% false positives falls
// below the extended range from about 7330 reactors on: those terms add 0,
// the sums are 1 to within their rounding, and the sweep gives every design's figures
// as the design alone does.
TEST(SharedTable, TermsBelowTheRangeAddNothing) {
    const DiseasedPopulation population = Population(100000, 0.05, 0.9, 0.9, Exact);
    const ErrorLevels levels;
    const int32_t n = 10000;
    DesignSweep sweep(population, n, 7360, levels);
    for (int32_t c = 7300; c <= 7360; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(ErrorOf([&] { EvaluateDesign(population, n, c, levels); }), std::nullopt);
        ExpectSameFigures(sweep.Evaluate(c), EvaluateDesign(population, n, c, levels));
        EXPECT_NEAR(sweep.Evaluate(c).HerdSpecificity, 1.0, 1e-12);
    }
    EXPECT_EQ(ErrorOf([&] { EvaluateTable(population, {n, n, 1}, {7300, 7360, 1}, levels); }), std::nullopt);
}

TEST(DesignSweep, CutPointsInAnyOrder) {
    const DiseasedPopulation population = Population(2000, 0.05, 0.9, 0.85, Exact);
    const ErrorLevels levels;
    DesignSweep sweep(population, 800, 140, levels);
    for (const int32_t c : {140, 3, 128, 0, 139, 128})
        ExpectSameFigures(sweep.Evaluate(c), EvaluateDesign(population, 800, c, levels));
}

std::vector<PrevalencePoint> Prevalences(const char* range) {
    const PrevalenceRangeParse parsed = ParsePrevalenceRange(range);
    EXPECT_EQ(parsed.Refusal, "");
    return parsed.Points;
}

// One point of a curve on its own: the disease-free sum at prevalence 0,
// else the diseased sum with Round(N x p / 100) diseased units.
double PointAlone(const DiseasedPopulation& test, int32_t n, int32_t c, const PrevalencePoint& p) {
    if (p.Percent == 0.0) return ClampedProbability(DiseaseFreeUpTo(n, c, test.Sens, test.Spec, {}, test.Settings.Sums));
    DiseasedPopulation atPrevalence = test;
    atPrevalence.Prev = p.Percent / 100;
    atPrevalence.Settings.D =
        static_cast<int32_t>(DiseasedFromPrevalenceText(p.Text, test.PopSize).value_or(0));
    return DiseasedUpTo(atPrevalence, n, c);
}

struct CurveCase {
    const char* name;
    DiseasedPopulation test;  // the prevalence and diseased units unused
    int32_t n;
    std::vector<int32_t> cutpoints;
    const char* prevalences;
};

void PrintTo(const CurveCase& k, std::ostream* out) { *out << k.name; }

class SharedCurves : public ::testing::TestWithParam<CurveCase> {};

TEST_P(SharedCurves, EveryPointIsThePointAlone) {
    const CurveCase& k = GetParam();
    const std::vector<PrevalencePoint> points = Prevalences(k.prevalences);
    const std::vector<OperatingCurve> curves = OperatingCharacteristics(
        k.test.PopSize, k.test.Sens, k.test.Spec, k.test.Settings, k.n, k.cutpoints, points);
    ASSERT_EQ(curves.size(), k.cutpoints.size());
    for (std::size_t i = 0; i < curves.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "c " << k.cutpoints[i]);
        EXPECT_EQ(curves[i].Cutpoint, k.cutpoints[i]);
        EXPECT_EQ(curves[i].Failure, "");
        ASSERT_EQ(curves[i].Points.size(), points.size());
        for (std::size_t j = 0; j < points.size(); ++j) {
            SCOPED_TRACE(points[j].Text);
            EXPECT_EQ(curves[i].Points[j].Prevalence.Text, points[j].Text);
            EXPECT_EQ(curves[i].Points[j].PDeclaredFree, PointAlone(k.test, k.n, k.cutpoints[i], points[j]));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    ThreeFormulas, SharedCurves,
    ::testing::Values(
        CurveCase{"ExactFinite", Population(2000, 0, 0.9, 0.85, Exact), 800, {128, 0, 140, 128}, "0:20:0.5"},
        CurveCase{"ApproximationFinite", Population(2000, 0, 0.9, 0.85, Approx), 800, {126, 140}, "0:20:0.5"},
        CurveCase{"BinomialInfinite", Population(100000, 0, 0.9, 0.95, Exact), 10001, {494, 530}, "0:1:0.02"},
        CurveCase{"BinomialOptionFinite", Population(500, 0, 0.9, 0.85, Binomial), 300, {40, 60}, "0:30:1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Curves that share their sums give what each gives alone, the one whose
// terms fall below the extended range (c = 7360 of 10000 at 10% false
// positives) too: those terms add 0, and no curve ends.
TEST(SharedCurves, EachCurveIsTheCurveAloneWhereTermsFallBelowTheRange) {
    const DiseasedPopulation test = Population(100000, 0, 0.9, 0.9, Exact);
    const std::vector<PrevalencePoint> points = Prevalences("0:1:0.5");
    const std::vector<int32_t> cutpoints = {100, 7360, 200};
    const std::vector<OperatingCurve> curves =
        OperatingCharacteristics(test.PopSize, test.Sens, test.Spec, test.Settings, 10000, cutpoints, points);
    for (std::size_t i = 0; i < cutpoints.size(); ++i) {
        SCOPED_TRACE(cutpoints[i]);
        std::vector<OperatingPoint> alone;
        const std::optional<std::string> error = ErrorOf([&] {
            alone = OperatingCharacteristic(test.PopSize, test.Sens, test.Spec, test.Settings, 10000,
                                            cutpoints[i], points);
        });
        EXPECT_EQ(curves[i].Failure, error.value_or(""));
        ASSERT_EQ(curves[i].Points.size(), error ? 0u : points.size());
        for (std::size_t j = 0; j < alone.size(); ++j)
            EXPECT_EQ(curves[i].Points[j].PDeclaredFree, alone[j].PDeclaredFree);
    }
    for (const OperatingCurve& curve : curves) EXPECT_EQ(curve.Failure, "");
}

TEST(SharedCurves, StopEndsTheCurvesBeforeTheNextPrevalence) {
    const DiseasedPopulation test = Population(2000, 0, 0.9, 0.85, Exact);
    int asked = 0;
    const std::vector<OperatingCurve> curves =
        OperatingCharacteristics(test.PopSize, test.Sens, test.Spec, test.Settings, 800, {126, 140},
                                 Prevalences("0:20:0.5"), [&asked] { return ++asked > 3; });
    EXPECT_EQ(asked, 4);
    for (const OperatingCurve& curve : curves) EXPECT_EQ(curve.Points.size(), 3u);
}

}  // namespace
}  // namespace AbsentiaTest
