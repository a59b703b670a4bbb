// The error probabilities of pooled designs: the published values of the
// perfect-specificity formula, every pool allocation and test outcome
// enumerated in small populations, the infinite formula term by term, one
// unit a pool against the single-unit binomial and the program's own design
// evaluation, and large designs.

#include <gtest/gtest.h>

#include <cmath>

#include "DesignEvaluation.h"
#include "PooledErrors.h"
#include "PooledReference.h"

namespace AbsentiaTest {
namespace {

using namespace Absentia;
using ExtendedTest::operator""_ext;
using SurveyStats::Extended;

PooledPopulation Infinite(Extended prev, double sens, double spec) {
    PooledPopulation population;
    population.Formula = PooledFormula::InfinitePopulation;
    population.Prevalence = prev;
    population.PoolSens = sens;
    population.PoolSpec = spec;
    return population;
}

PooledPopulation Finite(int32_t N, int32_t D, double sens, double spec) {
    PooledPopulation population;
    population.Formula = PooledFormula::FinitePopulation;
    population.Population = N;
    population.Diseased = D;
    population.PoolSens = sens;
    population.PoolSpec = spec;
    return population;
}

double Double(Extended value) { return static_cast<double>(value); }

TEST(PooledErrors, PublishedPerfectSpecificityValues) {
    // Infinite population, P* 1%, cut-point 0, a perfectly specific pool test.
    struct Case {
        int32_t pools, poolSize;
        double sens, sensitivity;
    };
    for (const Case c : {Case{60, 5, 1.0, 0.95096}, Case{60, 5, 0.9, 0.93324}, Case{70, 5, 0.9, 0.95748}}) {
        const PooledErrors errors(Infinite(0.01_ext, c.sens, 1.0), c.poolSize);
        EXPECT_NEAR(Double(1 - errors.TypeIError(c.pools, 0)), c.sensitivity, 5e-6) << c.pools << " " << c.sens;
    }
}

struct SmallDesign {
    int N, D, m, k;
    double sens, spec;
    int c;
};

std::ostream& operator<<(std::ostream& out, const SmallDesign& d) {
    return out << "N " << d.N << ", D " << d.D << ", " << d.m << " pools of " << d.k << ", Se " << d.sens
               << ", Sp " << d.spec << ", c " << d.c;
}

class TypeIErrorByEnumeration : public ::testing::TestWithParam<SmallDesign> {};

TEST_P(TypeIErrorByEnumeration, Agrees) {
    const SmallDesign d = GetParam();
    const Extended expected =
        PooledReference::TypeIErrorByEnumeration(d.N, d.D, d.m, d.k, d.sens, d.spec, d.c);
    const PooledErrors errors(Finite(d.N, d.D, d.sens, d.spec), d.k);
    EXPECT_NEAR(Double(errors.TypeIError(d.m, d.c)), Double(expected), 1e-15);
}

INSTANTIATE_TEST_SUITE_P(
    SmallPopulations, TypeIErrorByEnumeration,
    ::testing::Values(SmallDesign{12, 3, 4, 3, 0.9, 0.95, 0}, SmallDesign{12, 3, 4, 3, 0.9, 0.95, 1},
                      SmallDesign{12, 5, 6, 2, 0.8, 0.7, 2}, SmallDesign{12, 2, 3, 4, 0.99, 0.9, 0},
                      SmallDesign{12, 6, 2, 6, 0.6, 0.5, 1}, SmallDesign{10, 4, 5, 2, 1.0, 1.0, 0},
                      SmallDesign{10, 4, 5, 2, 1.0, 0.9, 2}, SmallDesign{12, 1, 12, 1, 0.9, 0.95, 1},
                      SmallDesign{12, 7, 3, 3, 0.0, 0.8, 1}, SmallDesign{12, 4, 4, 2, 0.7, 0.0, 3},
                      SmallDesign{11, 3, 5, 2, 0.85, 0.92, 4}, SmallDesign{12, 12, 4, 3, 0.9, 0.9, 2},
                      SmallDesign{12, 3, 3, 3, 0.9, 0.95, 3}));

// As the population grows at a fixed prevalence, the exact formula tends to
// the infinite one; the gap is of the order of the sampling fraction.
TEST(PooledErrors, FiniteTendsToTheInfiniteFormula) {
    const int32_t m = 20, k = 5, c = 1;
    const Extended infinite = PooledReference::InfiniteTypeIError(m, k, 0.02_ext, 0.9_ext, 0.98_ext, c);
    double previousGap = 1.0;
    for (const int32_t N : {500, 1000, 2000, 5000, 10000}) {
        const PooledErrors errors(Finite(N, N / 50, 0.9, 0.98), k);
        const double gap = std::fabs(Double(errors.TypeIError(m, c) - infinite));
        const double samplingFraction = static_cast<double>(m * k) / N;
        EXPECT_LT(gap, previousGap) << N;
        EXPECT_LT(gap, samplingFraction) << N;
        previousGap = gap;
    }
}

struct InfiniteDesign {
    int m, k;
    Extended prev;
    double sens, spec;
    int c;
};

class InfiniteAgainstTermByTerm : public ::testing::TestWithParam<InfiniteDesign> {};

TEST_P(InfiniteAgainstTermByTerm, Agrees) {
    const InfiniteDesign d = GetParam();
    const Extended expected = PooledReference::InfiniteTypeIError(d.m, d.k, d.prev, d.sens, d.spec, d.c);
    const PooledErrors errors(Infinite(d.prev, d.sens, d.spec), d.k);
    EXPECT_NEAR(Double(errors.TypeIError(d.m, d.c) / expected), 1.0, 1e-11);
}

INSTANTIATE_TEST_SUITE_P(Cases, InfiniteAgainstTermByTerm,
                         ::testing::Values(InfiniteDesign{60, 5, 0.01_ext, 0.9, 0.99, 2},
                                           InfiniteDesign{200, 20, 0.005_ext, 0.8, 0.95, 15},
                                           InfiniteDesign{1, 100, 0.5_ext, 0.99, 0.99, 0},
                                           InfiniteDesign{3000, 1, 0.02_ext, 0.9, 0.98, 80},
                                           // Large m: the first term far below the extended range.
                                           InfiniteDesign{50000, 1, 0.3_ext, 0.95, 0.9, 14000},
                                           InfiniteDesign{20000, 10, 0.01_ext, 0.9, 0.95, 1500}));

// One unit a pool is a sample of units: the single-unit binomial with the
// apparent prevalence Se P + (1 - Sp)(1 - P).
TEST(PooledErrors, OneUnitAPoolIsTheSingleUnitBinomial) {
    for (const InfiniteDesign d : {InfiniteDesign{100, 1, 0.05_ext, 0.9, 0.95, 3},
                                   InfiniteDesign{1500, 1, 0.01_ext, 0.8, 0.99, 20}}) {
        const Extended apparent = d.prev * d.sens + (1 - d.prev) * (1 - Extended(d.spec));
        const PooledErrors errors(Infinite(d.prev, d.sens, d.spec), 1);
        EXPECT_NEAR(Double(errors.TypeIError(d.m, d.c) / PooledReference::BinomialCdf(d.m, apparent, d.c)), 1.0,
                    1e-12);
    }
}

struct UnitDesign {
    int32_t N, D, n, c;
    double sens, spec;
};

class OneUnitAPoolInAFinitePopulation : public ::testing::TestWithParam<UnitDesign> {};

// The program's own evaluation of (n, c) under the exact formula, with the
// pool test as the test.
TEST_P(OneUnitAPoolInAFinitePopulation, IsTheDesignEvaluation) {
    const UnitDesign d = GetParam();
    CalcSettings settings;
    settings.Formula = FormulaChoice::ModHyperExact;
    settings.D = d.D;
    const DiseasedPopulation population{d.N, static_cast<double>(d.D) / d.N, d.sens, d.spec, settings};
    const DesignFigures figures = EvaluateDesign(population, d.n, d.c, {});
    const PooledErrors errors(Finite(d.N, d.D, d.sens, d.spec), 1);
    EXPECT_NEAR(Double(errors.TypeIError(d.n, d.c)), figures.TypeIError, 1e-12 * figures.TypeIError + 1e-300);
    EXPECT_NEAR(Double(errors.SystemSpecificity(d.n, d.c)), figures.HerdSpecificity, 1e-13);
}

INSTANTIATE_TEST_SUITE_P(Cases, OneUnitAPoolInAFinitePopulation,
                         ::testing::Values(UnitDesign{100, 5, 40, 1, 0.9, 0.95}, UnitDesign{1000, 20, 300, 5, 0.8, 0.98},
                                           UnitDesign{5000, 50, 900, 12, 0.9, 0.99},
                                           UnitDesign{9999, 500, 200, 10, 0.7, 0.9},
                                           UnitDesign{10, 10, 10, 3, 0.5, 0.5}, UnitDesign{500, 1, 250, 0, 1.0, 1.0}));

TEST(PooledErrors, SystemSpecificityIsTheBinomialOfFalsePositivePools) {
    for (const PooledPopulation& population : {Finite(10000, 100, 0.9, 0.97), Infinite(0.01_ext, 0.9, 0.97)}) {
        const PooledErrors errors(population, 7);
        for (const int32_t c : {0, 3, 10, 40})
            EXPECT_NEAR(Double(errors.SystemSpecificity(1000, c) / PooledReference::BinomialCdf(1000, 0.03_ext, c)), 1.0,
                        1e-12)
                << c;
    }
}

TEST(PooledErrors, PerfectTestFindsEveryDiseasedPool) {
    // Nothing is positive but the diseased pools: no positive pool means no
    // diseased unit sampled, C(N - D, m k) / C(N, m k).
    const PooledErrors errors(Finite(2000, 30, 1.0, 1.0), 8);
    const Extended expected = SurveyStats::Exp(EngineReference::LnChoose(1970, 400) - EngineReference::LnChoose(2000, 400));
    EXPECT_NEAR(Double(errors.TypeIError(50, 0) / expected), 1.0, 1e-12);
}

TEST(PooledErrors, EveryUnitDiseasedMakesEveryPoolDiseased) {
    const PooledErrors finite(Finite(600, 600, 0.9, 0.8), 6);
    const PooledErrors infinite(Infinite(1.0_ext, 0.9, 0.8), 6);
    for (const int32_t c : {80, 90, 95}) {
        const Extended expected = PooledReference::BinomialCdf(100, 0.9_ext, c);
        EXPECT_NEAR(Double(finite.TypeIError(100, c) / expected), 1.0, 1e-12) << c;
        EXPECT_NEAR(Double(infinite.TypeIError(100, c) / expected), 1.0, 1e-12) << c;
    }
}

// Large designs of the exact formula: every T in [0, 1], growing with c and
// falling with m, and near the infinite formula at a small sampling fraction.
TEST(PooledErrors, LargeFiniteDesignsStayOrderedWithinTheUnitInterval) {
    const PooledErrors errors(Finite(10000, 100, 0.9, 0.99), 5);
    Extended previous = 0;
    for (int32_t c = 0; c <= 60; c += 3) {
        const Extended T = errors.TypeIError(1800, c);
        ASSERT_GE(T, previous) << c;
        ASSERT_LE(T, 1.0_ext) << c;
        previous = T;
    }
    previous = 1;
    for (int32_t m = 100; m <= 2000; m += 100) {
        const Extended T = errors.TypeIError(m, 10);
        ASSERT_LE(T, previous) << m;
        ASSERT_GE(T, 0.0_ext) << m;
        previous = T;
    }
    const Extended infinite = PooledReference::InfiniteTypeIError(20, 5, 0.01_ext, 0.9_ext, 0.99_ext, 1);
    EXPECT_NEAR(Double(errors.TypeIError(20, 1)), Double(infinite), 0.01);
}

TEST(PooledErrors, LargeFiniteDesignWithManyDiseasedUnits) {
    // Half the units diseased, 4000 pools of 2: the Y counts run to 4000.
    const PooledErrors errors(Finite(10000, 5000, 0.6, 0.9), 2);
    const Extended T = errors.TypeIError(4000, 2700);
    // Each pool is diseased with chance 1 - C(5000, 2) / C(10000, 2), about
    // 0.75: about 0.75 x 0.6 + 0.25 x 0.1 = 0.475 of the pools are positive,
    // 1900 of 4000 with a spread of about 40. 2700 lies far above.
    EXPECT_GT(T, 0.999999_ext);
    EXPECT_LT(errors.TypeIError(4000, 1700), 1e-5_ext);
}

}  // namespace
}  // namespace AbsentiaTest
