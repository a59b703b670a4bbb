#pragma once
// An Extended in decimal, as printf's %.<precision>L<conversion> writes a
// long double ('f', 'e' or 'g'): every digit exact, rounded once to nearest
// with ties to even, the decimal point of the thread's locale.

#include <string>

#include "Extended.h"

namespace SurveyStats {

std::string PrintedDecimal(Extended value, char conversion, int precision);

}  // namespace SurveyStats
