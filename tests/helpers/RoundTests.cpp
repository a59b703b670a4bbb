#include <gtest/gtest.h>

#include <cfenv>
#include <limits>
#include <stdexcept>

#include "ExtendedText.h"
#include "NumberHelpers.h"

using NumberHelpers::Round;
using SurveyStats::Decimal;
using SurveyStats::Extended;
using SurveyStats::TimesPowerOfTwo;

namespace {

struct Rounding {
    Extended Value;
    int64_t Expected;
};

void PrintTo(const Rounding& c, std::ostream* os) {
    *os << SurveyStats::PrintedDecimal(c.Value, 'g', 21);
}

const Rounding kRoundings[] = {
    // Halves go to the even neighbour.
    {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {387.5, 388}, {398.5, 398},
    {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {-387.5, -388},
    // Everything else to the nearest.
    {0.0, 0}, {Decimal(24, -1), 2}, {Decimal(26, -1), 3}, {Decimal(-24, -1), -2}, {Decimal(-26, -1), -3}, {7.0, 7},
    // One step of extended precision either side of a half decides: the
    // spacing is 2^-65 below 0.5, 2^-64 above it, 2^-62 about 2.5.
    {Extended{0.5} - TimesPowerOfTwo(1, -65), 0}, {Extended{0.5} + TimesPowerOfTwo(1, -64), 1},
    {Extended{2.5} + TimesPowerOfTwo(1, -62), 3}, {Extended{-2.5} - TimesPowerOfTwo(1, -62), -3},
    // Near the top of int64_t, where a half is still representable.
    {Extended{0x1p62} + 0.5, 4611686018427387904}, {Extended{0x1p62} + 1.5, 4611686018427387906},
    {Extended{0x1p63} - 1, std::numeric_limits<int64_t>::max()},
    {Extended{-0x1p63}, std::numeric_limits<int64_t>::min()},
};

class RoundGives : public testing::TestWithParam<Rounding> {};

TEST_P(RoundGives, TheNearestIntegerWithHalvesToEven) {
    EXPECT_EQ(Round(GetParam().Value), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundGives, testing::ValuesIn(kRoundings));

// A library elsewhere in the process may leave another rounding mode set;
// Round must not follow it.
class RoundUnderAnotherRoundingMode : public testing::TestWithParam<int> {
protected:
    void SetUp() override { ASSERT_EQ(std::fesetround(GetParam()), 0); }
    void TearDown() override { std::fesetround(FE_TONEAREST); }
};

TEST_P(RoundUnderAnotherRoundingMode, StillRoundsHalvesToEven) {
    for (const Rounding& c : kRoundings) {
        SCOPED_TRACE(static_cast<double>(c.Value));
        EXPECT_EQ(Round(c.Value), c.Expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, RoundUnderAnotherRoundingMode,
                         testing::Values(FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO));

TEST(RoundRange, RefusesWhatNoInt64Holds) {
    EXPECT_THROW(Round(Extended{0x1p63}), std::out_of_range);
    EXPECT_THROW(Round(Extended{0x1p63} - 0.5), std::out_of_range);  // the tie goes up to 2^63
    EXPECT_THROW(Round(Extended{-0x1p63} - 1), std::out_of_range);
    EXPECT_THROW(Round(std::numeric_limits<Extended>::infinity()), std::out_of_range);
    EXPECT_THROW(Round(std::numeric_limits<Extended>::quiet_NaN()), std::out_of_range);
}

}  // namespace
