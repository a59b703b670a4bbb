#include "NumberHelpers.h"

#include <cstdlib>

#include "ExtendedText.h"
#include "Padding.h"

namespace NumberHelpers {

using SurveyStats::Extended;

namespace {

// A non-negative decimal number as a string of digits and the count of them
// that stand before the point.
struct Digits {
    std::string All;
    std::size_t IntCount = 0;
};

// printf writes the decimal point of the process locale, so anything that
// is not a digit is taken to be the point rather than looked for as ".".
Digits DigitsOfFixed(const char* printed) {
    Digits digits;
    for (const char* c = printed; *c != '\0'; ++c) {
        if (*c >= '0' && *c <= '9')
            digits.All += *c;
        else if (digits.IntCount == 0)
            digits.IntCount = digits.All.size();
    }
    if (digits.IntCount == 0) digits.IntCount = digits.All.size();
    return digits;
}

// "d.ddde+XX" into digits with the point placed after the exponent's count.
Digits DigitsOfScientific(const char* printed) {
    Digits digits;
    const char* c = printed;
    for (; *c != '\0' && *c != 'e'; ++c)
        if (*c >= '0' && *c <= '9') digits.All += *c;
    const long exponent = *c == 'e' ? std::strtol(c + 1, nullptr, 10) : 0;
    // Only used for magnitudes of 10 and more, so the exponent is at least 1.
    const std::size_t intCount = static_cast<std::size_t>(exponent) + 1;
    if (digits.All.size() < intCount) digits.All.append(intCount - digits.All.size(), '0');
    digits.IntCount = intCount;
    return digits;
}

// The magnitude rounded to nearest, ties to even: at 17 decimals below 10,
// at 18 significant digits from 10 on.
Digits PreRoundedDigits(Extended magnitude) {
    const bool small = magnitude < 10;
    const std::string printed = SurveyStats::PrintedDecimal(magnitude, small ? 'f' : 'e', 17);
    return small ? DigitsOfFixed(printed.c_str()) : DigitsOfScientific(printed.c_str());
}

// Adds one to the last digit, carrying leftwards; a carry out of the first
// digit prepends a "1" (9.9996 -> 10.000).
void IncrementLastDigit(Digits& digits) {
    for (std::size_t i = digits.All.size(); i-- > 0;) {
        if (digits.All[i] != '9') {
            ++digits.All[i];
            return;
        }
        digits.All[i] = '0';
    }
    digits.All.insert(0, 1, '1');
    ++digits.IntCount;
}

// Keeps `decimals` digits after the point; the last kept digit goes up when
// the first dropped one is 5 or more.
Digits CutHalfUp(Digits digits, std::size_t decimals) {
    const std::size_t keep = digits.IntCount + decimals;
    if (digits.All.size() <= keep) {
        digits.All.append(keep - digits.All.size(), '0');
        return digits;
    }
    const bool up = digits.All[keep] >= '5';
    digits.All.resize(keep);
    if (up) IncrementLastDigit(digits);
    return digits;
}

std::string WithPoint(const Digits& digits) {
    std::string text = digits.All.substr(0, digits.IntCount);
    if (digits.All.size() > digits.IntCount) text += '.' + digits.All.substr(digits.IntCount);
    return text;
}

std::string NonFiniteText(Extended value) {
    if (SurveyStats::IsNaN(value)) return "NaN";
    return value < 0 ? "-Inf" : "Inf";
}

}  // namespace

std::string FormatFixed(Extended value, int decimals, int width) {
    if (SurveyStats::IsNaN(value) || SurveyStats::IsInfinite(value)) return Detail::PadLeft(NonFiniteText(value), width);
    const std::size_t kept = decimals > 0 ? static_cast<std::size_t>(decimals) : 0;
    const Digits digits = CutHalfUp(PreRoundedDigits(SurveyStats::Abs(value)), kept);
    // The sign follows the value, not its rounded digits: -0.0001 gives "-0.00".
    const std::string sign = value < 0 ? "-" : "";
    return Detail::PadLeft(sign + WithPoint(digits), width);
}

}  // namespace NumberHelpers
