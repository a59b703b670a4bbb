#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <iomanip>
#include <limits>
#include <stdexcept>

#include "NumberHelpers.h"

using NumberHelpers::Round;

namespace {

struct Rounding {
    long double Value;
    int64_t Expected;
};

void PrintTo(const Rounding& c, std::ostream* os) {
    *os << std::setprecision(21) << c.Value;
}

const Rounding kRoundings[] = {
    // Halves go to the even neighbour.
    {0.5L, 0}, {1.5L, 2}, {2.5L, 2}, {3.5L, 4}, {387.5L, 388}, {398.5L, 398},
    {-0.5L, 0}, {-1.5L, -2}, {-2.5L, -2}, {-387.5L, -388},
    // Everything else to the nearest.
    {0.0L, 0}, {2.4L, 2}, {2.6L, 3}, {-2.4L, -2}, {-2.6L, -3}, {7.0L, 7},
    // One step of extended precision either side of a half decides.
    {std::nextafter(0.5L, 0.0L), 0}, {std::nextafter(0.5L, 1.0L), 1},
    {std::nextafter(2.5L, 3.0L), 3}, {std::nextafter(-2.5L, -3.0L), -3},
    // Near the top of int64_t, where a half is still representable.
    {0x1p62L + 0.5L, 4611686018427387904}, {0x1p62L + 1.5L, 4611686018427387906},
    {0x1p63L - 1.0L, std::numeric_limits<int64_t>::max()},
    {-0x1p63L, std::numeric_limits<int64_t>::min()},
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
    EXPECT_THROW(Round(0x1p63L), std::out_of_range);
    EXPECT_THROW(Round(0x1p63L - 0.5L), std::out_of_range);  // the tie goes up to 2^63
    EXPECT_THROW(Round(-0x1p63L - 1.0L), std::out_of_range);
    EXPECT_THROW(Round(std::numeric_limits<long double>::infinity()), std::out_of_range);
    EXPECT_THROW(Round(std::numeric_limits<long double>::quiet_NaN()), std::out_of_range);
}

}  // namespace
