#pragma once
// The herds of a region as size classes, typed "SIZE:COUNT[,SIZE:COUNT...]":
// COUNT herds of SIZE animals each, blanks allowed after each comma. Both are whole numbers read as typed
// whole numbers are (decimal digits with an optional sign), at least 1 and
// within 32 bits; the region's totals
//
//   H = sum of COUNT            (herds, the population of the across-herds search)
//   A = sum of SIZE x COUNT     (animals)
//
// are each at most MaxRegionTotal, the largest population the program takes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Absentia {

inline constexpr const char* HerdClassesLabel = "Herd classes";
inline constexpr int64_t MaxRegionTotal = 2147483647;

struct HerdClass {
    int32_t Size = 0;   // animals in each herd of the class
    int32_t Count = 0;  // herds of the class
};

struct HerdClassesParse {
    std::vector<HerdClass> Classes;
    std::string Refusal;  // empty when Classes holds the list
    // The text is no list of SIZE:COUNT pairs of whole numbers within 32 bits
    // (rather than one whose numbers or totals are out of bounds).
    bool Malformed = false;
};

// The list typed, refused with a reason that names the class (one-based, in
// the order typed) and quotes it.
HerdClassesParse ParseHerdClasses(const std::string& text);

// A row of a table of classes: its number as shown (from 1) and its two
// cells as typed.
struct HerdClassRow {
    std::size_t Row = 0;
    std::string Size, Count;
};

// The rows, read and refused as the classes of a list are, each reason naming
// the row and quoting both cells.
HerdClassesParse ReadHerdClassRows(const std::vector<HerdClassRow>& rows);

// H and A, or MaxRegionTotal + 1 for a total above MaxRegionTotal.
int64_t TotalHerds(const std::vector<HerdClass>& classes);
int64_t TotalAnimals(const std::vector<HerdClass>& classes);

}  // namespace Absentia
