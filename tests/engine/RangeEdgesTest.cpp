// The guarded exponential, logarithm and division at the edges of the
// extended range: the same values and the same errors, at the same
// arguments, whichever type Extended is (the x87's long double or
// SoftExtended), since both have the x87's range, denormals and rounding.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <typeinfo>

#include "ExtendedTestValues.h"
#include "SurveyStats.h"

namespace {

using namespace SurveyStats;
using Limits = std::numeric_limits<Extended>;

// significand x 2^-50: the numbers between 8192 and 16384.
Extended Near11000(uint64_t significand, bool negative) {
    // Every significand used here has its top bit set, so significand × 2^-50 lies in [2^63, 2^64)
    // × 2^-50 = [8192, 16384). With Extended's 64-bit significand the conversion is exact, and
    // consecutive significands give neighbouring numbers 2^-50 apart.
    const Extended x = TimesPowerOfTwo(Extended(significand), -50);
    return negative ? -x : x;
}

// e^x is finite up to 11356.5234062941439494919... and not 0 down to
// -11399.4985314888605586757...; these are the numbers on either side.
const Extended LastFiniteExp = Near11000(0xB17217F7D1CF79ABull, false);
// This is one step above LastFiniteExp, so the two bracket the overflow edge with nothing
// representable between them.
const Extended FirstInfiniteExp = Near11000(0xB17217F7D1CF79ACull, false);
const Extended LastNonZeroExp = Near11000(0xB21DFE7F09E2BAA9ull, true);
// This is one step beyond LastNonZeroExp on the negative side.
const Extended FirstZeroExp = Near11000(0xB21DFE7F09E2BAAAull, true);

// These are the outcomes a guarded call can have: a value, or one of the four exceptions OutcomeOf
// recognises.
enum class Expect { Value, Underflow, Overflow, ZeroDivide, InvalidOp };

struct EdgeCase {
    const char* what;
    std::function<Extended()> call;
    Expect outcome;
    // valueIs is called only when outcome is Expect::Value, so the other rows leave it null.
    std::function<bool(Extended)> valueIs;  // for Expect::Value
};

// Prints only the description, so gtest names a row without printing its std::function members.
void PrintTo(const EdgeCase& c, std::ostream* out) { *out << c.what; }

// Runs the call and reports which of the four exceptions it raised. value is written only on
// success, and any other exception escapes and fails the test.
Expect OutcomeOf(const EdgeCase& c, Extended& value) {
    try {
        value = c.call();
        return Expect::Value;
    } catch (const EUnderflow&) {
        return Expect::Underflow;
    } catch (const EOverflow&) {
        return Expect::Overflow;
    } catch (const EZeroDivide&) {
        return Expect::ZeroDivide;
    } catch (const EInvalidOp&) {
        return Expect::InvalidOp;
    }
}

class GuardedFunctionsAtTheRangeEdges : public testing::TestWithParam<EdgeCase> {};

TEST_P(GuardedFunctionsAtTheRangeEdges, AnswerOrRaiseAsTheX87Does) {
    const EdgeCase& c = GetParam();
    Extended value = 0;
    // The outcomes are compared as int so that a mismatch prints readable numbers. ASSERT stops
    // the test here, so a null valueIs is never called for a row that wrongly returned a value.
    ASSERT_EQ(static_cast<int>(OutcomeOf(c, value)), static_cast<int>(c.outcome));
    if (c.outcome == Expect::Value) {
        EXPECT_TRUE(c.valueIs(value)) << static_cast<double>(value);
    }
}

// This is also true for -0, which compares equal to 0.
bool IsZero(Extended x) { return x == 0; }

// At the bottom of the range SafeExp raises EUnderflow where e^x rounds to 0, while CheckedExp
// returns the 0. The -11390 bound follows from ln of the smallest denormal, about -11398.8:
// e^-11390 is near e^8.8 ≈ 6600 denormals, above 5000. CheckedDivide returns denormals, and even a
// quotient that rounds to 0, without raising. A quotient beyond the largest number raises
// EOverflow. A zero divisor of either sign raises EZeroDivide, or EInvalidOp when the dividend is
// also zero.
INSTANTIATE_TEST_SUITE_P(
    Edges, GuardedFunctionsAtTheRangeEdges,
    testing::Values(
        EdgeCase{"SafeExp just below overflow", [] { return SafeExp(LastFiniteExp); }, Expect::Value,
                 [](Extended y) { return y > EngineTest::Decimal(1.1897, 4932) && y < Limits::infinity(); }},
        EdgeCase{"SafeExp overflows", [] { return SafeExp(FirstInfiniteExp); }, Expect::Overflow, nullptr},
        EdgeCase{"CheckedExp overflows", [] { return CheckedExp(FirstInfiniteExp); }, Expect::Overflow, nullptr},
        EdgeCase{"SafeExp gives the smallest denormal", [] { return SafeExp(LastNonZeroExp); }, Expect::Value,
                 [](Extended y) { return y == Limits::denorm_min(); }},
        EdgeCase{"SafeExp underflows", [] { return SafeExp(FirstZeroExp); }, Expect::Underflow, nullptr},
        EdgeCase{"CheckedExp lets 0 through", [] { return CheckedExp(FirstZeroExp); }, Expect::Value, IsZero},
        EdgeCase{"SafeExp among the denormals", [] { return SafeExp(-11390); }, Expect::Value,
                 [](Extended y) { return y < Limits::min() && y > 5000 * Limits::denorm_min(); }},
        EdgeCase{"SafeExp of NaN", [] { return SafeExp(Limits::quiet_NaN()); }, Expect::InvalidOp, nullptr},
        EdgeCase{"CheckedLn of the smallest denormal", [] { return CheckedLn(Limits::denorm_min()); }, Expect::Value,
                 [](Extended y) { return Abs(y + 11398.805384308300613) < 1e-11; }},
        EdgeCase{"CheckedLn of the largest number", [] { return CheckedLn(Limits::max()); }, Expect::Value,
                 [](Extended y) { return Abs(y - 11356.523406294143949) < 1e-11; }},
        EdgeCase{"CheckedLn(-0)", [] { return CheckedLn(-Extended{0}); }, Expect::ZeroDivide, nullptr},
        EdgeCase{"CheckedLn of minus the smallest denormal", [] { return CheckedLn(-Limits::denorm_min()); },
                 Expect::InvalidOp, nullptr},
        EdgeCase{"CheckedLn(inf)", [] { return CheckedLn(Limits::infinity()); }, Expect::Overflow, nullptr},
        EdgeCase{"CheckedDivide into the denormals", [] { return CheckedDivide(Limits::min(), 4); }, Expect::Value,
                 [](Extended y) { return y == Limits::min() / 4 && y > 0; }},
        EdgeCase{"CheckedDivide rounding to 0", [] { return CheckedDivide(Limits::denorm_min(), 2); }, Expect::Value, IsZero},
        EdgeCase{"CheckedDivide by the smallest denormal", [] { return CheckedDivide(1, Limits::denorm_min()); },
                 Expect::Overflow, nullptr},
        EdgeCase{"CheckedDivide of the largest number by 1/2", [] { return CheckedDivide(Limits::max(), 0.5); },
                 Expect::Overflow, nullptr},
        EdgeCase{"CheckedDivide by -0", [] { return CheckedDivide(1, -Extended{0}); }, Expect::ZeroDivide, nullptr},
        EdgeCase{"CheckedDivide(-0, 0)", [] { return CheckedDivide(-Extended{0}, 0); }, Expect::InvalidOp, nullptr}));

}  // namespace
