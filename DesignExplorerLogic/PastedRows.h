#pragma once
// Rows copied from a spreadsheet, as the explorer's editable tables take
// them: lines of cells separated by tabs, blanks around each cell and empty
// lines dropped, a first line without a digit taken as the columns' headers
// and dropped.

#include <string>
#include <vector>

namespace Absentia {

// The text without the blanks, tabs and carriage returns around it.
std::string TrimmedCell(const std::string& text);

// The rows pasted, each with the cells its line has.
std::vector<std::vector<std::string>> PastedRows(const std::string& text);

}  // namespace Absentia
