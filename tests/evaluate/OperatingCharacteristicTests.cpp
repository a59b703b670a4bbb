// The operating characteristic: the probability of declaring the population
// free as the true prevalence varies.

#include <gtest/gtest.h>

#include <vector>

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

}  // namespace
}  // namespace AbsentiaTest
