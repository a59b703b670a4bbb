// The ranges of tables and curves: FROM:TO[:STEP], what they hold and what is refused.

#include <gtest/gtest.h>

#include <vector>

#include "DesignRanges.h"

namespace AbsentiaTest {
namespace {

using namespace Absentia;

// Each case pairs a range text with every value it expands to, in order: FROM, then FROM plus each
// STEP while the sum stays at or below TO. A missing STEP means 1, and a lone number is a range of
// one value. For example, "0:11:5" gives 0, 5 and 10, because the next value, 15, is past 11.
TEST(CountRange, Values) {
    const struct {
        const char* text;
        std::vector<int32_t> values;
    } cases[] = {
        {"5", {5}},
        {"3:6", {3, 4, 5, 6}},
        {"0:10:5", {0, 5, 10}},
        {"0:11:5", {0, 5, 10}},  // TO off the steps is not reached
        {"7:7:3", {7}},
        // Read as the whole-number options are: decimal digits with an optional sign.
        {"+5", {5}},
        {"08:010", {8, 9, 10}},
        {"0:+4:+2", {0, 2, 4}},
    };
    for (const auto& k : cases) {
        const CountRangeParse parsed = ParseCountRange(k.text, RangeLabels::SampleSize);
        // ASSERT rather than EXPECT, because the next line reads through Range, which must hold a
        // value; the refusal text is printed to show why it is empty.
        ASSERT_TRUE(parsed.Range) << k.text << ": " << parsed.Refusal;
        EXPECT_EQ(parsed.Range->Values(), k.values) << k.text;
    }
}

// Each expected reason starts with the label passed to the parse. Malformed texts are then quoted
// whole with the shared suffix; texts that parse but break a rule get only the rule.
TEST(CountRange, RefusedWithAReason) {
    const std::string malformed = " is not FROM:TO[:STEP] with whole numbers";
    const struct {
        const char* text;
        std::string reason;
    } cases[] = {
        {"", "Cut-point: \"\"" + malformed},
        {"1:", "Cut-point: \"1:\"" + malformed},
        {"1:2:3:4", "Cut-point: \"1:2:3:4\"" + malformed},
        {"1.5:3", "Cut-point: \"1.5:3\"" + malformed},
        {" 1:3", "Cut-point: \" 1:3\"" + malformed},
        {"-1:3", "Cut-point: must not be negative"},
        {"0:-00000", "Cut-point: must not be negative"},  // found by fuzzing: read as 0
        {"-0", "Cut-point: must not be negative"},
        {"1:5:-1", "Cut-point: must not be negative"},
        {"5:1", "Cut-point: FROM must not exceed TO"},
        {"1:5:0", "Cut-point: STEP must be at least 1"},
        {"0x10", "Cut-point: \"0x10\"" + malformed},
        {"1e3", "Cut-point: \"1e3\"" + malformed},
        {"1:5 ", "Cut-point: \"1:5 \"" + malformed},
        {"+-1:3", "Cut-point: \"+-1:3\"" + malformed},
        {"0:3000000000", "Cut-point: beyond the largest whole number, 2147483647"},
        {"3000000000", "Cut-point: beyond the largest whole number, 2147483647"},
        {"0:99999999999999999999", "Cut-point: beyond the largest whole number, 2147483647"},
        {"0:5:99999999999999999999", "Cut-point: beyond the largest whole number, 2147483647"},
        {"0:100000", "Cut-point: more than 100000 values"},
    };
    // A refusal must leave Range empty and match the reason word for word, so rewording a message
    // in ParseCountRange breaks these cases.
    for (const auto& k : cases) {
        const CountRangeParse parsed = ParseCountRange(k.text, RangeLabels::Cutpoint);
        EXPECT_FALSE(parsed.Range) << k.text;
        EXPECT_EQ(parsed.Refusal, k.reason) << k.text;
    }
    // The longest range accepted.
    const CountRangeParse longest = ParseCountRange("0:99999", RangeLabels::Cutpoint);
    // "0:99999" holds exactly 100000 values and is accepted, while "0:100000" above holds 100001
    // and is refused: the limit includes 100000.
    ASSERT_TRUE(longest.Range);
    EXPECT_EQ(longest.Range->Size(), 100000);
}

// Collects each point's printed Text, so that whole ranges compare as strings and the tests check
// how each value is written, not only its double.
std::vector<std::string> Texts(const PrevalenceRangeParse& parsed) {
    std::vector<std::string> texts;
    for (const PrevalencePoint& point : parsed.Points) texts.push_back(point.Text);
    return texts;
}

TEST(PrevalenceRange, ValuesWithoutRoundingDrift) {
    // 0.1 steps: 3 x 0.1 would be 0.30000000000000004 and 0.1 + ... + 0.1
    // could fall short of TO; each value is taken from FROM afresh.
    const PrevalenceRangeParse tenths = ParsePrevalenceRange("0:1:0.1");
    EXPECT_EQ(Texts(tenths), (std::vector<std::string>{"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6",
                                                       "0.7", "0.8", "0.9", "1"}));
    // Exact equality with the literal 0.3 shows the point holds the double nearest 0.3, not
    // 0.30000000000000004.
    EXPECT_EQ(tenths.Points[3].Percent, 0.3);
    EXPECT_EQ(tenths.Points.back().Percent, 1.0);
    // TO is reached even where repeated addition of 0.1 would land off 0.3.
    EXPECT_EQ(Texts(ParsePrevalenceRange("0:0.3:0.1")).back(), "0.3");
    // As with counts, a TO off the steps is not reached: 12 is past 10, so the range ends at 9.
    EXPECT_EQ(Texts(ParsePrevalenceRange("0:10:3")), (std::vector<std::string>{"0", "3", "6", "9"}));
    EXPECT_EQ(Texts(ParsePrevalenceRange("5")), (std::vector<std::string>{"5"}));
    EXPECT_EQ(Texts(ParsePrevalenceRange("98:100")), (std::vector<std::string>{"98", "99", "100"}));
    // The finest step that 15 significant digits still tell apart at 1.
    EXPECT_EQ(Texts(ParsePrevalenceRange("1:1.000000000000035:0.00000000000001")),
              (std::vector<std::string>{"1", "1.00000000000001", "1.00000000000002", "1.00000000000003"}));
}

// Prevalence ranges take decimals, and every refusal carries the Prevalence label. No label is
// passed in, unlike the count ranges.
TEST(PrevalenceRange, RefusedWithAReason) {
    const struct {
        const char* text;
        std::string reason;
    } cases[] = {
        {"0:x", "Prevalence: \"0:x\" is not FROM:TO[:STEP] with percentages"},
        {"0:10:1:2", "Prevalence: \"0:10:1:2\" is not FROM:TO[:STEP] with percentages"},
        {"0,5:10", "Prevalence: \"0,5:10\" is not FROM:TO[:STEP] with percentages"},
        {"-1:5", "Prevalence: must be between 0 and 100"},
        {"0:100.5", "Prevalence: must be between 0 and 100"},
        {"10:5", "Prevalence: FROM must not exceed TO"},
        {"0:10:0", "Prevalence: STEP must be above 0"},
        {"0:10:-1", "Prevalence: STEP must be above 0"},
        {"0:100:0.001", "Prevalence: more than 100000 values"},  // 100001 values
        // 10001 values of which two print differently.
        {"1:1.00000000000001:1e-18", "Prevalence: STEP too small: the values must differ when "
                                     "written with 15 significant digits, and 1 repeats"},
        {"50:50.0000000000001:0.00000000000001",
         "Prevalence: STEP too small: the values must differ when written with 15 significant "
         "digits, and 50 repeats"},
    };
    for (const auto& k : cases) {
        const PrevalenceRangeParse parsed = ParsePrevalenceRange(k.text);
        // A refused range yields no points at all, not a partial list.
        EXPECT_TRUE(parsed.Points.empty()) << k.text;
        EXPECT_EQ(parsed.Refusal, k.reason) << k.text;
    }
}

}  // namespace
}  // namespace AbsentiaTest
