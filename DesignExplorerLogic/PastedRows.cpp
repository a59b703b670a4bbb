/*
 * Splits pasted spreadsheet text into rows of trimmed cells, by newline then by tab, skipping
 * lines blank after trimming and a first non-blank line with no digit, taken as headers.
 */
#include "PastedRows.h"

namespace Absentia {

namespace {

// Blanks, tabs and the carriage return a spreadsheet ends its lines with.
constexpr const char* Blanks = " \t\r";

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    // Empty parts are kept: "a\t\tb" yields three cells, and a trailing separator a final empty
    // part.
    for (std::string::size_type at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

std::string TrimmedCell(const std::string& text) {
    const std::string::size_type first = text.find_first_not_of(Blanks);
    if (first == std::string::npos) return {};
    // Example: " 12\r" gives "12"; text of blanks only gives the empty string.
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::vector<std::string>> PastedRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    bool first = true;
    for (const std::string& line : Split(text, '\n')) {
        if (TrimmedCell(line).empty()) continue;
        // Only the first non-blank line can be a header; a later line without digits is kept as a
        // row.
        const bool header = first && line.find_first_of("0123456789") == std::string::npos;
        first = false;
        if (header) continue;
        std::vector<std::string> cells;
        for (const std::string& cell : Split(line, '\t')) cells.push_back(TrimmedCell(cell));
        rows.push_back(std::move(cells));
    }
    return rows;
}

}  // namespace Absentia
