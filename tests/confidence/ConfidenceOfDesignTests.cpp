// The confidence of freedom of a design from the inputs as typed: the two
// bases where they must agree, the design's figures, and every refusal.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "ConfidenceOfDesign.h"
#include "DesignInputChecks.h"
#include "ExtendedAndLongDouble.h"

namespace AbsentiaTest {
namespace {

using namespace Absentia;
using ExtendedTest::ToLongDouble;

// Sensitivity 90, specificity 95, 5 diseased units among 100, 20 tested.
ConfidenceRequest SmallHerd() {
    ConfidenceRequest request;
    request.Typed = ConvertPercentages("90", "95", "5");
    request.Settings.D = 5;
    request.Population = 100;
    request.SampleSize = 20;
    request.Outcome = {OutcomeBasis::DeclaredFree, 2};
    request.Confidence = {"0.5", "0.05", "0.95", 10};
    return request;
}

// Declared free with cut-point 0 is the survey that found no reactor:
// P(0 | free) = SpH and P(0 | diseased) = 1 - SeH, under every formula.
TEST(ConfidenceOfDesign, NoReactorAndCutPointZeroAgree) {
    for (const FormulaChoice formula : {FormulaChoice::ModHyperExact, FormulaChoice::ModBinomApprox,
                                        FormulaChoice::SimpleBinomial}) {
        ConfidenceRequest request = SmallHerd();
        request.Settings.Formula = formula;
        request.Outcome = {OutcomeBasis::DeclaredFree, 0};
        const ConfidenceAnswer declaredFree = CalculateConfidence(request);
        request.Outcome = {OutcomeBasis::ReactorCount, 0};
        const ConfidenceAnswer noReactor = CalculateConfidence(request);
        ASSERT_EQ(declaredFree.Refusal, "");
        ASSERT_EQ(noReactor.Refusal, "");
        ASSERT_TRUE(declaredFree.Design.has_value());
        EXPECT_FALSE(noReactor.Design.has_value());

        EXPECT_NEAR(declaredFree.Design->HerdSpecificity, ToLongDouble(noReactor.Likelihoods.IfFree), 1e-15);
        EXPECT_NEAR(1.0 - declaredFree.Design->HerdSensitivity, ToLongDouble(noReactor.Likelihoods.IfDiseased), 1e-15);
        ASSERT_EQ(declaredFree.Course.Periods.size(), 10u);
        ASSERT_EQ(noReactor.Course.Periods.size(), 10u);
        for (std::size_t t = 0; t < 10; ++t)
            EXPECT_NEAR(declaredFree.Course.Periods[t].Confidence, noReactor.Course.Periods[t].Confidence,
                        1e-14);
        EXPECT_NEAR(declaredFree.Course.Equilibrium, noReactor.Course.Equilibrium, 1e-14);
    }
}

// A cut-point at n (the largest the design takes) declares every survey free: both likelihoods are
// exactly 1, under every formula (the approximation's own sum of all counts
// falls short of 1), the effect is "unchanged" and every period keeps its
// discounted prior; with introductions the confidence drains to 0.
TEST(ConfidenceOfDesign, CutPointAtTheSampleSizeAddsNoInformation) {
    for (const FormulaChoice formula : {FormulaChoice::ModHyperExact, FormulaChoice::ModBinomApprox,
                                        FormulaChoice::SimpleBinomial}) {
        {
            ConfidenceRequest request = SmallHerd();
            request.Settings.Formula = formula;
            request.Outcome = {OutcomeBasis::DeclaredFree, 20};
            const ConfidenceAnswer answer = CalculateConfidence(request);
            ASSERT_EQ(answer.Refusal, "");
            EXPECT_EQ(answer.Likelihoods.IfFree, 1);
            EXPECT_EQ(answer.Likelihoods.IfDiseased, 1);
            EXPECT_EQ(answer.Course.Effect, SurveyEffect::Unchanged);
            double prior = 0.5;
            for (const ConfidencePeriod& period : answer.Course.Periods) {
                EXPECT_NEAR(period.Prior, prior * 0.95, 1e-15);
                EXPECT_EQ(period.Confidence, period.Prior);
                prior = period.Confidence;
            }
            EXPECT_EQ(answer.Course.Equilibrium, 0.0);
            EXPECT_EQ(answer.Course.ToTarget.Reach, TargetReach::Never);
        }
    }
}

// Declared free with both likelihoods far below the least double: 20000
// units at 95% specificity, none allowed to react, give 0.95^20000 (about
// 1e-446) when free and (1 - 0.01 x 0.9 - 0.99 x 0.05)^20000 when diseased
// at 1%. The exact count of 0 gives the same, and neither is refused.
TEST(ConfidenceOfDesign, DeclaredFreeBelowTheLeastDoubleAnswers) {
    ConfidenceRequest request;
    request.Typed = ConvertPercentages("90", "95", "1");
    request.Population = 1000000;
    request.SampleSize = 20000;
    for (const OutcomeBasis basis : {OutcomeBasis::DeclaredFree, OutcomeBasis::ReactorCount}) {
        request.Outcome = {basis, 0};
        const ConfidenceAnswer answer = CalculateConfidence(request);
        ASSERT_EQ(answer.Refusal, "");
        EXPECT_NEAR(std::log(ToLongDouble(answer.Likelihoods.IfFree)) / (20000 * std::log(0.95L)), 1.0L, 1e-14L);
        EXPECT_NEAR(std::log(ToLongDouble(answer.Likelihoods.IfDiseased)) / (20000 * std::log(1.0L - 0.009L - 0.0495L)), 1.0L,
                    1e-14L);
        EXPECT_EQ(answer.Course.Effect, SurveyEffect::Raised);
        EXPECT_EQ(answer.Course.Periods[0].Confidence, 1.0);
    }
    // Three reactors allowed: the sum of the terms of 0..3, written out.
    request.Outcome = {OutcomeBasis::DeclaredFree, 3};
    const ConfidenceAnswer answer = CalculateConfidence(request);
    ASSERT_EQ(answer.Refusal, "");
    const auto lowerTail = [](long double p) {
        long double sum = 0.0L, term = std::pow(1.0L - p, 20000.0L);
        for (int x = 0; x <= 3; ++x) {
            sum += term;
            term = term * (20000 - x) / (x + 1) * p / (1.0L - p);
        }
        return sum;
    };
    // The test's proportions as the doubles typed 95, 90 and 1 become: Sp^20000
    // feels the last bit of 0.95 to a relative 1e-12.
    const long double se = 0.9, sp = 0.95, prev = 0.01;
    EXPECT_NEAR(ToLongDouble(answer.Likelihoods.IfFree) / lowerTail(1.0L - sp), 1.0L, 1e-14L);
    EXPECT_NEAR(ToLongDouble(answer.Likelihoods.IfDiseased) / lowerTail(prev * se + (1.0L - prev) * (1.0L - sp)), 1.0L, 1e-13L);
}

// The design's own figures, and a negative survey worth less than the
// formula that takes the test for perfectly specific: SpH = 0.954405.
TEST(ConfidenceOfDesign, DeclaredFreeUsesTheDesignsFigures) {
    ConfidenceRequest request;
    request.Typed = ConvertPercentages("90", "95", "5");
    request.Population = 100000;
    request.SampleSize = 398;
    request.Outcome = {OutcomeBasis::DeclaredFree, 27};
    const ConfidenceAnswer answer = CalculateConfidence(request);
    ASSERT_EQ(answer.Refusal, "");
    const DesignFigures design =
        EvaluateDesign(AcceptedPopulation(request.Typed, 100000, request.Settings), 398, 27, {});
    EXPECT_EQ(answer.Design->HerdSensitivity, design.HerdSensitivity);
    EXPECT_EQ(answer.Design->HerdSpecificity, design.HerdSpecificity);
    EXPECT_NEAR(answer.Design->HerdSpecificity, 0.954405, 5e-7);

    const double prior = answer.Course.Periods[0].Prior;
    const double perfect = prior / (1.0 - (1.0 - prior) * design.HerdSensitivity);
    EXPECT_LT(answer.Course.Periods[0].Confidence, perfect - 0.001);
}

// A test whose sensitivity and specificity add up to 100 % reacts alike in a
// free and in a diseased population: x reactors are as likely in both, the
// confidence stays at the prior period after period, and a target equal to
// the prior is reached after the first.
TEST(ConfidenceOfDesign, ATestThatTellsNothingReachesATargetAtThePrior) {
    ConfidenceRequest request;
    request.Typed = ConvertPercentages("50", "50", "5");
    request.Population = 100000;
    request.SampleSize = 10;
    request.Outcome = {OutcomeBasis::ReactorCount, 3};
    request.Confidence = {"0.95", "0", "0.95", 5};
    const ConfidenceAnswer answer = CalculateConfidence(request);
    ASSERT_EQ(answer.Refusal, "");
    // Both are C(10, 3) / 2^10: the apparent prevalence is 1/2 in either population.
    ASSERT_EQ(answer.Likelihoods.IfFree, answer.Likelihoods.IfDiseased);
    EXPECT_NEAR(static_cast<double>(answer.Likelihoods.IfFree), 120.0 / 1024.0, 1e-15);
    EXPECT_EQ(answer.Course.Effect, SurveyEffect::Unchanged);
    for (const ConfidencePeriod& period : answer.Course.Periods) EXPECT_EQ(period.Confidence, 0.95);
    EXPECT_EQ(answer.Course.ToTarget.Reach, TargetReach::Reached);
    EXPECT_EQ(answer.Course.ToTarget.Periods, 1);
}

struct RefusalCase {
    const char* Name;
    std::function<void(ConfidenceRequest&)> Change;
    const char* Reason;
};

void PrintTo(const RefusalCase& k, std::ostream* out) { *out << k.Name; }

class ConfidenceRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ConfidenceRefusal, GivesTheReason) {
    ConfidenceRequest request = SmallHerd();
    GetParam().Change(request);
    const ConfidenceAnswer answer = CalculateConfidence(request);
    EXPECT_EQ(answer.Refusal, GetParam().Reason);
    if (answer.Refusal.empty()) {
        EXPECT_FALSE(answer.Course.Periods.empty());
    }
}

void Reactors(ConfidenceRequest& r, int64_t x) { r.Outcome = {OutcomeBasis::ReactorCount, x}; }

const char* const PriorRange = "Prior probability of freedom: must be above 0 and below 1";
const char* const IntroductionRange = "Probability of introduction: must be at least 0 and below 1";
const char* const TargetRange = "Target confidence: must be above 0 and below 1";
const char* const PeriodsRange = "Periods: must be between 1 and 1000";

INSTANTIATE_TEST_SUITE_P(
    EveryInput, ConfidenceRefusal,
    ::testing::Values(
        RefusalCase{"PriorZero", [](auto& r) { r.Confidence.PriorText = "0"; }, PriorRange},
        RefusalCase{"PriorOne", [](auto& r) { r.Confidence.PriorText = "1"; }, PriorRange},
        RefusalCase{"PriorComma", [](auto& r) { r.Confidence.PriorText = "0,5"; },
                    "Prior probability of freedom: \"0,5\" is not a number"},
        RefusalCase{"PriorBeyondDouble", [](auto& r) { r.Confidence.PriorText = "1e400"; },
                    "Prior probability of freedom: \"1e400\" is beyond the range of a number"},
        RefusalCase{"PriorTiny", [](auto& r) { r.Confidence.PriorText = "1e-300"; }, ""},
        RefusalCase{"IntroductionNegative", [](auto& r) { r.Confidence.IntroductionText = "-0.01"; },
                    IntroductionRange},
        RefusalCase{"IntroductionOne", [](auto& r) { r.Confidence.IntroductionText = "1"; }, IntroductionRange},
        RefusalCase{"IntroductionEmpty", [](auto& r) { r.Confidence.IntroductionText = ""; },
                    "Probability of introduction: \"\" is not a number"},
        RefusalCase{"IntroductionZero", [](auto& r) { r.Confidence.IntroductionText = "0"; }, ""},
        RefusalCase{"TargetZero", [](auto& r) { r.Confidence.TargetText = "0"; }, TargetRange},
        RefusalCase{"TargetOne", [](auto& r) { r.Confidence.TargetText = "1"; }, TargetRange},
        RefusalCase{"PeriodsZero", [](auto& r) { r.Confidence.Periods = 0; }, PeriodsRange},
        RefusalCase{"PeriodsAboveTheBound", [](auto& r) { r.Confidence.Periods = 1001; }, PeriodsRange},
        RefusalCase{"PeriodsAtTheBound", [](auto& r) { r.Confidence.Periods = 1000; }, ""},
        RefusalCase{"ReactorsNegative", [](auto& r) { Reactors(r, -1); },
                    "Number of positive reactors: must not be negative"},
        RefusalCase{"ReactorsAboveTheSample", [](auto& r) { Reactors(r, 21); },
                    "Number of positive reactors: must not exceed the sample size"},
        RefusalCase{"EveryUnitReacts", [](auto& r) { Reactors(r, 20); }, ""},
        RefusalCase{"CountSampleAboveThePopulation",
                    [](auto& r) {
                        Reactors(r, 1);
                        r.SampleSize = 101;
                    },
                    "Sample size: must not exceed the population size"},
        // What the evaluation of the design refuses, refused alike.
        RefusalCase{"CutPointAboveTheSample", [](auto& r) { r.Outcome.Count = 21; },
                    "Cut-point: must not exceed the sample size"},
        RefusalCase{"NegativeSample", [](auto& r) { r.SampleSize = -1; }, "Sample size: must not be negative"},
        RefusalCase{"PrevalenceZero", [](auto& r) { r.Typed = ConvertPercentages("90", "95", "0"); },
                    "Prevalence: must be above 0 and at most 100"},
        RefusalCase{"DiseasedAboveThePopulation", [](auto& r) { r.Settings.D = 101; },
                    "Number of diseased units: must be between 0 and the population size"},
        RefusalCase{"BetaOfOne", [](auto& r) { r.Settings.BetaText = "1"; },
                    "Type II Error Level (beta): must be above 0 and below 1"},
        // Checks come in order: the design's before the confidence's.
        RefusalCase{"DesignFirst",
                    [](auto& r) {
                        r.Outcome.Count = 21;
                        r.Confidence.PriorText = "2";
                    },
                    "Cut-point: must not exceed the sample size"},
        RefusalCase{"EngineError",
                    [](auto& r) {
                        r.Typed = ConvertPercentages("90", "0", "5");
                        Reactors(r, 1);
                    },
                    "Test Specificity: 0 cannot be used with this formula, which takes its logarithm (Floating "
                    "point division by zero); type a value above 0"},
        // A perfectly specific test gives no reactor in a free population, and
        // 5 diseased units give at most 5.
        RefusalCase{"ImpossibleCount",
                    [](auto& r) {
                        r.Typed = ConvertPercentages("90", "100", "5");
                        Reactors(r, 6);
                    },
                    "Number of positive reactors: 6 reactors occur neither in a free population "
                    "nor in one diseased at the design prevalence"},
        RefusalCase{"PossibleCount",
                    [](auto& r) {
                        r.Typed = ConvertPercentages("90", "100", "5");
                        Reactors(r, 5);
                    },
                    ""}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace AbsentiaTest
