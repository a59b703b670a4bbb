#include "SoftExtendedText.h"

#include "DecimalDigits.h"

#include <algorithm>
#include <clocale>
#include <cstdint>

namespace SurveyStats {

namespace {

// %.<precision>f of digits already rounded at that place.
std::string FixedLayout(const DecimalDigits& rounded, int precision, const std::string& point) {
    const auto decimals = static_cast<std::size_t>(precision);
    std::string digits = rounded.Digits;
    // At least one digit before the point, and zeros between it and the first digit.
    if (digits.size() < decimals + 1) digits.insert(0, decimals + 1 - digits.size(), '0');
    std::string text = digits.substr(0, digits.size() - decimals);
    if (decimals > 0) text += point + digits.substr(digits.size() - decimals);
    return text;
}

// %.<precision>e of digits already rounded to precision + 1 of them.
std::string ScientificLayout(const DecimalDigits& rounded, int precision, const std::string& point) {
    const auto decimals = static_cast<std::size_t>(precision);
    const bool zero = rounded.Digits.empty();
    // A carry out of the first digit left a 0 at the end.
    const std::string digits = zero ? std::string(decimals + 1, '0') : rounded.Digits.substr(0, decimals + 1);
    const int exponent = zero ? 0 : rounded.Point - 1;
    std::string text = digits.substr(0, 1);
    if (decimals > 0) text += point + digits.substr(1);
    text += exponent < 0 ? "e-" : "e+";
    const std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
    if (magnitude.size() < 2) text += '0';
    return text + magnitude;
}

// %g drops the zeros that end the fraction, and the point if none is left.
std::string WithoutTrailingZeros(std::string text, const std::string& point) {
    const std::size_t exponentAt = std::min(text.find('e'), text.size());
    const std::size_t pointAt = text.find(point);
    if (pointAt >= exponentAt) return text;
    std::size_t end = exponentAt;
    while (text[end - 1] == '0') --end;
    if (end == pointAt + point.size()) end = pointAt;
    return text.erase(end, exponentAt - end);
}

// %.<precision>g: the style of %e with precision - 1 when its exponent is
// below -4 or not below precision, else %f with just as many significant
// digits; a precision of 0 is taken as 1.
std::string GeneralLayout(const DecimalDigits& digits, int precision, const std::string& point) {
    const int significant = std::max(precision, 1);
    const DecimalDigits scientific = Rounded(digits, significant);
    const int exponent = scientific.Digits.empty() ? 0 : scientific.Point - 1;
    if (exponent < -4 || exponent >= significant) return WithoutTrailingZeros(ScientificLayout(scientific, significant - 1, point), point);
    const int decimals = significant - 1 - exponent;
    return WithoutTrailingZeros(FixedLayout(Rounded(digits, digits.Point + decimals), decimals, point), point);
}

}  // namespace

std::string SoftExtendedText(SoftExtended value, char conversion, int precision) {
    const std::string sign = value.Negative() ? "-" : "";
    if (isnan(value)) return sign + "nan";
    if (isinf(value)) return sign + "inf";
    // printf takes a negative precision as none given.
    if (precision < 0) precision = 6;
    // A denormal has the exponent of the smallest normal number.
    const uint64_t significand = value.Significand();
    const int twos = std::max<int>(value.ExponentField(), 1) - SoftExtended::Bias - 63;
    const std::string point = std::localeconv()->decimal_point;
    if (conversion == 'f') {
        // One place more than kept, for the rounding.
        const DecimalDigits digits = DigitsOf(significand, twos, precision + 1);
        return sign + FixedLayout(Rounded(digits, digits.Point + precision), precision, point);
    }
    // The places down to one below the last significant digit kept, or more.
    const int significant = conversion == 'e' ? precision + 1 : std::max(precision, 1);
    const int places = significand == 0 ? 0 : significant - DecimalExponentAtMost(significand, twos);
    const DecimalDigits digits = DigitsOf(significand, twos, places);
    if (conversion == 'e') return sign + ScientificLayout(Rounded(digits, significant), precision, point);
    return sign + GeneralLayout(digits, precision, point);
}

}  // namespace SurveyStats
