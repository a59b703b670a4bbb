// Surveys found by search where a sum lies so close to a threshold or to a
// rounding edge of a printed figure that the one-pass terms alone put it on
// the other side than the term-by-term sum: a conclusion, a cut-point, an
// accepted candidate or a printed digit would change. With the one-pass
// route the calculations show what the term-by-term sums give.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "DesignEvaluation.h"
#include "GetProb.h"
#include "NumberHelpers.h"
#include "PrevalenceConversion.h"
#include "ReactorCounts.h"
#include "RouteRuns.h"
#include "SurveyStats.h"

namespace AbsentiaTest {
namespace {

const auto Exact = FormulaChoice::ModHyperExact;

// One addition as the sums make it.
double AddTerm(double sum, SurveyStats::Extended term) { return static_cast<double>(SurveyStats::Extended{sum} + term); }

// The sum of `count` terms in turn, each added and stored as a double.
double SumOf(int64_t count, const std::function<SurveyStats::Extended(int64_t)>& term) {
    double sum = 0.0;
    for (int64_t x = 0; x < count; ++x) sum = AddTerm(sum, term(x));
    return sum;
}

DiseasedPopulation PopulationOf(const Survey& s) {
    CalcSettings settings;
    settings.Formula = s.Formula;
    settings.D = static_cast<int32_t>(DiseasedFromPrevalenceText(s.Prev, s.Population).value_or(0));
    const auto proportion = [](const std::string& percent) { return NumberHelpers::ConvertReal(percent).Value / 100; };
    return {s.Population, proportion(s.Prev), proportion(s.Sens), proportion(s.Spec), settings};
}

// The null sum of an analysis term by term, one GetProb call per count, and
// from the exact formula's one-pass probabilities alone.
double NullSumTermByTerm(const DiseasedPopulation& p, int32_t n, int32_t x) {
    return SumOf(x + 1, [&](int64_t i) {
        return GetProb(p.PopSize, static_cast<int32_t>(i), p.Prev, n, p.Sens, p.Spec, p.Settings);
    });
}

double NullSumOnePassTerms(const DiseasedPopulation& p, int32_t n, int32_t x) {
    const SurveyStats::ReactorCountProbs fast =
        SurveyStats::ModHyperProbsUpTo(p.PopSize, p.Settings.D, n, x, p.Sens, p.Spec);
    return SumOf(x + 1, [&](int64_t i) {
        EXPECT_TRUE(fast.Vouched(i));
        return static_cast<double>(fast.Value(i));
    });
}

struct AnalysisPin {
    const char* name;
    Survey survey;
    int32_t n, x;
};

void PrintTo(const AnalysisPin& p, std::ostream* out) { *out << p.name; }

class NearTieAnalysis : public ::testing::TestWithParam<AnalysisPin> {};

TEST_P(NearTieAnalysis, ShowsWhatTheTermByTermSumsGive) {
    const AnalysisPin& pin = GetParam();
    const Shown onePass = Analyse(pin.survey, pin.n, pin.x, SumRoute::OnePass);
    const Shown termByTerm = Analyse(pin.survey, pin.n, pin.x, SumRoute::TermByTerm);
    EXPECT_EQ(onePass.Texts, termByTerm.Texts);

    // The reference is the direct sum; the one-pass terms alone would show
    // something else.
    const DiseasedPopulation p = PopulationOf(pin.survey);
    const double reference = NullSumTermByTerm(p, pin.n, pin.x);
    EXPECT_EQ(termByTerm.CumProb, reference);
    const CalcSettings settings = SettingsFor(pin.survey, SumRoute::OnePass);
    const AnalysisInputs inputs = AcceptedAnalysisInputs(
        ConvertPercentages(pin.survey.Sens, pin.survey.Spec, pin.survey.Prev), pin.survey.Population, pin.n,
        pin.x, settings);
    TCalcState state = AnalysisState(inputs, AnalyseSurvey(inputs));
    state.CumProb = reference;
    const std::vector<std::string> expected = AnalysisTexts(state, settings);
    EXPECT_EQ(onePass.Texts, expected);
    state.CumProb = NullSumOnePassTerms(p, pin.n, pin.x);
    EXPECT_NE(AnalysisTexts(state, settings), expected) << "no longer a near tie";
}

INSTANTIATE_TEST_SUITE_P(
    Pins, NearTieAnalysis,
    ::testing::Values(
        // CumProb 0.10773379891179467 is below alpha: the null hypothesis is
        // rejected at the 89.227% confidence level.
        AnalysisPin{"NullSumAtAlpha", {500, 3200, Exact, "90", "95", "5", "0.10773379891179469", "0.05"}, 301, 22},
        // The null p value just below 0.1077325 prints as 0.107732.
        AnalysisPin{"NullPValueAtARoundingEdge", {500, 3200, Exact, "90.000187518853181", "95", "5", "0.05", "0.05"}, 301, 22},
        // 1 - CumProb a hair from 0.999975: the confidence level is 99.998%.
        AnalysisPin{"ConfidenceAtARoundingEdge", {500, 3200, Exact, "90.276920330755829", "89", "5", "0.05", "0.05"}, 301, 23}),
    [](const auto& info) { return std::string(info.param.name); });

struct SearchPin {
    const char* name;
    Survey survey;
};

void PrintTo(const SearchPin& p, std::ostream* out) { *out << p.name; }

class NearTieSearch : public ::testing::TestWithParam<SearchPin> {};

TEST_P(NearTieSearch, ShowsWhatTheTermByTermSumsGive) {
    const Survey& s = GetParam().survey;
    const Shown onePass = Search(s, SumRoute::OnePass);
    const Shown termByTerm = Search(s, SumRoute::TermByTerm);
    EXPECT_EQ(onePass.Lines, termByTerm.Lines);
    EXPECT_EQ(onePass.Texts, termByTerm.Texts);
}

// Found by running each search with the one-pass sums and no term-by-term
// fallback beside the term-by-term route; the comment says what differed.
INSTANTIATE_TEST_SUITE_P(
    Pins, NearTieSearch,
    ::testing::Values(
        // A type I sum at alpha + 0.0001 by a hair: the one-pass terms
        // reject the candidate that ends the search, and it goes on.
        SearchPin{"CandidateAtAlphaPlusTolerance", {500, 3200, Exact, "90", "95", "5", "0.018900256249875635", "0.05"}},
        // A partial disease-free sum of a sample of 12800 equal to 1 - beta:
        // the ratio recurrence would put the cut-point one higher.
        SearchPin{"CutPointAboveTheTable",
                  {1000000, 100000, FormulaChoice::SimpleBinomial, "80", "90", "1", "0.05", "0.051681210415363998"}},
        // Line 16 at 0.0500185 to within the digits: 0.050019, not 0.050018.
        SearchPin{"IterationLineAtARoundingEdge", {800, 3200, Exact, "90.000201106807324", "90", "5", "0.05", "0.05"}},
        // The type I error of the result at 0.04855: 0.0485 in the window.
        SearchPin{"TypeIErrorAtARoundingEdge", {800, 3200, Exact, "89.988471258204854", "95", "5", "0.05", "0.05"}},
        // And the herd-level sensitivity beside it, 0.9500 not 0.9501.
        SearchPin{"HerdSensitivityAtARoundingEdge", {1200, 3200, Exact, "90.001888149175358", "90", "5", "0.05", "0.05"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Meets alpha and meets beta of a design whose sums lie between alpha +
// 0.0001 (or 1 - beta) and the sums the one-pass terms alone give.
TEST(NearTieDesign, MeetsAlphaAndBetaAsTheTermByTermSums) {
    const Survey s{500, 3200, Exact, "90", "95", "5", "0.05", "0.05"};
    const DiseasedPopulation onePass = PopulationOf(s);
    DiseasedPopulation termByTerm = onePass;
    termByTerm.Settings.Sums = SumRoute::TermByTerm;
    const double reference = NullSumTermByTerm(onePass, 301, 22);
    const double fromOnePassTerms = NullSumOnePassTerms(onePass, 301, 22);
    ASSERT_NE(reference, fromOnePassTerms);
    // The alpha whose alpha + 0.0001 separates the two sums.
    double alpha = static_cast<double>(std::fmin(reference, fromOnePassTerms) - 0.0001L);
    for (int step = 0; step < 8 && MeetsAlpha(reference, alpha) == MeetsAlpha(fromOnePassTerms, alpha); ++step)
        alpha = std::nextafter(alpha, 1.0);
    ASSERT_NE(MeetsAlpha(reference, alpha), MeetsAlpha(fromOnePassTerms, alpha));
    const DesignFigures design = EvaluateDesign(onePass, 301, 22, {alpha, 0.05});
    EXPECT_EQ(design.MeetsAlpha, MeetsAlpha(reference, alpha));
    EXPECT_EQ(design.MeetsAlpha, EvaluateDesign(termByTerm, 301, 22, {alpha, 0.05}).MeetsAlpha);

    // The herd-level specificity of 0..1335 reactors among 12800 units.
    const double herdSpecificity = SumOf(1336, [](int64_t x) {
        return SurveyStats::BinomProb(static_cast<int32_t>(x), 12800, 0.0, 0.8, 0.9);
    });
    SurveyStats::BinomialTerms ratios(12800, 0.0, 0.8, 0.9);
    const double fromRatios = SumOf(1336, [&](int64_t) { return ratios.Next(); });
    ASSERT_NE(herdSpecificity, fromRatios);
    const double beta = 1.0 - std::fmax(herdSpecificity, fromRatios);  // exact: both lie in [0.5, 1]
    ASSERT_NE(MeetsBeta(herdSpecificity, beta), MeetsBeta(fromRatios, beta));
    const DiseasedPopulation large = PopulationOf({1000000, 100000, FormulaChoice::SimpleBinomial, "80", "90", "1",
                                                   "0.05", "0.05"});
    const DesignFigures largeDesign = EvaluateDesign(large, 12800, 1335, {0.05, beta});
    EXPECT_EQ(largeDesign.MeetsBeta, MeetsBeta(herdSpecificity, beta));
    EXPECT_EQ(largeDesign.HerdSpecificity, herdSpecificity);
}

}  // namespace
}  // namespace AbsentiaTest
