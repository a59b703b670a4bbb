#pragma once
// The sample-size search's iteration list as the main window shows it, as it
// is copied and saved, and as absentia-cli prints it.

#include <string>
#include <vector>

#include "TIterationLine.h"

namespace Absentia {

// k in 3 characters, n in 7, c in 7, T in 12 with 6 decimals; no separators.
std::string IterationLineText(const TIterationLine& line);

// The header label above the list.
inline constexpr const char* IterationListHeader =
    "Iteration       n     Cutpoint      Probability";

// The header's words, and one candidate's figures as the list writes them,
// without its padding: the columns of the list set as a table.
std::vector<std::string> IterationListHeaders();
std::vector<std::string> IterationLineCells(const TIterationLine& line);

// The header and one line a candidate, each ended by a line break: the list
// as it is copied and as absentia-cli prints it.
std::string IterationListText(const std::vector<TIterationLine>& lines);

// The header "iteration,n,cutpoint,probability" and one row a candidate, the
// probability with 17 significant digits: the list as it is saved as CSV,
// from which a reader gets back every sum exactly.
std::string IterationListCsv(const std::vector<TIterationLine>& lines);

}  // namespace Absentia
