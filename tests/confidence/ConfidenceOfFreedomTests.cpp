// The confidence of freedom from the likelihoods of the survey's outcome: the
// published check values, the equilibrium and the periods to target against
// the definitions iterated here period by period, and the corners where the
// survey proves freedom, proves disease or shows nothing.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ConfidenceOfFreedom.h"
#include "ExtendedAndLongDouble.h"

namespace AbsentiaTest {
namespace {

using namespace Absentia;

// The definitions step by step, in extended precision: pi_t = post (1 - pI),
// then Bayes' rule on the likelihoods F and D.
struct DirectRun {
    long double Last = 0.0L;    // the confidence after the last period run
    int64_t FirstAtTarget = 0;  // the first period at or above the target, 0 for none
};

// Runs `periods` periods, or stops at the first at or above the target.

DirectRun IterateDirectly(long double free, long double diseased, long double prior,
                          long double introduction, int64_t periods, long double target = 2.0L) {
    DirectRun run;
    long double confidence = prior;
    for (int64_t t = 1; t <= periods; ++t) {
        const long double discounted = confidence * (1.0L - introduction);
        confidence = discounted * free / (discounted * free + (1.0L - discounted) * diseased);
        if (confidence >= target) {
            run.FirstAtTarget = t;
            break;
        }
    }
    run.Last = confidence;
    return run;
}

// The likelihoods as the program takes them, from the long doubles the
// direct iteration takes.
SurveyLikelihoods Likelihoods(long double free, long double diseased) {
    return {ExtendedTest::FromLongDouble(free), ExtendedTest::FromLongDouble(diseased)};
}

ConfidenceInputs Inputs(double prior, double introduction, double target = 0.95, int32_t periods = 1) {
    return {prior, introduction, periods, target};
}

// With perfect specificity the update is pi_t / (1 - (1 - pi_t) SeH).
TEST(ConfidenceAfterSurvey, PublishedCheckValues) {
    const double discounted = DiscountedPrior(0.5, 0.01);
    EXPECT_NEAR(discounted, 0.495, 1e-15);
    EXPECT_NEAR(ConfidenceAfterSurvey(discounted, Likelihoods(1.0L, 1.0L - 0.8L)), 0.830537, 5e-7);
    EXPECT_NEAR(ConfidenceAfterSurvey(DiscountedPrior(0.5, 0.0), Likelihoods(1.0L, 1.0L - 0.4L)), 0.625, 1e-15);
}

// SpH below 1 makes a negative survey worth less than the formula that
// assumes a perfectly specific test, however sensitive the survey.
TEST(ConfidenceAfterSurvey, ImperfectSpecificityIsWorthLessThanThePerfectFormula) {
    const struct {
        double herdSensitivity, herdSpecificity, prior;
    } cases[] = {
        {0.8, 0.99, 0.495}, {0.95, 0.9, 0.5}, {0.5, 0.999999, 0.1}, {0.999, 0.95, 0.9}, {0.4, 0.6, 0.5},
    };
    for (const auto& k : cases) {
        const double perfect = k.prior / (1.0 - (1.0 - k.prior) * k.herdSensitivity);
        const SurveyLikelihoods declaredFree = Likelihoods(k.herdSpecificity, 1.0L - k.herdSensitivity);
        EXPECT_LT(ConfidenceAfterSurvey(k.prior, declaredFree), perfect) << k.herdSpecificity;
        // With SpH = 1 the two are the same formula.
        EXPECT_NEAR(ConfidenceAfterSurvey(k.prior, Likelihoods(1.0L, 1.0L - k.herdSensitivity)), perfect, 1e-15);
    }
}

TEST(ConfidenceAfterSurvey, CertainOutcomesAndCertainPriors) {
    const struct {
        const char* name;
        double prior;
        long double free, diseased;
        double expected;
    } cases[] = {
        {"never in a diseased population (SeH = 1)", 0.3, 0.9L, 0.0L, 1.0},
        {"never in a free population", 0.3, 0.0L, 0.5L, 0.0},
        {"as likely either way", 0.3, 0.25L, 0.25L, 0.3},
        {"certainly diseased, nothing changes it", 0.0, 0.9L, 0.0L, 0.0},
        {"certainly free, nothing changes it", 1.0, 0.0L, 0.5L, 1.0},
        {"impossible either way", 0.3, 0.0L, 0.0L, 0.3},
        // 1e-4800 times a prior of 1e-300 is below the least extended value;
        // the ratio F / D = 10 is what counts: 1e-300 x 10 / (1 + 9e-300).
        {"both far below the least double", 1e-300, 1e-4800L, 1e-4801L, 1e-299},
    };
    for (const auto& k : cases)
        EXPECT_NEAR(ConfidenceAfterSurvey(k.prior, Likelihoods(k.free, k.diseased)), k.expected, k.expected * 1e-15)
            << k.name;
}

struct EquilibriumCase {
    const char* Name;
    long double Free, Diseased;
    double Prior, Introduction;
    double Expected;  // in closed form, where the case has one
};

void PrintTo(const EquilibriumCase& k, std::ostream* out) { *out << k.Name; }

class Equilibrium : public ::testing::TestWithParam<EquilibriumCase> {};

// 100000 periods iterated take every case to its limit: the slowest shrinks
// its distance 0.9 times a period.
TEST_P(Equilibrium, IsWhereTheIterationSettles) {
    const EquilibriumCase& k = GetParam();
    const ConfidenceInputs inputs = Inputs(k.Prior, k.Introduction);
    const double equilibrium = EquilibriumConfidence(Likelihoods(k.Free, k.Diseased), inputs);
    EXPECT_NEAR(equilibrium, k.Expected, 1e-15);
    const DirectRun run = IterateDirectly(k.Free, k.Diseased, k.Prior, k.Introduction, 100000);
    EXPECT_NEAR(equilibrium, static_cast<double>(run.Last), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Equilibrium,
    ::testing::Values(
        // (qF - D) / (q (F - D)) with q = 0.7: 0.5 / 0.56.
        EquilibriumCase{"perfect specificity, introductions", 1.0L, 0.2L, 0.5, 0.3, 0.5 / 0.56},
        EquilibriumCase{"imperfect specificity, introductions", 0.95L, 0.05L, 0.5, 0.01,
                        (0.99 * 0.95 - 0.05) / (0.99 * 0.9)},
        EquilibriumCase{"introductions outweigh the survey", 0.9L, 0.5L, 0.5, 0.5, 0.0},
        EquilibriumCase{"no introduction, the survey raises", 0.6L, 0.3L, 0.2, 0.0, 1.0},
        EquilibriumCase{"no introduction, the survey lowers", 0.3L, 0.6L, 0.8, 0.0, 0.0},
        EquilibriumCase{"no introduction, the survey shows nothing", 0.4L, 0.4L, 0.3, 0.0, 0.3},
        EquilibriumCase{"introductions, the survey shows nothing", 0.4L, 0.4L, 0.3, 0.05, 0.0},
        EquilibriumCase{"SeH = 1 proves freedom every period", 1.0L, 0.0L, 0.5, 0.2, 1.0},
        EquilibriumCase{"the outcome proves disease", 0.0L, 0.5L, 0.5, 0.0, 0.0},
        EquilibriumCase{"likelihoods below the least double", 1e-400L, 1e-401L, 0.5, 0.3,
                        (0.7 - 0.1) / (0.7 * 0.9)}),
    [](const auto& info) { return std::to_string(info.index); });

// When q F = D the slope at 0 is 1: the iteration creeps towards 0 like 1/t,
// too slowly to iterate, and 0 is the only fixed point in [0, 1].
TEST(EquilibriumCorner, SlopeOneAtZero) {
    EXPECT_EQ(EquilibriumConfidence(Likelihoods(0.5L, 0.25L), Inputs(0.9, 0.5)), 0.0);
    EXPECT_EQ(FindPeriodsToTarget(Likelihoods(0.5L, 0.25L), Inputs(0.9, 0.5, 0.95)).Reach, TargetReach::Never);
}

struct TargetCase {
    const char* Name;
    long double Free, Diseased;
    double Prior, Introduction, Target;
    TargetReach Reach;
};

void PrintTo(const TargetCase& k, std::ostream* out) { *out << k.Name; }

class PeriodsToTargetSearch : public ::testing::TestWithParam<TargetCase> {};

// Three million periods iterated here find every target that is reached
// within the search or a little beyond it.
TEST_P(PeriodsToTargetSearch, AgreesWithTheIteration) {
    const TargetCase& k = GetParam();
    const PeriodsToTarget found =
        FindPeriodsToTarget(Likelihoods(k.Free, k.Diseased), Inputs(k.Prior, k.Introduction, k.Target));
    const int64_t first =
        IterateDirectly(k.Free, k.Diseased, k.Prior, k.Introduction, 3000000, k.Target).FirstAtTarget;
    EXPECT_EQ(found.Reach, k.Reach);
    switch (k.Reach) {
    case TargetReach::Reached: EXPECT_EQ(found.Periods, first); break;
    case TargetReach::Never: EXPECT_EQ(first, 0); break;
    case TargetReach::NotWithinSearch: EXPECT_GT(first, MaxPeriodsToTarget); break;
    }
}

constexpr TargetReach Reached = TargetReach::Reached;
constexpr TargetReach Never = TargetReach::Never;

INSTANTIATE_TEST_SUITE_P(
    Cases, PeriodsToTargetSearch,
    ::testing::Values(
        TargetCase{"check value 0.830537, first period", 1.0L, 0.2L, 0.5, 0.01, 0.83, Reached},
        TargetCase{"check value, target just above it", 1.0L, 0.2L, 0.5, 0.01, 0.831, Reached},
        TargetCase{"imperfect test, introductions", 0.954405L, 0.048925L, 0.5, 0.05, 0.95, Reached},
        TargetCase{"slow climb with introductions", 1.0L, 0.9L, 0.1, 0.001, 0.95, Reached},
        // The equilibrium is 0.947878.
        TargetCase{"equilibrium just below the target", 1.0L, 0.31930944198985434L, 0.5, 0.1, 0.95, Never},
        TargetCase{"falling, above the target at first", 0.2L, 0.6L, 0.99, 0.0, 0.9, Reached},
        TargetCase{"falling, below the target at first", 0.2L, 0.6L, 0.99, 0.0, 0.98, Never},
        TargetCase{"SeH = 1", 0.5L, 0.0L, 0.01, 0.5, 0.999999, Reached},
        TargetCase{"the outcome proves disease", 0.0L, 0.5L, 0.99, 0.0, 0.5, Never},
        TargetCase{"nothing learnt, prior above the target", 0.4L, 0.4L, 0.97, 0.0, 0.95, Reached},
        TargetCase{"nothing learnt, prior below the target", 0.4L, 0.4L, 0.9, 0.0, 0.95, Never},
        // ln 19 / -ln(1 - 1e-6): 2944438 periods.
        TargetCase{"SeH = 1e-6", 1.0L, 1.0L - 1e-6L, 0.5, 0.0, 0.95, TargetReach::NotWithinSearch},
        // Every confidence equals the prior, which is the target: reached at once.
        TargetCase{"nothing learnt, prior at the target", 0.4L, 0.4L, 0.95, 0.0, 0.95, Reached}),
    [](const auto& info) { return std::to_string(info.index); });

// Without introduction the odds of freedom grow by F / D a period, so the
// target odds 19 from even odds take ln 19 / ln(1 / 0.99) = 292.97 periods.
TEST(PeriodsToTargetSearch, NoIntroductionAgreesWithTheOdds) {
    const PeriodsToTarget found = FindPeriodsToTarget(Likelihoods(1.0L, 0.99L), Inputs(0.5, 0.0, 0.95));
    EXPECT_EQ(found.Reach, TargetReach::Reached);
    EXPECT_EQ(found.Periods, 293);
}

TEST(ConfidenceOverPeriods, RowsFollowTheDefinitions) {
    const ConfidenceInputs inputs = Inputs(0.3, 0.02, 0.95, 20);
    const ConfidenceCourse course = ConfidenceOverPeriods(Likelihoods(0.93L, 0.12L), inputs);
    ASSERT_EQ(course.Periods.size(), 20u);
    for (int32_t t = 1; t <= 20; ++t) {
        const ConfidencePeriod& row = course.Periods[t - 1];
        EXPECT_EQ(row.Period, t);
        const long double before = IterateDirectly(0.93L, 0.12L, 0.3L, 0.02L, t - 1).Last;
        EXPECT_NEAR(row.Prior, static_cast<double>(before * 0.98L), 1e-15) << t;
        EXPECT_NEAR(row.Confidence, static_cast<double>(IterateDirectly(0.93L, 0.12L, 0.3L, 0.02L, t).Last),
                    1e-15)
            << t;
    }
    EXPECT_EQ(course.ToTarget.Reach, TargetReach::Reached);
    EXPECT_EQ(course.ToTarget.Periods, IterateDirectly(0.93L, 0.12L, 0.3L, 0.02L, 100, 0.95L).FirstAtTarget);
}

// The effect says where every confidence lies against its discounted prior.
TEST(ConfidenceOverPeriods, EffectIsWhereEachConfidenceLiesAgainstItsPrior) {
    const struct {
        long double free, diseased;
        SurveyEffect effect;
    } cases[] = {
        {0.95L, 0.05L, SurveyEffect::Raised},
        {0.007L, 0.036L, SurveyEffect::Lowered},
        {0.3L, 0.3L, SurveyEffect::Unchanged},
    };
    for (const auto& k : cases) {
        const ConfidenceCourse course = ConfidenceOverPeriods(Likelihoods(k.free, k.diseased), Inputs(0.5, 0.1, 0.95, 5));
        EXPECT_EQ(course.Effect, k.effect);
        for (const ConfidencePeriod& row : course.Periods) {
            switch (k.effect) {
            case SurveyEffect::Raised: EXPECT_GT(row.Confidence, row.Prior); break;
            case SurveyEffect::Lowered: EXPECT_LT(row.Confidence, row.Prior); break;
            case SurveyEffect::Unchanged: EXPECT_NEAR(row.Confidence, row.Prior, 1e-16); break;
            }
        }
    }
}

}  // namespace
}  // namespace AbsentiaTest
