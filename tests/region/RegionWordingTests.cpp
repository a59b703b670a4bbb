// A region's design as text and CSV, from answers written out here: the
// alignment, what a stop shows, the formulas named, the CSV's columns.

#include <gtest/gtest.h>

#include <string>

#include "RegionWording.h"

namespace AbsentiaTest {
namespace {

using namespace Absentia;

RegionRequest Request(const std::string& classes) {
    RegionRequest request;
    request.ClassesText = classes;
    return request;
}

RegionAnswer Answer() {
    RegionAnswer a;
    a.Kind = OutcomeKind::Result;
    a.Herds = 12050;
    a.Classes = {{{40, 50}, 20, 1, 0.9595661866978469, 0.9831406623643483},
                 {{200, 12000}, 23, 1, 0.9552099017333826, 0.9779893192376361}};
    a.Herd = HerdTest{0.9552099017333826, 0.9779893192376361};
    a.Region = RegionFigures{74, 4, 0.95354549, 0.97620349, 0.9537195, 1670.28571428};
    return a;
}

TEST(RegionText, ClassTableThenTheAlignedFigures) {
    EXPECT_EQ(RegionText(Request("40:50,200:12000"), Answer()),
              "herd size  herds   n  c  herd sensitivity  herd specificity\n"
              "       40     50  20  1          0.959566          0.983141\n"
              "      200  12000  23  1          0.955210          0.977989\n"
              "Herd sensitivity (smallest)  0.955210\n"
              "Herd specificity (smallest)  0.977989\n"
              "Herds in the region          12050\n"
              "Herds to sample              74\n"
              "Herd cut-point               4\n"
              "Region sensitivity           0.953545\n"
              "Region specificity           0.976203\n"
              "Expected region sensitivity  0.953720\n"
              "Expected animals tested      1670.3\n"
              "Formula within herds         Hypergeometric Exact Probability\n"
              "Formula across herds         Infinite Population Probability\n");
}

// Sizes at or above the threshold take the binomial whatever the option:
// each formula once, in the order the classes meet them.
TEST(RegionText, NamesEachFormulaWithinHerdsOnce) {
    RegionRequest request = Request("20000:3,40:50,10000:2,200:12000");
    request.Settings.Formula = FormulaChoice::ModBinomApprox;
    const std::string text = RegionText(request, Answer());
    EXPECT_NE(text.find("Formula within herds         Infinite Population Probability; "
                        "Binomial Approximation Probability\n"),
              std::string::npos)
        << text;
}

TEST(RegionText, StopShowsWhatWasFoundThenTheWarning) {
    RegionAnswer across = Answer();
    across.Kind = OutcomeKind::StopWarning;
    across.Region.reset();
    across.Message = "Across the 12050 herds: Sample size too large.  Unable to calculate";
    EXPECT_EQ(RegionText(Request("40:50,200:12000"), across),
              "herd size  herds   n  c  herd sensitivity  herd specificity\n"
              "       40     50  20  1          0.959566          0.983141\n"
              "      200  12000  23  1          0.955210          0.977989\n"
              "Herd sensitivity (smallest)  0.955210\n"
              "Herd specificity (smallest)  0.977989\n"
              "Herds in the region          12050\n"
              "Formula within herds         Hypergeometric Exact Probability\n"
              "Formula across herds         Infinite Population Probability\n"
              "Across the 12050 herds: Sample size too large.  Unable to calculate\n");

    RegionAnswer within = across;
    within.Classes.clear();
    within.Herd.reset();
    within.Message = "Within herds of 40 animals: Unable to achieve required accuracy by sampling every unit";
    EXPECT_EQ(RegionText(Request("40:50,200:12000"), within),
              "Herds in the region   12050\n"
              "Formula within herds  Hypergeometric Exact Probability\n"
              "Formula across herds  Infinite Population Probability\n"
              "Within herds of 40 animals: Unable to achieve required accuracy by sampling every unit\n");
}

TEST(RegionCsv, ClassRowsWithTheRegionsFiguresInFull) {
    EXPECT_EQ(RegionCsv(Answer()),
              "size,count,sample_size,cutpoint,herd_sensitivity,herd_specificity,herds_to_sample,herd_cutpoint,"
              "region_sensitivity,region_specificity,expected_region_sensitivity,expected_animals\n"
              "40,50,20,1,0.95956618669784688,0.98314066236434827,74,4,0.95354549,0.97620348999999995,"
              "0.95371950000000005,1670.2857142800001\n"
              "200,12000,23,1,0.9552099017333826,0.9779893192376361,74,4,0.95354549,0.97620348999999995,"
              "0.95371950000000005,1670.2857142800001\n");
}

TEST(RegionCsv, RegionFieldsEmptyOnAStop) {
    RegionAnswer a = Answer();
    a.Kind = OutcomeKind::StopWarning;
    a.Region.reset();
    a.Classes.resize(1);
    EXPECT_EQ(RegionCsv(a),
              "size,count,sample_size,cutpoint,herd_sensitivity,herd_specificity,herds_to_sample,herd_cutpoint,"
              "region_sensitivity,region_specificity,expected_region_sensitivity,expected_animals\n"
              "40,50,20,1,0.95956618669784688,0.98314066236434827,,,,,,\n");
}

}  // namespace
}  // namespace AbsentiaTest
