#include "PlainText.h"

#include <algorithm>

#include "NumberHelpers.h"

namespace Absentia {

std::string SixDecimals(double probability) { return NumberHelpers::FormatFixed(probability, 6, 1); }

std::size_t LabelWidth(const LabelledValues& lines) {
    std::size_t width = 0;
    for (const auto& line : lines) width = std::max(width, line.first.size());
    return width;
}

std::string LabelledLines(const LabelledValues& lines, std::size_t width) {
    std::string out;
    for (const auto& [label, value] : lines) out += label + std::string(width - label.size() + 2, ' ') + value + '\n';
    return out;
}

std::string LabelledLines(const LabelledValues& lines) { return LabelledLines(lines, LabelWidth(lines)); }

}  // namespace Absentia
