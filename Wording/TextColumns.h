#pragma once
// Rows of texts written as columns, each as wide as its widest entry,
// right-aligned, two blanks apart, under a header line.

#include <string>
#include <utility>
#include <vector>

namespace Absentia {

class TextColumns {
public:
    explicit TextColumns(std::vector<std::string> headers);

    // A row with one text per header.
    void AddRow(std::vector<std::string> row);
    // The header line and the rows, each ended by a line break.
    std::string Text() const;

private:
    std::vector<std::string> headers_;
    std::vector<std::vector<std::string>> rows_;
};

// Labelled values one a line, the values lined up two blanks after the
// longest label.
std::string LabelledLines(const std::vector<std::pair<std::string, std::string>>& lines);

}  // namespace Absentia
