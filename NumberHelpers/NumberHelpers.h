#pragma once
// Number helpers shared by the calculations, the wording and the front ends:
// the checked conversion of a typed text into a real, fixed-point and integer
// formatting, and rounding with halves to even. Pure functions, no Qt.

#include <cstdint>
#include <optional>
#include <string>

#include "Extended.h"

namespace NumberHelpers {

struct RealConversion {
    double Value = 0.0;    // the number, or the partial value on failure
    int32_t ErrorPos = 0;  // 0 on success, else one-based position of the first bad character
    bool OutOfRange = false;  // a well-formed number beyond the range of a double
};

// Accepts: leading blanks (space only), optional sign, digits, optional point
// and digits (either side may be empty), optional E/e with optional sign and at
// least one digit; nothing may follow. On failure Value holds the digits read
// before the offending character as a whole number, unscaled and unsigned
// ("0.05x" gives 5, "0,05" gives 0). A well-formed text beyond the range of a
// double ("1e400") has ErrorPos 0 and OutOfRange set; its Value is not usable,
// and callers refuse it rather than store it.
RealConversion ConvertReal(const std::string& text);

// Decimal digits with an optional sign and nothing else, as the window's
// spin fields take them: "010" is ten, "+5" is five; "", " 5", "0x10" and
// "1e3" are no whole numbers. A value beyond 64 bits saturates at the nearer
// limit, so that a caller refuses it as beyond its own bounds.
std::optional<int64_t> ConvertWholeNumber(const std::string& text);

// Fixed notation with `decimals` decimals, left-padded with blanks to `width`.
// Digits are first rounded to nearest at 17 decimals (below 10) or 18
// significant digits (10 and above), then cut with round-half-up.
std::string FormatFixed(SurveyStats::Extended value, int decimals, int width);

// The shortest of fixed or exponent notation with `digits` significant digits
// ("%.*Lg"), with a point whatever the process locale: 17 digits give back
// every double exactly, 15 a value as it was typed.
std::string FormatSignificant(SurveyStats::Extended value, int digits);

// Decimal integer with a "-" for negatives, left-padded with blanks to `width`.
std::string FormatInt(int64_t value, int width);

// Nearest integer, halves to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
int64_t Round(SurveyStats::Extended value);

}  // namespace NumberHelpers
