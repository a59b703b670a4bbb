// The sums the search and the analysis ask for, against the same sums formed
// term by term through GetProb and BinomProb: same values to a relative
// 1e-12, same cut-points, and the same error with the same partial sum.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Agreement.h"
#include "GetProb.h"
#include "ReactorSums.h"
#include "SurveyStats.h"

namespace {

using namespace Absentia;
using FastPathTest::ErrorOf;
using FastPathTest::RelativeDifference;
using FastPathTest::Tolerance;

// The sums as they were formed before the one-pass methods: one engine call
// per reactor count, each added in extended precision and stored as a double;
// a probability below the extended range adds 0.
double AddTerm(double sum, SurveyStats::Extended term) { return static_cast<double>(SurveyStats::Extended{sum} + term); }

template <typename Term>
SurveyStats::Extended ZeroBelowTheRange(Term&& term) {
    try {
        return term();
    } catch (const SurveyStats::EUnderflow&) {
        return 0;
    }
}

double DiseasedUpToTermByTerm(const DiseasedPopulation& p, int32_t m, int32_t c, double& running) {
    running = 0.0;
    for (int64_t x = 0; x <= c; ++x)
        running = AddTerm(running, ZeroBelowTheRange([&] {
                              return GetProb(p.PopSize, static_cast<int32_t>(x), p.Prev, m, p.Sens, p.Spec,
                                             p.Settings);
                          }));
    return running;
}

CutPoint CutPointTermByTerm(int32_t m, int32_t limit, double Sens, double Spec, double beta, double& running) {
    const SurveyStats::Extended target = 1 - SurveyStats::Extended{beta};
    running = 0.0;
    for (int64_t x = 0;; ++x) {
        running = AddTerm(running, SurveyStats::BinomProb(static_cast<int32_t>(x), m, 0.0, Sens, Spec));
        if (!(running < target) || x == limit || x >= m) return {static_cast<int32_t>(x), running};
    }
}

DiseasedPopulation Population(int32_t popSize, double prev, double sens, double spec, FormulaChoice formula,
                              int32_t D, int32_t threshold = 10000) {
    CalcSettings settings;
    settings.Formula = formula;
    settings.D = D;
    settings.InfPopThreshold = threshold;
    return {popSize, prev, sens, spec, settings};
}

struct DiseasedCase {
    const char* what;
    DiseasedPopulation population;
    int32_t m, c;
};

// Either both sums end with the same value, or both raise the same error
// and leave the same partial sum behind.
void ExpectSameDiseasedSum(const DiseasedCase& k) {
    SCOPED_TRACE(k.what);
    double fastRunning = -1.0, referenceRunning = -1.0, fast = 0.0;
    const std::string referenceError =
        ErrorOf([&] { DiseasedUpToTermByTerm(k.population, k.m, k.c, referenceRunning); });
    const std::string fastError = ErrorOf([&] { fast = DiseasedUpTo(k.population, k.m, k.c, {}, &fastRunning); });
    EXPECT_EQ(fastError, referenceError);
    EXPECT_LE(RelativeDifference(fastRunning, referenceRunning), Tolerance)
        << "fast=" << fastRunning << " reference=" << referenceRunning;
    if (fastError.empty()) {
        EXPECT_EQ(fast, fastRunning);
    }
}

// A cut-point at or above n takes every count: exactly 1, under every
// formula, without a term formed (a survey of no units once divided by 0).
TEST(ReactorSums, EveryCountTakenIsOne) {
    const struct {
        DiseasedPopulation population;
        int32_t m, c;
    } cases[] = {{Population(100, 0.1, 0.9, 0.9, FormulaChoice::ModBinomApprox, 10), 0, 0},
                 {Population(100, 0.1, 0.9, 0.9, FormulaChoice::ModBinomApprox, 10), 20, 20},
                 {Population(300, 0.1, 0.9, 0.8, FormulaChoice::ModHyperExact, 30), 20, 25},
                 {Population(1000000, 0.5, 0.9, 0.95, FormulaChoice::SimpleBinomial, 500000), 100000, 100000}};
    for (const auto& k : cases) {
        double running = -1.0;
        EXPECT_EQ(DiseasedUpTo(k.population, k.m, k.c, {}, &running), 1.0) << k.m << " " << k.c;
        EXPECT_EQ(running, 1.0);
        EXPECT_EQ(DiseaseFreeUpTo(k.m, k.c, k.population.Sens, k.population.Spec), 1.0) << k.m << " " << k.c;
    }
}

TEST(ReactorSums, DiseasedSumsAgreeUnderEveryRuleOfProbabilitySelection) {
    const auto exact = FormulaChoice::ModHyperExact;
    const auto approx = FormulaChoice::ModBinomApprox;
    const auto binomial = FormulaChoice::SimpleBinomial;
    const std::vector<DiseasedCase> cases = {
        {"perfect specificity, prevalence 0", Population(5000, 0.0, 0.9, 1.0, exact, 0), 200, 5},
        {"perfect sensitivity, prevalence 1", Population(5000, 1.0, 1.0, 0.9, exact, 5000), 200, 200},
        {"population at the threshold", Population(10000, 0.05, 0.9, 0.85, exact, 500), 3000, 480},
        {"threshold of 0", Population(200, 0.05, 0.9, 0.85, approx, 10, 0), 150, 30},
        {"simple binomial above the table", Population(1000000, 0.01, 0.8, 0.9, binomial, 10000), 12800, 1336},
        {"perfect test, exact", Population(1000, 0.02, 1.0, 1.0, exact, 20), 300, 6},
        {"perfect test, approximation", Population(1000, 0.02, 1.0, 1.0, approx, 20), 300, 6},
        {"exact, search of 5000 at 2%", Population(5000, 0.02, 0.9, 0.85, exact, 100), 1600, 264},
        {"exact, analysis of 9999 at 5%", Population(9999, 0.05, 0.9, 0.85, exact, 500), 3000, 420},
        {"exact, perfect sensitivity", Population(2000, 0.05, 1.0, 0.9, exact, 100), 800, 90},
        {"exact, perfect specificity", Population(2000, 0.05, 0.9, 1.0, exact, 100), 800, 3},
        {"exact, low specificity", Population(800, 0.1, 0.95, 0.25, exact, 80), 400, 330},
        {"exact, D = 0", Population(800, 0.1, 0.9, 0.8, exact, 0), 400, 90},
        {"exact, D = N, n = N", Population(800, 1.0, 0.9, 0.8, exact, 800), 800, 700},
        {"exact, c beyond the sample", Population(300, 0.1, 0.9, 0.8, exact, 30), 20, 25},
        {"approximation, search of 5000 at 2%", Population(5000, 0.02, 0.9, 0.85, approx, 100), 1600, 264},
        {"approximation, low specificity", Population(800, 0.1, 0.95, 0.25, approx, 80), 400, 330},
        {"approximation, perfect sensitivity", Population(800, 0.1, 1.0, 0.9, approx, 80), 400, 60},
        {"approximation, n = N", Population(500, 0.1, 0.9, 0.8, approx, 50), 500, 140},
        {"no reactors asked for", Population(500, 0.1, 0.9, 0.8, exact, 50), 100, -1},
    };
    for (const DiseasedCase& k : cases) ExpectSameDiseasedSum(k);
}

TEST(ReactorSums, DiseasedSumsRaiseTheSameErrorsWithTheSamePartialSums) {
    const auto exact = FormulaChoice::ModHyperExact;
    const auto approx = FormulaChoice::ModBinomApprox;
    const auto binomial = FormulaChoice::SimpleBinomial;
    const std::vector<DiseasedCase> cases = {
        {"exact, sensitivity 0: ln 0", Population(100, 0.1, 0.0, 0.9, exact, 10), 20, 5},
        {"exact, specificity 1.5: ln of a negative", Population(100, 0.1, 0.9, 1.5, exact, 10), 20, 5},
        {"exact, 8001 false negatives at least: underflow", Population(9999, 0.9, 0.99, 0.95, exact, 9000), 9000, 3},
        {"approximation, n > N: division by 0", Population(100, 0.1, 0.9, 0.9, approx, 10), 101, 3},
        {"binomial, 0.893^120000 underflows", Population(1000000, 0.01, 0.8, 0.9, binomial, 10000), 120000, 5},
        {"binomial, specificity 0 at prevalence 0", Population(100, 0.0, 0.9, 0.0, binomial, 0), 20, 3},
    };
    for (const DiseasedCase& k : cases) ExpectSameDiseasedSum(k);
}

TEST(ReactorSums, CutPointsAgreeBelowAndAboveTheTable) {
    for (int32_t m : {0, 1, 50, 3200, 10000, 10001, 20496}) {
        for (double spec : {0.9, 0.85, 1.0, 0.3}) {
            if (spec == 0.3 && m > 10000) continue;  // the reference alone would take seconds
            for (int32_t limit : {m, m - 1}) {
                SCOPED_TRACE(testing::Message() << "m=" << m << " spec=" << spec << " limit=" << limit);
                double fastRunning = -1.0, referenceRunning = -1.0;
                CutPoint fast, reference;
                const std::string fastError =
                    ErrorOf([&] { fast = FindCutPoint(m, limit, 0.8, spec, 0.05, SumRoute::OnePass, &fastRunning); });
                const std::string referenceError =
                    ErrorOf([&] { reference = CutPointTermByTerm(m, limit, 0.8, spec, 0.05, referenceRunning); });
                EXPECT_EQ(fastError, referenceError);  // 0.3^10000 underflows
                EXPECT_EQ(fast.Cutpoint, reference.Cutpoint);
                EXPECT_LE(RelativeDifference(fast.HerdSpecificity, reference.HerdSpecificity), Tolerance);
                EXPECT_LE(RelativeDifference(fastRunning, referenceRunning), Tolerance);
                EXPECT_EQ(fast.HerdSpecificity, fastRunning);
            }
        }
    }
}

TEST(ReactorSums, ACutPointDecidedByAHairIsTheReferencesOne) {
    // beta chosen so that 1 - beta is exactly, or one unit in the last place
    // around, a partial sum of the reference: a recurrence a relative 1e-16
    // away would otherwise stop one term early or late.
    const int32_t m = 10001;
    double sum = 0.0;
    for (int32_t x = 0; x <= 1060; ++x) {
        sum = AddTerm(sum, SurveyStats::BinomProb(x, m, 0.0, 0.8, 0.9));
        if (x < 1000 || x % 20 != 0) continue;
        for (double target : {sum, std::nextafter(sum, 0.0), std::nextafter(sum, 2.0)}) {
            const double beta = 1.0 - target;
            SCOPED_TRACE(testing::Message() << "x=" << x << " beta=" << beta);
            double fastRunning = 0.0, referenceRunning = 0.0;
            EXPECT_EQ(FindCutPoint(m, m, 0.8, 0.9, beta, SumRoute::OnePass, &fastRunning).Cutpoint,
                      CutPointTermByTerm(m, m, 0.8, 0.9, beta, referenceRunning).Cutpoint);
            EXPECT_EQ(fastRunning, referenceRunning);
        }
    }
}

// The whole population of 3000 sampled, 2 of them diseased, specificity
// 0.999: from 1638 reactors on the one-pass sums leave the counts to
// ModHyperProb's shifted sum (ModHyperCountsTest). The sum over those
// counts, once refused as an underflow, agrees with the term-by-term sum.
TEST(ReactorSums, ASumBeyondThePlainSumsAgreesWithTheTermByTermSum) {
    CalcSettings settings;
    settings.D = 2;
    DiseasedPopulation population{3000, 2.0 / 3000, 0.9, 0.999, settings};
    const double onePass = DiseasedUpTo(population, 3000, 1800);
    population.Settings.Sums = SumRoute::TermByTerm;
    const double termByTerm = DiseasedUpTo(population, 3000, 1800);
    EXPECT_LE(RelativeDifference(onePass, termByTerm), Tolerance);
    EXPECT_NEAR(onePass, 1.0, 1e-12);
}

TEST(ReactorSums, DiseaseFreeSumsAgreeAndFailAtTheSameTerm) {
    struct Case {
        int32_t x, n;
        double spec;
    };
    for (const Case& k : std::vector<Case>{{0, 20, 0.9}, {-3, 20, 0.9}, {8, 100, 0.95}, {2000, 20496, 0.9},
                                           {2600, 10001, 0.999}, {3, 20, 0.0}}) {
        SCOPED_TRACE(testing::Message() << "x=" << k.x << " n=" << k.n << " spec=" << k.spec);
        double fastRunning = -1.0, referenceRunning = -1.0;
        const std::string fastError =
            ErrorOf([&] { DiseaseFreeUpTo(k.n, k.x - 1, 0.9, k.spec, {}, SumRoute::OnePass, &fastRunning); });
        const std::string referenceError = ErrorOf([&] {
            referenceRunning = 0.0;
            for (int32_t i = 0; i < k.x; ++i)
                referenceRunning = AddTerm(referenceRunning, ZeroBelowTheRange([&] {
                                               return SurveyStats::BinomProb(i, k.n, 0.0, 0.9, k.spec);
                                           }));
        });
        EXPECT_EQ(fastError, referenceError);
        EXPECT_LE(RelativeDifference(fastRunning, referenceRunning), Tolerance);
    }
}

// How far the one-pass sums may part from the term-by-term sum sets how near
// a threshold a sum is redone term by term. At 32000 units the two routes
// part by a relative 1e-13 to 9e-14 (found on a grid of sample sizes and
// cut-points); a threshold halfway between them must get the term-by-term
// sum, which a window narrowed to 1e-14 would no longer give.
TEST(ReactorSums, ASumBetweenTheRoutesOfAThresholdIsTheTermByTermSum) {
    struct Case {
        int32_t n, c;
        double spec;
    };
    for (const Case& k : std::vector<Case>{{32000, 6292, 0.8}, {32000, 6256, 0.8}}) {
        SCOPED_TRACE(testing::Message() << "n=" << k.n << " c=" << k.c << " spec=" << k.spec);
        const double onePass = DiseaseFreeUpTo(k.n, k.c, 0.9, k.spec);
        const double termByTerm = DiseaseFreeUpTo(k.n, k.c, 0.9, k.spec, {}, SumRoute::TermByTerm);
        const double gap = static_cast<double>(RelativeDifference(onePass, termByTerm));
        ASSERT_GT(gap, 1e-14);
        ASSERT_LT(gap, 1e-12);
        const SurveyStats::Extended halfway = (SurveyStats::Extended{onePass} + termByTerm) / 2;
        EXPECT_EQ(DiseaseFreeUpTo(k.n, k.c, 0.9, k.spec, {halfway}), termByTerm);
    }
}

}  // namespace
