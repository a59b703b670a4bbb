// The search for m and c against a plain scan of every m in turn, its
// minimality (m - 1 pools fail at every cut-point, c - 1 fails at m), and the
// searches that find nothing.

#include <gtest/gtest.h>

#include <string>

#include "ExtendedAndLongDouble.h"
#include "PooledSearch.h"

namespace AbsentiaTest {
namespace {

using namespace Absentia;
using ExtendedTest::operator""_ext;
using SurveyStats::Extended;

// One search problem: the population, the pool size k, the most pools the search may try, and the
// alpha and beta levels. The name doubles as the test name, so it must be a valid test-name
// suffix.
struct SearchCase {
    std::string name;
    PooledPopulation population;
    int32_t poolSize, maxPools;
    ErrorLevels levels;
};

std::ostream& operator<<(std::ostream& out, const SearchCase& c) { return out << c.name; }

// Fills every field whatever the formula, so the two helpers below differ only in which fields get
// real values and which get zero.
PooledPopulation Population(PooledFormula formula, int32_t N, int32_t D, Extended prev, double sens, double spec) {
    PooledPopulation population;
    population.Formula = formula;
    population.Population = N;
    population.Diseased = D;
    population.Prevalence = prev;
    population.PoolSens = sens;
    population.PoolSpec = spec;
    return population;
}

PooledPopulation Finite(int32_t N, int32_t D, double sens, double spec) {
    return Population(PooledFormula::FinitePopulation, N, D, 0, sens, spec);
}

PooledPopulation Infinite(Extended prev, double sens, double spec) {
    return Population(PooledFormula::InfinitePopulation, 0, 0, prev, sens, spec);
}

// Every m from 1, the smallest c whose specificity meets beta, the first m
// whose type I error then meets alpha.
PooledSearchResult ScanEveryPoolCount(const PooledErrors& errors, int32_t maxPools, const ErrorLevels& levels) {
    for (int32_t m = 1; m <= maxPools; ++m) {
        int32_t c = 0;
        while (errors.SystemSpecificity(m, c) < 1 - Extended(levels.Beta)) ++c;
        if (errors.TypeIError(m, c) <= Extended(levels.Alpha)) return {true, m, c};
    }
    // A default result, which the tests read as not found.
    return {};
}

bool Meets(const PooledErrors& errors, int32_t m, int32_t c, const ErrorLevels& levels) {
    return errors.TypeIError(m, c) <= Extended(levels.Alpha) &&
           errors.SystemSpecificity(m, c) >= 1 - Extended(levels.Beta);
}

class PooledSearchCases : public ::testing::TestWithParam<SearchCase> {};

// The search and the scan must agree on m and on c. A search that gives a correct but larger
// design fails here.
TEST_P(PooledSearchCases, FindsTheFirstDesignOfAPlainScan) {
    const SearchCase& s = GetParam();
    const PooledErrors errors(s.population, s.poolSize);
    const PooledSearchResult found = SearchPools(errors, s.maxPools, s.levels);
    const PooledSearchResult scanned = ScanEveryPoolCount(errors, s.maxPools, s.levels);
    ASSERT_TRUE(scanned.Found);
    ASSERT_TRUE(found.Found);
    EXPECT_EQ(found.Pools, scanned.Pools);
    EXPECT_EQ(found.Cutpoint, scanned.Cutpoint);
}

TEST_P(PooledSearchCases, IsMinimal) {
    const SearchCase& s = GetParam();
    const PooledErrors errors(s.population, s.poolSize);
    const PooledSearchResult found = SearchPools(errors, s.maxPools, s.levels);
    ASSERT_TRUE(found.Found);
    const int32_t m = found.Pools, c = found.Cutpoint;
    EXPECT_TRUE(Meets(errors, m, c, s.levels));
    if (c > 0) {
        EXPECT_FALSE(Meets(errors, m, c - 1, s.levels));
    }
    // With m - 1 pools, no more than m - 1 can be positive, so cut-points 0 to m - 1 cover every
    // distinct design. When m is 1, this checks zero pools at cut-point 0.
    for (int32_t cut = 0; cut <= m - 1; ++cut) EXPECT_FALSE(Meets(errors, m - 1, cut, s.levels)) << cut;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PooledSearchCases,
    ::testing::Values(
        SearchCase{"FiniteN10000P1Pool5", Finite(10000, 100, 0.9, 0.99), 5, 2000, {0.05, 0.05}},
        SearchCase{"FiniteN10000P1Pool10", Finite(10000, 100, 0.9, 0.99), 10, 1000, {0.05, 0.05}},
        SearchCase{"FiniteN2000P5Pool20", Finite(2000, 100, 0.8, 0.95), 20, 100, {0.05, 0.01}},
        SearchCase{"FiniteN1000P2Pool1", Finite(1000, 20, 0.9, 0.995), 1, 1000, {0.05, 0.05}},
        SearchCase{"FinitePerfectTest", Finite(3000, 15, 1.0, 1.0), 4, 750, {0.05, 0.05}},
        SearchCase{"FiniteHalfDiseased", Finite(10000, 5000, 0.6, 0.9), 2, 1600, {0.01, 0.05}},
        SearchCase{"InfiniteP1Pool5", Infinite(0.01_ext, 0.9, 0.99), 5, 640, {0.05, 0.05}},
        SearchCase{"InfiniteP05Pool1", Infinite(0.005_ext, 0.9, 0.99), 1, 50000, {0.05, 0.05}},
        SearchCase{"InfinitePerfectSpecificity", Infinite(0.02_ext, 0.85, 1.0), 10, 5000, {0.01, 0.05}},
        SearchCase{"InfiniteLooseLevels", Infinite(0.1_ext, 0.7, 0.8), 3, 1000, {0.2, 0.3}}),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return info.param.name; });

TEST(SearchPools, FindsNothingWithAnUninformativeTest) {
    // A diseased pool is no likelier to test positive than a free one.
    const PooledErrors errors(Infinite(0.05_ext, 0.1, 0.9), 5);
    EXPECT_FALSE(SearchPools(errors, 640, {0.05, 0.05}).Found);
}

TEST(SearchPools, FindsNothingWhenTheLimitIsTooLow) {
    const PooledErrors errors(Finite(10000, 100, 0.9, 0.99), 5);
    const PooledSearchResult needed = SearchPools(errors, 2000, {0.05, 0.05});
    ASSERT_TRUE(needed.Found);
    // One pool short of the needed count, no design meets the levels. A limit of zero leaves no
    // pool count to try.
    EXPECT_FALSE(SearchPools(errors, needed.Pools - 1, {0.05, 0.05}).Found);
    EXPECT_FALSE(SearchPools(errors, 0, {0.05, 0.05}).Found);
}

}  // namespace
}  // namespace AbsentiaTest
