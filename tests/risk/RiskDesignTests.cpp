// Risk-based designs searched for and evaluated: the perfect-specificity
// formula and its published check value, one group against the program's
// own search and evaluation, the search's minimality, the search's answer
// evaluated again, both routes of the sums, and the stops.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "CoreRuns.h"
#include "DesignEvaluation.h"
#include "RiskChecks.h"
#include "RiskDesign.h"
#include "RiskSchedule.h"
#include "RiskSearch.h"

namespace AbsentiaTest {
namespace {

using namespace Absentia;

RiskRequest Request(const std::string& groups, const std::vector<int32_t>& sizes, const std::string& sens,
                    const std::string& spec, const std::string& prev, CalcSettings settings = {}) {
    RiskRequest request;
    request.Typed = ConvertPercentages(sens, spec, prev);
    const RiskGroupsParse parsed = ParseRiskGroups(groups);
    EXPECT_EQ(parsed.Refusal, "");
    request.Groups = parsed.Groups;
    request.GroupSizes = sizes;
    request.Settings = settings;
    return request;
}

RiskRequest Evaluation(RiskRequest request, const GroupSamples& samples, std::optional<int64_t> c) {
    request.Task = RiskTask::EvaluateFixedSamples;
    request.FixedSamples = samples;
    request.Cutpoint = c;
    return request;
}

RiskFigures Evaluated(const RiskRequest& request, const GroupSamples& samples, int64_t c) {
    const RiskAnswer answer = DesignRiskBased(Evaluation(request, samples, c));
    EXPECT_EQ(answer.Kind, OutcomeKind::Result) << answer.Message;
    return answer.Design.value_or(RiskFigures{});
}

GroupSamples SamplesOf(const RiskAnswer& answer) {
    GroupSamples samples;
    for (const RiskGroupAnswer& g : answer.Groups) samples.push_back(g.SampleSize);
    return samples;
}

// ---- The perfect-specificity formula ------------------------------------

struct ClosedFormCase {
    const char* Name;
    std::vector<double> Risks, PopulationPercents;
    double Sens, Prev;  // percent
    GroupSamples Samples;
};

void PrintTo(const ClosedFormCase& k, std::ostream* out) { *out << k.Name; }

std::string GroupList(const ClosedFormCase& k) {
    std::string text;
    for (std::size_t g = 0; g < k.Risks.size(); ++g)
        text += (g ? "," : "") + NumberHelpers::FormatSignificant(k.Risks[g], 17) + ":" +
                NumberHelpers::FormatSignificant(k.PopulationPercents[g], 17) + ":" +
                NumberHelpers::FormatSignificant(100.0 / static_cast<double>(k.Risks.size()), 17);
    return text;
}

class PerfectSpecificity : public ::testing::TestWithParam<ClosedFormCase> {};

// With Sp = 100 % and c = 0 the population is declared free only when no
// diseased unit reacts: 1 - prod_g (1 - Se EPI_g)^n_g.
TEST_P(PerfectSpecificity, SensitivityIsTheClosedForm) {
    const ClosedFormCase& k = GetParam();
    long double riskSum = 0.0L;
    for (std::size_t g = 0; g < k.Risks.size(); ++g) riskSum += k.Risks[g] * (k.PopulationPercents[g] / 100.0L);
    long double allMissed = 1.0L;
    for (std::size_t g = 0; g < k.Risks.size(); ++g) {
        const long double epi = k.Prev / 100.0L * k.Risks[g] / riskSum;
        allMissed *= std::pow(1.0L - k.Sens / 100.0L * epi, static_cast<long double>(k.Samples[g]));
    }
    const RiskRequest request = Request(GroupList(k), {}, NumberHelpers::FormatSignificant(k.Sens, 17), "100",
                                        NumberHelpers::FormatSignificant(k.Prev, 17));
    const RiskFigures figures = Evaluated(request, k.Samples, 0);
    EXPECT_NEAR(figures.SystemSensitivity, static_cast<double>(1.0L - allMissed), 1e-14);
    EXPECT_NEAR(figures.TypeIError, static_cast<double>(allMissed), 1e-14 * static_cast<double>(allMissed));
    EXPECT_EQ(figures.SystemSpecificity, 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PerfectSpecificity,
    ::testing::Values(
        ClosedFormCase{"Published", {5, 3, 1}, {10, 10, 80}, 90, 1, {74, 44, 29}},
        ClosedFormCase{"PublishedOtherSplit", {5, 3, 1}, {10, 10, 80}, 90, 1, {80, 40, 27}},
        ClosedFormCase{"TwoGroups", {4, 1}, {5, 95}, 85, 2, {120, 30}},
        ClosedFormCase{"EqualRisks", {1, 1, 1}, {20, 30, 50}, 95, 5, {10, 20, 30}},
        ClosedFormCase{"OneGroupUnsampled", {10, 1}, {2, 98}, 70, 0.5, {0, 400}},
        ClosedFormCase{"FiveGroups", {8, 4, 2, 1, 0.5}, {2, 8, 20, 30, 40}, 99, 0.2, {300, 200, 100, 50, 10}},
        ClosedFormCase{"LargeSample", {2, 1}, {50, 50}, 60, 0.01, {30000, 20000}},
        ClosedFormCase{"PerfectTest", {3, 1}, {25, 75}, 100, 10, {5, 7}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The published check value: P* 1 %, RR 5, 3, 1, population shares 0.1,
// 0.1, 0.8, sample shares 0.5, 0.3, 0.2, Se 90 %, Sp 100 %, alpha 0.05:
// 147 animals. By hand, 147 shares out as 73.5, 44.1, 29.4, so 74, 44, 29;
// (1 - 0.9 x 0.03125)^74 (1 - 0.9 x 0.01875)^44 (1 - 0.9 x 0.00625)^29 = 0.048631.
TEST(PublishedCheckValue, SearchFinds147Animals) {
    const RiskAnswer answer = DesignRiskBased(Request("5:10:50,3:10:30,1:80:20", {}, "90", "100", "1"));
    ASSERT_EQ(answer.Kind, OutcomeKind::Result) << answer.Message;
    EXPECT_EQ(answer.Design->SampleSize, 147);
    EXPECT_EQ(answer.Design->Cutpoint, 0);
    EXPECT_EQ(SamplesOf(answer), (GroupSamples{74, 44, 29}));
    EXPECT_NEAR(answer.Design->TypeIError, 0.04863071597581128, 1e-15);
    EXPECT_TRUE(answer.Design->MeetsAlpha);
    ASSERT_EQ(answer.Groups.size(), 3u);
    EXPECT_DOUBLE_EQ(answer.Groups[0].AdjustedRisk, 3.125);
    EXPECT_DOUBLE_EQ(answer.Groups[2].EffectivePrevalence, 0.00625);
    // 146 = 73 + 44 + 29 misses alpha.
    const RiskRequest request = Request("5:10:50,3:10:30,1:80:20", {}, "90", "100", "1");
    EXPECT_GT(Evaluated(request, {73, 44, 29}, 0).TypeIError, 0.05);
}

// ---- One group is a single population -----------------------------------

struct OneGroupCase {
    const char* Name;
    const char *Sens, *Spec, *Prev;
    int32_t Population;  // 0: an infinite group
    FormulaChoice Formula;
    int32_t SampleSize, Cutpoint;  // a design to evaluate
};

void PrintTo(const OneGroupCase& k, std::ostream* out) { *out << k.Name; }

const OneGroupCase OneGroupCases[] = {
    {"InfiniteBinomial", "90", "95", "5", 0, FormulaChoice::ModHyperExact, 398, 27},
    {"InfinitePerfectSpecificity", "90", "100", "5", 0, FormulaChoice::ModHyperExact, 66, 0},
    {"FiniteExact", "95", "90", "50", 1000, FormulaChoice::ModHyperExact, 13, 3},
    {"FiniteExactLowPrevalence", "80", "98", "2", 2000, FormulaChoice::ModHyperExact, 300, 8},
    {"FiniteApproximation", "90", "95", "10", 500, FormulaChoice::ModBinomApprox, 110, 9},
    {"FinitePerfectTest", "100", "100", "3", 800, FormulaChoice::ModHyperExact, 90, 0},
    {"FiniteSimpleBinomialOption", "85", "97", "4", 3000, FormulaChoice::SimpleBinomial, 200, 8},
    {"FiniteAtTheThreshold", "90", "95", "5", 10000, FormulaChoice::ModHyperExact, 398, 27},
};

class OneGroup : public ::testing::TestWithParam<OneGroupCase> {
protected:
    CalcSettings Settings() const {
        CalcSettings settings;
        settings.Formula = GetParam().Formula;
        return settings;
    }
    RiskRequest Risk() const {
        const OneGroupCase& k = GetParam();
        const std::vector<int32_t> sizes = k.Population ? std::vector<int32_t>{k.Population} : std::vector<int32_t>{};
        return Request("3:100:100", sizes, k.Sens, k.Spec, k.Prev, Settings());
    }
    // The same population as the sample-size search and evaluate take it; an
    // infinite group is a population above the threshold.
    SampleSizeInputs Single() const {
        const OneGroupCase& k = GetParam();
        const int32_t population = k.Population ? k.Population : 1000000;
        const CalcSettings settings = WithDiseasedOf(Settings(), k.Prev, population);
        return AcceptedSampleSizeInputs(ConvertPercentages(k.Sens, k.Spec, k.Prev), population, settings);
    }
};

TEST_P(OneGroup, EvaluatesAsEvaluateDoes) {
    const OneGroupCase& k = GetParam();
    const SampleSizeInputs single = Single();
    for (const int32_t c : {0, k.Cutpoint / 2, k.Cutpoint, k.Cutpoint + 3}) {
        SCOPED_TRACE(testing::Message() << "c " << c);
        const DesignFigures expected = EvaluateDesign(single, k.SampleSize, c, {0.05, 0.05});
        const RiskFigures figures = Evaluated(Risk(), {k.SampleSize}, c);
        // The same probabilities; evaluate rounds its sum to a double after
        // every term, the risk design once at the end.
        EXPECT_NEAR(figures.TypeIError, expected.TypeIError, (c + 1) * DBL_EPSILON * expected.TypeIError);
        EXPECT_NEAR(figures.SystemSensitivity, expected.HerdSensitivity, (c + 2) * DBL_EPSILON);
        // One and the same disease-free sum.
        EXPECT_EQ(figures.SystemSpecificity, expected.HerdSpecificity);
        EXPECT_EQ(figures.TypeIIError, expected.TypeIIError);
        EXPECT_EQ(figures.MeetsBeta, expected.MeetsBeta);
        EXPECT_EQ(figures.MeetsAlpha, expected.TypeIError <= 0.05);
    }
}

// The sample-size search accepts a type I error below alpha + 0.0001 and
// bisects; the risk search accepts none above alpha and tries every n. So
// the reference is the program's own evaluation and cut-point rule at every
// n in turn, with alpha exactly; and the sample-size search's answer, when
// its type I error is at most alpha itself, can be no smaller.
TEST_P(OneGroup, SearchesAsTheProgramsEvaluationAtEveryN) {
    const SampleSizeInputs single = Single();
    const RiskAnswer answer = DesignRiskBased(Risk());
    ASSERT_EQ(answer.Kind, OutcomeKind::Result) << answer.Message;
    int32_t n = 1;
    DesignFigures expected;
    for (;; ++n) {
        double running = 0.0;
        const int32_t c = FindCutPoint(n, n, single.Sens, single.Spec, single.Beta, SumRoute::OnePass, &running).Cutpoint;
        expected = EvaluateDesign(single, n, c, {single.Alpha, single.Beta});
        if (expected.TypeIError <= single.Alpha) break;
    }
    EXPECT_EQ(answer.Design->SampleSize, n);
    EXPECT_EQ(answer.Design->Cutpoint, expected.Cutpoint);
    EXPECT_EQ(answer.Design->SystemSpecificity, expected.HerdSpecificity);

    const SearchRun search = RunSearchOn(single);
    ASSERT_EQ(search.Outcome.Kind, OutcomeKind::Result);
    if (search.Outcome.Result.TypeIError <= single.Alpha) {
        EXPECT_LE(answer.Design->SampleSize, search.Outcome.Result.SampleSize);
    }
    // And the risk search's design is one the sample-size search would accept.
    EXPECT_TRUE(MeetsAlpha(answer.Design->TypeIError, single.Alpha));
}

INSTANTIATE_TEST_SUITE_P(Populations, OneGroup, ::testing::ValuesIn(OneGroupCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---- The search ---------------------------------------------------------

struct SearchCase {
    const char* Name;
    const char* Groups;
    std::vector<int32_t> Sizes;
    const char *Sens, *Spec, *Prev;
    FormulaChoice Formula;
    const char *Alpha, *Beta;
};

void PrintTo(const SearchCase& k, std::ostream* out) { *out << k.Name; }

const SearchCase SearchCases[] = {
    {"InfiniteImperfect", "5:10:50,3:10:30,1:80:20", {}, "90", "98", "2", FormulaChoice::ModHyperExact, "0.05", "0.05"},
    {"InfiniteStrictBeta", "4:20:60,1:80:40", {}, "85", "99", "3", FormulaChoice::ModHyperExact, "0.05", "0.01"},
    {"FiniteExact", "5:10:50,3:10:30,1:80:20", {100, 100, 800}, "90", "97", "3", FormulaChoice::ModHyperExact, "0.05",
     "0.05"},
    {"FiniteApproximation", "3:25:50,1:75:50", {250, 750}, "90", "95", "5", FormulaChoice::ModBinomApprox, "0.1", "0.05"},
    {"FiniteMixedFormulas", "2:2:50,1:98:50", {400, 20000}, "95", "98", "2", FormulaChoice::ModHyperExact, "0.05",
     "0.05"},
    {"PerfectSpecificityFinite", "6:5:40,2:15:30,1:80:30", {50, 150, 800}, "80", "100", "1",
     FormulaChoice::ModHyperExact, "0.05", "0.05"},
    // Shares far apart and a cut-point that steps up often: groups kept from
    // earlier totals while the cut-point moves on.
    {"FiveGroupsManyCutPoints", "9:5:45,5:10:25,3:15:15,2:30:10,1:40:5", {}, "75", "85", "4",
     FormulaChoice::ModHyperExact, "0.05", "0.2"},
    {"FiveFiniteGroupsManyCutPoints", "9:5:45,5:10:25,3:15:15,2:30:10,1:40:5", {200, 400, 600, 1200, 1600}, "75",
     "85", "4", FormulaChoice::ModHyperExact, "0.05", "0.2"},
};

class RiskSearchCases : public ::testing::TestWithParam<SearchCase> {
protected:
    RiskRequest Search() const {
        const SearchCase& k = GetParam();
        CalcSettings settings;
        settings.Formula = k.Formula;
        settings.AlphaText = k.Alpha;
        settings.BetaText = k.Beta;
        return Request(k.Groups, k.Sizes, k.Sens, k.Spec, k.Prev, settings);
    }
    RiskRequest Total(int64_t n, int64_t c) const {
        RiskRequest request = Search();
        request.Task = RiskTask::EvaluateTotal;
        request.Total = n;
        request.Cutpoint = c;
        return request;
    }
};

TEST_P(RiskSearchCases, AnswerMeetsBothLevelsAndNoSmallerDesignDoes) {
    const RiskAnswer answer = DesignRiskBased(Search());
    ASSERT_EQ(answer.Kind, OutcomeKind::Result) << answer.Message;
    const RiskFigures& found = *answer.Design;
    const double alpha = std::stod(GetParam().Alpha), beta = std::stod(GetParam().Beta);
    EXPECT_TRUE(found.MeetsAlpha && found.MeetsBeta);
    EXPECT_LE(found.TypeIError, alpha);
    EXPECT_LE(found.TypeIIError, beta);
    // c - 1 at n misses beta (and would not lower T below alpha where c misses it).
    if (found.Cutpoint > 0) {
        const RiskAnswer lower = DesignRiskBased(Total(found.SampleSize, found.Cutpoint - 1));
        ASSERT_EQ(lower.Kind, OutcomeKind::Result) << lower.Message;
        EXPECT_FALSE(lower.Design->MeetsAlpha && lower.Design->MeetsBeta);
    }
    // n - 1 misses one level or the other at every cut-point, or cannot be
    // shared out within the groups' sizes.
    for (int64_t c = 0; c < found.SampleSize; ++c) {
        const RiskAnswer smaller = DesignRiskBased(Total(found.SampleSize - 1, c));
        if (smaller.Kind != OutcomeKind::Result) {
            EXPECT_NE(smaller.Message.find("fewer than the"), std::string::npos) << smaller.Message;
            break;
        }
        EXPECT_FALSE(smaller.Design->MeetsAlpha && smaller.Design->MeetsBeta) << "c " << c;
    }
}

// The search keeps each group's probabilities and partial sums from one
// total to the next; the reference evaluates every total afresh, at the
// cut-point rule's c, in the search's own order of totals.
TEST_P(RiskSearchCases, FindsTheFirstTotalThatFreshEvaluationsAccept) {
    const RiskAnswer answer = DesignRiskBased(Search());
    ASSERT_EQ(answer.Kind, OutcomeKind::Result) << answer.Message;
    const RiskRequest request = Search();
    const RiskPopulation population = RiskPopulationOf(request);
    const ErrorLevels levels = ConvertedErrorLevels(request.Settings);
    RiskSchedule schedule(SampleShares(population), GroupSizes(population), request.Settings.MaxSampleSize);
    while (const std::optional<ScheduledTotal> next = schedule.Next()) {
        double running = 0.0;
        const auto n = static_cast<int32_t>(next->Total);
        const int32_t c = FindCutPoint(n, n, population.Sens, population.Spec, levels.Beta, SumRoute::OnePass, &running).Cutpoint;
        const RiskFigures fresh = EvaluateRiskDesign(population, next->Samples, c, levels);
        if (!fresh.MeetsAlpha) continue;
        EXPECT_EQ(answer.Design->SampleSize, n);
        EXPECT_EQ(answer.Design->Cutpoint, c);
        EXPECT_EQ(answer.Design->TypeIError, fresh.TypeIError);
        return;
    }
    ADD_FAILURE() << "no total of the schedule meets alpha";
}

TEST_P(RiskSearchCases, AnswerIsTheEvaluationOfItsDesign) {
    const RiskAnswer answer = DesignRiskBased(Search());
    ASSERT_EQ(answer.Kind, OutcomeKind::Result) << answer.Message;
    const RiskAnswer again = DesignRiskBased(Evaluation(Search(), SamplesOf(answer), answer.Design->Cutpoint));
    ASSERT_EQ(again.Kind, OutcomeKind::Result) << again.Message;
    EXPECT_EQ(again.Design->TypeIError, answer.Design->TypeIError);
    EXPECT_EQ(again.Design->SystemSpecificity, answer.Design->SystemSpecificity);
    EXPECT_EQ(again.Design->SampleSize, answer.Design->SampleSize);
    // And as the total shared out by the shares, at the cut-point rule's c.
    RiskRequest total = Search();
    total.Task = RiskTask::EvaluateTotal;
    total.Total = answer.Design->SampleSize;
    const RiskAnswer byRule = DesignRiskBased(total);
    ASSERT_EQ(byRule.Kind, OutcomeKind::Result) << byRule.Message;
    EXPECT_EQ(SamplesOf(byRule), SamplesOf(answer));
    EXPECT_EQ(byRule.Design->Cutpoint, answer.Design->Cutpoint);
    EXPECT_EQ(byRule.Design->TypeIError, answer.Design->TypeIError);
}

TEST_P(RiskSearchCases, BothRoutesOfTheSumsFindTheSameDesign) {
    RiskRequest termByTerm = Search();
    termByTerm.Settings.Sums = SumRoute::TermByTerm;
    const RiskAnswer onePass = DesignRiskBased(Search());
    const RiskAnswer byTerm = DesignRiskBased(termByTerm);
    ASSERT_EQ(onePass.Kind, OutcomeKind::Result) << onePass.Message;
    ASSERT_EQ(byTerm.Kind, OutcomeKind::Result) << byTerm.Message;
    EXPECT_EQ(SamplesOf(byTerm), SamplesOf(onePass));
    EXPECT_EQ(byTerm.Design->Cutpoint, onePass.Design->Cutpoint);
    EXPECT_NEAR(byTerm.Design->TypeIError, onePass.Design->TypeIError, 1e-12 * onePass.Design->TypeIError);
    EXPECT_NEAR(byTerm.Design->SystemSpecificity, onePass.Design->SystemSpecificity, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Designs, RiskSearchCases, ::testing::ValuesIn(SearchCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A type I error formed in one pass that lies within a relative 1e-12 of
// alpha is formed again from the term-by-term probabilities, which decide.
TEST(RiskEvaluation, ANearTieIsDecidedByTheTermByTermProbabilities) {
    RiskRequest request = Request("5:10:50,3:10:30,1:80:20", {300, 300, 2400}, "90", "95", "5");
    const RiskPopulation onePass = RiskPopulationOf(request);
    request.Settings.Sums = SumRoute::TermByTerm;
    const RiskPopulation termByTerm = RiskPopulationOf(request);
    const GroupSamples samples{60, 40, 30};
    for (int32_t c = 3; c <= 9; ++c) {
        const double byTerm = EvaluateRiskDesign(termByTerm, samples, c, {0.05, 0.05}).TypeIError;
        // With alpha at that very value, and a hair either side of it.
        for (const double alpha : {byTerm, byTerm * (1 + 1e-13), byTerm * (1 - 1e-13)}) {
            const RiskFigures figures = EvaluateRiskDesign(onePass, samples, c, {alpha, 0.05});
            EXPECT_EQ(figures.TypeIError, byTerm) << "c " << c;
            EXPECT_EQ(figures.MeetsAlpha, byTerm <= alpha) << "c " << c;
        }
    }
}

// Totals are tried one by one because the answer is not monotone: here n is
// found, a larger total misses alpha again, and every smaller one misses
// alpha or beta at every cut-point.
TEST(RiskSearch, EverySmallerTotalFailsAtEveryCutPoint) {
    const RiskRequest search = Request("5:10:50,3:10:30,1:80:20", {}, "80", "90", "8");
    const RiskAnswer answer = DesignRiskBased(search);
    ASSERT_EQ(answer.Kind, OutcomeKind::Result) << answer.Message;
    for (int64_t n = 1; n < answer.Design->SampleSize; ++n) {
        RiskRequest total = search;
        total.Task = RiskTask::EvaluateTotal;
        total.Total = n;
        for (int64_t c = 0; c <= n; ++c) {
            total.Cutpoint = c;
            const RiskAnswer smaller = DesignRiskBased(total);
            ASSERT_EQ(smaller.Kind, OutcomeKind::Result) << smaller.Message;
            ASSERT_FALSE(smaller.Design->MeetsAlpha && smaller.Design->MeetsBeta) << n << ", " << c;
        }
    }
}

TEST(RiskSearch, StopsAtTheMaximumSampleSize) {
    CalcSettings settings;
    settings.MaxSampleSize = 100;
    const RiskAnswer answer = DesignRiskBased(Request("5:10:50,3:10:30,1:80:20", {}, "90", "100", "1", settings));
    EXPECT_EQ(answer.Kind, OutcomeKind::StopWarning);
    EXPECT_EQ(answer.Message, "No total sample of up to 100 units meets both error levels; raise the Maximum Sample Size");
    EXPECT_FALSE(answer.Design.has_value());
    EXPECT_EQ(answer.Groups.size(), 3u);
}

TEST(RiskSearch, StopsWhereAGroupCannotHoldItsShare) {
    // Group 1 holds 20 units and takes half of every sample: from 41 units on
    // its share alone is above 20, and 40 units do not reach alpha.
    const RiskAnswer answer = DesignRiskBased(Request("5:2:50,1:98:50", {20, 980}, "90", "100", "0.5"));
    EXPECT_EQ(answer.Kind, OutcomeKind::StopWarning);
    EXPECT_EQ(answer.Message,
              "Group 1 holds 20 units, fewer than its share of a total of 42 or more, and no smaller total meets both "
              "error levels");
}

TEST(RiskSearch, ANeverSensitiveTestStopsAtTheMaximum) {
    CalcSettings settings;
    settings.MaxSampleSize = 500;
    const RiskAnswer answer = DesignRiskBased(Request("2:50:50,1:50:50", {}, "0", "99", "5", settings));
    EXPECT_EQ(answer.Kind, OutcomeKind::StopWarning);
}

}  // namespace
}  // namespace AbsentiaTest
