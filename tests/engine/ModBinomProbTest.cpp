// Modified binomial approximation: the order of the walk's steps, a carry
// between the expected pools, quoted values, the degenerate walks, the
// errors, and its distance from the exact modified hypergeometric formula.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <type_traits>

#include "ModBinomWalk.h"
#include "SurveyStats.h"

namespace {

using namespace SurveyStats;

std::string Repeat(const std::string& part, int times) {
    std::string out;
    for (int t = 0; t < times; ++t) out += part;
    return out;
}

// R for a reactor step, N for a non-reactor step.
std::string StepOrder(int32_t x, int32_t n) {
    std::string order;
    ForEachStep(x, n, [&](bool reactor) { order += reactor ? 'R' : 'N'; });
    return order;
}

struct ScheduleCase {
    int32_t x, n;
    int64_t reactorsPerCycle, nonReactorsPerCycle, leadIn;
    std::string leadInSteps, cycle;
    int cycles;
    std::string tail;
};

std::ostream& operator<<(std::ostream& out, const ScheduleCase& c) { return out << "x=" << c.x << " n=" << c.n; }

class WalkSchedule : public testing::TestWithParam<ScheduleCase> {};

TEST_P(WalkSchedule, SpreadsTheSmallerKindEvenly) {
    const ScheduleCase c = GetParam();
    const WalkPlan plan = PlanWalk(c.x, c.n);
    EXPECT_EQ(plan.reactorsPerCycle, c.reactorsPerCycle);
    EXPECT_EQ(plan.nonReactorsPerCycle, c.nonReactorsPerCycle);
    EXPECT_EQ(plan.leadIn, c.leadIn);
    EXPECT_EQ(StepOrder(c.x, c.n), c.leadInSteps + Repeat(c.cycle, c.cycles) + c.tail);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, WalkSchedule,
    testing::Values(ScheduleCase{3, 20, 1, 5, 1, "N", "RNNNNN", 3, "N"},
                    ScheduleCase{15, 25, 1, 1, 0, "", "RN", 10, "RRRRR"},
                    ScheduleCase{7, 9, 3, 1, 0, "", "RRRN", 2, "R"},
                    ScheduleCase{2, 15, 1, 6, 0, "", "RNNNNNN", 2, "N"},
                    ScheduleCase{6, 47, 1, 6, 2, "NN", "RNNNNNN", 6, "NNN"},  // r = 5: half rounds to even
                    ScheduleCase{8, 71, 1, 7, 4, "NNNN", "RNNNNNNN", 8, "NNN"},  // r = 7: half rounds up to even
                    ScheduleCase{19, 26, 2, 1, 1, "R", "RRN", 7, "RRRR"},        // reactor lead-in
                    ScheduleCase{0, 5, 0, 5, 0, "", "NNNNN", 1, ""},
                    ScheduleCase{5, 5, 5, 0, 0, "", "RRRRR", 1, ""}));

TEST(WalkSchedule, EmptySampleHasNoCycleToDivideBy) {
    EXPECT_THROW(PlanWalk(0, 0), EDivByZero);
}

// N = 10, D = 1, n = 6, x = 3: at the reactor step for unit 5 the expected
// diseased count would pass 1; it stops at 1 and the excess moves to b.
class WalkCarry : public testing::Test {
protected:
    const WalkPopulation population{10, 1, Extended{95} / 100, Extended{9} / 10};
    WalkState state;
};

TEST_F(WalkCarry, ExcessOfDiseasedPoolMovesToNonDiseased) {
    bool sawCarry = false;
    ForEachStep(3, 6, [&](bool reactor) {
        const WalkState before = state;
        TakeStep(state, population, reactor);
        EXPECT_EQ(state.k, before.k + 1);
        // Only expectation moves between the pools: one unit is drawn per step.
        EXPECT_NEAR(static_cast<double>(state.a + state.b - before.a - before.b), 1.0, 1e-15);
        if (before.k != 5) return;
        ASSERT_TRUE(reactor);
        const Extended w = 6;
        const Extended pd = population.Se * (1 - before.a) / w, pn = (1 - population.Sp) * (9 - before.b) / w;
        const Extended excess = before.a + pd / (pd + pn) - 1;
        EXPECT_NEAR(static_cast<double>(excess), 0.0394, 5e-5);
        EXPECT_EQ(state.a, 1);
        EXPECT_NEAR(static_cast<double>(state.b), static_cast<double>(before.b + pn / (pd + pn) + excess), 1e-15);
        sawCarry = true;
    });
    EXPECT_TRUE(sawCarry);
    EXPECT_EQ(state.a, 1);
    EXPECT_NEAR(static_cast<double>(state.b), 5.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(ModBinomProb(10, 1, 3, 6, 0.95, 0.9)), 0.04378, 5e-6);
}

TEST_F(WalkCarry, ImpossibleStepAdvancesOnlyTheOrdinal) {
    // Sp = 1 and no diseased unit: a reactor cannot be shown.
    const WalkPopulation noneDiseased{10, 0, Extended{95} / 100, 1};
    TakeStep(state, noneDiseased, true);
    EXPECT_TRUE(state.impossible);
    EXPECT_EQ(state.k, 2);
    EXPECT_EQ(state.a, 0);
    EXPECT_EQ(state.b, 0);
    EXPECT_EQ(state.lnProb, 0);
}

struct ModBinomCase {
    int32_t N, D, x, n;
    double Se, Sp;
    double expected;
    double tolerance;  // half a unit in the quoted value's last digit
};

std::ostream& operator<<(std::ostream& out, const ModBinomCase& c) {
    return out << "ModBinomProb(" << c.N << ", " << c.D << ", " << c.x << ", " << c.n << ", " << c.Se << ", " << c.Sp << ")";
}

class ModBinomProbSpot : public testing::TestWithParam<ModBinomCase> {};

TEST_P(ModBinomProbSpot, MatchesKnownValue) {
    const ModBinomCase c = GetParam();
    EXPECT_NEAR(static_cast<double>(ModBinomProb(c.N, c.D, c.x, c.n, c.Se, c.Sp)), c.expected, c.tolerance)
        << "ModBinomProb(" << c.N << ", " << c.D << ", " << c.x << ", " << c.n << ", " << c.Se << ", " << c.Sp << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Values, ModBinomProbSpot,
    testing::Values(ModBinomCase{100, 10, 0, 20, 0.9, 0.95, 0.04548, 5e-6}, ModBinomCase{100, 10, 1, 20, 0.9, 0.95, 0.1626, 5e-5},
                    ModBinomCase{100, 10, 2, 20, 0.9, 0.95, 0.2630, 5e-5}, ModBinomCase{100, 10, 5, 20, 0.9, 0.95, 0.07578, 5e-6},
                    // No diseased units: the plain binomial of false positives.
                    ModBinomCase{100, 0, 0, 20, 0.9, 0.95, 0.3585, 5e-5}, ModBinomCase{100, 0, 1, 20, 0.9, 0.95, 0.3774, 5e-5},
                    // The order of the steps shows in the seventh digit: no
                    // lead-in, then a lead-in of 2 (r = 5 rounded to even).
                    ModBinomCase{1000, 50, 2, 15, 0.9, 0.95, 0.2552407, 5e-8},
                    ModBinomCase{1000, 50, 6, 47, 0.9, 0.95, 0.1265353, 5e-8},
                    // More reactors than units: 0 before anything else.
                    ModBinomCase{100, 10, 21, 20, 0.9, 0.95, 0.0, 0.0}, ModBinomCase{100, 10, 1, 0, 0.9, 0.95, 0.0, 0.0},
                    ModBinomCase{10, 1, 12, 11, 0.9, 0.95, 0.0, 0.0}));

// Degenerate walks: a step of probability 0 makes the walk's probability 0,
// and a walk of certain steps (S = 0) is C(n, x) e^0.
INSTANTIATE_TEST_SUITE_P(
    DegenerateWalks, ModBinomProbSpot,
    testing::Values(ModBinomCase{100, 0, 1, 20, 0.9, 1.0, 0.0, 0.0},   // reactor with no diseased, Sp = 1
                    ModBinomCase{100, 0, 20, 20, 0.9, 1.0, 0.0, 0.0},
                    ModBinomCase{100, 100, 0, 20, 1.0, 0.9, 0.0, 0.0},  // non-reactor, all diseased, Se = 1
                    ModBinomCase{100, 0, 0, 20, 0.9, 1.0, 1.0, 0.0},    // every step certain
                    ModBinomCase{100, 0, 0, 100, 0.9, 1.0, 1.0, 0.0},
                    ModBinomCase{50, 50, 20, 20, 1.0, 0.9, 1.0, 0.0},
                    ModBinomCase{5, 5, 5, 5, 1.0, 1.0, 1.0, 0.0}));

TEST(ModBinomProb, WalkWithNoDiseasedIsTheFalsePositiveBinomial) {
    Extended total = 0;
    for (int32_t x = 0; x <= 20; ++x) {
        const Extended walk = ModBinomProb(100, 0, x, 20, 0.9, 0.95);
        const Extended binomial = BinomProb(x, 20, 0.0, 0.9, 0.95);
        EXPECT_NEAR(static_cast<double>(walk / binomial), 1.0, 1e-15) << "x = " << x;
        total += walk;
    }
    EXPECT_NEAR(static_cast<double>(total), 1.0, 1e-15);
}

struct ComparisonCase {
    int32_t N, D, n;
    double Se, Sp;
    double maxDifference;  // largest |approximation - exact| over x = 0..n
};

std::ostream& operator<<(std::ostream& out, const ComparisonCase& c) {
    return out << "N=" << c.N << " D=" << c.D << " n=" << c.n << " Se=" << c.Se << " Sp=" << c.Sp;
}

class ModBinomAgainstExact : public testing::TestWithParam<ComparisonCase> {};

// The approximation follows the exact formula closely, and as a distribution
// it sums to nearly (not exactly) one.
TEST_P(ModBinomAgainstExact, StaysCloseForEveryReactorCount) {
    const ComparisonCase c = GetParam();
    Extended total = 0;
    for (int32_t x = 0; x <= c.n; ++x) {
        const Extended approximate = ModBinomProb(c.N, c.D, x, c.n, c.Se, c.Sp);
        const Extended exact = ModHyperProb(c.N, c.D, x, c.n, c.Se, c.Sp);
        EXPECT_NEAR(static_cast<double>(approximate), static_cast<double>(exact), c.maxDifference) << "x = " << x;
        total += approximate;
    }
    EXPECT_NEAR(static_cast<double>(total), 1.0, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Examples, ModBinomAgainstExact,
                         testing::Values(ComparisonCase{100, 10, 20, 0.9, 0.95, 1e-3},
                                         ComparisonCase{1000, 50, 15, 0.9, 0.95, 1e-4},
                                         ComparisonCase{1000, 50, 47, 0.9, 0.95, 1e-4}));

// At a step for unit N + 1 the divisor W is 0; the dividend decides between
// a division by zero and 0/0.
template <typename Call>
::testing::AssertionResult RaisesDivisionError(Call call) {
    try {
        call();
    } catch (const EZeroDivide&) {
        return ::testing::AssertionSuccess();
    } catch (const EInvalidOp&) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "no division error";
}

TEST(ModBinomProb, SampleBeyondPopulationRaisesDivisionError) {
    for (int32_t x = 0; x <= 11; ++x) {
        EXPECT_TRUE(RaisesDivisionError([&] { ModBinomProb(10, 1, x, 11, 0.95, 0.9); })) << "x = " << x;
    }
    EXPECT_THROW(ModBinomProb(0, 0, 0, 1, 0.9, 0.95), EInvalidOp);   // 0 / 0
    EXPECT_THROW(ModBinomProb(0, -1, 0, 1, 0.9, 0.95), EZeroDivide); // -0.1 / 0
}

TEST(ModBinomProb, ErrorsOfDegenerateArguments) {
    EXPECT_THROW(ModBinomProb(100, 10, 0, 0, 0.9, 0.95), EDivByZero);
    // EDivByZero is an integer error, outside the floating-point family.
    EXPECT_FALSE((std::is_base_of_v<EMathError, EDivByZero>));
    // Se = 1.5 makes a non-reactor step's probability negative.
    EXPECT_THROW(ModBinomProb(100, 100, 0, 20, 1.5, 0.95), EInvalidOp);
    // 0.01^3000, far below extended range.
    EXPECT_THROW(ModBinomProb(6000, 3000, 0, 3000, 0.99, 0.01), EUnderflow);
}

TEST(ModBinomProb, StepsAfterAnImpossibleOneStillRun) {
    // Unit 1 cannot react (no diseased, Sp = 1); unit 3 would be drawn from
    // an empty population and still raises.
    EXPECT_THROW(ModBinomProb(2, 0, 1, 3, 0.9, 1.0), EInvalidOp);
}

}  // namespace
