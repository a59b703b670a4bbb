// The formatting helpers on any value:
//  - FormatFixed: blanks pad the text to the width and nothing else; the text
//    is "NaN", "Inf" or "-Inf" for those values, else a sign exactly for a
//    negative value, no leading zeros, and exactly the decimals asked for;
//    read back, it is the value rounded to those decimals (within the
//    17-decimal or 18-significant-digit pre-rounding);
//  - FormatInt: padded the same way, and reads back as the value;
//  - Round: the nearest whole number, halves to even, as the hardware's
//    round-to-nearest gives it; not a number and values beyond 64 bits raise.

#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <stdexcept>
#include <string>

#include "FuzzCheck.h"
#include "NumberHelpers.h"

namespace {

using AbsentiaFuzz::Check;

// Reads the fuzzer's bytes front to back; missing bytes read as 0.
class Bytes {
public:
    Bytes(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    template <typename T>
    T Take() {
        T value{};
        unsigned char raw[sizeof(T)] = {};
        for (std::size_t i = 0; i < sizeof(T) && at_ < size_; ++i) raw[i] = data_[at_++];
        std::memcpy(&value, raw, sizeof(T));
        return value;
    }

private:
    const uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Two doubles added in extended precision, so the value may hold more bits
// than a double, as the calculations' values do.
long double ExtendedValue(Bytes& bytes) {
    const double high = bytes.Take<double>();
    const double low = bytes.Take<double>();
    return static_cast<long double>(high) + (std::isfinite(low) ? static_cast<long double>(low) : 0.0L);
}

std::string Described(long double value, int a, int b) {
    char text[120];
    std::snprintf(text, sizeof text, "%.21Lg (%La), %d, %d", value, value, a, b);
    return text;
}

// The text without its padding, after checking the padding.
std::string Unpadded(const std::string& text, int width, const std::string& input) {
    const std::size_t blanks = text.find_first_not_of(' ');
    Check(blanks != std::string::npos, "the text is not only blanks", input);
    Check(text.size() >= static_cast<std::size_t>(std::max(width, 0)), "at least the width", input);
    if (blanks > 0) Check(text.size() == static_cast<std::size_t>(width), "padding only up to the width", input);
    const std::string core = text.substr(blanks);
    Check(core.find(' ') == std::string::npos, "no blank after the padding", input);
    return core;
}

void CheckFormatFixed(long double value, int decimals, int width) {
    const std::string input = Described(value, decimals, width);
    const std::string core = Unpadded(NumberHelpers::FormatFixed(value, decimals, width), width, input);
    if (std::isnan(value)) return Check(core == "NaN", "NaN", input);
    if (std::isinf(value)) return Check(core == (value < 0 ? "-Inf" : "Inf"), "infinities", input);

    const int kept = std::max(decimals, 0);
    const std::regex shape(kept == 0 ? std::string(R"(-?(0|[1-9][0-9]*))")
                                     : R"(-?(0|[1-9][0-9]*)\.[0-9]{)" + std::to_string(kept) + "}");
    Check(std::regex_match(core, shape), "digits, the point and exactly the decimals asked for", input);
    Check((core[0] == '-') == (value < 0), "a sign exactly for a negative value", input);

    const long double readBack = std::strtold(core.c_str(), nullptr);
    const long double magnitude = std::fabs(value);
    const long double preRounding = magnitude < 10.0L ? 1e-17L : magnitude * 1e-17L;
    const long double allowed = 0.5L * std::pow(10.0L, -kept) + preRounding;
    Check(std::fabs(readBack - value) <= allowed * (1.0L + 1e-15L),
          "reads back as the value rounded to the decimals", input + " gave " + core);
}

void CheckFormatInt(int64_t value, int width) {
    const std::string input = Described(static_cast<long double>(value), width, 0);
    const std::string core = Unpadded(NumberHelpers::FormatInt(value, width), width, input);
    Check(std::regex_match(core, std::regex(R"(-?(0|[1-9][0-9]*))")), "a whole number", input);
    int64_t readBack = 0;
    const auto [end, error] = std::from_chars(core.data(), core.data() + core.size(), readBack);
    Check(error == std::errc() && end == core.data() + core.size() && readBack == value,
          "reads back as the value", input);
}

void CheckRound(long double value) {
    const std::string input = Described(value, 0, 0);
    std::fesetround(FE_TONEAREST);
    const long double nearest = std::nearbyint(value);
    const bool representable = !std::isnan(value) && nearest >= -0x1p63L && nearest < 0x1p63L;
    try {
        const int64_t rounded = NumberHelpers::Round(value);
        Check(representable, "raises for NaN and values beyond 64 bits", input);
        Check(static_cast<long double>(rounded) == nearest, "nearest, halves to even", input);
    } catch (const std::out_of_range&) {
        Check(!representable, "raises only for NaN and values beyond 64 bits", input);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    const uint8_t which = bytes.Take<uint8_t>();
    // Decimals from -2 to 24 and widths from -2 to 39: the texts the program
    // prints, and a little beyond on every side.
    const int decimals = bytes.Take<uint8_t>() % 27 - 2;
    const int width = bytes.Take<uint8_t>() % 42 - 2;
    switch (which % 3) {
        case 0: CheckFormatFixed(ExtendedValue(bytes), decimals, width); break;
        case 1: CheckFormatInt(bytes.Take<int64_t>(), width); break;
        default: CheckRound(ExtendedValue(bytes)); break;
    }
    return 0;
}
