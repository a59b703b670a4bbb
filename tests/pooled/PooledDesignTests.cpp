// A pooled request from its typed inputs to its answer: every refusal, the
// number of diseased units and the formula the population takes, the figures
// of a given design, the search and its stop, the table by pool size, and the
// bound on the work.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "InputLimits.h"
#include "PooledDesign.h"
#include "PooledReference.h"
#include "PooledSearch.h"
#include "PooledWork.h"

namespace AbsentiaTest {
namespace {

using namespace Absentia;
using ExtendedTest::operator""_ext;
using SurveyStats::Extended;

// 10000 animals, P* 1%, a pool test of 90% sensitivity and 99% specificity,
// pools of 5.
PooledRequest Herd() {
    // This is the base request every test edits. A population of 9999 sits just below a threshold
    // of 10000 and takes the finite formula, as TheThresholdChoosesTheFormula shows. Its
    // prevalence of 1% gives 100 diseased units.
    PooledRequest request;
    request.PoolSensText = "90";
    request.PoolSpecText = "99";
    request.PrevText = "1";
    request.Population = 9999;
    request.PoolSize = 5;
    return request;
}

// One refusal case: a test name, an edit applied to Herd(), and the exact message DesignPooled
// must return.
struct Refusal {
    std::string name;
    std::function<void(PooledRequest&)> change;
    std::string reason;
};

// Printing only the name gives gtest something readable for a parameter that holds a
// std::function.
std::ostream& operator<<(std::ostream& out, const Refusal& r) { return out << r.name; }

class PooledRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(PooledRefusals, NameTheInput) {
    PooledRequest request = Herd();
    GetParam().change(request);
    const PooledAnswer answer = DesignPooled(request);
    EXPECT_EQ(answer.Kind, OutcomeKind::Failure);
    EXPECT_EQ(answer.Message, GetParam().reason);
    EXPECT_FALSE(answer.Design);
}

// This is the message for a population of 20000 with a threshold of 30000. The threshold would
// send that population to the finite formulas, which take at most 10000 units.
const std::string finiteLimit =
    "Infinite Population Threshold: the finite-population formulas take populations of at most 10000 "
    "units; lower the threshold to at most the population size (20000) or choose the simple binomial";

// The last argument names each instance after Refusal::name, so every name must be a distinct
// valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Inputs, PooledRefusals,
    ::testing::Values(
        Refusal{"SpecNotANumber", [](PooledRequest& r) { r.PoolSpecText = "9x"; },
                "Pool Test Specificity: \"9x\" is not a number"},
        Refusal{"SensAbove100", [](PooledRequest& r) { r.PoolSensText = "100.5"; },
                "Pool Test Sensitivity: must be between 0 and 100"},
        Refusal{"PrevZero", [](PooledRequest& r) { r.PrevText = "0"; },
                "Prevalence: must be above 0 and at most 100"},
        Refusal{"PrevAndDiseased", [](PooledRequest& r) { r.Diseased = 10; },
                "Number of diseased units: give it or the prevalence, not both"},
        Refusal{"DiseasedWithoutPopulation",
                [](PooledRequest& r) {
                    // The prevalence is cleared so that only the diseased count is given, but with
                    // no population there is nothing to take it as a part of.
                    r.PrevText.clear();
                    r.Diseased = 10;
                    r.Population.reset();
                },
                "Number of diseased units: needs the population size"},
        Refusal{"DiseasedAbovePopulation",
                [](PooledRequest& r) {
                    // 10000 diseased units exceed Herd's population of 9999.
                    r.PrevText.clear();
                    r.Diseased = 10000;
                },
                "Number of diseased units: must be between 0 and the population size"},
        Refusal{"AlphaZero", [](PooledRequest& r) { r.AlphaText = "0"; },
                "Type I Error Level (alpha): must be above 0 and below 1"},
        Refusal{"BetaMet", [](PooledRequest& r) { r.BetaText = "0.99995"; },
                "Type II Error Level (beta): must be below 0.9999"},
        Refusal{"NoPopulation", [](PooledRequest& r) { r.Population = 0; }, "Population Size: must be at least 1"},
        Refusal{"PopulationBeyondTheFiniteFormula",
                [](PooledRequest& r) {
                    r.Population = 20000;
                    r.InfPopThreshold = 30000;
                },
                finiteLimit},
        Refusal{"NegativeThreshold", [](PooledRequest& r) { r.InfPopThreshold = -1; },
                "Infinite Population Threshold: must not be negative"},
        Refusal{"NegativeMaximum", [](PooledRequest& r) { r.MaxSampleSize = -1; },
                "Maximum Sample Size: must not be negative"},
        Refusal{"MaximumBeyondTheSearch", [](PooledRequest& r) { r.MaxSampleSize = 50001; },
                "Maximum Sample Size: must be at most 50000"},
        Refusal{"NoPoolSize", [](PooledRequest& r) { r.PoolSize = 0; }, "Pool Size: must be at least 1"},
        Refusal{"PoolSizeAbovePopulation", [](PooledRequest& r) { r.PoolSize = 10000; },
                "Pool Size: must not exceed the population size"},
        Refusal{"NoLargestPoolSize", [](PooledRequest& r) { r.MaxPoolSize = 0; },
                "Largest Pool Size: must be at least 1"},
        Refusal{"LargestPoolSizeAbovePopulation", [](PooledRequest& r) { r.MaxPoolSize = 10000; },
                "Largest Pool Size: must not exceed the population size"},
        Refusal{"NoPools", [](PooledRequest& r) { r.Design = PoolsAndCutpoint{0, 0}; },
                "Number of Pools: must be at least 1"},
        Refusal{"NegativeCutpoint", [](PooledRequest& r) { r.Design = PoolsAndCutpoint{10, -1}; },
                "Cut-point: must not be negative"},
        Refusal{"CutpointAbovePools", [](PooledRequest& r) { r.Design = PoolsAndCutpoint{10, 11}; },
                "Cut-point: must not exceed the number of pools"},
        Refusal{"PoolsBeyondThePopulation", [](PooledRequest& r) { r.Design = PoolsAndCutpoint{2000, 1}; },
                "Number of Pools: the pools must not hold more units than the population"},
        Refusal{"PoolsBeyondTheUnitsEvaluated",
                [](PooledRequest& r) {
                    // With no population, 20001 pools of 5 hold 100005 units, just over the 100000
                    // the check allows.
                    r.Population.reset();
                    r.Design = PoolsAndCutpoint{20001, 1};
                },
                "Number of Pools: the pools must hold at most 100000 units"},
        Refusal{"SearchBeyondTheWork",
                [](PooledRequest& r) {
                    // Single-unit pools, 50% specificity and a maximum of 50000 units with no
                    // population make the search exceed 1000000000 terms.
                    r.Population.reset();
                    r.PoolSize = 1;
                    r.PoolSpecText = "50";
                    r.MaxSampleSize = 50000;
                },
                "Maximum Sample Size: the search takes more than 1000000000 terms to evaluate; a smaller "
                "Maximum Sample Size or a larger pool size"},
        Refusal{"TableBeyondTheWork",
                [](PooledRequest& r) {
                    // The table runs over every pool size from 1 to the largest, here 50 rows, and
                    // specificity 70 pushes its total work past the bound.
                    r.Population.reset();
                    r.PoolSpecText = "70";
                    r.MaxSampleSize = 50000;
                    r.PoolSize = 50;
                    r.MaxPoolSize = 50;
                },
                "Largest Pool Size: the table takes more than 1000000000 terms to evaluate; a smaller "
                "largest pool size or Maximum Sample Size"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return info.param.name; });

TEST(DesignPooled, DiseasedUnitsFromThePrevalenceAtLeastOne) {
    struct Case {
        int32_t N;
        std::string prev;
        int32_t D;
    };
    // Round halves to even: 2.5 gives 2; a prevalence that rounds to no unit gives one.
    for (const Case& c : {Case{250, "1", 2}, Case{350, "1", 4}, Case{10, "1", 1}, Case{9999, "1", 100},
                         Case{40, "100", 40}}) {
        PooledRequest request = Herd();
        request.Population = c.N;
        request.PrevText = c.prev;
        request.PoolSize = 1;
        request.Design = PoolsAndCutpoint{1, 0};
        const PooledAnswer answer = DesignPooled(request);
        ASSERT_EQ(answer.Kind, OutcomeKind::Result) << answer.Message;
        EXPECT_EQ(answer.Population.Diseased, c.D) << c.N << " " << c.prev;
    }
}

TEST(DesignPooled, TheThresholdChoosesTheFormula) {
    struct Case {
        std::optional<int32_t> N;
        int32_t threshold;
        PooledFormula formula;
    };
    // A population below the threshold takes the finite formula. A population at the threshold, a
    // threshold of 0, or no population takes the infinite one.
    for (const Case c : {Case{9999, 10000, PooledFormula::FinitePopulation},
                         Case{10000, 10000, PooledFormula::InfinitePopulation},
                         Case{500, 500, PooledFormula::InfinitePopulation},
                         Case{500, 0, PooledFormula::InfinitePopulation},
                         Case{std::nullopt, 10000, PooledFormula::InfinitePopulation}}) {
        PooledRequest request = Herd();
        request.Population = c.N;
        request.InfPopThreshold = c.threshold;
        request.Design = PoolsAndCutpoint{10, 0};
        EXPECT_EQ(DesignPooled(request).Population.Formula, c.formula) << c.N.value_or(-1) << " " << c.threshold;
    }
}

TEST(DesignPooled, TypedDiseasedUnitsGiveTheInfiniteFormulaTheirShare) {
    PooledRequest request = Herd();
    request.PrevText.clear();
    request.Diseased = 300;
    request.Population = 20000;
    request.Design = PoolsAndCutpoint{60, 0};
    const PooledAnswer answer = DesignPooled(request);
    ASSERT_EQ(answer.Kind, OutcomeKind::Result) << answer.Message;
    EXPECT_EQ(answer.Population.Formula, PooledFormula::InfinitePopulation);
    const Extended expected = PooledReference::InfiniteTypeIError(60, 5, 0.015_ext, 0.9_ext, 0.99_ext, 0);
    EXPECT_NEAR(static_cast<double>(answer.Design->TypeIError / expected), 1.0, 1e-12);
}

// A given design is evaluated, not searched. With no population it uses the infinite formula at
// 1%. S is the chance that at most 1 of 70 disease-free pools tests positive when each does so
// with chance 0.01. The test expects the levels to be 0.05.
TEST(DesignPooled, TheFiguresOfAGivenDesign) {
    PooledRequest request = Herd();
    request.Population.reset();
    request.Design = PoolsAndCutpoint{70, 1};
    const PooledAnswer answer = DesignPooled(request);
    ASSERT_EQ(answer.Kind, OutcomeKind::Result) << answer.Message;
    const PooledFigures& d = *answer.Design;
    EXPECT_EQ(d.PoolSize, 5);
    EXPECT_EQ(d.Pools, 70);
    EXPECT_EQ(d.Cutpoint, 1);
    EXPECT_EQ(d.UnitsTested, 350);
    const Extended T = PooledReference::InfiniteTypeIError(70, 5, 0.01_ext, 0.9_ext, 0.99_ext, 1);
    const Extended S = PooledReference::BinomialCdf(70, 0.01_ext, 1);
    EXPECT_NEAR(static_cast<double>(d.TypeIError), static_cast<double>(T), 1e-14);
    EXPECT_NEAR(static_cast<double>(d.SystemSensitivity), static_cast<double>(1 - T), 1e-14);
    EXPECT_NEAR(static_cast<double>(d.SystemSpecificity), static_cast<double>(S), 1e-14);
    EXPECT_NEAR(static_cast<double>(d.TypeIIError), static_cast<double>(1 - S), 1e-14);
    EXPECT_EQ(d.MeetsAlpha, T <= 0.05_ext);
    EXPECT_EQ(d.MeetsBeta, S >= 0.95_ext);
}

// Without a design, the search runs. With no largest pool size set, no table is built.
TEST(DesignPooled, TheSearchsDesignMeetsBothLevels) {
    const PooledAnswer answer = DesignPooled(Herd());
    ASSERT_EQ(answer.Kind, OutcomeKind::Result) << answer.Message;
    EXPECT_EQ(answer.Population.Formula, PooledFormula::FinitePopulation);
    EXPECT_EQ(answer.Population.Diseased, 100);
    ASSERT_TRUE(answer.Design);
    EXPECT_TRUE(answer.Design->MeetsAlpha);
    EXPECT_TRUE(answer.Design->MeetsBeta);
    EXPECT_EQ(answer.Design->UnitsTested, 5 * answer.Design->Pools);
    EXPECT_TRUE(answer.Table.empty());
}

TEST(DesignPooled, StopsWhenNoNumberOfPoolsMeetsBothLevels) {
    struct Case {
        std::optional<int32_t> N;
        int32_t maxSampleSize, poolSize;
        std::string message;
    };
    const std::string start = "Unable to achieve required accuracy with pools of ";
    // The largest numbers of pools follow from the limits by whole division: 3200 / 5 = 640, 2000
    // / 3 = 666, and a 1-unit maximum cannot hold a pool of 2.
    for (const Case& c :
         {Case{std::nullopt, 3200, 5,
               start + "5 units: no number of pools up to 640, as many as the Maximum Sample Size (3200 units) "
                       "holds, meets both error levels"},
          Case{2000, 3200, 3,
               start + "3 units: no number of pools up to 666, as many as the population (2000 units) holds, "
                       "meets both error levels"},
          Case{std::nullopt, 1, 2,
               start + "2 units: not one pool fits within the Maximum Sample Size (1 unit)"}}) {
        PooledRequest request = Herd();
        // With pool sensitivity 10 and specificity 90, a diseased pool and a free pool are both
        // positive with chance 0.1. No number of pools can then separate them, so every search
        // must stop.
        request.PoolSensText = "10";  // as likely positive as a pool of free units
        request.PoolSpecText = "90";
        request.Population = c.N;
        request.MaxSampleSize = c.maxSampleSize;
        request.PoolSize = c.poolSize;
        const PooledAnswer answer = DesignPooled(request);
        EXPECT_EQ(answer.Kind, OutcomeKind::StopWarning);
        EXPECT_EQ(answer.Message, c.message);
        EXPECT_FALSE(answer.Design);
    }
}

// Rows cover pool sizes 1 to 12, and each is checked against a direct SearchPools call with the
// same accepted inputs. Row index 3, pool size 4, must match the main answer.
TEST(DesignPooled, TheTableIsTheSearchOfEveryPoolSize) {
    PooledRequest request = Herd();
    request.PoolSize = 4;
    request.MaxPoolSize = 12;
    const PooledAnswer answer = DesignPooled(request);
    ASSERT_EQ(answer.Kind, OutcomeKind::Result) << answer.Message;
    ASSERT_EQ(answer.Table.size(), 12u);
    const PooledInputs inputs = AcceptedPooledInputs(request);
    for (int32_t k = 1; k <= 12; ++k) {
        const PoolSizeRow& row = answer.Table[k - 1];
        EXPECT_EQ(row.PoolSize, k);
        ASSERT_TRUE(row.Design) << k << ": " << row.Message;
        const PooledSearchResult found =
            SearchPools(PooledErrors(inputs.Population, k), MaxPools(inputs, k), inputs.Levels);
        EXPECT_EQ(row.Design->Pools, found.Pools) << k;
        EXPECT_EQ(row.Design->Cutpoint, found.Cutpoint) << k;
    }
    EXPECT_EQ(answer.Table[3].Design->Pools, answer.Design->Pools);
    // Larger pools, fewer tests: the trade-off the table shows.
    EXPECT_GT(answer.Table[0].Design->Pools, answer.Table[11].Design->Pools);
}

// Every row fails, and each carries its own stop message instead of the whole request failing.
TEST(DesignPooled, TableRowsStopOnTheirOwn) {
    // Pools of more than 1000 units do not fit within a maximum of 1000.
    PooledRequest request = Herd();
    request.Population.reset();
    request.MaxSampleSize = 1000;
    request.PoolSize = 1;
    request.MaxPoolSize = 3;
    request.PoolSensText = "10";
    request.PoolSpecText = "90";
    const PooledAnswer answer = DesignPooled(request);
    ASSERT_EQ(answer.Table.size(), 3u);
    for (const PoolSizeRow& row : answer.Table) {
        EXPECT_FALSE(row.Design);
        EXPECT_NE(row.Message.find("Unable to achieve required accuracy with pools of"), std::string::npos);
    }
}

// The refusal of a single design's work would be dead: the costliest
// designs the checks accept stay far below the bound.
TEST(PooledWork, NoSingleDesignNearsTheBound) {
    // The test looks for the costliest work among finite designs in a population of 10000, using m
    // = 10000 / k, the most pools of size k that fit. It must stay below a tenth of the table
    // bound.
    Extended costliest = 0;
    for (const int32_t D : {1000, 3000, 5000, 6667, 9000})
        for (const int32_t k : {1, 2, 3, 5}) {
            PooledPopulation population;
            population.Formula = PooledFormula::FinitePopulation;
            population.Population = 10000;
            population.Diseased = D;
            const int32_t m = 10000 / k;
            costliest = std::max(costliest, TypeIErrorWork(population, k, m, m) + SpecificityWork(m));
        }
    EXPECT_LT(costliest, InputLimits::MaxTableWork / 10);
}

}  // namespace
}  // namespace AbsentiaTest
