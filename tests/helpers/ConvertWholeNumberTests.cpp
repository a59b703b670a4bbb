// Typed whole numbers read in decimal, as the spin fields read them: no other
// base, no blanks, no exponent; beyond 64 bits the value saturates.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "NumberHelpers.h"

namespace {

constexpr int64_t Largest = std::numeric_limits<int64_t>::max();
constexpr int64_t Lowest = std::numeric_limits<int64_t>::min();

TEST(ConvertWholeNumber, ReadsDecimalDigitsWithAnOptionalSign) {
    const struct {
        const char* text;
        int64_t value;
    } cases[] = {
        {"0", 0},
        {"5", 5},
        {"+5", 5},
        {"-5", -5},
        {"-0", 0},
        {"010", 10},  // a leading zero is a decimal zero, not octal
        {"050", 50},
        {"0000000000000000000000000007", 7},
        {"2147483648", 2147483648},
        {"9223372036854775807", Largest},
        {"-9223372036854775808", Lowest},
        {"9223372036854775808", Largest},  // one past the limit saturates
        {"-9223372036854775809", Lowest},
        {"123456789012345678901234567890", Largest},
        {"-123456789012345678901234567890", Lowest},
    };
    for (const auto& k : cases) {
        const std::optional<int64_t> value = NumberHelpers::ConvertWholeNumber(k.text);
        ASSERT_TRUE(value.has_value()) << k.text;
        EXPECT_EQ(*value, k.value) << k.text;
    }
}

TEST(ConvertWholeNumber, RefusesEverythingElse) {
    for (const char* text : {"", "+", "-", "0x10", "0X10", "0b1", "1e3", "1E3", "1.0", "1.", ".5",
                             " 5", "5 ", "\t5", "5\n", "--5", "+-5", "5-", "1,000", "1_000", "١"})
        EXPECT_FALSE(NumberHelpers::ConvertWholeNumber(text).has_value()) << '"' << text << '"';
}

}  // namespace
