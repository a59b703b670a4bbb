#pragma once
// A SoftExtended in decimal, in integers alone: its exact decimal digits
// (DecimalDigits.h), rounded once to nearest with ties to even at the asked
// place and laid out as printf's %.<precision>L<conversion> lays out a long
// double ('f', 'e' or 'g', no flags): "inf", "nan" and a '-' for every
// negative sign, -0 and NaNs included; the decimal point of the thread's
// locale.

#include <string>

#include "SoftExtended.h"

namespace SurveyStats {

std::string SoftExtendedText(SoftExtended value, char conversion, int precision);

}  // namespace SurveyStats
