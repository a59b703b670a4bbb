/*
 * Lays rows out as right-aligned columns. Text first measures each column as the widest of its
 * header and entries, then writes the header and every row through AppendLine. AddRow pads or cuts
 * each row to the header count, so every row can be indexed by the same widths.
 */
#include "TextColumns.h"

#include <algorithm>

namespace Absentia {

namespace {

void AppendLine(const std::vector<std::string>& texts, const std::vector<std::size_t>& widths,
                std::string& out) {
    std::string line;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) line += "  ";
        // widths[i] was measured from these same texts, so it is never below texts[i].size() and
        // the subtraction cannot wrap.
        line += std::string(widths[i] - texts[i].size(), ' ') + texts[i];
    }
    // An empty last entry leaves no trailing blanks.
    line.erase(line.find_last_not_of(' ') + 1);
    out += line + '\n';
}

}  // namespace

TextColumns::TextColumns(std::vector<std::string> headers) : headers_(std::move(headers)) {}

void TextColumns::AddRow(std::vector<std::string> row) {
    row.resize(headers_.size());
    rows_.push_back(std::move(row));
}

std::string TextColumns::Text() const {
    std::vector<std::size_t> widths;
    for (const std::string& header : headers_) widths.push_back(header.size());
    for (const auto& row : rows_)
        for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
    std::string out;
    AppendLine(headers_, widths, out);
    for (const auto& row : rows_) AppendLine(row, widths, out);
    return out;
}

}  // namespace Absentia
