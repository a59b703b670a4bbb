// The explorer's Region tab without a window: the request its inputs make,
// rows refused by the row they are shown in, what it says, and the rows a
// spreadsheet's paste gives.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExplorerRegion.h"

namespace AbsentiaTest {
namespace {

using namespace Absentia;

// AlphaText is 0.2, not the 0.05 the region request carries, so a request that took the explorer's
// alpha would show it.
ExplorerTest TheTest() {
    ExplorerTest test;
    test.SensText = "90";
    test.SpecText = "99";
    test.PrevText = "5";  // the explorer's own population's; not the region's
    test.Population = 1000;
    test.Formula = FormulaChoice::ModBinomApprox;
    test.InfPopThreshold = 5000;
    test.AlphaText = "0.2";
    return test;
}

RegionTabInputs TwoClasses() {
    RegionTabInputs inputs;
    // The middle row is blank, and the third has a leading blank and a carriage return, as pasted
    // cells can; the request's ClassesText "40:50,200:300" shows the blank row dropped and the
    // cells trimmed.
    inputs.Classes = {{"40", "50"}, {"", ""}, {" 200", "300\r"}};
    inputs.WithinPrevText = "20";
    inputs.HerdPrevText = "5";
    inputs.Targets.HerdBeta = "0.01";
    inputs.MaxSampleSize = 2000;
    return inputs;
}

TEST(RegionTabRequest, IsTheCommandLinesOnTheExplorersTest) {
    const RegionRequest r = RegionRequestOf(TheTest(), TwoClasses());
    EXPECT_EQ(r.SensText, "90");
    EXPECT_EQ(r.SpecText, "99");
    EXPECT_EQ(r.ClassesText, "40:50,200:300");
    EXPECT_EQ(r.WithinPrevText, "20");
    EXPECT_EQ(r.HerdPrevText, "5");
    // TwoClasses never sets HerdAlpha, and the request carries 0.05 for it.
    EXPECT_EQ(r.Targets.HerdAlpha, "0.05");
    EXPECT_EQ(r.Targets.HerdBeta, "0.01");
    // The explorer's alpha and beta are a single population's, not the region's.
    EXPECT_EQ(r.Targets.Alpha, "0.05");
    // The formula and the threshold come from the explorer's test, and the maximum sample size
    // from the tab's inputs.
    EXPECT_EQ(r.Settings.Formula, FormulaChoice::ModBinomApprox);
    EXPECT_EQ(r.Settings.InfPopThreshold, 5000);
    EXPECT_EQ(r.Settings.MaxSampleSize, 2000);
}

TEST(RegionTabFigures, AreTheRegionsDesign) {
    const RegionTabFigures figures = ComputeRegion(TheTest(), TwoClasses());
    // ComputeRegion's answer is checked against DesignRegion run on the very request it built, so
    // the tab changes nothing in the design.
    const RegionAnswer direct = DesignRegion(figures.Request);
    ASSERT_EQ(figures.Answer.Kind, OutcomeKind::Result) << figures.Answer.Message;
    ASSERT_EQ(figures.Answer.Classes.size(), 2u);
    EXPECT_EQ(figures.Answer.Region->HerdsToSample, direct.Region->HerdsToSample);
    EXPECT_EQ(figures.Answer.Region->Sensitivity, direct.Region->Sensitivity);
    // A result leaves the status line empty.
    EXPECT_EQ(RegionStatus(figures), "");
}

struct StatusCase {
    const char* Name;
    std::vector<RegionClassTexts> Classes;
    const char* HerdPrev;
    OutcomeKind Kind;
    const char* Status;
};

// gtest prints a parameter through PrintTo, so a failure names the case instead of dumping its
// fields.
void PrintTo(const StatusCase& k, std::ostream* out) { *out << k.Name; }

class RegionTabStatus : public ::testing::TestWithParam<StatusCase> {};

// Each case starts from TwoClasses but replaces the classes and the herd prevalence, with beta
// 0.05 across herds and the exact hypergeometric formula.
TEST_P(RegionTabStatus, SaysWhyThereIsNoDesign) {
    RegionTabInputs inputs = TwoClasses();
    inputs.Classes = GetParam().Classes;
    inputs.HerdPrevText = GetParam().HerdPrev;
    inputs.Targets.HerdBeta = "0.05";
    ExplorerTest test = TheTest();
    test.Formula = FormulaChoice::ModHyperExact;
    const RegionTabFigures figures = ComputeRegion(test, inputs);
    EXPECT_EQ(figures.Answer.Kind, GetParam().Kind);
    EXPECT_EQ(RegionStatus(figures), GetParam().Status);
}

// Refused inputs give Failure with "Invalid input: " before the reason, while the stop is a
// StopWarning whose message has no such prefix. A row of empty or blank cells counts as no row, so
// the first case asks for classes instead of refusing one. In the stop case, 2% of 350 herds is 7
// diseased herds.
INSTANTIATE_TEST_SUITE_P(
    EachCase, RegionTabStatus,
    ::testing::Values(
        StatusCase{"NoClassYet", {{"", " "}}, "5", OutcomeKind::Failure,
                   "Add the region's herd classes: a herd size and its number of herds on each row, or paste "
                   "them from a spreadsheet."},
        // Row 3 as shown, though the blank row 2 is skipped.
        StatusCase{"RowRefusedByItsNumber", {{"40", "50"}, {"", ""}, {"200", "0"}}, "5", OutcomeKind::Failure,
                   "Invalid input: Herd classes: row 3, \"200\" and \"0\", has a number of herds below 1"},
        StatusCase{"HalfFilledRow", {{"40", "50"}, {"200", ""}}, "5", OutcomeKind::Failure,
                   "Invalid input: Herd classes: row 2, \"200\" and \"\", is not a herd size and a number of "
                   "herds in decimal digits"},
        StatusCase{"HerdPrevalenceRefused", {{"40", "50"}}, "0", OutcomeKind::Failure,
                   "Invalid input: Across the 50 herds: Prevalence: must be above 0 and at most 100"},
        // betaH 0.05: each free herd is called positive too often for 7
        // diseased herds of 350 (the README's example).
        StatusCase{"Stopped", {{"40", "50"}, {"200", "300"}}, "2", OutcomeKind::StopWarning,
                   "Across the 350 herds: Unable to achieve required accuracy by sampling every unit"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Text is what is pasted, and Rows the cells PastedClassRows must make of it.
struct PasteCase {
    const char* Name;
    std::string Text;
    std::vector<RegionClassTexts> Rows;
};

void PrintTo(const PasteCase& k, std::ostream* out) { *out << k.Name; }

class PastedRows : public ::testing::TestWithParam<PasteCase> {};

TEST_P(PastedRows, AreTheSpreadsheetsCells) { EXPECT_EQ(PastedClassRows(GetParam().Text), GetParam().Rows); }

// Cells are split on tabs and lines on newlines, with "\r" and surrounding blanks trimmed and
// blank lines skipped. Only the first two cells count, a missing second cell is empty, and a first
// line without digits is dropped as a header.
INSTANTIATE_TEST_SUITE_P(
    EachForm, PastedRows,
    ::testing::Values(PasteCase{"TwoLines", "40\t50\n200\t300\n", {{"40", "50"}, {"200", "300"}}},
                      PasteCase{"WindowsLineEnds", "40\t50\r\n200\t300\r\n", {{"40", "50"}, {"200", "300"}}},
                      PasteCase{"Headers", "Herd size\tHerds\n40\t50", {{"40", "50"}}},
                      // Only a first line without digits is a header; later ones are refused rows.
                      PasteCase{"WordsLater", "40\t50\nsize\tcount", {{"40", "50"}, {"size", "count"}}},
                      PasteCase{"BlankLinesAndBlanks", "\n 40 \t 50 \n\n", {{"40", "50"}}},
                      PasteCase{"ThirdCellIgnored", "40\t50\tnorth", {{"40", "50"}}},
                      PasteCase{"OneCell", "40", {{"40", ""}}},
                      PasteCase{"Nothing", "", {}}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace AbsentiaTest
