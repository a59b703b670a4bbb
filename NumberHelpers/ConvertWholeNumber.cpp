/*
 * Parses an optionally signed run of decimal digits into an int64_t, clamping values beyond 64
 * bits to the nearer limit.
 */
#include "NumberHelpers.h"

#include <limits>

namespace NumberHelpers {

std::optional<int64_t> ConvertWholeNumber(const std::string& text) {
    std::size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++at;
    // Empty text or a lone sign is not a number.
    if (at == text.size()) return std::nullopt;
    // Accumulated as a negative number, whose range holds the magnitude of both limits.
    constexpr int64_t lowest = std::numeric_limits<int64_t>::min();
    int64_t value = 0;
    bool saturated = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c < '0' || c > '9') return std::nullopt;
        const int digit = c - '0';
        // Saturates before value * 10 - digit could pass the minimum; after that, later digits are
        // only checked to be digits.
        if (saturated || value < (lowest + digit) / 10) saturated = true;
        else value = value * 10 - digit;
    }
    if (saturated) return negative ? lowest : std::numeric_limits<int64_t>::max();
    if (negative) return value;
    // Only "9223372036854775808" (2^63) without a minus reaches lowest here; negating it would
    // overflow, so it gives the maximum.
    return value == lowest ? std::numeric_limits<int64_t>::max() : -value;
}

}  // namespace NumberHelpers
