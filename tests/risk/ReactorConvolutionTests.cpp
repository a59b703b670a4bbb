// The type I error of several groups against a brute-force sum written here:
// every way the samples can turn out, enumerated unit class by unit class
// (diseased units drawn, reactors among them, reactors among the healthy),
// with the probabilities from whole-number counts, not from the engine.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ExtendedAndLongDouble.h"
#include "GetProb.h"
#include "ReactorConvolution.h"
#include "RiskEvaluation.h"
#include "RiskGroups.h"
#include "RiskTypeIErrors.h"

namespace AbsentiaTest {
namespace {

using namespace Absentia;
using ExtendedTest::operator""_ext;
using SurveyStats::Extended;

// C(n, k) from whole numbers, exact for the small groups here.
Extended Choose(int64_t n, int64_t k) {
    if (k < 0 || k > n) return 0.0_ext;
    uint64_t value = 1;
    for (int64_t i = 1; i <= k; ++i) value = value * static_cast<uint64_t>(n - k + i) / static_cast<uint64_t>(i);
    return static_cast<Extended>(value);
}

Extended Power(Extended base, int64_t exponent) {
    Extended value = 1.0_ext;
    for (int64_t i = 0; i < exponent; ++i) value *= base;
    return value;
}

// One way a group's sample turns out: its reactors and its probability.
struct Way {
    int Reactors;
    Extended Probability;
};

// i diseased among the n sampled (drawn without replacement from N with D
// diseased, or each diseased with probability EPI for an infinite group),
// j reactors among the i, k among the n - i healthy.
std::vector<Way> WaysOf(const RiskGroupModel& group, int n, Extended Se, Extended Sp) {
    std::vector<Way> ways;
    for (int i = 0; i <= n; ++i) {
        Extended drawn;
        if (group.Size) {
            const int N = *group.Size, D = *group.Diseased;
            drawn = Choose(D, i) * Choose(N - D, n - i) / Choose(N, n);
        } else {
            const Extended epi = static_cast<double>(group.EffectivePrevalence);
            drawn = Choose(n, i) * Power(epi, i) * Power(1.0_ext - epi, n - i);
        }
        for (int j = 0; j <= i; ++j)
            for (int k = 0; k <= n - i; ++k)
                ways.push_back({j + k, drawn * Choose(i, j) * Power(Se, j) * Power(1.0_ext - Se, i - j) *
                                           Choose(n - i, k) * Power(1.0_ext - Sp, k) * Power(Sp, n - i - k)});
    }
    return ways;
}

// P(X <= c): every combination of one way per group.
Extended BruteForceAtMost(const std::vector<std::vector<Way>>& groups, int c) {
    Extended total = 0.0_ext;
    const std::function<void(std::size_t, int, Extended)> visit = [&](std::size_t g, int reactors, Extended p) {
        if (reactors > c) return;
        if (g == groups.size()) {
            total += p;
            return;
        }
        for (const Way& way : groups[g]) visit(g + 1, reactors + way.Reactors, p * way.Probability);
    };
    visit(0, 0, 1.0_ext);
    return total;
}

struct SmallGroupsCase {
    const char* Name;
    std::vector<RiskGroup> Groups;
    std::vector<int32_t> Sizes;  // empty: infinite groups
    std::string Sens, Spec, Prev;
    GroupSamples Samples;
};

void PrintTo(const SmallGroupsCase& k, std::ostream* out) { *out << k.Name; }

class AgainstEnumeration : public ::testing::TestWithParam<SmallGroupsCase> {};

TEST_P(AgainstEnumeration, TypeIErrorIsTheSumOverEveryOutcome) {
    const SmallGroupsCase& k = GetParam();
    const TypedPercentages typed = ConvertPercentages(k.Sens, k.Spec, k.Prev);
    const RiskPopulation population = ModelRiskGroups(k.Groups, k.Sizes, typed, CalcSettings{});
    std::vector<std::vector<Way>> ways;
    int n = 0;
    for (std::size_t g = 0; g < k.Groups.size(); ++g) {
        ways.push_back(WaysOf(population.Groups[g], k.Samples[g], population.Sens, population.Spec));
        n += k.Samples[g];
    }
    for (int c = 0; c <= n; ++c) {
        const Extended expected = BruteForceAtMost(ways, c);
        const RiskFigures figures = EvaluateRiskDesign(population, k.Samples, c, {0.05, 0.05});
        // The engine's binomial coefficients come from a log-factorial table
        // a relative 2.4e-13 off at most.
        EXPECT_NEAR(figures.TypeIError, static_cast<double>(expected), 1e-12 * static_cast<double>(expected) + 1e-300)
            << "c " << c;
        for (const SumRoute route : {SumRoute::OnePass, SumRoute::TermByTerm}) {
            const Extended formed = AtMostOfSum(GroupsReactorProbs(population, k.Samples, c, route), c);
            EXPECT_NEAR(static_cast<double>(formed), static_cast<double>(expected), 1e-12 * static_cast<double>(expected))
                << "c " << c;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    SmallGroups, AgainstEnumeration,
    ::testing::Values(
        // D = Round(12 x 0.2077) = 2 and Round(15 x 0.1038) = 2.
        SmallGroupsCase{"TwoFinite", {{2, 44.4, 50}, {1, 55.6, 50}}, {12, 15}, "90", "80", "15", {5, 6}},
        SmallGroupsCase{"TwoFiniteWholeGroupSampled", {{3, 40, 50}, {1, 60, 50}}, {8, 12}, "75", "90", "20", {8, 4}},
        SmallGroupsCase{"TwoFiniteOneUnsampled", {{2, 50, 100}, {1, 50, 0}}, {10, 10}, "95", "85", "30", {6, 0}},
        SmallGroupsCase{"ThreeFinite", {{4, 20, 40}, {2, 30, 30}, {1, 50, 30}}, {8, 12, 20}, "85", "90", "10",
                        {3, 4, 4}},
        SmallGroupsCase{"PerfectTest", {{3, 40, 50}, {1, 60, 50}}, {10, 15}, "100", "100", "20", {5, 5}},
        SmallGroupsCase{"TwoInfinite", {{5, 20, 60}, {1, 80, 40}}, {}, "90", "95", "5", {7, 6}},
        SmallGroupsCase{"ThreeInfinite", {{5, 10, 50}, {3, 10, 30}, {1, 80, 20}}, {}, "80", "97", "10", {5, 3, 4}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The approximation is no distribution of whole outcomes, so its reference
// is the joint sum of the program's own probabilities of each group's
// reactors, over every pair (x1, x2) with x1 + x2 <= c.
TEST(AgainstJointSum, ApproximationGroups) {
    CalcSettings settings;
    settings.Formula = FormulaChoice::ModBinomApprox;
    const RiskPopulation population = ModelRiskGroups({{2, 40, 50}, {1, 60, 50}}, {200, 300},
                                                      ConvertPercentages("90", "95", "5"), settings);
    const GroupSamples samples{30, 25};
    const DiseasedPopulation& a = population.Groups[0].Population;
    const DiseasedPopulation& b = population.Groups[1].Population;
    for (int c = 0; c <= 12; ++c) {
        Extended expected = 0.0_ext;
        for (int x1 = 0; x1 <= c; ++x1)
            for (int x2 = 0; x1 + x2 <= c; ++x2)
                expected += GetExtendedProb(a.PopSize, x1, a.Prev, samples[0], a.Sens, a.Spec, a.Settings) *
                            GetExtendedProb(b.PopSize, x2, b.Prev, samples[1], b.Sens, b.Spec, b.Settings);
        EXPECT_NEAR(EvaluateRiskDesign(population, samples, c, {0.05, 0.05}).TypeIError,
                    static_cast<double>(expected), 1e-12 * static_cast<double>(expected))
            << "c " << c;
    }
}

TEST(AtMostOfSum, EdgeCounts) {
    const std::vector<ReactorProbs> groups{{0.5_ext, 0.5_ext}, {0.25_ext, 0.75_ext}, {1.0_ext}};
    EXPECT_EQ(AtMostOfSum(groups, -1), 0.0_ext);
    EXPECT_EQ(AtMostOfSum(groups, 0), 0.125_ext);
    EXPECT_EQ(AtMostOfSum(groups, 1), 0.125_ext + 0.375_ext + 0.125_ext);
    // Beyond every count the groups can show: certain.
    EXPECT_EQ(AtMostOfSum(groups, 2), 1.0_ext);
    EXPECT_EQ(AtMostOfSum(groups, 50), 1.0_ext);
    EXPECT_EQ(AtMostOfSum({}, 0), 1.0_ext);
}

// The search changes a group or two between designs: the partial sums kept
// before the first changed position give the bits of a fresh convolution.
TEST(ReactorConvolution, KeptPartialSumsGiveTheBitsOfAFreshOne) {
    const auto group = [](int size, Extended odds) {
        ReactorProbs probs;
        Extended term = 1.0_ext, sum = 0.0_ext;
        for (int x = 0; x < size; ++x, term *= odds) probs.push_back(term), sum += term;
        for (Extended& p : probs) p /= sum;
        return probs;
    };
    std::vector<ReactorProbs> groups{group(6, 0.3_ext), group(9, 0.2_ext), group(4, 0.7_ext), group(12, 0.1_ext)};
    const std::vector<std::size_t> order{2, 0, 3, 1};
    ReactorConvolution kept;
    EXPECT_EQ(kept.AtMost(groups, order, 7, 0), ReactorConvolution().AtMost(groups, order, 7, 0));
    // Change the group at each position of the order in turn, last first.
    for (std::size_t position = order.size(); position-- > 0;) {
        groups[order[position]] = group(static_cast<int>(5 + position), 0.05_ext * static_cast<Extended>(position + 1));
        const Extended fresh = ReactorConvolution().AtMost(groups, order, 7, 0);
        EXPECT_EQ(kept.AtMost(groups, order, 7, position), fresh) << position;
        // Nothing changed since: only the last step is formed again.
        EXPECT_EQ(kept.AtMost(groups, order, 7, order.size()), fresh) << position;
    }
    // The order matters only in the last bits.
    EXPECT_NEAR(static_cast<double>(AtMostOfSum(groups, 7)),
                static_cast<double>(ReactorConvolution().AtMost(groups, order, 7, 0)), 1e-15);
}

// A search's type I errors, design after design, each against a fresh one:
// groups kept while c moves, c kept while groups change, groups whose whole
// samples lie within c (their probabilities kept, but not the partial sum of
// their reactors, which c cuts), and c moving down.
TEST(RiskTypeIErrors, KeptProbabilitiesGiveTheBitsOfFreshOnes) {
    const RiskPopulation population = ModelRiskGroups(ParseRiskGroups("5:10:50,3:20:30,1:70:20").Groups,
                                                      {100, 200, 700}, ConvertPercentages("90", "93", "6"), {});
    RiskTypeIErrors kept(population);
    const std::vector<std::pair<GroupSamples, int32_t>> designs{
        {{10, 5, 3}, 2}, {{10, 5, 4}, 2}, {{10, 5, 4}, 3}, {{11, 5, 4}, 3}, {{11, 5, 4}, 3},
        {{11, 6, 4}, 5}, {{12, 6, 4}, 5}, {{12, 6, 5}, 6}, {{12, 7, 5}, 1}, {{0, 7, 5}, 4},
        {{10, 2, 2}, 3}, {{10, 2, 2}, 4}};
    for (const auto& [samples, c] : designs) {
        const Extended fresh =
            FormedTypeIError(population, GroupsReactorProbs(population, samples, c, SumRoute::OnePass), c);
        EXPECT_EQ(kept.Formed(samples, c), fresh) << samples[0] << ", " << samples[1] << ", " << samples[2] << "; c " << c;
    }
}

}  // namespace
}  // namespace AbsentiaTest
