// NumberHelpers::ConvertWholeNumber, which every whole-number option and
// field reads with, on any text:
//  - a number exactly when the text is an optional sign and decimal digits;
//  - the number is the digits read independently here, saturated at the
//    64-bit limit on its side;
//  - written back in decimal, a number within 64 bits reads the same.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <regex>
#include <string>

#include "FuzzCheck.h"
#include "NumberHelpers.h"

namespace {

using AbsentiaFuzz::Check;

// The digits as a number, stopping at the limit on the side of the sign.
int64_t Saturated(const std::string& text) {
    const bool negative = text[0] == '-';
    const std::size_t first = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    const unsigned __int128 limit =
        negative ? static_cast<unsigned __int128>(std::numeric_limits<int64_t>::max()) + 1
                 : static_cast<unsigned __int128>(std::numeric_limits<int64_t>::max());
    unsigned __int128 value = 0;
    for (std::size_t i = first; i < text.size(); ++i) {
        value = value * 10 + static_cast<unsigned>(text[i] - '0');
        if (value >= limit) {
            value = limit;
            break;
        }
    }
    if (!negative) return static_cast<int64_t>(value);
    return value == limit ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size > 100) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<int64_t> number = NumberHelpers::ConvertWholeNumber(text);
    static const std::regex wellFormed(R"([+-]?[0-9]+)");
    const bool digits = std::regex_match(text, wellFormed);
    Check(number.has_value() == digits, "a number exactly for a sign and decimal digits", text);
    if (!number) return 0;
    Check(*number == Saturated(text), "the digits' value, saturated at 64 bits", text);
    const std::optional<int64_t> again = NumberHelpers::ConvertWholeNumber(std::to_string(*number));
    Check(again == number, "written back, it reads the same", text);
    return 0;
}
