/*
 * Formats the sample-size search's candidates as fixed-width lines, word-split table cells and
 * CSV. The cells are made by splitting the fixed-width line at blanks, so the table and the list
 * always show the same figures. Both the text and the CSV pass the probability through
 * ClampedProbability, so the two agree.
 */
#include "IterationList.h"

#include <iterator>
#include <sstream>

#include "ClampedProbability.h"
#include "CsvFormat.h"
#include "NumberHelpers.h"

namespace Absentia {

std::string IterationLineText(const TIterationLine& line) {
    using NumberHelpers::FormatFixed;
    using NumberHelpers::FormatInt;
    // Columns are 3, 7, 7 and 12 characters wide, with no separators, so each column's padding is
    // what keeps the figures apart.
    return FormatInt(line.Iteration, 3) + FormatInt(line.SampleSize, 7) + FormatInt(line.Cutpoint, 7) +
           FormatFixed(ClampedProbability(line.Probability), 6, 12);
}

namespace {

// Splits on any whitespace and drops the padding. For example, the header splits into four words:
// Iteration, n, Cutpoint, Probability.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream words(text);
    return {std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
}

}  // namespace

// The header words come from the same string the list shows above its lines.
std::vector<std::string> IterationListHeaders() { return Words(IterationListHeader); }

std::vector<std::string> IterationLineCells(const TIterationLine& line) { return Words(IterationLineText(line)); }

std::string IterationListText(const std::vector<TIterationLine>& lines) {
    std::string text = std::string(IterationListHeader) + '\n';
    for (const TIterationLine& line : lines) text += IterationLineText(line) + '\n';
    return text;
}

std::string IterationListCsv(const std::vector<TIterationLine>& lines) {
    using NumberHelpers::CsvLine;
    using NumberHelpers::FormatInt;
    std::string csv = CsvLine({"iteration", "n", "cutpoint", "probability"});
    for (const TIterationLine& line : lines)
        csv += CsvLine({FormatInt(line.Iteration, 1), FormatInt(line.SampleSize, 1), FormatInt(line.Cutpoint, 1),
                        NumberHelpers::CsvReal(ClampedProbability(line.Probability))});
    return csv;
}

}  // namespace Absentia
