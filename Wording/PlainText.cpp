/*
 * Shared number and label formatting for the plain-text outputs. The size-showing forms decide by
 * comparing the printed six-decimal text, not by a numeric threshold.
 */
#include "PlainText.h"

#include <algorithm>

#include "NumberHelpers.h"

namespace Absentia {

std::string SixDecimals(double probability) { return NumberHelpers::FormatFixed(probability, 6, 1); }

std::string SixDecimalsOrSize(SurveyStats::Extended probability) {
    const std::string fixed = NumberHelpers::FormatFixed(probability, 6, 1);
    // Example: 1.87e-07 prints as "0.000000", so it is shown as "1.87e-07". An exact 0 keeps
    // "0.000000".
    if (fixed == "0.000000" && probability != SurveyStats::Extended{0}) return NumberHelpers::FormatSignificant(probability, 3);
    if (fixed == "1.000000" && probability != SurveyStats::Extended{1})
        return "1 - " + NumberHelpers::FormatSignificant(SurveyStats::Extended{1} - probability, 3);
    return fixed;
}

std::string ComplementSixDecimalsOrSize(SurveyStats::Extended q) {
    const std::string fixed = NumberHelpers::FormatFixed(SurveyStats::Extended{1} - q, 6, 1);
    // When q is too small for 1 - q to differ from 1, only q keeps its size, so the text is
    // written from q. Otherwise 1 - q goes through SixDecimalsOrSize.
    if (fixed == "1.000000" && q != SurveyStats::Extended{0}) return "1 - " + NumberHelpers::FormatSignificant(q, 3);
    return SixDecimalsOrSize(SurveyStats::Extended{1} - q);
}

std::size_t LabelWidth(const LabelledValues& lines) {
    std::size_t width = 0;
    for (const auto& line : lines) width = std::max(width, line.first.size());
    return width;
}

std::string LabelledLines(const LabelledValues& lines, std::size_t width) {
    std::string out;
    // Each label is padded with width minus its length plus 2 blanks, so width must be at least
    // each label's length. Example: width 10 and label "Pools" give 7 blanks, and the value starts
    // after 12 characters.
    for (const auto& [label, value] : lines) out += label + std::string(width - label.size() + 2, ' ') + value + '\n';
    return out;
}

std::string LabelledLines(const LabelledValues& lines) { return LabelledLines(lines, LabelWidth(lines)); }

}  // namespace Absentia
