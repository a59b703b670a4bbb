#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "NumberHelpers.h"

using NumberHelpers::ConvertReal;

namespace {

struct Accepted {
    std::string Text;
    double Value;
};

void PrintTo(const Accepted& c, std::ostream* os) { *os << '"' << c.Text << '"'; }

class ConvertRealAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(ConvertRealAccepts, GivesTheNearestDouble) {
    const auto result = ConvertReal(GetParam().Text);
    EXPECT_EQ(result.ErrorPos, 0);
    EXPECT_FALSE(result.OutOfRange);
    // Exact comparison: the value must be the correctly rounded double.
    EXPECT_EQ(result.Value, GetParam().Value);
}

INSTANTIATE_TEST_SUITE_P(Forms, ConvertRealAccepts, testing::Values(
    Accepted{"5", 5.0},
    Accepted{" 5", 5.0},
    Accepted{"    -5", -5.0},
    Accepted{"+5", 5.0},
    Accepted{"5.", 5.0},
    Accepted{".5", 0.5},
    Accepted{".", 0.0},
    Accepted{"-.", 0.0},
    Accepted{"+.25", 0.25},
    Accepted{"5e0", 5.0},
    Accepted{"5E2", 500.0},
    Accepted{"5e+2", 500.0},
    Accepted{"5e-2", 0.05},
    Accepted{"-1.5E-3", -0.0015},
    Accepted{".e5", 0.0},
    Accepted{"5.e1", 50.0},
    Accepted{".5e1", 5.0},
    Accepted{"007", 7.0},
    Accepted{"100.0001", 100.0001},
    Accepted{"0.05", 0.05},
    Accepted{"0.1", 0.1},
    Accepted{"95", 95.0},
    Accepted{"1.7976931348623157e308", std::numeric_limits<double>::max()},
    // Halfway between 1 and the next double: ties go to even, i.e. to 1.
    Accepted{"1.00000000000000011102230246251565404236316680908203125", 1.0},
    // Just above that half: a naive digit-by-digit sum would miss the step.
    Accepted{"1.00000000000000011102230246251565404236316680908203126",
             1.0000000000000002220446049250313}));

// Underflow is quiet: no error, no range flag, a denormal or zero.
INSTANTIATE_TEST_SUITE_P(Underflow, ConvertRealAccepts, testing::Values(
    Accepted{"1e-400", 0.0},
    Accepted{"-1e-400", -0.0},
    Accepted{"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
    Accepted{"1e-99999999999999999999", 0.0},
    Accepted{"0e99999999999999999999", 0.0}));

struct Refused {
    std::string Text;
    int32_t ErrorPos;
    double PartialValue;
};

void PrintTo(const Refused& c, std::ostream* os) { *os << '"' << c.Text << '"'; }

class ConvertRealRefuses : public testing::TestWithParam<Refused> {};

TEST_P(ConvertRealRefuses, AtTheFirstBadCharacterWithTheDigitsReadSoFar) {
    const auto result = ConvertReal(GetParam().Text);
    EXPECT_EQ(result.ErrorPos, GetParam().ErrorPos);
    EXPECT_EQ(result.Value, GetParam().PartialValue);
    EXPECT_FALSE(result.OutOfRange);
}

INSTANTIATE_TEST_SUITE_P(Positions, ConvertRealRefuses, testing::Values(
    Refused{"", 1, 0.0},
    Refused{" ", 2, 0.0},
    Refused{"   ", 4, 0.0},
    Refused{"5 ", 2, 5.0},
    Refused{"5,5", 2, 5.0},
    Refused{"abc", 1, 0.0},
    Refused{"\t5", 1, 0.0},  // only the space counts as a blank
    Refused{"+", 2, 0.0},
    Refused{"  -", 4, 0.0},
    Refused{"+-5", 2, 0.0},
    Refused{"5+", 2, 5.0},
    Refused{"1.2.3", 4, 12.0},
    Refused{"e5", 1, 0.0},
    Refused{"-e5", 2, 0.0},
    Refused{"5e", 3, 5.0},
    Refused{"5e+", 4, 5.0},
    Refused{"5e-x", 4, 5.0},
    Refused{"5%", 2, 5.0},
    Refused{"5\xC2\xB0", 2, 5.0}));  // positions count bytes of the UTF-8 text

// The partial value keeps the mantissa digits as one whole number: no point
// scaling, no sign, no exponent.
INSTANTIATE_TEST_SUITE_P(PartialValues, ConvertRealRefuses, testing::Values(
    Refused{"0.05x", 5, 5.0},
    Refused{"0,05", 2, 0.0},
    Refused{"-12.5x", 6, 125.0},
    Refused{" 3.25 ", 6, 325.0},
    Refused{"1e5x", 4, 1.0},
    Refused{"1.5e-3 ", 7, 15.0},
    Refused{"12345678901234567890x", 21, 12345678901234567890.0}));

TEST(ConvertRealRange, AWellFormedNumberBeyondADoubleIsFlaggedNotRefused) {
    for (const std::string text : {"1e400", "-1e400", "1.8e308", "1e99999999999999999999"}) {
        SCOPED_TRACE(text);
        const auto result = ConvertReal(text);
        EXPECT_EQ(result.ErrorPos, 0);
        EXPECT_TRUE(result.OutOfRange);
    }
}

TEST(ConvertRealRange, AMalformedHugeNumberIsAnErrorNotARangeFlag) {
    const auto result = ConvertReal("1e400x");
    EXPECT_EQ(result.ErrorPos, 6);
    EXPECT_FALSE(result.OutOfRange);
    EXPECT_EQ(result.Value, 1.0);
}

// The GUI toolkit sets the process locale from the environment; a comma
// locale must neither make "0.5" fail nor make "0,5" pass.
class ConvertRealUnderACommaLocale : public testing::Test {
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

TEST_F(ConvertRealUnderACommaLocale, StillReadsThePoint) {
    const auto point = ConvertReal("0.5");
    EXPECT_EQ(point.ErrorPos, 0);
    EXPECT_EQ(point.Value, 0.5);
    EXPECT_EQ(ConvertReal("0,5").ErrorPos, 2);
}

}  // namespace
