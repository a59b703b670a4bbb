// SoftExtended's arithmetic, comparisons and conversions: a table of cases
// worked out by hand (roundings to even, signed zeros, the edges of the
// denormals and of the range), then, where long double is the x87 format,
// random operands of every kind against the processor, bit for bit.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "ExtendedTestValues.h"
#include "SoftExtended.h"
#include "SoftExtendedFields.h"

namespace {

using SurveyStats::SoftExtended;
using Limits = std::numeric_limits<SoftExtended>;

using namespace SoftExtendedTest;

// The significand's top bit. PowerOfTwo sets it alone, normal numbers carry it, and denormals,
// with exponent field 0, lack it.
constexpr uint64_t Top = SoftExtended::TopBit;
const SoftExtended One = 1;
// The spacing of numbers in [1, 2), where the top bit is worth 1 and the lowest bit 2^-63.
// DescribeTheX87Format checks that it equals epsilon.
const SoftExtended Ulp = PowerOfTwo(-63);       // of 1
// Half that spacing: the step just below 1, and the tie point just above it.
const SoftExtended HalfUlp = PowerOfTwo(-64);
const SoftExtended Infinity = Limits::infinity();

TEST_P(SoftExtendedBits, AreTheExpectedOnes) {
    const BitsCase& c = GetParam();
    // The bits are compared as text, so -0 differs from +0 and any NaN matches an expected NaN.
    // The lambda is invoked only when the test runs.
    EXPECT_EQ(Bits(c.compute()), Bits(c.expected));
}

// Expected values such as One + 2 * Ulp are formed with the type's own addition, which is exact
// for them, because 1 + 2^-62 fits in 64 bits.
INSTANTIATE_TEST_SUITE_P(
    Rounding, SoftExtendedBits,
    testing::Values(
        // Halfway cases go to the even significand.
        BitsCase{"1 + ulp/2 ties to 1", [] { return One + HalfUlp; }, One},
        BitsCase{"1 + 3 ulp/2 ties to 1 + 2 ulp", [] { return One + 3 * HalfUlp; }, One + 2 * Ulp},
        BitsCase{"(1 + ulp) + ulp/2 ties up to 1 + 2 ulp", [] { return (One + Ulp) + HalfUlp; }, One + 2 * Ulp},
        BitsCase{"1 + ulp/2 + a little rounds up", [] { return One + (HalfUlp + PowerOfTwo(-120)); }, One + Ulp},
        // Below 1 the spacing halves: 1 - ulp/4 is the tie between 1 and 1 - ulp/2.
        BitsCase{"1 - ulp/4 ties to 1", [] { return One - PowerOfTwo(-65); }, One},
        BitsCase{"1 - ulp/2 is exact", [] { return One - HalfUlp; }, Fields(false, Bias - 1, ~uint64_t{0})},
        BitsCase{"1/3", [] { return One / 3; }, Fields(false, Bias - 2, 0xAAAAAAAAAAAAAAABull)},
        BitsCase{"2/3", [] { return SoftExtended(2) / 3; }, Fields(false, Bias - 1, 0xAAAAAAAAAAAAAAABull)},
        // 2^128 - 2^65 + 1: just above 2^128 - 2^65, below the halfway point.
        BitsCase{"(2^64 - 1)^2 rounds down", [] { return SoftExtended(~uint64_t{0}) * SoftExtended(~uint64_t{0}); },
                       Fields(false, Bias + 127, ~uint64_t{1})},
        BitsCase{"2^64 - 1 is exact", [] { return SoftExtended(~uint64_t{0}); }, Fields(false, Bias + 63, ~uint64_t{0})},
        BitsCase{"-2^63 is exact", [] { return SoftExtended(std::numeric_limits<int64_t>::min()); },
                       Fields(true, Bias + 63, Top)}));

// These follow the round-to-nearest sign rules. An exact zero sum is +0 unless both operands are
// -0, and a product or quotient takes the XOR of the signs. At max, one ulp is 2^(16383-63), so
// 2^(16383-65) is a quarter ulp and is lost, while 2^(16383-64) is the exact tie.
INSTANTIATE_TEST_SUITE_P(
    ZerosInfinitiesAndNaN, SoftExtendedBits,
    testing::Values(BitsCase{"x - x is +0", [] { return One / 3 - One / 3; }, SoftExtended(0)},
                    BitsCase{"-0 + -0 is -0", [] { return -SoftExtended(0) + -SoftExtended(0); }, -SoftExtended(0)},
                    BitsCase{"+0 + -0 is +0", [] { return SoftExtended(0) + -SoftExtended(0); }, SoftExtended(0)},
                    BitsCase{"-0 - +0 is -0", [] { return -SoftExtended(0) - SoftExtended(0); }, -SoftExtended(0)},
                    BitsCase{"-3 * 0 is -0", [] { return SoftExtended(-3) * 0; }, -SoftExtended(0)},
                    BitsCase{"1 / -0 is -inf", [] { return One / -SoftExtended(0); }, -Infinity},
                    BitsCase{"0 / 0 is NaN", [] { return SoftExtended(0) / 0; }, Limits::quiet_NaN()},
                    BitsCase{"inf - inf is NaN", [] { return Infinity - Infinity; }, Limits::quiet_NaN()},
                    BitsCase{"0 * inf is NaN", [] { return SoftExtended(0) * Infinity; }, Limits::quiet_NaN()},
                    BitsCase{"inf / inf is NaN", [] { return Infinity / Infinity; }, Limits::quiet_NaN()},
                    BitsCase{"NaN + 1 is NaN", [] { return Limits::quiet_NaN() + 1; }, Limits::quiet_NaN()},
                    BitsCase{"5 / inf is +0", [] { return SoftExtended(5) / Infinity; }, SoftExtended(0)},
                    BitsCase{"max + max overflows", [] { return Limits::max() + Limits::max(); }, Infinity},
                    BitsCase{"max * -2 overflows", [] { return Limits::max() * -2; }, -Infinity},
                    BitsCase{"max + ulp/4 of max is max",
                                   [] { return Limits::max() + PowerOfTwo(16383 - 65); }, Limits::max()},
                    // max has an odd significand: the tie goes up, to 2^16384.
                    BitsCase{"max + ulp/2 of max overflows",
                                   [] { return Limits::max() + PowerOfTwo(16383 - 64); }, Infinity}));

// Denormals count units of 2^-16445 at the scale of field 1 without the top bit, so min / 2 is Top
// >> 1 units. 0.75 units rounds to 1, and 1.5 and 2.5 units both tie to even 2. (1 + ulp) * min is
// exact, and halving it gives 2^62 + 0.5 units, a single tie to even 2^62. 3 units times 2^63 is
// 1.5 * 2^-16381, which is field 2 with significand 1.5 * Top.
INSTANTIATE_TEST_SUITE_P(
    Denormals, SoftExtendedBits,
    testing::Values(
        BitsCase{"smallest normal / 2", [] { return Limits::min() / 2; }, Fields(false, 0, Top >> 1)},
        BitsCase{"smallest normal - smallest denormal", [] { return Limits::min() - Limits::denorm_min(); },
                       Fields(false, 0, Top - 1)},
        BitsCase{"largest denormal + smallest denormal is normal",
                       [] { return Fields(false, 0, Top - 1) + Limits::denorm_min(); }, Limits::min()},
        BitsCase{"smallest denormal / 2 ties to +0", [] { return Limits::denorm_min() / 2; }, SoftExtended(0)},
        BitsCase{"-smallest denormal / 2 ties to -0", [] { return -Limits::denorm_min() / 2; }, -SoftExtended(0)},
        BitsCase{"smallest denormal * 0.75 rounds up", [] { return Limits::denorm_min() * 0.75; }, Limits::denorm_min()},
        BitsCase{"smallest denormal * 1.5 ties to 2", [] { return Limits::denorm_min() * 1.5; }, Fields(false, 0, 2)},
        BitsCase{"smallest denormal * 2.5 ties to 2", [] { return Limits::denorm_min() * 2.5; }, Fields(false, 0, 2)},
        BitsCase{"(1 + ulp) * smallest normal / 2 rounds once",
                       [] { return (One + Ulp) * Limits::min() / 2; }, Fields(false, 0, Top >> 1)},
        BitsCase{"denormal * 2^63 is normal again",
                       [] { return Fields(false, 0, 3) * PowerOfTwo(63); }, Fields(false, 2, 3 * (Top >> 1))},
        BitsCase{"denormal / denormal", [] { return Fields(false, 0, 6) / Fields(false, 0, 4); }, SoftExtended(1.5)},
        BitsCase{"smallest normal squared is 0", [] { return Limits::min() * Limits::min(); }, SoftExtended(0)},
        BitsCase{"ldexp(1, -16445) is the smallest denormal", [] { return ldexp(One, -16445); }, Limits::denorm_min()},
        BitsCase{"ldexp(1, -16446) ties to 0", [] { return ldexp(One, -16446); }, SoftExtended(0)},
        BitsCase{"ldexp(3, -16446) ties to 2 denormal units", [] { return ldexp(SoftExtended(3), -16446); },
                       Fields(false, 0, 2)},
        BitsCase{"ldexp(1, 16384) overflows", [] { return ldexp(One, 16384); }, Infinity},
        BitsCase{"frexp of the smallest denormal", [] {
                           int twos = 0;
                           const SoftExtended fraction = frexp(Limits::denorm_min(), &twos);
                           // The fraction is returned only when the exponent is -16444, since
                           // 2^-16445 = 0.5 * 2^-16444. Otherwise the exponent itself is returned,
                           // so a wrong exponent shows as a mismatch.
                           return twos == -16444 ? fraction : SoftExtended(twos);
                       }, SoftExtended(0.5)}));

// At exponent 63 the lowest significand bit is worth 1, so 2^63 + 1 is already an integer. At
// exponent 62 that bit is worth 1/2, so -(2^62 + 0.5) is exact and floors to -(2^62 + 1), which is
// Top + 2. The largest double's 53 one bits sit above 11 zero bits.
INSTANTIATE_TEST_SUITE_P(
    FloorAndConversions, SoftExtendedBits,
    testing::Values(BitsCase{"floor(-0.5) is -1", [] { return floor(SoftExtended(-0.5)); }, SoftExtended(-1)},
                    BitsCase{"floor(0.5) is +0", [] { return floor(SoftExtended(0.5)); }, SoftExtended(0)},
                    BitsCase{"floor(-0) is -0", [] { return floor(-SoftExtended(0)); }, -SoftExtended(0)},
                    BitsCase{"floor(-3) is -3", [] { return floor(SoftExtended(-3)); }, SoftExtended(-3)},
                    BitsCase{"floor(2^63 + 1) is itself", [] { return floor(PowerOfTwo(63) + 1); },
                                   Fields(false, Bias + 63, Top + 1)},
                    BitsCase{"floor(-(2^62 + 0.5))", [] { return floor(-(PowerOfTwo(62) + 0.5)); },
                                   Fields(true, Bias + 62, Top + 2)},
                    BitsCase{"the smallest double denormal", [] { return SoftExtended(std::ldexp(1.0, -1074)); },
                                   PowerOfTwo(-1074)},
                    BitsCase{"the largest double", [] { return SoftExtended(std::numeric_limits<double>::max()); },
                                   Fields(false, Bias + 1023, ~uint64_t{0} << 11)}));

struct ToDoubleCase {
    const char* what;
    SoftExtended value;
    double expected;
};

void PrintTo(const ToDoubleCase& c, std::ostream* out) { *out << c.what; }

class SoftExtendedToDouble : public testing::TestWithParam<ToDoubleCase> {};

TEST_P(SoftExtendedToDouble, RoundsOnceToNearestEven) {
    const ToDoubleCase& c = GetParam();
    const double value = static_cast<double>(c.value);
    // memcmp compares the bytes, so -0.0 and +0.0 differ, a difference EXPECT_EQ on doubles would
    // miss.
    EXPECT_EQ(std::memcmp(&value, &c.expected, sizeof value), 0) << value << " " << c.expected;
}

// 1 + 2^-53 is halfway between 1 and 1 + 2^-52, so it goes to even 1, and one more 2^-63 breaks
// the tie. 2^-1075 is half the double denormal unit. Double min less 2^-1076, a quarter unit,
// rounds up to min. The largest double has an odd significand, so adding half its ulp,
// 2^(1023-53), ties up to infinity. Limits::min is 2^-16382, far below 2^-1075, so it gives 0.
INSTANTIATE_TEST_SUITE_P(
    Edges, SoftExtendedToDouble,
    testing::Values(ToDoubleCase{"1 + 2^-53 ties to 1", One + PowerOfTwo(-53), 1.0},
                    ToDoubleCase{"1 + 2^-53 + 2^-63 rounds up", One + PowerOfTwo(-53) + Ulp, 1.0 + std::ldexp(1.0, -52)},
                    ToDoubleCase{"1 + 3 2^-53 ties to even", One + 3 * PowerOfTwo(-53), 1.0 + std::ldexp(1.0, -51)},
                    ToDoubleCase{"2^-1075 ties to +0", PowerOfTwo(-1075), 0.0},
                    ToDoubleCase{"-2^-1075 ties to -0", -PowerOfTwo(-1075), -0.0},
                    ToDoubleCase{"1.5 2^-1075 rounds to the smallest denormal", 1.5 * PowerOfTwo(-1075), std::ldexp(1.0, -1074)},
                    ToDoubleCase{"a double denormal rounding up to the smallest normal",
                                 std::numeric_limits<double>::min() - PowerOfTwo(-1076), std::numeric_limits<double>::min()},
                    ToDoubleCase{"the smallest extended normal is 0", Limits::min(), 0.0},
                    ToDoubleCase{"the largest double and half a unit more overflows",
                                 SoftExtended(std::numeric_limits<double>::max()) + PowerOfTwo(1023 - 53),
                                 std::numeric_limits<double>::infinity()},
                    ToDoubleCase{"the largest extended is infinite", Limits::max(), std::numeric_limits<double>::infinity()},
                    ToDoubleCase{"-inf", -Infinity, -std::numeric_limits<double>::infinity()}));

// sqrt(2) = 1.6a09e667f3bcc908b2fb... in hexadecimal: b504f333f9de6484 597d... at 64 bits, rounds down.
INSTANTIATE_TEST_SUITE_P(
    SquareRoots, SoftExtendedBits,
    testing::Values(BitsCase{"sqrt(4) = 2", [] { return sqrt(SoftExtended(4)); }, 2},
                    BitsCase{"sqrt(2)", [] { return sqrt(SoftExtended(2)); }, Fields(false, Bias, 0xB504F333F9DE6484ull)},
                    BitsCase{"sqrt(2^-16444) = 2^-8222, from a denormal", [] { return sqrt(Limits::denorm_min() * 2); },
                             PowerOfTwo(-8222)},
                    BitsCase{"sqrt of the largest number", [] { return sqrt(Limits::max()); },
                             Fields(false, Bias + 8191, ~uint64_t{0})},
                    BitsCase{"sqrt(-0) = -0", [] { return sqrt(-SoftExtended(0)); }, -SoftExtended(0)},
                    BitsCase{"sqrt(-1) is NaN", [] { return sqrt(SoftExtended(-1)); }, Limits::quiet_NaN()},
                    BitsCase{"sqrt(inf) = inf", [] { return sqrt(Infinity); }, Infinity}));

// A decimal constant against the same number worked out by hand: 1e-12 is
// 0.0000000000119...; 0.1 = 0.ccccccccccccccccc... (hexadecimal), rounded up
// at its 64th bit; 0.4 and 0.6 likewise; 1e19 needs its 64 bits exactly.
INSTANTIATE_TEST_SUITE_P(
    DecimalConstants, SoftExtendedBits,
    testing::Values(BitsCase{"0.1", [] { return SoftExtended::FromDecimal(1, -1); }, Fields(false, Bias - 4, 0xCCCCCCCCCCCCCCCDull)},
                    BitsCase{"0.4", [] { return SoftExtended::FromDecimal(4, -1); }, Fields(false, Bias - 2, 0xCCCCCCCCCCCCCCCDull)},
                    BitsCase{"0.6", [] { return SoftExtended::FromDecimal(6, -1); }, Fields(false, Bias - 1, 0x999999999999999Aull)},
                    BitsCase{"-2.5", [] { return SoftExtended::FromDecimal(-25, -1); }, -2.5},
                    BitsCase{"1e19", [] { return SoftExtended::FromDecimal(1, 19); }, Fields(false, Bias + 63, 10000000000000000000ull)},
                    BitsCase{"0", [] { return SoftExtended::FromDecimal(0, -5); }, 0}));

// Conversions truncate toward zero. Values out of range and NaN give the lowest integer, which is
// the x87 integer indefinite.
TEST(SoftExtendedConversion, TruncatesToIntegersAndGivesTheIndefiniteBeyond) {
    EXPECT_EQ(static_cast<int32_t>(SoftExtended(-2.5)), -2);
    // 2147483647.9 truncates to the largest int32, while 2^31 two lines below is out of range and
    // gives the lowest.
    EXPECT_EQ(static_cast<int32_t>(SoftExtended(2147483647.9)), 2147483647);
    EXPECT_EQ(static_cast<int32_t>(SoftExtended(-2147483648.0)), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(static_cast<int32_t>(SoftExtended(2147483648.0)), std::numeric_limits<int32_t>::min());
    // 2^64 - 2 is exact and beyond int64, so it gives the lowest value. -2^63 on the next line
    // gives the same value because it is in range and equal to it.
    EXPECT_EQ(static_cast<int64_t>(SoftExtended(~uint64_t{0}) - 1), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(static_cast<int64_t>(-PowerOfTwo(63)), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(static_cast<int64_t>(Limits::quiet_NaN()), std::numeric_limits<int64_t>::min());
    // 2^-16445 truncates to 0.
    EXPECT_EQ(static_cast<int64_t>(Limits::denorm_min()), 0);
}

TEST(SoftExtendedComparison, OrdersZerosDenormalsAndInfinitiesAndNotNaN) {
    const SoftExtended nan = Limits::quiet_NaN();
    // The zeros compare equal and neither is less than the other. NaN is unordered, so every
    // comparison except != is false, even with itself.
    EXPECT_TRUE(SoftExtended(0) == -SoftExtended(0));
    EXPECT_FALSE(-SoftExtended(0) < SoftExtended(0));
    EXPECT_TRUE(Limits::denorm_min() < Limits::min());
    EXPECT_TRUE(-Limits::min() < -Limits::denorm_min());
    EXPECT_TRUE(-Infinity < Limits::lowest());
    EXPECT_TRUE(Limits::max() < Infinity);
    EXPECT_FALSE(nan == nan);
    EXPECT_TRUE(nan != nan);
    EXPECT_FALSE(nan < 1 || nan > 1 || nan <= 1 || nan >= 1);
    // The neighbours of 1 on both sides, 1 + 2^-63 and 1 - 2^-64, must order correctly.
    EXPECT_TRUE(One < One + Ulp);
    EXPECT_TRUE(One - HalfUlp < One);
}

TEST(SoftExtendedLimits, DescribeTheX87Format) {
    // min is 2^-16382, epsilon is the spacing at 1, and max is (2 - 2^-63) * 2^16383. The product
    // on the right of the max check is exact.
    EXPECT_EQ(Bits(Limits::min()), Bits(PowerOfTwo(-16382)));
    EXPECT_EQ(Bits(Limits::epsilon()), Bits(Ulp));
    EXPECT_EQ(Bits(Limits::max()), Bits((2 - Ulp) * PowerOfTwo(16383)));
    // The ln 2 constant must carry the same bits as log(2), which PublishedConstants pins to its
    // rounded value.
    EXPECT_EQ(Bits(std::numbers::ln2_v<SoftExtended>), Bits(log(SoftExtended(2))));
}

#if __LDBL_MANT_DIG__ == 64 && __LDBL_MAX_EXP__ == 16384

TEST(SoftExtendedArithmetic, WorkedOutCasesAreWhatTheX87Gives) {
    // The table's own expectations, checked once against the processor.
    EXPECT_EQ(Bits(FromX87(1.0L / 3)), Bits(Fields(false, Bias - 2, 0xAAAAAAAAAAAAAAABull)));
    // volatile keeps these computations from being folded at build time, so the processor's x87
    // arithmetic does the rounding.
    volatile long double tiny = ToX87(Limits::denorm_min());
    EXPECT_EQ(Bits(FromX87(tiny * 1.5L)), Bits(Fields(false, 0, 2)));
    EXPECT_EQ(Bits(FromX87(tiny * 2.5L)), Bits(Fields(false, 0, 2)));
    volatile long double max = ToX87(Limits::max());
    // max plus half its ulp ties up to infinity, as the Zeros table expects.
    EXPECT_EQ(Bits(FromX87(max + ToX87(PowerOfTwo(16383 - 64)))), Bits(Infinity));
}

TEST(SoftExtendedAgainstX87, BasicOperationsGiveTheSameBits) {
    OperandSource source(20240601);
    int mismatches = 0;
    // The loop stops after 10 mismatches, so one broken operation does not flood the output.
    for (int i = 0; i < 400000 && mismatches < 10; ++i) {
        // On every fourth pair, b shares a's exponent, differs in its last 8 bits and has either
        // sign, so sums and differences cancel.
        const SoftExtended a = source.Next(), b = i % 4 == 0 ? source.Near(a) : source.Next();
        volatile long double x = ToX87(a), y = ToX87(b);
        const std::pair<SoftExtended, long double> results[] = {{a + b, x + y}, {a - b, x - y}, {a * b, x * y}, {a / b, x / y}};
        for (const auto& [soft, x87] : results) {
            // Bits ignores NaN payloads but counts the signs of zeros and infinities.
            if (Bits(soft) != Bits(FromX87(x87))) {
                ++mismatches;
                ADD_FAILURE() << "operands " << static_cast<double>(a) << " " << static_cast<double>(b) << ": "
                              << Bits(soft) << " against " << Bits(FromX87(x87));
            }
        }
        // All six comparisons must agree with the processor's, NaN operands included.
        const bool orders[] = {a < b, a <= b, a == b, a != b, a > b, a >= b};
        const bool x87Orders[] = {x < y, x <= y, x == y, x != y, x > y, x >= y};
        for (int k = 0; k < 6; ++k) EXPECT_EQ(orders[k], x87Orders[k]) << "comparison " << k;
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(SoftExtendedAgainstX87, ConversionsAndExactFunctionsGiveTheSameBits) {
    OperandSource source(7);
    std::mt19937_64 random(11);
    for (int i = 0; i < 200000; ++i) {
        const SoftExtended a = source.Next();
        volatile long double x = ToX87(a);
        // Casting the long double to double uses the processor's rounding. The bytes must match,
        // except that any two NaNs count as equal.
        const double soft = static_cast<double>(a), x87 = static_cast<double>(x);
        ASSERT_TRUE(std::memcmp(&soft, &x87, sizeof soft) == 0 || (std::isnan(soft) && std::isnan(x87))) << Bits(a);

        // A double of any kind, and its exact widening.
        const double d = std::bit_cast<double>(random());
        ASSERT_EQ(Bits(SoftExtended(d)), Bits(FromX87(static_cast<long double>(d)))) << d;

        // floor, frexp, ldexp and sqrt are compared for non-NaN operands only, while zeros and
        // infinities still go through.
        if (!std::isnan(soft)) {
            ASSERT_EQ(Bits(floor(a)), Bits(FromX87(std::floor(x)))) << Bits(a);
            int softTwos = 0, x87Twos = 0;
            ASSERT_EQ(Bits(frexp(a, &softTwos)), Bits(FromX87(std::frexp(x, &x87Twos)))) << Bits(a);
            ASSERT_EQ(softTwos, x87Twos);
            // Shifts of up to ±20000 binary places make many results overflow or land among the
            // denormals or at 0.
            const int twos = source.Integer(20000);
            ASSERT_EQ(Bits(ldexp(a, twos)), Bits(FromX87(std::ldexp(x, twos)))) << Bits(a) << " " << twos;
            // The processor's square root is correctly rounded as well.
            ASSERT_EQ(Bits(sqrt(a)), Bits(FromX87(std::sqrt(x)))) << Bits(a);
        }
        // The conversion is checked only below 2^31 in magnitude, where static_cast<int32_t> of
        // the long double has a defined result.
        if (std::fabs(soft) < 2147483648.0) {
            ASSERT_EQ(static_cast<int32_t>(a), static_cast<int32_t>(x)) << Bits(a);
        }
        // 9.2e18 is just below 2^63, about 9.223e18, which keeps the int64 conversion defined for
        // the same reason.
        if (std::fabs(soft) < 9.2e18) {
            ASSERT_EQ(static_cast<int64_t>(a), static_cast<int64_t>(x)) << Bits(a);
        }
        // Any int64 is drawn, together with its low 32 bits as an int32, and both fit a 64-bit
        // significand exactly.
        const auto n = static_cast<int64_t>(random());
        ASSERT_EQ(Bits(SoftExtended(n)), Bits(FromX87(static_cast<long double>(n))));
        ASSERT_EQ(Bits(SoftExtended(static_cast<int32_t>(n))), Bits(FromX87(static_cast<long double>(static_cast<int32_t>(n)))));
    }
}

TEST(SoftExtendedAgainstX87, DecimalConstantsHaveTheBitsOfTheirLiterals) {
    // FromDecimal(m, e) is m * 10^e, and each one must match the long double the compiler rounds
    // from the literal. The cases include a 19-digit m and INT64_MAX * 10^19.
    const std::pair<SoftExtended, long double> constants[] = {
        {SoftExtended::FromDecimal(1, -12), 1e-12L}, {SoftExtended::FromDecimal(1, -16), 1e-16L},
        {SoftExtended::FromDecimal(1, -4), 0.0001L}, {SoftExtended::FromDecimal(1, -6), 1e-6L},
        {SoftExtended::FromDecimal(1, -9), 1e-9L},   {SoftExtended::FromDecimal(4, -1), 0.4L},
        {SoftExtended::FromDecimal(6, -1), 0.6L},    {SoftExtended::FromDecimal(123456789012345678, -19), 0.0123456789012345678L},
        {SoftExtended::FromDecimal(9223372036854775807, 19), 9223372036854775807e19L},
        {SoftExtended::FromDecimal(-7, -19), -7e-19L}};
    for (const auto& [soft, literal] : constants) EXPECT_EQ(Bits(soft), Bits(FromX87(literal))) << static_cast<double>(soft);
}

#endif  // the x87 format

}  // namespace
