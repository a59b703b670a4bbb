#pragma once
// Rows of texts printed as columns, each as wide as its widest entry,
// right-aligned, two blanks apart, under a header line.

#include <ostream>
#include <string>
#include <vector>

namespace AbsentiaCli {

class TextColumns {
public:
    explicit TextColumns(std::vector<std::string> headers);

    // A row with one text per header.
    void AddRow(std::vector<std::string> row);
    void Print(std::ostream& out) const;

private:
    std::vector<std::string> headers_;
    std::vector<std::vector<std::string>> rows_;
};

}  // namespace AbsentiaCli
