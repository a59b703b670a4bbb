// The groups' risks as the design sees them: shares, adjusted risks,
// effective prevalences and the diseased units of finite groups, each
// against values worked out by hand from the definitions.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PrevalenceConversion.h"
#include "RiskGroups.h"

namespace AbsentiaTest {
namespace {

using namespace Absentia;

struct ModelCase {
    const char* Name;
    std::vector<RiskGroup> Groups;
    std::vector<int32_t> Sizes;
    std::string Prev;
    // Expected, by hand: PP_g, AR_g, EPI_g, and D_g for finite groups.
    std::vector<double> PopulationShares, AdjustedRisks, EffectivePrevalences;
    std::vector<int32_t> Diseased;
};

void PrintTo(const ModelCase& k, std::ostream* out) { *out << k.Name; }

class RiskModel : public ::testing::TestWithParam<ModelCase> {};

RiskPopulation Model(const std::vector<RiskGroup>& groups, const std::vector<int32_t>& sizes, const std::string& prev) {
    return ModelRiskGroups(groups, sizes, ConvertPercentages("90", "95", prev), CalcSettings{});
}

TEST_P(RiskModel, FollowsTheDefinitions) {
    const ModelCase& k = GetParam();
    const RiskPopulation model = Model(k.Groups, k.Sizes, k.Prev);
    ASSERT_EQ(model.Groups.size(), k.Groups.size());
    SurveyStats::Extended weighted = 0;
    for (std::size_t g = 0; g < k.Groups.size(); ++g) {
        const RiskGroupModel& m = model.Groups[g];
        SCOPED_TRACE(testing::Message() << "group " << g + 1);
        EXPECT_NEAR(static_cast<double>(m.PopulationShare), k.PopulationShares[g], 1e-15);
        EXPECT_NEAR(static_cast<double>(m.AdjustedRisk), k.AdjustedRisks[g], 1e-14);
        EXPECT_NEAR(static_cast<double>(m.EffectivePrevalence), k.EffectivePrevalences[g], 1e-16);
        EXPECT_EQ(m.Population.Prev, static_cast<double>(m.EffectivePrevalence));
        if (k.Sizes.empty()) {
            EXPECT_FALSE(m.Diseased.has_value());
            EXPECT_EQ(m.Population.Settings.Formula, FormulaChoice::SimpleBinomial);
        } else {
            ASSERT_TRUE(m.Diseased.has_value());
            EXPECT_EQ(*m.Diseased, k.Diseased[g]);
            EXPECT_EQ(m.Population.Settings.D, k.Diseased[g]);
            EXPECT_EQ(m.Population.PopSize, k.Sizes[g]);
        }
        weighted += m.PopulationShare * m.AdjustedRisk;
    }
    // The adjusted risks average to 1 over the population.
    EXPECT_NEAR(static_cast<double>(weighted), 1.0, 1e-15);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedByHand, RiskModel,
    ::testing::Values(
        // sum RR PP = 0.5 + 0.3 + 0.8 = 1.6.
        ModelCase{"PublishedInfinite", {{5, 10, 50}, {3, 10, 30}, {1, 80, 20}}, {}, "1",
                  {0.1, 0.1, 0.8}, {3.125, 1.875, 0.625}, {0.03125, 0.01875, 0.00625}, {}},
        // The percentages are taken as shares of their sum (the checks keep
        // it at 100 within 1e-9).
        ModelCase{"SharesOfTheirSum", {{2, 20, 50}, {1, 60, 50}}, {}, "4",
                  {0.25, 0.75}, {1.6, 0.8}, {0.064, 0.032}, {}},
        // PP from the sizes: 0.1, 0.3, 0.6; sum RR PP = 0.4 + 0.6 + 0.6 = 1.6;
        // N EPI = 100 x 0.05, 300 x 0.025, 600 x 0.0125 = 5, 7.5, 7.5.
        ModelCase{"FiniteHalvesToEven", {{4, 10, 50}, {2, 30, 30}, {1, 60, 20}}, {100, 300, 600}, "2",
                  {0.1, 0.3, 0.6}, {2.5, 1.25, 0.625}, {0.05, 0.025, 0.0125}, {5, 8, 8}},
        // The same at 1 %: N EPI = 2.5, 3.75, 3.75.
        ModelCase{"FiniteHalfDown", {{4, 10, 50}, {2, 30, 30}, {1, 60, 20}}, {100, 300, 600}, "1",
                  {0.1, 0.3, 0.6}, {2.5, 1.25, 0.625}, {0.025, 0.0125, 0.00625}, {2, 4, 4}},
        // N EPI = 0.214 and 0.286: both round to 0, and the one diseased unit
        // goes where more are expected (group 2), not to the higher EPI.
        ModelCase{"OneDiseasedWhereMostExpected", {{3, 20, 50}, {1, 80, 50}}, {10, 40}, "1",
                  {0.2, 0.8}, {3 / 1.4, 1 / 1.4}, {0.03 / 1.4, 0.01 / 1.4}, {0, 1}},
        // N EPI = 0.25 each: the first listed.
        ModelCase{"OneDiseasedTiesToFirst", {{4, 20, 50}, {1, 80, 50}}, {10, 40}, "1",
                  {0.2, 0.8}, {2.5, 0.625}, {0.025, 0.00625}, {1, 0}},
        // An effective prevalence above 1 is formed as it is, for the checks to refuse.
        ModelCase{"AboveOne", {{10, 5, 50}, {1, 95, 50}}, {}, "20",
                  {0.05, 0.95}, {10 / 1.45, 1 / 1.45}, {2 / 1.45, 0.2 / 1.45}, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(RiskModelOfOneGroup, IsTheSinglePopulationOfTheProgram) {
    // AR = 1 exactly, the prevalence and D those of the population itself.
    for (const int32_t size : {1, 37, 1000, 9999}) {
        for (const std::string prev : {"0.1", "2.5", "33.3", "100"}) {
            const RiskPopulation model = Model({{7, 100, 100}}, {size}, prev);
            const RiskGroupModel& m = model.Groups[0];
            SCOPED_TRACE(testing::Message() << "N " << size << ", P* " << prev);
            EXPECT_EQ(m.AdjustedRisk, 1);
            EXPECT_EQ(m.Population.Prev, ConvertPercentages("90", "95", prev).Prev.Value / 100);
            const int64_t programs = *DiseasedFromPrevalenceText(prev, size);
            // The program's own D, except that a diseased population holds one unit at least.
            EXPECT_EQ(*m.Diseased, programs == 0 ? 1 : programs);
        }
    }
}

TEST(RiskModelSampleShares, AreProportionsOfTheirSum) {
    const RiskPopulation model = Model({{1, 50, 10}, {1, 50, 40}}, {}, "1");
    EXPECT_NEAR(static_cast<double>(model.Groups[0].SampleShare), 0.2, 1e-16);
    EXPECT_NEAR(static_cast<double>(model.Groups[1].SampleShare), 0.8, 1e-16);
    // Fixed samples need no shares: all 0 leaves them 0.
    const RiskPopulation none = Model({{1, 50, 0}, {1, 50, 0}}, {}, "1");
    EXPECT_EQ(none.Groups[0].SampleShare, 0);
}

}  // namespace
}  // namespace AbsentiaTest
