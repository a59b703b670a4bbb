#include "NumberHelpers.h"

#include <cmath>
#include <cstdlib>

#include "CLocale.h"

namespace NumberHelpers {

namespace {

// The pieces of a number as far as the scan got. Positions are zero-based
// byte offsets into the text.
struct Scan {
    std::size_t ErrorAt = std::string::npos;  // npos when the whole text fits
    bool Negative = false;
    std::string IntDigits;       // digits before the point
    std::string FracDigits;      // digits after the point
    bool ExpNegative = false;
    std::string ExpDigits;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t ReadDigits(const std::string& text, std::size_t at, std::string& digits) {
    while (at < text.size() && IsDigit(text[at])) digits += text[at++];
    return at;
}

bool IsSign(char c) { return c == '+' || c == '-'; }

Scan ScanNumber(const std::string& text) {
    Scan scan;
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;
    if (at < text.size() && IsSign(text[at])) scan.Negative = text[at++] == '-';

    at = ReadDigits(text, at, scan.IntDigits);
    bool hasPoint = false;
    if (at < text.size() && text[at] == '.') {
        hasPoint = true;
        at = ReadDigits(text, at + 1, scan.FracDigits);
    }
    // A mantissa needs a digit or a point: "." is zero, but "", "+" and
    // "e5" are not numbers.
    if (!hasPoint && scan.IntDigits.empty()) {
        scan.ErrorAt = at;
        return scan;
    }

    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && IsSign(text[at])) scan.ExpNegative = text[at++] == '-';
        at = ReadDigits(text, at, scan.ExpDigits);
        if (scan.ExpDigits.empty()) {
            scan.ErrorAt = at;
            return scan;
        }
    }
    if (at < text.size()) scan.ErrorAt = at;
    return scan;
}

double ParseInCLocale(const std::string& text) {
    return strtod_l(text.c_str(), nullptr, Detail::CLocale());
}

// The value left on failure: the mantissa digits read so far as one whole
// number, without the point's scaling, the sign or the exponent.
double PartialValue(const Scan& scan) {
    const std::string digits = scan.IntDigits + scan.FracDigits;
    return digits.empty() ? 0.0 : ParseInCLocale(digits);
}

// The scanned pieces rebuilt as a text strtod reads whatever the locale, with
// a digit on each side of the point so that "." and ".e5" read as zero.
std::string CanonicalText(const Scan& scan) {
    std::string canonical = scan.Negative ? "-" : "";
    canonical += scan.IntDigits.empty() ? "0" : scan.IntDigits;
    canonical += '.';
    canonical += scan.FracDigits.empty() ? "0" : scan.FracDigits;
    if (!scan.ExpDigits.empty()) {
        canonical += scan.ExpNegative ? "e-" : "e";
        canonical += scan.ExpDigits;
    }
    return canonical;
}

}  // namespace

RealConversion ConvertReal(const std::string& text) {
    const Scan scan = ScanNumber(text);
    RealConversion result;
    if (scan.ErrorAt != std::string::npos) {
        result.Value = PartialValue(scan);
        result.ErrorPos = static_cast<int32_t>(scan.ErrorAt + 1);
        return result;
    }
    // strtod rounds correctly; too small a value quietly becomes a denormal
    // or zero, too large a one becomes an infinity, which we report.
    result.Value = ParseInCLocale(CanonicalText(scan));
    result.OutOfRange = std::isinf(result.Value);
    return result;
}

}  // namespace NumberHelpers
