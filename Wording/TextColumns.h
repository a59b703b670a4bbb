#pragma once
// Rows of texts written as columns, each as wide as its widest entry,
// right-aligned, two blanks apart, under a header line.

#include <string>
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

}  // namespace Absentia
