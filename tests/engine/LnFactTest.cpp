// Log-factorial table, LnCombin on both sides of the table's end, and the
// guarded exponential, logarithm and division.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>

#include "ExtendedTestValues.h"
#include "ReferenceFormulas.h"
#include "SurveyStats.h"

namespace {

using namespace SurveyStats;
using EngineTest::Decimal;

// Read during this file's own static initialisation: the table must already
// be complete by then, not only by the time main runs.
const Extended lnFactSeenAtStartup = LnFact[LnFactSize];

// The value is fixed while this file's static initialisers run, so this fails if the table was not
// yet filled at that point, even though it would be complete by the time main runs.
TEST(LnFactTable, IsFilledBeforeOtherStaticInitialisers) {
    // The expected value is the same one HoldsLogFactorials demands of the table's last entry;
    // 5e-6 is half a unit in its fifth decimal.
    EXPECT_NEAR(static_cast<double>(lnFactSeenAtStartup), 82108.92784, 5e-6);
}

TEST(LnFactTable, HoldsLogFactorials) {
    // Both of these lines compare exactly, so index 2 must hold Ln(2) itself and not a value
    // rounded some other way.
    EXPECT_EQ(LnFact[1], 0);
    EXPECT_EQ(LnFact[2], Ln(2));
    EXPECT_NEAR(static_cast<double>(LnFact[LnFactSize]), 82108.92784, 5e-6);
    // Partial sums agree with log-gamma to within rounding of 10000 additions.
    for (int i : {3, 170, 171, 1000, 9999, 10000}) {
        // Log-gamma of i + 1 is ln i!. The bound is relative, so at i = 10000 it allows about 1e-9
        // × 82108.9 ≈ 8.2e-5 of accumulated rounding.
        EXPECT_NEAR(static_cast<double>(LnFact[i]), static_cast<double>(LnGamma(i + Extended{1})),
                    1e-9 * static_cast<double>(LnFact[i]))
            << "i = " << i;
    }
}

// One parameter row holds the arguments, the expected value and an absolute tolerance; a tolerance
// of 0 demands an exact result.
struct LnCombinCase {
    int32_t n, k;
    double expected;
    double tolerance;
};

// Gives gtest a readable label for each parameter row in failure output.
std::ostream& operator<<(std::ostream& out, const LnCombinCase& c) {
    return out << "LnCombin(" << c.n << ", " << c.k << ")";
}

class LnCombinSpot : public testing::TestWithParam<LnCombinCase> {};

TEST_P(LnCombinSpot, MatchesKnownValue) {
    const LnCombinCase c = GetParam();
    EXPECT_NEAR(static_cast<double>(LnCombin(c.n, c.k)), c.expected, c.tolerance)
        << "LnCombin(" << c.n << ", " << c.k << ")";
}

// Tolerances are half a unit in the last quoted digit; zeros are exact.
INSTANTIATE_TEST_SUITE_P(
    EdgesTableAndLoops, LnCombinSpot,
    testing::Values(LnCombinCase{5, 0, 0.0, 0.0}, LnCombinCase{5, 5, 0.0, 0.0},
                    LnCombinCase{5, 7, 0.0, 0.0}, LnCombinCase{0, 0, 0.0, 0.0},
                    LnCombinCase{5, -1, 0.0, 0.0}, LnCombinCase{10, 3, 4.787492, 5e-7},
                    LnCombinCase{10000, 1, 9.210340, 5e-7},       // last row of the table
                    LnCombinCase{10001, 1, 9.210440, 5e-7},       // first beyond it
                    LnCombinCase{10001, 5000, 6927.333866, 5e-7}, // 10000 logarithms
                    LnCombinCase{10000, 9999, 9.210340, 5e-7}));

// Both ways of computing agree with log-gamma around the end of the table.
TEST(LnCombin, AgreesWithLogGammaAcrossTableEnd) {
    // n runs from just below the table's last row to twice it, so LnCombin is checked on both
    // sides of the table's end.
    for (int32_t n : {9998, 9999, 10000, 10001, 10002, 20000}) {
        // k covers small, middle and near-n values. n / 3 and n / 2 are integer divisions, for
        // example 3333 and 4999 for n = 9999.
        for (int32_t k : {1, 2, 37, n / 3, n / 2, n - 1}) {
            const Extended expected = EngineReference::LnChoose(n, k);
            // The bound is relative, 1e-10 of the expected value, plus a 1e-12 absolute floor.
            EXPECT_NEAR(static_cast<double>(LnCombin(n, k)), static_cast<double>(expected),
                        1e-10 * static_cast<double>(expected) + 1e-12)
                << "LnCombin(" << n << ", " << k << ")";
        }
    }
}

// An argument for SafeExp with its expected result. Both are kept in Extended because most of the
// results lie far below double's range.
struct SafeExpCase {
    Extended x;
    Extended expected;  // compared relatively
};

std::ostream& operator<<(std::ostream& out, const SafeExpCase& c) {
    return out << "SafeExp(" << static_cast<double>(c.x) << ")";
}

class SafeExpSpot : public testing::TestWithParam<SafeExpCase> {};

// Relative tolerance 1e-4: the expected values are quoted to 4-5 digits.
TEST_P(SafeExpSpot, ReturnsValuesFarBelowDoubleRange) {
    const SafeExpCase c = GetParam();
    // The ratio is taken in Extended before the cast. e^-1000 itself would become 0 as a double,
    // so only the quotient near 1 survives the conversion.
    EXPECT_NEAR(static_cast<double>(SafeExp(c.x) / c.expected), 1.0, 1e-4) << "x = " << static_cast<double>(c.x);
}

INSTANTIATE_TEST_SUITE_P(Range, SafeExpSpot,
                         testing::Values(SafeExpCase{0, 1},
                                         SafeExpCase{-1000, Decimal(5.0760, -435)},
                                         SafeExpCase{-11000, Decimal(5.7637, -4778)},
                                         SafeExpCase{-11380, Decimal(5.355, -4943)}));

TEST(SafeExp, ReturnsDenormalsUnchanged) {
    const Extended y = SafeExp(-11380);
    // A result below the smallest normal number is returned, not raised.
    EXPECT_LT(y, std::numeric_limits<Extended>::min());
    // -11399 still gives a nonzero denormal.
    EXPECT_GT(SafeExp(-11399), 0);
}

TEST(SafeExp, ZeroResultRaisesUnderflowWithEngineMessage) {
    try {
        // At -11400, e^x rounds to 0, so SafeExp must throw here.
        SafeExp(-11400);
        FAIL() << "no EUnderflow";
    } catch (const EUnderflow& e) {
        const std::string expected =
            "Gosh. You have managed to exceed the computational capabilities\r"
            "of this computer.  Better use a different formula";
        EXPECT_EQ(std::string(e.what()), expected);
        // The length and the absence of '\n' pin the single '\r' as the only line break in the
        // message.
        EXPECT_EQ(std::strlen(e.what()), 113u);
        EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
        // The exported constant must carry exactly the text the exception carries.
        EXPECT_EQ(std::string(SafeExpUnderflowMessage), expected);
    }
    // e^-inf is exactly 0, so it takes the same underflow path as a finite argument.
    EXPECT_THROW(SafeExp(-std::numeric_limits<Extended>::infinity()), EUnderflow);
}

TEST(SafeExp, AboveRangeRaisesOverflow) {
    // The overflow edge lies between 11356 and 11357: 11357 throws, while 11356 is still finite.
    EXPECT_THROW(SafeExp(11357), EOverflow);
    EXPECT_GT(SafeExp(11356), Decimal(1, 4931));
}

TEST(SafeExp, ErrorsBelongToTheMathErrorFamily) {
    EXPECT_THROW(SafeExp(-11400), EMathError);
    EXPECT_THROW(SafeExp(11357), EMathError);
    // EUnderflow can also be caught as std::runtime_error.
    EXPECT_THROW(SafeExp(-11400), std::runtime_error);
}

TEST(CheckedLn, RaisesForZeroNegativeAndNaN) {
    // The kind of error follows the argument. Zero gives EZeroDivide; a negative argument, however
    // tiny, or a NaN gives EInvalidOp.
    EXPECT_THROW(CheckedLn(0), EZeroDivide);
    EXPECT_THROW(CheckedLn(-1e-300), EInvalidOp);
    EXPECT_THROW(CheckedLn(std::numeric_limits<Extended>::quiet_NaN()), EInvalidOp);
    EXPECT_EQ(CheckedLn(1), 0);
}

TEST(CheckedDivide, ZeroDivisorRaisesByDividend) {
    // A zero divisor raises EZeroDivide for a nonzero dividend of either sign and EInvalidOp for
    // 0/0. A zero dividend over a nonzero divisor is an ordinary 0.
    EXPECT_THROW(CheckedDivide(1, 0), EZeroDivide);
    EXPECT_THROW(CheckedDivide(-2, 0), EZeroDivide);
    EXPECT_THROW(CheckedDivide(0, 0), EInvalidOp);
    EXPECT_EQ(CheckedDivide(0, 3), 0);
    EXPECT_EQ(CheckedDivide(3, 4), 0.75);
}

}  // namespace
