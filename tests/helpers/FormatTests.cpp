#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

#include "ExtendedText.h"
#include "NumberHelpers.h"

using NumberHelpers::FormatFixed;
using NumberHelpers::FormatInt;
using NumberHelpers::FormatSignificant;
using SurveyStats::Decimal;
using Wide = SurveyStats::Extended;

namespace {

struct Fixed {
    Wide Value;
    int Decimals;
    int Width;
    std::string Expected;
};

void PrintTo(const Fixed& c, std::ostream* os) {
    *os << SurveyStats::PrintedDecimal(c.Value, 'g', 21) << " with " << c.Decimals << " decimals, width "
        << c.Width;
}

class FormatFixedWrites : public testing::TestWithParam<Fixed> {};

TEST_P(FormatFixedWrites, TheExpectedText) {
    const Fixed& c = GetParam();
    EXPECT_EQ(FormatFixed(c.Value, c.Decimals, c.Width), c.Expected);
}

// The cut rounds half up on the decimal digits, with carries through the point.
INSTANTIATE_TEST_SUITE_P(Cut, FormatFixedWrites, testing::Values(
    Fixed{0.0625, 3, 0, "0.063"},
    Fixed{0.0625, 2, 0, "0.06"},
    Fixed{0.125, 2, 0, "0.13"},   // half up, not half even
    Fixed{2.5, 0, 0, "3"},
    Fixed{0.5, 0, 0, "1"},
    Fixed{0.4, 0, 0, "0"},
    Fixed{9.9996, 3, 0, "10.000"},
    Fixed{0.9999999, 4, 0, "1.0000"},
    Fixed{9.5, 0, 0, "10"},
    Fixed{99.95, 1, 0, "100.0"},
    Fixed{0.0489253, 4, 0, "0.0489"},
    Fixed{0.0489253, 6, 0, "0.048925"},
    Fixed{0.954405, 6, 0, "0.954405"},
    Fixed{3.0, 2, 0, "3.00"},
    Fixed{0.0, 3, 0, "0.000"},
    Fixed{-0.0, 3, 0, "0.000"},
    Fixed{1.5, -2, 0, "2"}));  // negative decimals count as none

// Negatives: the sign goes before the padded-to digits, the digits of the
// magnitude are rounded as for a positive value.
INSTANTIATE_TEST_SUITE_P(Negatives, FormatFixedWrites, testing::Values(
    Fixed{-0.0625, 3, 0, "-0.063"},
    Fixed{-9.9996, 3, 0, "-10.000"},
    Fixed{-1.5, 1, 6, "  -1.5"},
    Fixed{-2.5, 0, 0, "-3"},
    Fixed{-0.0001, 2, 0, "-0.00"}));  // the value is negative even if its text is 0

// Widths pad on the left and never cut.
INSTANTIATE_TEST_SUITE_P(Widths, FormatFixedWrites, testing::Values(
    Fixed{0.05, 3, 8, "   0.050"},
    Fixed{0.05, 3, 5, "0.050"},
    Fixed{123.456, 2, 3, "123.46"},
    Fixed{100000.0, 0, 2, "100000"},
    Fixed{100000.0, 2, 2, "100000.00"},
    Fixed{7.0, 1, -5, "7.0"}));

// Before the cut the digits are rounded to nearest, ties to even: at 17
// decimals below 10, at 18 significant digits from 10 on. Exact digits of the
// binary value would give a different text for every case here.
INSTANTIATE_TEST_SUITE_P(PreRounding, FormatFixedWrites, testing::Values(
    // 0.045 is 0.04499999999999999833... in binary; at 17 decimals it is
    // 0.04500000000000000, which the cut then takes up.
    Fixed{0.045, 2, 0, "0.05"},
    // 1.005 is 1.00499999999999989...; 17 decimals still show the 4.
    Fixed{1.005, 2, 0, "1.00"},
    Fixed{0.04999999999999999, 17, 0, "0.04999999999999999"},
    // 0.1 is 0.1000000000000000055...: 17 decimals, then zeros.
    Fixed{0.1, 20, 0, "0.10000000000000001000"},
    // 2^-18 = 0.000003814697265625 is a tie at 17 decimals: it goes to even.
    Fixed{0x1p-18, 17, 0, "0.00000381469726562"},
    // 1e16 + 0.25 and + 0.75 are ties at 18 significant digits.
    Fixed{Wide{1e16} + 0.25, 1, 0, "10000000000000000.2"},
    Fixed{Wide{1e16} + 0.75, 1, 0, "10000000000000000.8"},
    // 123456789.12345679104... keeps 18 significant digits, then zeros.
    Fixed{123456789.12345679, 11, 0, "123456789.12345679100"},
    Fixed{1e20, 1, 0, "100000000000000000000.0"},
    Fixed{Decimal(1234567890123456789, 4), 0, 0, "12345678901234567900000"},
    // 9.99999999999999999... below 10 rounds at 17 decimals into 10.
    Fixed{10 - Decimal(1, -18), 3, 0, "10.000"},
    Fixed{10 - Decimal(1, -18), 17, 0, "10.00000000000000000"}));

// Callers pass extended differences such as 1 - x that no double holds.
INSTANTIATE_TEST_SUITE_P(Extended, FormatFixedWrites, testing::Values(
    Fixed{1 - Decimal(1, -19), 6, 0, "1.000000"},
    Fixed{1 - Wide{0.0625}, 3, 0, "0.938"},
    Fixed{Decimal(1, -1), 19, 0, "0.1000000000000000000"},
    Fixed{std::numeric_limits<Wide>::denorm_min(), 3, 0, "0.000"}));

TEST(FormatFixedNonFinite, WritesAWordPadded) {
    EXPECT_EQ(FormatFixed(std::numeric_limits<Wide>::infinity(), 2, 5), "  Inf");
    EXPECT_EQ(FormatFixed(-std::numeric_limits<Wide>::infinity(), 2, 0), "-Inf");
    EXPECT_EQ(FormatFixed(std::numeric_limits<Wide>::quiet_NaN(), 2, 0), "NaN");
}

TEST(FormatFixedHuge, WritesEveryIntegerDigit) {
    const std::string text = FormatFixed(1e300, 2, 0);
    EXPECT_EQ(text.size(), 301u + 3u);
    EXPECT_EQ(text.substr(0, 18), "100000000000000005");  // 1e300 is 1.00000000000000005e300
    EXPECT_EQ(text.substr(text.size() - 4), "0.00");
}

// printf writes the locale's decimal separator; the output must keep ".".
class FormatFixedUnderACommaLocale : public testing::Test {
protected:
    void SetUp() override {
        saved_ = std::setlocale(LC_ALL, nullptr);
        for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"})
            if (std::setlocale(LC_ALL, name) != nullptr) return;
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

private:
    std::string saved_;
};

TEST_F(FormatFixedUnderACommaLocale, StillWritesAPoint) {
    EXPECT_EQ(FormatFixed(0.0625, 3, 0), "0.063");
    EXPECT_EQ(FormatFixed(1234.5, 1, 0), "1234.5");
    EXPECT_EQ(FormatSignificant(Decimal(3, -1), 15), "0.3");
    EXPECT_EQ(FormatSignificant(0.1, 17), "0.10000000000000001");
}

struct Significant {
    Wide Value;
    int Digits;
    std::string Expected;
};

void PrintTo(const Significant& c, std::ostream* os) { *os << '"' << c.Expected << '"'; }

class FormatSignificantWrites : public testing::TestWithParam<Significant> {};

TEST_P(FormatSignificantWrites, TheExpectedText) {
    EXPECT_EQ(FormatSignificant(GetParam().Value, GetParam().Digits), GetParam().Expected);
}

// 17 digits give a double back exactly; 15 give a sum of steps as typed.
INSTANTIATE_TEST_SUITE_P(Cases, FormatSignificantWrites, testing::Values(
    Significant{0.0, 17, "0"},
    Significant{0.05, 17, "0.050000000000000003"},
    Significant{Decimal(1, -1) + Decimal(2, -1), 15, "0.3"},
    Significant{1.868288227457986e-06, 17, "1.868288227457986e-06"},
    Significant{100.0, 15, "100"},
    Significant{-2.5, 3, "-2.5"}));

struct Int {
    int64_t Value;
    int Width;
    std::string Expected;
};

void PrintTo(const Int& c, std::ostream* os) { *os << '"' << c.Expected << '"'; }

class FormatIntWrites : public testing::TestWithParam<Int> {};

TEST_P(FormatIntWrites, TheExpectedText) {
    EXPECT_EQ(FormatInt(GetParam().Value, GetParam().Width), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatIntWrites, testing::Values(
    Int{0, 0, "0"},
    Int{398, 0, "398"},
    Int{398, 6, "   398"},
    Int{-27, 5, "  -27"},
    Int{123456, 3, "123456"},
    Int{7, -1, "7"},
    Int{std::numeric_limits<int64_t>::min(), 0, "-9223372036854775808"},
    Int{std::numeric_limits<int64_t>::max(), 20, " 9223372036854775807"}));

}  // namespace
