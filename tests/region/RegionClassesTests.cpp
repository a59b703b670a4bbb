// The herd classes as typed: what is read, and every reason a list is refused.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RegionClasses.h"

namespace AbsentiaTest {
namespace {

using namespace Absentia;

// One way of typing the list: an accepted case has Reason "" and its classes, while a refused case
// has no classes.
struct ClassesCase {
    const char* Name;
    std::string Text;
    std::vector<HerdClass> Classes;  // when accepted
    const char* Reason;              // empty when accepted
};

// Lets gtest name a failing case by its Name.
void PrintTo(const ClassesCase& k, std::ostream* out) { *out << k.Name; }

class HerdClassesParsing : public ::testing::TestWithParam<ClassesCase> {};

// The classes read, or none and the reason.
void ExpectRead(const HerdClassesParse& parsed, const std::vector<HerdClass>& classes, const char* reason) {
    EXPECT_EQ(parsed.Refusal, reason);
    // ASSERT on the count stops the loop from indexing past parsed.Classes; the index streamed
    // with each check names the class that differs.
    ASSERT_EQ(parsed.Classes.size(), classes.size());
    for (std::size_t i = 0; i < classes.size(); ++i) {
        EXPECT_EQ(parsed.Classes[i].Size, classes[i].Size) << i;
        EXPECT_EQ(parsed.Classes[i].Count, classes[i].Count) << i;
    }
}

// ParseHerdClasses gives the same reasons that absentia-cli region prints for --herds.
TEST_P(HerdClassesParsing, ReadsOrRefusesWithTheReason) {
    ExpectRead(ParseHerdClasses(GetParam().Text), GetParam().Classes, GetParam().Reason);
}

// Each number is a 32-bit whole number, with at most one sign before its decimal digits; a size
// may repeat, and "-0:5" reads as size 0. For the totals, 2147483646 + 1 herds is exactly the
// bound and one more herd is refused. 65536 × 32768 is 2147483648 animals, while 65535 × 32768 +
// 32767 is 2147483647. When both totals are too large, as in the last case, the herds are named
// first.
INSTANTIATE_TEST_SUITE_P(
    EveryForm, HerdClassesParsing,
    ::testing::Values(
        ClassesCase{"TwoClasses", "40:50,200:300", {{40, 50}, {200, 300}}, ""},
        ClassesCase{"SameSizeTwice", "40:50,40:7", {{40, 50}, {40, 7}}, ""},
        ClassesCase{"LeadingZeros", "040:007", {{40, 7}}, ""},
        ClassesCase{"AtThe32BitBound", "2147483647:1", {{2147483647, 1}}, ""},
        ClassesCase{"Empty", "", {}, "Herd classes: none given; type SIZE:COUNT[,SIZE:COUNT...]"},
        ClassesCase{"TrailingComma", "40:50,", {}, "Herd classes: class 2, \"\", is not SIZE:COUNT in decimal digits"},
        ClassesCase{"EmptyCount", "40:", {}, "Herd classes: class 1, \"40:\", is not SIZE:COUNT in decimal digits"},
        ClassesCase{"NoColon", "40", {}, "Herd classes: class 1, \"40\", is not SIZE:COUNT in decimal digits"},
        ClassesCase{"ThreeParts", "40:50:1", {}, "Herd classes: class 1, \"40:50:1\", is not SIZE:COUNT in decimal digits"},
        // Blanks after a comma, as a list is written in prose; none elsewhere.
        ClassesCase{"BlanksAfterCommas", "40:50,  200:300, 1:2", {{40, 50}, {200, 300}, {1, 2}}, ""},
        ClassesCase{"BlankBeforeComma", "40:50 ,200:300", {}, "Herd classes: class 1, \"40:50 \", is not SIZE:COUNT in decimal digits"},
        ClassesCase{"BlankInside", "40:50, 200: 300", {}, "Herd classes: class 2, \"200: 300\", is not SIZE:COUNT in decimal digits"},
        ClassesCase{"LeadingBlank", " 40:50", {}, "Herd classes: class 1, \" 40:50\", is not SIZE:COUNT in decimal digits"},
        // Read as every typed whole number: an optional sign, then decimal digits.
        ClassesCase{"Sign", "+40:+50", {{40, 50}}, ""},
        ClassesCase{"Negative", "40:-5", {}, "Herd classes: class 1, \"40:-5\", has a number of herds below 1"},
        ClassesCase{"NegativeSize", "-0:5", {}, "Herd classes: class 1, \"-0:5\", has a herd size below 1"},
        ClassesCase{"TwoSigns", "+-40:5", {}, "Herd classes: class 1, \"+-40:5\", is not SIZE:COUNT in decimal digits"},
        ClassesCase{"Hexadecimal", "0x28:5", {}, "Herd classes: class 1, \"0x28:5\", is not SIZE:COUNT in decimal digits"},
        ClassesCase{"Fraction", "40.5:5", {}, "Herd classes: class 1, \"40.5:5\", is not SIZE:COUNT in decimal digits"},
        ClassesCase{"Exponent", "4e1:5", {}, "Herd classes: class 1, \"4e1:5\", is not SIZE:COUNT in decimal digits"},
        ClassesCase{"Beyond32Bits", "40:2147483648", {}, "Herd classes: class 1, \"40:2147483648\", has a number above 2147483647"},
        // A run of digits long enough to wrap 64 bits is still above the bound.
        ClassesCase{"BeyondAnyWord", "99999999999999999999999:1", {},
                    "Herd classes: class 1, \"99999999999999999999999:1\", has a number above 2147483647"},
        ClassesCase{"BelowAnyWord", "-99999999999999999999999:1", {},
                    "Herd classes: class 1, \"-99999999999999999999999:1\", has a number below -2147483648"},
        ClassesCase{"SizeZero", "40:5,0:5", {}, "Herd classes: class 2, \"0:5\", has a herd size below 1"},
        ClassesCase{"CountZero", "40:0", {}, "Herd classes: class 1, \"40:0\", has a number of herds below 1"},
        // The totals are bounded where the population of a search is: 32 bits.
        ClassesCase{"HerdsAtTheBound", "1:2147483646,1:1", {{1, 2147483646}, {1, 1}}, ""},
        ClassesCase{"HerdsAboveTheBound", "1:2147483647,1:1", {}, "Herd classes: more than 2147483647 herds in all"},
        ClassesCase{"AnimalsAboveTheBound", "65536:32768", {}, "Herd classes: more than 2147483647 animals in all"},
        ClassesCase{"AnimalsAtTheBound", "65535:32768,32767:1", {{65535, 32768}, {32767, 1}}, ""},
        ClassesCase{"BothAtTheirLargest", "2147483647:2147483647", {},
                    "Herd classes: more than 2147483647 animals in all"},
        ClassesCase{"HerdsNamedFirst", "2147483647:2147483647,1:1", {},
                    "Herd classes: more than 2147483647 herds in all"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The rows of the explorer's class table: each cell on its own, named by its row.
struct RowsCase {
    const char* Name;
    // Each row has the number it is shown under, then its size cell, then its count cell.
    std::vector<HerdClassRow> Rows;
    std::vector<HerdClass> Classes;  // when accepted
    const char* Reason;              // empty when accepted
};

void PrintTo(const RowsCase& k, std::ostream* out) { *out << k.Name; }

class HerdClassRows : public ::testing::TestWithParam<RowsCase> {};

// ReadHerdClassRows reads each cell as one whole number, so a comma inside a cell is refused
// rather than starting a second class.
TEST_P(HerdClassRows, ReadsOrRefusesNamingTheRow) {
    ExpectRead(ReadHerdClassRows(GetParam().Rows), GetParam().Classes, GetParam().Reason);
}

// A reason names the row by its shown number and quotes both cells. An empty list asks for rows
// instead of SIZE:COUNT text, and the total bound holds as for typed lists: 2147483647 + 1 herds
// is refused.
INSTANTIATE_TEST_SUITE_P(
    EveryForm, HerdClassRows,
    ::testing::Values(
        RowsCase{"TwoRows", {{1, "40", "50"}, {2, "200", "300"}}, {{40, 50}, {200, 300}}, ""},
        // A row left blank in between keeps the numbers of the rows below it.
        RowsCase{"NamedByTheirShownNumber", {{1, "40", "50"}, {3, "200", "0"}}, {},
                 "Herd classes: row 3, \"200\" and \"0\", has a number of herds below 1"},
        RowsCase{"None", {}, {}, "Herd classes: none given; add a row for each herd size"},
        RowsCase{"EmptyCell", {{1, "40", ""}}, {},
                 "Herd classes: row 1, \"40\" and \"\", is not a herd size and a number of herds in decimal digits"},
        // A cell cannot smuggle in a second class.
        RowsCase{"CellWithAList", {{1, "40", "50,200:300"}}, {},
                 "Herd classes: row 1, \"40\" and \"50,200:300\", is not a herd size and a number of herds in "
                 "decimal digits"},
        RowsCase{"SizeZero", {{1, "0", "5"}}, {}, "Herd classes: row 1, \"0\" and \"5\", has a herd size below 1"},
        RowsCase{"Beyond32Bits", {{2, "2147483648", "1"}}, {},
                 "Herd classes: row 2, \"2147483648\" and \"1\", has a number above 2147483647"},
        RowsCase{"HerdsAboveTheBound", {{1, "1", "2147483647"}, {2, "1", "1"}}, {},
                 "Herd classes: more than 2147483647 herds in all"}),
    [](const auto& info) { return std::string(info.param.Name); });

// 50 + 300 + 7 is 357 herds, and the two size-40 classes make 57 herds of 40, so 40 × 57 + 200 ×
// 300 gives 62280 animals.
TEST(HerdClassTotals, CountHerdsAndAnimals) {
    const std::vector<HerdClass> classes{{40, 50}, {200, 300}, {40, 7}};
    EXPECT_EQ(TotalHerds(classes), 357);
    EXPECT_EQ(TotalAnimals(classes), 40 * 57 + 200 * 300);
}

}  // namespace
}  // namespace AbsentiaTest
