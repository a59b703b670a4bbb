// SoftExtended's decimal text: a table of cases worked out with exact
// fractions (ties to even, carries into a new digit, the edges of the
// range, signs, zeros, infinities and NaNs), then, where long double is the
// x87 format, the C library's printf of the same value over values of every
// kind, ties, powers of ten and very long expansions, text for text.

#include <gtest/gtest.h>

#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "SoftExtended.h"
#include "SoftExtendedFields.h"
#include "SoftExtendedText.h"

namespace {

using SurveyStats::SoftExtended;
using SurveyStats::SoftExtendedText;
using Limits = std::numeric_limits<SoftExtended>;

using namespace SoftExtendedTest;

const SoftExtended OneThird = Fields(false, Bias - 2, 0xAAAAAAAAAAAAAAABull);

struct TextCase {
    const char* what;
    SoftExtended value;
    char conversion;
    int precision;
    const char* expected;
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.what; }

class SoftExtendedTextCases : public testing::TestWithParam<TextCase> {};

TEST_P(SoftExtendedTextCases, AreTheExactDigitsRoundedOnce) {
    const TextCase& c = GetParam();
    EXPECT_EQ(SoftExtendedText(c.value, c.conversion, c.precision), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedOut, SoftExtendedTextCases,
    testing::Values(
        TextCase{"one, no decimals", 1, 'f', 0, "1"},
        TextCase{"one, six decimals", 1, 'f', 6, "1.000000"},
        TextCase{"a half ties down to the even 0", 0.5, 'f', 0, "0"},
        TextCase{"one and a half ties up to the even 2", 1.5, 'f', 0, "2"},
        TextCase{"two and a half ties down to the even 2", 2.5, 'f', 0, "2"},
        TextCase{"0.125 ties down to 0.12", 0.125, 'f', 2, "0.12"},
        TextCase{"0.375 ties up to 0.38", 0.375, 'f', 2, "0.38"},
        TextCase{"a hair above a tie rounds up", 0.125 + PowerOfTwo(-60), 'f', 2, "0.13"},
        TextCase{"three quarters, no digit kept, round to 1", 0.75, 'f', 0, "1"},
        TextCase{"2^-17 rounds up into the fifth decimal", PowerOfTwo(-17), 'f', 5, "0.00001"},
        TextCase{"2^-18 rounds down to zero", PowerOfTwo(-18), 'f', 5, "0.00000"},
        TextCase{"a carry through the nines adds a digit", 0.99609375, 'f', 2, "1.00"},
        TextCase{"1/3 shows the digits of its last bit", OneThird, 'f', 30, "0.333333333333333333342368351437"},
        TextCase{"zeros after an exact end", PowerOfTwo(-10), 'f', 12, "0.000976562500"},
        TextCase{"a long exact fraction", PowerOfTwo(-5), 'f', 40, "0.0312500000000000000000000000000000000000"},
        TextCase{"an integer beyond 64 bits", PowerOfTwo(100), 'f', 0, "1267650600228229401496703205376"},
        TextCase{"e: 9.5 ties up into the next power of ten", 9.5, 'e', 0, "1e+01"},
        TextCase{"e: 8.5 ties down to the even 8", 8.5, 'e', 0, "8e+00"},
        TextCase{"e: 1/3 at 17 decimals", OneThird, 'e', 17, "3.33333333333333333e-01"},
        TextCase{"e: a three-digit exponent", PowerOfTwo(400), 'e', 5, "2.58225e+120"},
        TextCase{"e: the smallest denormal", Limits::denorm_min(), 'e', 30, "3.645199531882474602528405933619e-4951"},
        TextCase{"e: the smallest normal number", Limits::min(), 'e', 20, "3.36210314311209350626e-4932"},
        TextCase{"e: the largest number", Limits::max(), 'e', 25, "1.1897314953572317650212639e+4932"},
        TextCase{"e: zero", 0, 'e', 3, "0.000e+00"},
        TextCase{"g: zero", 0, 'g', 6, "0"},
        TextCase{"g: six digits in full", 100000, 'g', 6, "100000"},
        TextCase{"g: a seventh digit turns to e", 1000000, 'g', 6, "1e+06"},
        TextCase{"g: a tie carried to a seventh digit turns to e", 999999.5, 'g', 6, "1e+06"},
        TextCase{"g: below 10^-4 turns to e", PowerOfTwo(-14), 'g', 6, "6.10352e-05"},
        TextCase{"g: from 10^-4 stays fixed, trailing zeros dropped", PowerOfTwo(-13), 'g', 6, "0.00012207"},
        TextCase{"g: precision 0 is taken as 1", 0.5, 'g', 0, "0.5"},
        TextCase{"g: one digit, 1.5 ties up to 2", 1.5, 'g', 1, "2"},
        TextCase{"g: an exact end drops the zeros", 123.25, 'g', 17, "123.25"},
        TextCase{"g: 21 digits of 1/3", OneThird, 'g', 21, "0.333333333333333333342"},
        TextCase{"a negative zero keeps its sign", -SoftExtended(0), 'f', 2, "-0.00"},
        TextCase{"a negative number rounded to zero keeps its sign", -PowerOfTwo(-20), 'f', 2, "-0.00"},
        TextCase{"negative, g", -1.5, 'g', 3, "-1.5"},
        TextCase{"infinity", Limits::infinity(), 'e', 3, "inf"},
        TextCase{"minus infinity", -Limits::infinity(), 'g', 6, "-inf"},
        TextCase{"a NaN", Limits::quiet_NaN(), 'f', 2, "nan"},
        TextCase{"the x87's default NaN has its sign bit set", SoftExtended::DefaultNaN(), 'f', 2, "-nan"}));

#if __LDBL_MANT_DIG__ == 64 && __LDBL_MAX_EXP__ == 16384

std::string Printf(long double x, char conversion, int precision) {
    const char format[] = {'%', '.', '*', 'L', conversion, '\0'};
    const int size = std::snprintf(nullptr, 0, format, precision, x);
    std::string printed(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(printed.data(), printed.size(), format, precision, x);
    printed.resize(static_cast<std::size_t>(size));
    return printed;
}

// Every conversion of x at the precision given, or the first that differs.
testing::AssertionResult SameAsPrintf(SoftExtended x, int precision) {
    for (const char conversion : {'f', 'e', 'g'}) {
        const std::string soft = SoftExtendedText(x, conversion, precision);
        const std::string printf = Printf(ToX87(x), conversion, precision);
        if (soft != printf)
            return testing::AssertionFailure() << Bits(x) << " %." << precision << conversion << ": " << soft
                                               << " against printf's " << printf;
    }
    return testing::AssertionSuccess();
}

TEST(SoftExtendedTextAgainstPrintf, ValuesOfEveryKind) {
    OperandSource source(20261217);
    for (int i = 0; i < 3000; ++i) {
        // Mostly the precisions the program asks for, with 0 and longer ones among them.
        const int precision = i % 7 == 0 ? 0 : i % 7 == 1 ? 17 : i % 29 == 2 ? 60 + source.Integer(40) : 12 + source.Integer(12);
        ASSERT_TRUE(SameAsPrintf(source.Next(), precision));
    }
}

// (2a + 1) / 2^j ends in a 5 at its j-th decimal: a tie one place earlier.
TEST(SoftExtendedTextAgainstPrintf, HalfwayCasesTieToEven) {
    OperandSource source(25);
    for (int i = 0; i < 3000; ++i) {
        const int twos = 1 + (source.Integer(35) + 35);
        const uint64_t odd = 2 * static_cast<uint64_t>(source.Integer(1 << 20) + (1 << 20)) + 1;
        const SoftExtended x = ldexp(SoftExtended(odd), -twos) * (i % 2 == 0 ? 1 : -1);
        ASSERT_TRUE(SameAsPrintf(x, twos - 1));
        // The same tie for e and g, which count the significant digits:
        // every digit of the exact expansion but its last.
        const std::string exact = Printf(ToX87(x), 'e', 200);
        const std::size_t lastDigit = exact.find_last_not_of('0', exact.find('e') - 1);
        const int significant = static_cast<int>(lastDigit) - (x < 0 ? 1 : 0);  // less the point and the sign
        ASSERT_TRUE(SameAsPrintf(x, significant - 2));
        ASSERT_TRUE(SameAsPrintf(x, significant - 1));
    }
}

// The powers of ten as strtold rounds them, and their neighbours a unit
// of the last bit away: where the first digit and the exponent change.
TEST(SoftExtendedTextAgainstPrintf, PowersOfTenAndTheirNeighbours) {
    for (int power = -4950; power <= 4932; power += power > -30 && power < 30 ? 1 : 53) {
        const std::string literal = "1e" + std::to_string(power);
        const long double ten = std::strtold(literal.c_str(), nullptr);
        const long double infinity = std::numeric_limits<long double>::infinity();
        for (const long double x : {std::nextafter(ten, -infinity), ten, std::nextafter(ten, infinity)})
            for (const int precision : {0, 1, 5, 17, 21}) ASSERT_TRUE(SameAsPrintf(FromX87(x), precision)) << literal;
    }
}

// Every digit of the smallest denormal and of the largest number, and one
// place more or less.
TEST(SoftExtendedTextAgainstPrintf, WholeExpansions) {
    for (const int precision : {16444, 16445, 16446})
        EXPECT_EQ(SoftExtendedText(Limits::denorm_min(), 'f', precision), Printf(ToX87(Limits::denorm_min()), 'f', precision));
    for (const int precision : {4930, 4931, 4932, 4933})
        EXPECT_EQ(SoftExtendedText(Limits::max(), 'e', precision), Printf(ToX87(Limits::max()), 'e', precision));
    EXPECT_EQ(SoftExtendedText(Limits::max(), 'f', 3), Printf(ToX87(Limits::max()), 'f', 3));
}

#endif  // the x87 format

}  // namespace
