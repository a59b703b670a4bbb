// Modified hypergeometric exact probability: its three variants against
// quoted values and an independent direct-form sum, its reductions at D = 0
// and D = N, the order of its logarithm errors, and a probability whose
// single terms fall below extended range while the sum does not.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "ReferenceFormulas.h"
#include "SurveyStats.h"

namespace {

using namespace SurveyStats;

struct ModHyperCase {
    int32_t N, D, x, n;
    double Se, Sp;
    double expected;
};

std::ostream& operator<<(std::ostream& out, const ModHyperCase& c) {
    return out << "ModHyperProb(" << c.N << ", " << c.D << ", " << c.x << ", " << c.n << ", " << c.Se << ", " << c.Sp << ")";
}

class ModHyperProbSpot : public testing::TestWithParam<ModHyperCase> {};

// Quoted to six decimals: half a unit of tolerance.
TEST_P(ModHyperProbSpot, MatchesKnownValue) {
    const ModHyperCase c = GetParam();
    EXPECT_NEAR(static_cast<double>(ModHyperProb(c.N, c.D, c.x, c.n, c.Se, c.Sp)), c.expected, 5e-7)
        << "ModHyperProb(" << c.N << ", " << c.D << ", " << c.x << ", " << c.n << ", " << c.Se << ", " << c.Sp << ")";
}

INSTANTIATE_TEST_SUITE_P(
    BothImperfect, ModHyperProbSpot,
    testing::Values(ModHyperCase{100, 10, 0, 20, 0.9, 0.95, 0.045563}, ModHyperCase{100, 10, 1, 20, 0.9, 0.95, 0.163525},
                    ModHyperCase{100, 10, 2, 20, 0.9, 0.95, 0.263588}, ModHyperCase{100, 10, 3, 20, 0.9, 0.95, 0.253831},
                    ModHyperCase{100, 10, 5, 20, 0.9, 0.95, 0.075510}));

INSTANTIATE_TEST_SUITE_P(
    PerfectSensitivity, ModHyperProbSpot,
    testing::Values(ModHyperCase{100, 10, 0, 20, 1.0, 0.95, 0.034098}, ModHyperCase{100, 10, 1, 20, 1.0, 0.95, 0.136998},
                    ModHyperCase{100, 10, 2, 20, 1.0, 0.95, 0.245434}, ModHyperCase{100, 10, 3, 20, 1.0, 0.95, 0.260764},
                    ModHyperCase{100, 10, 4, 20, 1.0, 0.95, 0.184399}, ModHyperCase{100, 10, 5, 20, 1.0, 0.95, 0.092358}));

INSTANTIATE_TEST_SUITE_P(
    PerfectSpecificity, ModHyperProbSpot,
    testing::Values(ModHyperCase{100, 10, 0, 20, 0.9, 1.0, 0.125309}, ModHyperCase{100, 10, 1, 20, 0.9, 1.0, 0.304372},
                    ModHyperCase{100, 10, 2, 20, 0.9, 1.0, 0.312822},
                    ModHyperCase{100, 10, 3, 20, 0.9, 1.0, 0.178661},  // terms for 3 <= i <= 10 only
                    ModHyperCase{100, 10, 4, 20, 0.9, 1.0, 0.062603}, ModHyperCase{100, 10, 5, 20, 0.9, 1.0, 0.014015}));

INSTANTIATE_TEST_SUITE_P(
    NoOrAllDiseased, ModHyperProbSpot,
    testing::Values(ModHyperCase{100, 0, 0, 20, 0.9, 0.95, 0.358486}, ModHyperCase{100, 0, 1, 20, 0.9, 0.95, 0.377354},
                    ModHyperCase{100, 0, 2, 20, 0.9, 0.95, 0.188677}, ModHyperCase{100, 100, 18, 20, 0.9, 0.95, 0.285180}));

// No admissible pair: 0 without any term; n = 0 leaves only the empty sample.
INSTANTIATE_TEST_SUITE_P(
    Admissibility, ModHyperProbSpot,
    testing::Values(ModHyperCase{100, 10, 21, 20, 0.9, 0.95, 0.0},   // x > n
                    ModHyperCase{100, 10, 5, 101, 0.9, 0.95, 0.0},   // n > N
                    ModHyperCase{100, 101, 5, 20, 0.9, 0.95, 0.0},   // D > N
                    ModHyperCase{100, 10, 0, 0, 0.9, 0.95, 1.0}, ModHyperCase{100, 10, 1, 0, 0.9, 0.95, 0.0},
                    ModHyperCase{100, 10, 0, 0, 1.0, 0.95, 1.0}, ModHyperCase{100, 10, 0, 0, 0.9, 1.0, 1.0}));

struct TestQuality {
    double Se, Sp;
};

struct ReferenceCase {
    int32_t N, D, n;
    TestQuality test;
};

std::ostream& operator<<(std::ostream& out, const ReferenceCase& c) {
    return out << "N=" << c.N << " D=" << c.D << " n=" << c.n << " Se=" << c.test.Se << " Sp=" << c.test.Sp;
}

class ModHyperProbDistribution : public testing::TestWithParam<ReferenceCase> {};

// Each value against the direct C(i, j) C(n-i, x-j) form, the running
// cumulative against the cumulative of the reference terms, and the whole
// distribution against 1.
TEST_P(ModHyperProbDistribution, MatchesDirectFormAndSumsToOne) {
    const ReferenceCase c = GetParam();
    Extended cumulative = 0, referenceCumulative = 0;
    for (int32_t x = 0; x <= c.n; ++x) {
        const Extended value = ModHyperProb(c.N, c.D, x, c.n, c.test.Se, c.test.Sp);
        const Extended reference = EngineReference::ModHyperDirect(c.N, c.D, x, c.n, c.test.Se, c.test.Sp);
        EXPECT_NEAR(static_cast<double>(value), static_cast<double>(reference), 1e-12 + 1e-9 * static_cast<double>(reference))
            << "x = " << x;
        cumulative += value;
        referenceCumulative += reference;
        EXPECT_NEAR(static_cast<double>(cumulative), static_cast<double>(referenceCumulative), 1e-12) << "to x = " << x;
    }
    EXPECT_NEAR(static_cast<double>(cumulative), 1.0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Variants, ModHyperProbDistribution,
    testing::Values(ReferenceCase{100, 10, 20, {0.9, 0.95}}, ReferenceCase{100, 10, 20, {1.0, 0.95}},
                    ReferenceCase{100, 10, 20, {0.9, 1.0}}, ReferenceCase{100, 0, 20, {0.9, 0.95}},
                    ReferenceCase{100, 100, 20, {0.9, 0.95}}, ReferenceCase{30, 12, 30, {0.7, 0.6}},
                    ReferenceCase{500, 40, 120, {0.85, 0.98}}, ReferenceCase{12, 3, 1, {0.5, 0.5}}));

// The variant's logarithms come first, whatever the other arguments; the
// first failing one in the variant's order decides the error.
struct LogErrorCase {
    double Se, Sp;
    bool zeroDivide;  // otherwise EInvalidOp
};

std::ostream& operator<<(std::ostream& out, const LogErrorCase& c) { return out << "Se=" << c.Se << " Sp=" << c.Sp; }

class ModHyperProbLogError : public testing::TestWithParam<LogErrorCase> {};

TEST_P(ModHyperProbLogError, RaisesBeforeAnyTermEvenForEmptySamples) {
    const LogErrorCase c = GetParam();
    for (int32_t n : {0, 20}) {
        for (int32_t x : {0, 25}) {
            if (c.zeroDivide) {
                EXPECT_THROW(ModHyperProb(100, 10, x, n, c.Se, c.Sp), EZeroDivide) << "n = " << n << ", x = " << x;
            } else {
                EXPECT_THROW(ModHyperProb(100, 10, x, n, c.Se, c.Sp), EInvalidOp) << "n = " << n << ", x = " << x;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Order, ModHyperProbLogError,
    testing::Values(LogErrorCase{0.0, 0.95, true},   // ln Se
                    LogErrorCase{0.9, 0.0, true},    // ln Sp
                    LogErrorCase{0.0, 1.0, true},    // Sp = 1 variant, ln Se
                    LogErrorCase{1.0, 0.0, true},    // Se = 1 variant, ln Sp
                    LogErrorCase{1.0, 1.0, true},    // Se = 1 variant, ln(1 - Sp)
                    LogErrorCase{-0.1, 0.0, false},  // ln Se before ln Sp
                    LogErrorCase{0.0, 1.2, true},    // ln Se before ln(1 - Sp)
                    LogErrorCase{0.9, 1.2, false},   // ln(1 - Sp) < 0
                    LogErrorCase{1.2, 0.9, false},   // ln(1 - Se) < 0
                    LogErrorCase{1.0, -0.5, false}   // Se = 1 variant: ln(1 - Sp) fine, ln Sp < 0
                    ));

TEST(ModHyperProb, LargerThresholdGoesBeyondTheTable) {
    // N above 10000: every LnCombin(N, n) comes from the loops.
    const double value = static_cast<double>(ModHyperProb(12000, 600, 3, 40, 0.9, 0.97));
    const double reference = static_cast<double>(EngineReference::ModHyperDirect(12000, 600, 3, 40, 0.9, 0.97));
    EXPECT_NEAR(value / reference, 1.0, 1e-10);
}

// Large samples from populations with many diseased units: many single terms
// (factor 0.01^(i - j) from the false negatives) are below extended range,
// the probability itself is about e^-1003.
class ModHyperProbTinyTerms : public testing::Test {
protected:
    static constexpr int32_t N = 9999, D = 2000, x = 5, n = 3200;

    // ln of every admissible term, formed independently of the engine.
    static std::vector<Extended> LnTerms(Extended se, Extended sp) {
        return EngineReference::ModHyperDirectLnTerms(N, D, x, n, se, sp);
    }
};

TEST_F(ModHyperProbTinyTerms, UnderflowingTermsAddNothing) {
    const std::vector<Extended> terms = LnTerms(Extended{99} / 100, Extended{95} / 100);
    const Extended smallest = *std::min_element(terms.begin(), terms.end());
    ASSERT_LT(smallest, -11400) << "the example no longer has a term below extended range";

    const Extended value = ModHyperProb(N, D, x, n, 0.99, 0.95);
    ASSERT_GT(value, 0);
    const Extended lnExpected = EngineReference::LogSumExp(terms);
    EXPECT_NEAR(static_cast<double>(lnExpected), -1003.0, 0.5);
    EXPECT_NEAR(static_cast<double>(Ln(value)), static_cast<double>(lnExpected), 1e-8);
}

TEST_F(ModHyperProbTinyTerms, ModerateSensitivityStaysInRange) {
    const Extended value = ModHyperProb(N, D, x, n, 0.9, 0.95);
    const Extended lnExpected = EngineReference::LogSumExp(LnTerms(Extended{9} / 10, Extended{95} / 100));
    EXPECT_NEAR(static_cast<double>(Ln(value) / Ln(10)), -385.0, 0.5);
    EXPECT_NEAR(static_cast<double>(Ln(value)), static_cast<double>(lnExpected), 1e-8);
}

TEST(ModHyperProb, AllTermsBelowRangeRaisesUnderflow) {
    // No reactor among 3000 when each unit shows a negative with probability
    // 0.01, diseased or not: every term, and the probability 0.01^3000 itself,
    // lies below e^-13800.
    try {
        ModHyperProb(6000, 3000, 0, 3000, 0.99, 0.01);
        FAIL() << "no EUnderflow";
    } catch (const EUnderflow& e) {
        EXPECT_EQ(std::string(e.what()), std::string(SafeExpUnderflowMessage));
    }
}

// Probabilities whose sum of terms, before the factor C(n, x), is below the
// extended range (or among its denormals) while the probability itself is
// not: the engine sums them shifted by the largest term. The reference sums
// the direct form's terms from log-gamma, never the engine's table.
struct BeyondPlainSumCase {
    const char* name;
    int32_t N, D, x, n;
    double Se, Sp;
    double lnProbability;  // rounded, to check the example still is what it says
};

void PrintTo(const BeyondPlainSumCase& c, std::ostream* out) { *out << c.name; }

class ModHyperProbBeyondPlainSum : public testing::TestWithParam<BeyondPlainSumCase> {};

TEST_P(ModHyperProbBeyondPlainSum, MatchesTheLogSumExpOfTheDirectForm) {
    const BeyondPlainSumCase c = GetParam();
    const Extended lnReference = EngineReference::LogSumExp(
        EngineReference::ModHyperDirectLnTerms(c.N, c.D, c.x, c.n, c.Se, c.Sp));
    ASSERT_NEAR(static_cast<double>(lnReference), c.lnProbability, 0.05);
    ASSERT_LT(lnReference - EngineReference::LnChoose(c.n, c.x), -11355)
        << "the sum before C(n, x) is no longer below the normal range";

    if (lnReference < -11400) {
        // Below the smallest extended denormal: the probability itself
        // cannot be represented.
        EXPECT_THROW(ModHyperProb(c.N, c.D, c.x, c.n, c.Se, c.Sp), EUnderflow);
        return;
    }
    const Extended value = ModHyperProb(c.N, c.D, c.x, c.n, c.Se, c.Sp);
    ASSERT_GT(value, 0);
    EXPECT_NEAR(static_cast<double>(Ln(value)), static_cast<double>(lnReference), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ModHyperProbBeyondPlainSum,
    testing::Values(
        // The sum among the denormals, where adding them lost digits.
        BeyondPlainSumCase{"DenormalSum", 9999, 500, 4045, 9000, 0.9, 0.95, -5199.53},
        // Every term below the denormals: refused as an underflow before.
        BeyondPlainSumCase{"SumBelowRange", 9999, 500, 4060, 9000, 0.9, 0.95, -5238.79},
        BeyondPlainSumCase{"FarBelowRange", 9999, 500, 5000, 9000, 0.9, 0.95, -7911.77},
        // The probability itself close above the bottom of the normal range.
        BeyondPlainSumCase{"NearTheBottom", 9999, 500, 6000, 9000, 0.9, 0.95, -11216.67},
        BeyondPlainSumCase{"PerfectSensitivity", 9999, 100, 6000, 9000, 1.0, 0.85, -6005.56},
        BeyondPlainSumCase{"PerfectSpecificity", 6000, 5500, 2500, 5500, 0.01, 1.0, -8039.32},
        BeyondPlainSumCase{"Unrepresentable", 9999, 500, 6100, 9000, 0.9, 0.95, -11574.47}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
