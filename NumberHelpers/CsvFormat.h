#pragma once
// CSV lines: fields joined by commas, a field quoted when it holds a comma, a
// quote or a line break; reals with 17 significant digits, so that a reader
// gets back exactly the double written.

#include <string>
#include <vector>

namespace NumberHelpers {

std::string CsvLine(const std::vector<std::string>& fields);
std::string CsvReal(double value);
std::string CsvBool(bool value);

}  // namespace NumberHelpers
