// The operating characteristic: the probability of declaring the population
// free as the true prevalence varies.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "CurvesOfDesigns.h"
#include "DesignEvaluation.h"
#include "OperatingCharacteristic.h"

namespace AbsentiaTest {
namespace {

using namespace Absentia;

CalcSettings WithFormula(FormulaChoice formula) {
    CalcSettings settings;
    settings.Formula = formula;
    return settings;
}

std::vector<PrevalencePoint> Prevalences(const char* range) {
    const PrevalenceRangeParse parsed = ParsePrevalenceRange(range);
    EXPECT_EQ(parsed.Refusal, "");
    return parsed.Points;
}

class PerfectTestInFinitePopulation
    : public ::testing::TestWithParam<std::tuple<FormulaChoice, int32_t>> {};

// With a perfect test every reactor is a diseased unit in the sample; more
// diseased units in the population can only make c or fewer of them less likely.
TEST_P(PerfectTestInFinitePopulation, NeverRisesWithThePrevalence) {
    const auto [formula, c] = GetParam();
    const std::vector<OperatingPoint> curve =
        OperatingCharacteristic(500, 1.0, 1.0, WithFormula(formula), 50, c, Prevalences("0:100:0.5"));
    ASSERT_EQ(curve.size(), 201u);
    EXPECT_EQ(curve.front().PDeclaredFree, 1.0);
    EXPECT_EQ(curve.back().PDeclaredFree, 0.0);
    // Where c exceeds the diseased units the sum is 1 in theory and may
    // round to an ulp above 1 in practice; a rise beyond that is a fault.
    constexpr double Rounding = 1e-15;
    for (std::size_t i = 1; i < curve.size(); ++i) {
        EXPECT_LE(curve[i].PDeclaredFree, curve[i - 1].PDeclaredFree + Rounding)
            << "from " << curve[i - 1].Prevalence.Text << "% to " << curve[i].Prevalence.Text << "%";
    }
    // Not flat: the curve falls from 1 to 0 through values in between.
    EXPECT_GT(curve[4].PDeclaredFree, 0.0);
    EXPECT_LT(curve[4].PDeclaredFree, 1.0);
}

INSTANTIATE_TEST_SUITE_P(ExactAndApproximation, PerfectTestInFinitePopulation,
                         ::testing::Combine(::testing::Values(FormulaChoice::ModHyperExact,
                                                              FormulaChoice::ModBinomApprox),
                                            ::testing::Values(0, 3)),
                         [](const auto& info) {
                             const bool exact = std::get<0>(info.param) == FormulaChoice::ModHyperExact;
                             return std::string(exact ? "Exact" : "Approximation") + "Cutpoint" +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST(OperatingCharacteristic, MeetsTheDesignFiguresAtZeroAndAtTheDesignPrevalence) {
    // Population 500 below the threshold, exact formula, design (100, 8).
    const CalcSettings settings = WithFormula(FormulaChoice::ModHyperExact);
    const std::vector<OperatingPoint> curve =
        OperatingCharacteristic(500, 0.9, 0.95, settings, 100, 8, Prevalences("0:5:5"));
    CalcSettings atDesign = settings;
    atDesign.D = 25;  // Round(500 x 5 / 100)
    const DesignFigures design = EvaluateDesign({500, 0.05, 0.9, 0.95, atDesign}, 100, 8, {});
    ASSERT_EQ(curve.size(), 2u);
    EXPECT_EQ(curve[0].PDeclaredFree, design.HerdSpecificity);
    EXPECT_EQ(curve[1].Diseased, 25);
    EXPECT_EQ(curve[1].PDeclaredFree, design.TypeIError);
}

// With c = n every sample is declared free: P is 1 at every prevalence (the
// approximation's only nearly), though rounding carries some of the sums a
// hair past it.
TEST(OperatingCharacteristic, EveryPointIsAProbability) {
    for (FormulaChoice formula :
         {FormulaChoice::ModHyperExact, FormulaChoice::ModBinomApprox, FormulaChoice::SimpleBinomial})
        for (const int32_t n : {10, 25, 60}) {
            SCOPED_TRACE(testing::Message() << "formula " << static_cast<int>(formula) << ", n " << n);
            for (const OperatingPoint& point : OperatingCharacteristic(
                     1000, 0.9, 0.95, WithFormula(formula), n, n, Prevalences("0:100:2.5"))) {
                EXPECT_GE(point.PDeclaredFree, 0.0) << point.Prevalence.Text;
                EXPECT_LE(point.PDeclaredFree, 1.0) << point.Prevalence.Text;
                if (formula != FormulaChoice::ModBinomApprox) {
                    EXPECT_NEAR(point.PDeclaredFree, 1.0, 1e-12) << point.Prevalence.Text;
                }
            }
        }
}

TEST(OperatingCharacteristic, AboveTheThresholdTheBinomialTakesThePrevalence) {
    const std::vector<OperatingPoint> curve =
        OperatingCharacteristic(100000, 0.9, 0.95, CalcSettings{}, 398, 27, Prevalences("5"));
    EXPECT_EQ(curve[0].Diseased, 5000);
    EXPECT_NEAR(curve[0].PDeclaredFree, 0.048925, 5e-7);
}

TEST(OperatingCharacteristic, DiseasedUnitsRoundHalvesToEven) {
    const std::vector<OperatingPoint> curve = OperatingCharacteristic(
        500, 1.0, 1.0, CalcSettings{}, 10, 0, Prevalences("0.5:2.5:1"));  // 2.5, 7.5, 12.5 units
    std::vector<int32_t> diseased;
    for (const OperatingPoint& point : curve) diseased.push_back(point.Diseased);
    EXPECT_EQ(diseased, (std::vector<int32_t>{2, 8, 12}));
}

TEST(OperatingCharacteristic, EngineErrorNamesThePrevalence) {
    // A specificity of 0 takes the logarithm of 0 in the disease-free binomial.
    try {
        OperatingCharacteristic(500, 0.9, 0.0, CalcSettings{}, 10, 1, Prevalences("0:5"));
        FAIL() << "no error";
    } catch (const std::exception& error) {
        EXPECT_EQ(std::string(error.what()).rfind("prevalence 0%: ", 0), 0u) << error.what();
    }
}

// P(c or fewer of the n sampled are among the D diseased of N), summed term
// by term: the curve of a perfect test under the exact formula.
long double HypergeometricUpTo(int N, int D, int n, int c) {
    const auto lnChoose = [](int a, int b) { return std::lgamma(a + 1.0L) - std::lgamma(b + 1.0L) - std::lgamma(a - b + 1.0L); };
    long double sum = 0.0L;
    for (int k = 0; k <= c && k <= D; ++k)
        if (n - k <= N - D) sum += std::exp(lnChoose(D, k) + lnChoose(N - D, n - k) - lnChoose(N, n));
    return sum;
}

// Asked for whole diseased units, a curve below the threshold takes each
// prevalence's D = Round(N p / 100) once and stands at 100 D / N; the
// binomial, at or above the threshold or as the option, keeps the
// prevalences as typed.
TEST(CalculateCurves, AtWholeDiseasedUnitsBelowTheThreshold) {
    struct Case {
        const char* name;
        FormulaChoice formula;
        int32_t population;
        const char* prevalences;
        bool wholeUnits;
        std::vector<std::string> expected;  // the prevalences of the points, as written
    };
    const auto quarters = [](int last, int every) {
        std::vector<std::string> texts;
        for (int d = 0; d <= last; d += every) {
            std::ostringstream text;
            text << d / 4.0;
            texts.push_back(text.str());
        }
        return texts;
    };
    const std::vector<std::string> typed = [] {
        std::vector<std::string> texts;
        for (const PrevalencePoint& p : Prevalences("0:2:0.1")) texts.push_back(p.Text);
        return texts;
    }();
    const std::vector<Case> cases{
        {"exact, N 400: a unit is 0.25%", FormulaChoice::ModHyperExact, 400, "0:2:0.1", true, quarters(8, 1)},
        {"approximation, N 400", FormulaChoice::ModBinomApprox, 400, "0:2:0.1", true, quarters(8, 1)},
        {"steps of 4 units stay", FormulaChoice::ModHyperExact, 400, "0:15:1", true, quarters(60, 4)},
        {"thirds, from between two units", FormulaChoice::ModHyperExact, 300, "0.1:1:0.1", true,
         {"0", "0.333333333333333", "0.666666666666667", "1"}},
        {"binomial option", FormulaChoice::SimpleBinomial, 400, "0:2:0.1", true, typed},
        {"at the threshold", FormulaChoice::ModHyperExact, 10000, "0:2:0.1", true, typed},
        {"as typed when not asked", FormulaChoice::ModHyperExact, 400, "0:2:0.1", false, typed},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CurveRequest request{ConvertPercentages("100", "100", "5"), WithFormula(k.formula), k.population,
                             {{30, 1}}, k.prevalences};
        request.AtWholeDiseasedUnits = k.wholeUnits;
        const CurveAnswer answer = CalculateCurves(request);
        ASSERT_EQ(answer.Refusal, "");
        std::vector<std::string> texts;
        for (const OperatingPoint& point : answer.Curves.front().Points) {
            texts.push_back(point.Prevalence.Text);
            if (!k.wholeUnits || k.formula == FormulaChoice::SimpleBinomial || k.population >= 10000) continue;
            // D / N as written with 15 significant digits, which gives D back.
            const double unitsPercent = 100.0 * point.Diseased / k.population;
            EXPECT_NEAR(point.Prevalence.Percent, unitsPercent, 1e-14 * unitsPercent) << point.Prevalence.Text;
            EXPECT_EQ(std::llround(k.population * point.Prevalence.Percent / 100), point.Diseased)
                << point.Prevalence.Text;
            if (k.formula == FormulaChoice::ModHyperExact)
                EXPECT_NEAR(point.PDeclaredFree, double(HypergeometricUpTo(k.population, point.Diseased, 30, 1)), 1e-13)
                    << point.Prevalence.Text;
        }
        EXPECT_EQ(texts, k.expected);
    }
}

}  // namespace
}  // namespace AbsentiaTest
