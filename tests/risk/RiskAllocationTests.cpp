// The largest-remainder allocation of a total among the groups, and the
// schedule of totals a search tries: sums, ties, the non-monotone steps, and
// groups too small for their share.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "RiskAllocation.h"
#include "RiskSchedule.h"

namespace AbsentiaTest {
namespace {

using namespace Absentia;
using SurveyStats::Extended;

std::vector<Extended> Shares(const std::vector<double>& percents) {
    std::vector<Extended> shares;
    for (const double p : percents) shares.push_back(p / Extended{100});
    return shares;
}

struct AllocationCase {
    const char* Name;
    std::vector<double> Percents;
    int64_t Total;
    GroupSamples Expected;  // worked by hand: quotas, floors, remainders
};

void PrintTo(const AllocationCase& k, std::ostream* out) { *out << k.Name; }

class LargestRemainder : public ::testing::TestWithParam<AllocationCase> {};

TEST_P(LargestRemainder, SharesOutTheTotal) {
    const AllocationCase& k = GetParam();
    const GroupSamples samples = AllocateByShares(k.Total, Shares(k.Percents));
    EXPECT_EQ(samples, k.Expected);
    EXPECT_EQ(TotalOf(samples), k.Total);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedByHand, LargestRemainder,
    ::testing::Values(
        // 73.5, 44.1, 29.4: floors 146, the one left to the largest remainder.
        AllocationCase{"Published147", {50, 30, 20}, 147, {74, 44, 29}},
        AllocationCase{"Exact", {50, 30, 20}, 100, {50, 30, 20}},
        // 0.5 and 0.5: equal remainders, the first listed.
        AllocationCase{"TieToFirst", {50, 50}, 1, {1, 0}},
        AllocationCase{"TieToFirstOfThree", {25, 50, 25}, 2, {1, 1, 0}},
        // 0.5, 1.5, 8: floors 9, equal remainders 0.5 and 0.5 to the first.
        AllocationCase{"TenUnits", {5, 15, 80}, 10, {1, 1, 8}},
        // 0.55, 1.65, 8.8: floors 9, the two left to 0.8 and 0.65; group 1
        // loses the unit it held at 10.
        AllocationCase{"ElevenUnitsTakeOneAway", {5, 15, 80}, 11, {0, 2, 9}},
        // Thirds: 0.333.. each of 1 unit, two of 2.
        AllocationCase{"ThirdsOfOne", {100.0 / 3, 100.0 / 3, 100.0 / 3}, 1, {1, 0, 0}},
        AllocationCase{"ThirdsOfTwo", {100.0 / 3, 100.0 / 3, 100.0 / 3}, 2, {1, 1, 0}},
        // A group of share 0 takes nothing, whatever is left over.
        AllocationCase{"ZeroShare", {0, 100.0 / 3, 200.0 / 3}, 7, {0, 2, 5}},
        AllocationCase{"NoUnits", {50, 30, 20}, 0, {0, 0, 0}},
        AllocationCase{"LargeTotal", {12.5, 87.5}, 100000, {12500, 87500}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(LargestRemainder, EverySampleIsTheFloorOrTheCeilingOfItsQuota) {
    const std::vector<Extended> shares = Shares({7, 13, 21, 59});
    for (int64_t n = 0; n <= 2000; ++n) {
        const GroupSamples samples = AllocateByShares(n, shares);
        ASSERT_EQ(TotalOf(samples), n);
        for (std::size_t g = 0; g < shares.size(); ++g) {
            const Extended quota = static_cast<Extended>(n) * shares[g];
            EXPECT_LE(SurveyStats::Floor(quota), samples[g]) << n;
            EXPECT_GE(-SurveyStats::Floor(-quota), samples[g]) << n;  // the ceiling
        }
    }
}

TEST(OverfullGroups, AreNamedFirstToLast) {
    EXPECT_EQ(FirstOverfullGroup({5, 10, 20}, {5, 9, 19}), std::optional<std::size_t>(1));
    EXPECT_EQ(FirstOverfullGroup({5, 10, 20}, {5, 10, 20}), std::nullopt);
    // Infinite groups hold any sample.
    EXPECT_EQ(FirstOverfullGroup({5, 10, 20}, {}), std::nullopt);
}

// The totals the schedule gives, until it ends.
std::vector<int64_t> Scheduled(RiskSchedule& schedule) {
    std::vector<int64_t> totals;
    while (const std::optional<ScheduledTotal> next = schedule.Next()) {
        EXPECT_EQ(TotalOf(next->Samples), next->Total);
        totals.push_back(next->Total);
    }
    return totals;
}

TEST(RiskSchedule, TriesEveryTotalUpToTheMaximum) {
    RiskSchedule schedule(Shares({50, 30, 20}), {}, 6);
    EXPECT_EQ(Scheduled(schedule), (std::vector<int64_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(schedule.End(), ScheduleEnd::Maximum);
}

TEST(RiskSchedule, PassesOverATotalThatOverfillsAGroupAndEndsWhereNoneFits) {
    // Shares of 12.5, 37.5 and 50 %, the first group holding 1 unit. By hand:
    // at 12 units the quotas 1.5, 4.5, 6 leave one unit, tied between groups
    // 1 and 2, so group 1 takes 2; at 13, 14 and 15 its remainder is among
    // the largest again; from 16 on, floor(n / 8) alone is 2.
    RiskSchedule schedule(Shares({12.5, 37.5, 50}), {1, 100, 1000}, 3200);
    EXPECT_EQ(Scheduled(schedule), (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(schedule.End(), ScheduleEnd::Exhausted);
    EXPECT_EQ(schedule.ExhaustedGroup(), 0u);
    EXPECT_EQ(schedule.FirstTotalBeyond(), 16);
}

}  // namespace
}  // namespace AbsentiaTest
