// NumberHelpers::ConvertReal on any text:
//  - error position 0 exactly when the text matches the accepted grammar;
//  - on failure, the text before the error position can still become a
//    number and the text up to and including it cannot, and the partial value
//    is the mantissa digits read so far as a whole number;
//  - on success, the value is the correctly rounded double of the text (read
//    independently by std::from_chars), or the text is beyond the range of a
//    double and flagged as such.

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <regex>
#include <string>

#include "FuzzCheck.h"
#include "NumberHelpers.h"

namespace {

using AbsentiaFuzz::Check;

bool MatchesGrammar(const std::string& text) {
    static const std::regex grammar(R"( *[+-]?([0-9]+\.?[0-9]*|\.[0-9]*)([eE][+-]?[0-9]+)?)");
    return std::regex_match(text, grammar);
}

// Every text that can still become a number becomes one with a "0" appended.
bool CanStillBecomeANumber(const std::string& prefix) { return MatchesGrammar(prefix + "0"); }

struct Parsed {
    bool inRange = false;
    double value = 0.0;
};

Parsed FromChars(const std::string& text) {
    Parsed parsed;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed.value);
    parsed.inRange = error == std::errc() && end == text.data() + text.size();
    return parsed;
}

// The number as from_chars reads it: no blanks, no "+", a digit on each side
// of the point.
std::string PlainText(const std::string& text) {
    std::size_t at = text.find_first_not_of(' ');
    std::string plain;
    if (text[at] == '+' || text[at] == '-') {
        if (text[at] == '-') plain = "-";
        ++at;
    }
    const std::size_t mantissaEnd = text.find_first_of("eE", at);
    std::string mantissa = text.substr(at, mantissaEnd == std::string::npos ? std::string::npos : mantissaEnd - at);
    if (mantissa.find('.') == std::string::npos) mantissa += '.';
    if (mantissa.front() == '.') mantissa.insert(0, "0");
    if (mantissa.back() == '.') mantissa += '0';
    plain += mantissa;
    if (mantissaEnd != std::string::npos) plain += 'e' + text.substr(mantissaEnd + 1);
    return plain;
}

void CheckAccepted(const std::string& text, const NumberHelpers::RealConversion& converted) {
    const Parsed reference = FromChars(PlainText(text));
    if (reference.inRange) {
        Check(!converted.OutOfRange, "a number within range is not flagged", text);
        Check(converted.Value == reference.value &&
                  std::signbit(converted.Value) == std::signbit(reference.value),
              "value is the correctly rounded double", text);
    } else {
        // from_chars refuses both overflow and underflow; only overflow is flagged.
        const bool underflow = std::fabs(converted.Value) < DBL_MIN;
        Check(converted.OutOfRange != underflow, "beyond range flagged, underflow not", text);
    }
}

void CheckRefused(const std::string& text, const NumberHelpers::RealConversion& converted) {
    const std::size_t before = static_cast<std::size_t>(converted.ErrorPos) - 1;
    Check(converted.ErrorPos >= 1 && before <= text.size(), "error position within the text", text);
    Check(!converted.OutOfRange, "a refused text is not flagged out of range", text);
    const std::string prefix = text.substr(0, before);
    Check(CanStillBecomeANumber(prefix), "the text before the error can become a number", text);
    if (before < text.size())
        Check(!CanStillBecomeANumber(text.substr(0, before + 1)),
              "the character at the error position is the first that cannot belong", text);

    std::string digits;
    for (const char c : prefix.substr(0, prefix.find_first_of("eE")))
        if (c >= '0' && c <= '9') digits += c;
    if (digits.empty()) {
        Check(converted.Value == 0.0, "partial value 0 without digits", text);
        return;
    }
    const Parsed partial = FromChars(digits);
    if (partial.inRange)
        Check(converted.Value == partial.value, "partial value is the digits read so far", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // Long texts add nothing the short ones do not show, and the regex
    // reference recurses once per character.
    if (size > 200) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const NumberHelpers::RealConversion converted = NumberHelpers::ConvertReal(text);
    Check((converted.ErrorPos == 0) == MatchesGrammar(text), "accepted exactly when the grammar matches",
          text);
    if (converted.ErrorPos == 0) CheckAccepted(text, converted);
    else CheckRefused(text, converted);
    return 0;
}
