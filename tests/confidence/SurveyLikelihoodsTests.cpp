// The likelihoods of the survey's outcome against the binomial and
// hypergeometric formulas written out here, down to values no double holds.

#include <gtest/gtest.h>

#include <cmath>

#include "ExtendedAndLongDouble.h"
#include "GetProb.h"
#include "SurveyLikelihoods.h"

namespace AbsentiaTest {
namespace {

using namespace Absentia;
using ExtendedTest::ToLongDouble;

// C(n, k) as a product of k ratios.
long double Choose(int n, int k) {
    long double value = 1.0L;
    for (int i = 1; i <= k; ++i) value = value * (n - k + i) / i;
    return value;
}

long double BinomialTerm(int n, int x, long double p) {
    return Choose(n, x) * std::pow(p, static_cast<long double>(x)) *
           std::pow(1.0L - p, static_cast<long double>(n - x));
}

DiseasedPopulation Population(int32_t size, double prev, double sens, double spec, int32_t diseased,
                              FormulaChoice formula = FormulaChoice::ModHyperExact) {
    CalcSettings settings;
    settings.Formula = formula;
    settings.D = diseased;
    return {size, prev, sens, spec, settings};
}

TEST(DeclaredFreeLikelihoods, HerdSpecificityAndTheTypeIErrorClampedToProbabilities) {
    const struct {
        double typeIError, herdSpecificity, free, diseased;
    } cases[] = {
        {0.048925, 0.954405, 0.954405, 0.048925},
        // 1 - 1e-20 is 1 as a double: the complement of SeH would be 0.
        {1e-20, 0.99, 0.99, 1e-20},
        // Sums that rounding carried past 1.
        {1.0000000000000002, 1.0000000000000002, 1.0, 1.0},
    };
    for (const auto& k : cases) {
        DesignFigures design;
        design.TypeIError = k.typeIError;
        design.HerdSpecificity = k.herdSpecificity;
        const SurveyLikelihoods likelihoods = DeclaredFreeLikelihoods(design);
        EXPECT_EQ(likelihoods.IfFree, k.free);
        EXPECT_EQ(likelihoods.IfDiseased, k.diseased);
    }
}

// No reactor: every unit tests negative. In a free population Sp^n; in a
// diseased one, i diseased units drawn (hypergeometric) all missed, (1 - Se)^i,
// and the n - i others negative, Sp^(n - i).
TEST(ReactorCountLikelihoods, NoReactorInAFinitePopulation) {
    const int N = 100, D = 5, n = 20;
    const long double se = 0.9L, sp = 0.95L;
    long double diseased = 0.0L;
    for (int i = 0; i <= D; ++i)
        diseased += Choose(D, i) * Choose(N - D, n - i) / Choose(N, n) * std::pow(1.0L - se, i) *
                    std::pow(sp, static_cast<long double>(n - i));
    const SurveyLikelihoods likelihoods =
        ReactorCountLikelihoods(Population(N, 0.05, 0.9, 0.95, D), n, 0);
    EXPECT_NEAR(ToLongDouble(likelihoods.IfFree), std::pow(sp, static_cast<long double>(n)), 1e-15L);
    EXPECT_NEAR(ToLongDouble(likelihoods.IfDiseased), diseased, 1e-15L);
}

// Above the threshold both populations are binomial, with the apparent
// prevalences 1 - Sp and P Se + (1 - P)(1 - Sp).
TEST(ReactorCountLikelihoods, BinomialInALargePopulation) {
    const long double freeRate = 0.05L, diseasedRate = 0.05L * 0.9L + 0.95L * 0.05L;
    for (const int x : {0, 3, 20, 30}) {
        const SurveyLikelihoods likelihoods =
            ReactorCountLikelihoods(Population(100000, 0.05, 0.9, 0.95, 5000), 398, x);
        const long double free = BinomialTerm(398, x, freeRate);
        const long double diseased = BinomialTerm(398, x, diseasedRate);
        EXPECT_NEAR(ToLongDouble(likelihoods.IfFree) / free, 1.0L, 1e-12L) << x;
        EXPECT_NEAR(ToLongDouble(likelihoods.IfDiseased) / diseased, 1.0L, 1e-12L) << x;
    }
}

// 400 reactors of 400: 0.05^400 = 1e-521 and 0.0925^400 = 3e-414 are beyond
// every double, yet their ratio is what the confidence needs.
TEST(ReactorCountLikelihoods, BelowTheLeastDouble) {
    const DiseasedPopulation population = Population(100000, 0.05, 0.9, 0.95, 5000);
    const SurveyLikelihoods likelihoods = ReactorCountLikelihoods(population, 400, 400);
    EXPECT_NEAR(std::log(ToLongDouble(likelihoods.IfFree)) / (400 * std::log(0.05L)), 1.0L, 1e-15L);
    EXPECT_NEAR(std::log(ToLongDouble(likelihoods.IfDiseased)) / (400 * std::log(0.0925L)), 1.0L, 1e-15L);
    EXPECT_EQ(GetProb(100000, 400, 0.05, 400, 0.9, 0.95, population.Settings), 0.0);
}

TEST(GetExtendedProb, IsGetProbBeforeItIsStored) {
    const DiseasedPopulation p = Population(100, 0.05, 0.9, 0.95, 5);
    for (const FormulaChoice formula : {FormulaChoice::ModHyperExact, FormulaChoice::ModBinomApprox,
                                        FormulaChoice::SimpleBinomial}) {
        CalcSettings settings = p.Settings;
        settings.Formula = formula;
        for (const int x : {0, 2, 7})
            EXPECT_EQ(static_cast<double>(GetExtendedProb(100, x, 0.05, 20, 0.9, 0.95, settings)),
                      GetProb(100, x, 0.05, 20, 0.9, 0.95, settings));
    }
    // The two corners that need no formula.
    EXPECT_EQ(GetExtendedProb(100, 0, 0.0, 20, 0.0, 1.0, p.Settings), 1);
    EXPECT_EQ(GetExtendedProb(100, 19, 1.0, 20, 1.0, 0.0, p.Settings), 0);
}

}  // namespace
}  // namespace AbsentiaTest
