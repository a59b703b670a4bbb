// The conversions between a typed prevalence and a number of diseased units.

#include <gtest/gtest.h>

#include "PrevalenceConversion.h"

namespace AbsentiaTest {
namespace {

using namespace Absentia;

TEST(DiseasedFromPrevalence, RoundsHalvesToEven) {
    EXPECT_EQ(DiseasedFromPrevalenceText("10", 100), 10);
    EXPECT_EQ(DiseasedFromPrevalenceText("10", 5), 0);   // 0.5
    EXPECT_EQ(DiseasedFromPrevalenceText("10", 15), 2);  // 1.5
    EXPECT_EQ(DiseasedFromPrevalenceText("10", 25), 2);  // 2.5
    EXPECT_EQ(DiseasedFromPrevalenceText("0", 100), 0);
    EXPECT_EQ(DiseasedFromPrevalenceText("100", 2147483647), 2147483647);
}

TEST(DiseasedFromPrevalence, RefusesWhatIsNotAPrevalence) {
    // Each text yields an empty optional rather than a count: a negative value, one above 100,
    // letters, a comma decimal, an empty text, a trailing space, or a number too large to convert.
    for (const char* text : {"-1", "101", "abc", "5,5", "", "5 ", "1e400"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DiseasedFromPrevalenceText(text, 100).has_value());
    }
}

TEST(PrevalenceFromDiseased, ThreeDecimalsUnpadded) {
    EXPECT_EQ(PrevalenceTextFromDiseased(1, 3), "33.333");
    EXPECT_EQ(PrevalenceTextFromDiseased(2, 3), "66.667");
    EXPECT_EQ(PrevalenceTextFromDiseased(1, 8), "12.500");
    EXPECT_EQ(PrevalenceTextFromDiseased(1, 1600), "0.063");  // 0.0625, the tie rounded up
    // Percentages above 100 are printed as they are, not capped.
    EXPECT_EQ(PrevalenceTextFromDiseased(80, 50), "160.000");
    // 100 x 999999999 does not fit 32 bits.
    EXPECT_EQ(PrevalenceTextFromDiseased(999999999, 999999999), "100.000");
}

TEST(PrevalenceFromDiseased, NoPrevalenceOfAnEmptyPopulation) {
    EXPECT_FALSE(PrevalenceTextFromDiseased(1, 0).has_value());
}

}  // namespace
}  // namespace AbsentiaTest
