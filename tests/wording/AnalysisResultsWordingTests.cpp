// The texts of the analysis results window.

#include <gtest/gtest.h>

#include <limits>

#include "AnalysisResultsWording.h"

namespace AbsentiaTest {
namespace {

using namespace Absentia;

// Sensitivity 90, specificity 95, prevalence 5, population 100000.
TCalcState Survey(int32_t n, int32_t x, double cumProb, double disFreeProb) {
    // The two p values are passed in rather than computed, so each case fixes the exact figures
    // the wording must round and compare. A PopSize of 100000 is at or above the default infinite
    // population threshold of 10000.
    TCalcState s;
    s.PopSize = 100000;
    s.SamSize = n;
    s.NumReactors = x;
    s.Sens = 0.9;
    s.Spec = 0.95;
    s.Prev = 0.05;
    s.CumProb = cumProb;
    s.DisFreeProb = disFreeProb;
    return s;
}

// All three formula options give the same texts here because a population of 100000 is at or above
// the threshold, where the method named is the Infinite Population formula whatever option was
// chosen.
TEST(AnalysisResultsWording, EveryTextOfARejectedNullHypothesis) {
    for (FormulaChoice formula : {FormulaChoice::ModHyperExact, FormulaChoice::ModBinomApprox,
                                  FormulaChoice::SimpleBinomial}) {
        SCOPED_TRACE(static_cast<int>(formula));
        CalcSettings settings;
        settings.Formula = formula;
        const AnalysisResultsTexts t = ComposeAnalysisResultsTexts(
            Survey(398, 27, 0.04892501262643252, 0.9306531640496463), settings);
        EXPECT_EQ(t.NullValue, "0.048925");
        // AltValue is 1 - DisFreeProb to six decimals: 1 - 0.9306531640496463 = 0.0693468...,
        // shown as 0.069347.
        EXPECT_EQ(t.AltValue, "0.069347");
        EXPECT_EQ(t.NullText,
                  "This is the probability of observing 27 reactors or fewer in a sample of 398 "
                  "animals from a population with a disease prevalence of 5.0000%.");
        EXPECT_EQ(t.AltText,
                  "This is the probability of observing 27 reactors or more in a sample of 398 "
                  "animals from a disease free population.");
        EXPECT_EQ(t.CalculationMethod, "Calculated using the Infinite Population Probability formula.");
        // CumProb 0.0489 is below the default alpha of 0.05 and the alternative p 0.0693 is above
        // the default beta of 0.05, so the null is rejected and freedom is concluded. The level is
        // (1 - 0.04892501) x 100 = 95.10749..., which is 95.107 to three decimals.
        EXPECT_EQ(t.ConcLabel,
                  "These results are adequate to reject the null hypothesis and conclude that the "
                  "population is free from disease (at the expected minimum prevalence of 5.0000%) "
                  "at the 95.107% confidence level.");
    }
}

// One survey with its two p values, and the NullValue, AltValue and conclusion it must produce
// under default settings.
struct Conclusion {
    int32_t n, x;
    double cumProb, disFreeProb;
    const char* nullValue;
    const char* altValue;
    const char* text;
};

class AnalysisConclusion : public ::testing::TestWithParam<Conclusion> {};

TEST_P(AnalysisConclusion, ValuesAndConclusion) {
    const Conclusion& c = GetParam();
    const AnalysisResultsTexts t =
        ComposeAnalysisResultsTexts(Survey(c.n, c.x, c.cumProb, c.disFreeProb), CalcSettings{});
    EXPECT_EQ(t.NullValue, c.nullValue);
    EXPECT_EQ(t.AltValue, c.altValue);
    EXPECT_EQ(t.ConcLabel, c.text);
}

// With the default alpha and beta of 0.05, the four cases take four branches. The first is
// rejected with an alternative p of 0.02075, at or below beta, so the text says not free but below
// 5%. The second is not rejected, with 0.000028 below beta, so it is diseased at (1 - 0.000028) x
// 100 = 99.997%. The third is not rejected, with 0.128 above beta, so the sample is too small. The
// fourth is rejected with 1.0, so it is free at 99.220%.
INSTANTIATE_TEST_SUITE_P(
    Surveys, AnalysisConclusion,
    ::testing::Values(
        Conclusion{1000, 65, 0.001037699125110328, 0.9792501006344609, "0.001038", "0.020750",
                   "These results are adequate to reject the null hypothesis but not to accept the "
                   "alternate hypothesis.  We may conclude that the population is not free from "
                   "disease, but that the prevalence is less than 5.0000%."},
        Conclusion{398, 40, 0.7426304549116175, 0.9999720376419737, "0.742630", "0.000028",
                   "These results are not adequate to conclude that the population is free from "
                   "disease (at the expected minimum prevalence of 5.0000%).  The confidence level "
                   "is only 25.737%.  We may conclude that the population is diseased at a "
                   "confidence level of 99.997%."},
        Conclusion{100, 8, 0.41538662707512725, 0.8720395213796207, "0.415387", "0.127960",
                   "These results are not adequate to reject the null hypothesis and conclude that "
                   "the population is free from disease.  The sample size was too small to "
                   "distinguish a population with prevalence of 5.0000% from a disease free "
                   "population."},
        Conclusion{50, 0, 0.007804259206865625, 0.0, "0.007804", "1.000000",
                   "These results are adequate to reject the null hypothesis and conclude that the "
                   "population is free from disease (at the expected minimum prevalence of 5.0000%) "
                   "at the 99.220% confidence level."}));

struct Figure {
    SurveyStats::Extended value;
    int decimals, width;
    const char* text;
};

class AnalysisFigure : public ::testing::TestWithParam<Figure> {};

TEST_P(AnalysisFigure, WrittenWithASignOnlyWhenItShowsADigit) {
    const Figure& f = GetParam();
    // Width is a minimum: ten pads 0.000000 on the left with two spaces, while two, narrower than
    // every expected text, adds nothing.
    EXPECT_EQ(FormatFigure(f.value, f.decimals, f.width), f.text);
}

// The two arguments of Decimal act as a mantissa and a power of ten, as the texts bear out:
// (1234565, -5) is 12.34565, whose half rounds up to 12.3457. The first case, (1 -
// 1.0000000000000002) x 100, is a tiny negative that, like -0.0004 and -0.0000001, shows no minus
// sign. -Inf keeps its sign.
INSTANTIATE_TEST_SUITE_P(
    Values, AnalysisFigure,
    ::testing::Values(Figure{(1 - SurveyStats::Extended{1.0000000000000002}) * 100, 3, 2, "0.000"},
                      Figure{SurveyStats::Decimal(-4, -4), 3, 2, "0.000"},
                      Figure{SurveyStats::Decimal(-5, -4), 3, 2, "-0.001"},  // a half rounds away from zero
                      Figure{SurveyStats::Decimal(-1, -7), 6, 10, "  0.000000"},
                      Figure{-0.0, 3, 2, "0.000"},
                      Figure{-2.5, 1, 2, "-2.5"},
                      Figure{0.0, 6, 2, "0.000000"},
                      Figure{SurveyStats::Decimal(10000000000000002, -16), 6, 2, "1.000000"},
                      Figure{SurveyStats::Decimal(1234565, -5), 4, 2, "12.3457"},
                      Figure{-std::numeric_limits<SurveyStats::Extended>::infinity(), 3, 2, "-Inf"}));

// The null p value a hair above 1 (the sums rounded it there) leaves a
// confidence level of 1 - 1.0000000000000002, which is no negative figure.
TEST(AnalysisResultsWording, ConfidenceLevelOfANullPValueAboveOne) {
    const AnalysisResultsTexts t = ComposeAnalysisResultsTexts(
        Survey(2, 2, 1.0000000000000002, 0.96000000000000008), CalcSettings{});
    // 1.0000000000000002 shows as 1.000000 at six decimals. The alternative p, 1 - 0.96 = 0.04, is
    // below beta 0.05, so the text turns to the diseased branch at 96.000%.
    EXPECT_EQ(t.NullValue, "1.000000");
    EXPECT_EQ(t.AltValue, "0.040000");
    EXPECT_EQ(t.ConcLabel,
              "These results are not adequate to conclude that the population is free from "
              "disease (at the expected minimum prevalence of 5.0000%).  The confidence level "
              "is only 0.000%.  We may conclude that the population is diseased at a "
              "confidence level of 96.000%.");
}

// alpha 0.25 and beta 0.25 make exact ties possible: 1 - 0.75 is 0.25 exactly.
TEST(AnalysisResultsWording, TiesWithTheErrorLevels) {
    CalcSettings settings;
    settings.AlphaText = "0.25";
    settings.BetaText = "0.25";
    // The survey stays at n 100 and x 5, so only the two p values move against alpha and beta.
    const auto conclusion = [&](double cumProb, double disFreeProb) {
        return ComposeAnalysisResultsTexts(Survey(100, 5, cumProb, disFreeProb), settings).ConcLabel;
    };
    const auto startsWith = [](const std::string& text, const char* start) {
        return text.rfind(start, 0) == 0;
    };
    // Rejected, alternative p equal to beta: not "adequate to ... conclude free".
    EXPECT_TRUE(startsWith(conclusion(0.1, 0.75),
                           "These results are adequate to reject the null hypothesis but not"));
    // CumProb equal to alpha is not a rejection.
    EXPECT_TRUE(startsWith(conclusion(0.25, 0.75), "These results are not adequate to reject"));
    // An alternative p of 1 - 0.9 = 0.1, below beta, gives the diseased wording, whereas exactly
    // at beta (0.75 just above) it gave the too-small wording. A tie counts as neither freedom
    // when rejected nor disease when not.
    EXPECT_TRUE(startsWith(conclusion(0.25, 0.9),
                           "These results are not adequate to conclude that the population"));
}

// A level that stops converting at a comma is 0: no p value is below it. (The
// Calculate handlers refuse such a level; the wording alone does not.)
TEST(AnalysisResultsWording, LevelWithACommaNeverRejects) {
    CalcSettings settings;
    settings.AlphaText = "0,05";
    const std::string text =
        ComposeAnalysisResultsTexts(Survey(50, 0, 0.007804259206865625, 0.0), settings).ConcLabel;
    // With alpha read as 0, even the CumProb of 0.0078 that rejects at the default 0.05 in the
    // Surveys cases is not below it.
    EXPECT_EQ(text.rfind("These results are not adequate", 0), 0u) << text;
}

TEST(AnalysisResultsWording, FormulaNameBelowAndAtTheThreshold) {
    CalcSettings settings;
    settings.Formula = FormulaChoice::ModBinomApprox;
    // 10000 is the default threshold: at it, ModBinomApprox gives way to the infinite population
    // formula, while one below it keeps the chosen option's name.
    TCalcState state = Survey(100, 5, 0.3, 0.9);
    state.PopSize = 10000;
    EXPECT_EQ(ComposeAnalysisResultsTexts(state, settings).CalculationMethod,
              "Calculated using the Infinite Population Probability formula.");
    state.PopSize = 9999;
    EXPECT_EQ(ComposeAnalysisResultsTexts(state, settings).CalculationMethod,
              "Calculated using the Binomial Approximation Probability formula.");
    settings.Formula = FormulaChoice::ModHyperExact;
    EXPECT_EQ(ComposeAnalysisResultsTexts(state, settings).CalculationMethod,
              "Calculated using the Hypergeometric Exact Probability formula.");
    settings.Formula = FormulaChoice::SimpleBinomial;
    EXPECT_EQ(ComposeAnalysisResultsTexts(state, settings).CalculationMethod,
              "Calculated using the Simple Binomial (Infinite Population) Probability formula.");
}

}  // namespace
}  // namespace AbsentiaTest
