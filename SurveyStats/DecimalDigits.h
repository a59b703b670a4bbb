#pragma once
// The decimal digits of a binary number, in integers alone:
//
//   significand x 2^twos = significand x 2^twos                 (twos >= 0: an integer)
//                        = significand x 5^-twos / 10^-twos     (twos < 0)
//
// so every binary number has a finite decimal expansion. Its digits down to
// the 10^-places place are those of floor(significand x 5^places / 2^(-twos - places)),
// which is all that a rounding at that place needs, with whether anything
// beyond them is not zero; a tiny number has some 11,500 digits, and this
// finds its first ones without the rest.

#include <cstdint>
#include <string>

namespace SurveyStats {

// value = 0.Digits x 10^Point (+ a nonzero remainder below the last digit
// when Beyond): Point counts the digits before the decimal point, negative
// when zeros follow the point. Digits has no leading zero; empty for zero.
struct DecimalDigits {
    std::string Digits;
    int Point = 0;
    bool Beyond = false;
};

// significand x 2^twos, every digit down to the 10^-places place at least.
DecimalDigits DigitsOf(uint64_t significand, int twos, int places);

// The first `kept` digits, rounded at the last of them to nearest with ties
// to even; `number` must hold at least one digit more, unless it is exact.
// kept <= 0 keeps none: the number rounds to 0 or, from half a unit up, to
// the 1 one place above its first digit. A carry out of the first digit
// ("999" to "1000") adds a digit and moves the point.
DecimalDigits Rounded(DecimalDigits number, int kept);

// floor(log10(significand x 2^twos)) or one less, from the binary exponent (significand not 0).
int DecimalExponentAtMost(uint64_t significand, int twos);

}  // namespace SurveyStats
