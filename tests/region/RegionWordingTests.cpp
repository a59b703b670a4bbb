// A region's design as text and CSV, from answers written out here: the
// alignment, what a stop shows, the formulas named, the CSV's columns.

#include <gtest/gtest.h>

#include <string>

#include "RegionWording.h"

namespace AbsentiaTest {
namespace {

using namespace Absentia;

// Fixed inputs that Inputs lays out again (90, 99, 20, 1, herd beta 0.01); only the classes vary
// between tests.
RegionRequest Request(const std::string& classes) {
    RegionRequest request;
    request.SensText = "90";
    request.SpecText = "99";
    request.ClassesText = classes;
    request.WithinPrevText = "20";
    request.HerdPrevText = "1";
    request.Targets.HerdBeta = "0.01";
    return request;
}

// The inputs every text starts with, lined up with the figures below them.
std::string Inputs(const std::string& classes, std::size_t width) {
    // Each value starts two spaces past the longest label the whole text holds: 49 is the length
    // of "Expected region sensitivity with the classes' mix", 36 that of "Within-herd design
    // prevalence PU (%)".
    const auto line = [&](const std::string& label, const std::string& value) {
        return label + std::string(width - label.size() + 2, ' ') + value + "\n";
    };
    // Beside the request's own fields, the expected lines show the alphas, formula, threshold of
    // 10000 and maximum of 3200 that RegionText reports for fields this request leaves unset.
    return line("Test sensitivity (%)", "90") + line("Test specificity (%)", "99") +
           line("Herd classes (size:herds)", classes) + line("Within-herd design prevalence PU (%)", "20") +
           line("Herd-level design prevalence PH (%)", "1") + line("Within herds: alpha, beta", "0.05, 0.01") +
           line("Region: alpha, beta", "0.05, 0.05") + line("Formula", "Modified Hypergeometric Exact") +
           line("Infinite population threshold", "10000") + line("Maximum sample size", "3200");
}

// A hand-built answer: each class is {size, count}, diseased, sample size ns, cutpoint cs, herd
// sensitivity and herd specificity, in the order of the class table and the CSV columns.
RegionAnswer Answer() {
    RegionAnswer a;
    a.Kind = OutcomeKind::Result;
    a.Herds = 12050;
    a.DiseasedHerds = 121;
    a.Classes = {{{40, 50}, 8, 20, 1, 0.9595661866978469, 0.9831406623643483},
                 {{200, 12000}, 40, 23, 1, 0.9552099017333826, 0.9779893192376361}};
    // The text shows the first three of these as herd sensitivity (at least), herd specificity (at
    // least) and herd specificity (largest).
    a.Herd = HerdTest{0.9552099017333826, 0.9779893192376361, 0.9831406623643483, 0.9553, 0.978};
    // Herds to sample 74, cut-point 4, the two bounds, the two expected figures and expected
    // animals; 0.9537195 prints as 0.953720 at six decimals, and 1670.28571428 prints as 1670.3.
    a.Region = RegionFigures{74, 4, 0.95354549, 0.97620349, 0.9537195, 0.9763, 1670.28571428};
    return a;
}

TEST(RegionText, InputsClassTableThenTheAlignedFiguresAndRules) {
    // With the region's figures present the longest label is the expected-sensitivity one, so
    // every line pads to 49 + 2 columns, while the class table right-aligns its columns on their
    // headers.
    EXPECT_EQ(RegionText(Request("40:50,200:12000"), Answer()),
              Inputs("40:50,200:12000", 49) +
              "herd size  herds  diseased  ns  cs  herd sensitivity  herd specificity\n"
              "       40     50         8  20   1          0.959566          0.983141\n"
              "      200  12000        40  23   1          0.955210          0.977989\n"
              "Herd rule                                          A herd is positive when more than cs of its ns "
              "animals react\n"
              "Herd sensitivity (at least)                        0.955210\n"
              "Herd specificity (at least)                        0.977989\n"
              "Herd specificity (largest)                         0.983141\n"
              "Herds in the region                                12050\n"
              "Diseased herds                                     121\n"
              "Herds to sample m                                  74\n"
              "Herd cut-point k                                   4\n"
              "Region rule                                        The region is declared free when k or fewer of "
              "the m herds sampled are positive\n"
              "Region sensitivity (at least)                      0.953545\n"
              "Region specificity (at least)                      0.976203\n"
              "Expected region sensitivity with the classes' mix  0.953720\n"
              "Expected region specificity with the classes' mix  0.976300\n"
              "Expected animals tested                            1670.3\n"
              "Formula within herds                               Hypergeometric Exact Probability\n"
              "Formula across herds                               Infinite Population Probability\n");
}

// Sizes at or above the threshold take the binomial whatever the option:
// each formula once, in the order the classes meet them.
TEST(RegionText, NamesEachFormulaWithinHerdsOnce) {
    // The answer is unchanged, yet the formula line differs, so that line follows the request's
    // classes and settings: 20000 and 10000 reach the threshold of 10000 and take Infinite
    // Population, while 40 and 200 take the Binomial Approximation.
    RegionRequest request = Request("20000:3,40:50,10000:2,200:12000");
    request.Settings.Formula = FormulaChoice::ModBinomApprox;
    const std::string text = RegionText(request, Answer());
    EXPECT_NE(text.find("Formula within herds                               Infinite Population Probability; "
                        "Binomial Approximation Probability\n"),
              std::string::npos)
        << text;
}

TEST(RegionText, StopShowsWhatWasFoundThenTheWarning) {
    // With no region figures the m, k, region rule, bounds, expected figures and animals lines
    // drop, so the longest label shrinks to 36 and all lines realign.
    RegionAnswer across = Answer();
    across.Kind = OutcomeKind::StopWarning;
    across.Region.reset();
    across.Message = "Across the 12050 herds: Sample size too large.  Unable to calculate";
    // The stop's message comes last, after the formula lines, in place of the region's figures.
    EXPECT_EQ(RegionText(Request("40:50,200:12000"), across),
              Inputs("40:50,200:12000", 36) +
              "herd size  herds  diseased  ns  cs  herd sensitivity  herd specificity\n"
              "       40     50         8  20   1          0.959566          0.983141\n"
              "      200  12000        40  23   1          0.955210          0.977989\n"
              "Herd rule                             A herd is positive when more than cs of its ns animals react\n"
              "Herd sensitivity (at least)           0.955210\n"
              "Herd specificity (at least)           0.977989\n"
              "Herd specificity (largest)            0.983141\n"
              "Herds in the region                   12050\n"
              "Diseased herds                        121\n"
              "Formula within herds                  Hypergeometric Exact Probability\n"
              "Formula across herds                  Infinite Population Probability\n"
              "Across the 12050 herds: Sample size too large.  Unable to calculate\n");

    // Clearing the classes and the herd test also drops the class table and the herd lines; only
    // the region's herd counts, the formulas and the message remain.
    RegionAnswer within = across;
    within.Classes.clear();
    within.Herd.reset();
    within.Message = "Within herds of 40 animals: Unable to achieve required accuracy by sampling every unit";
    EXPECT_EQ(RegionText(Request("40:50,200:12000"), within),
              Inputs("40:50,200:12000", 36) +
              "Herds in the region                   12050\n"
              "Diseased herds                        121\n"
              "Formula within herds                  Hypergeometric Exact Probability\n"
              "Formula across herds                  Infinite Population Probability\n"
              "Within herds of 40 animals: Unable to achieve required accuracy by sampling every unit\n");
}

// Twenty-six columns: one row per class, each repeating the region's figures and the inputs, so a
// row reads on its own.
const char* const CsvHeader =
    "size,count,diseased,sample_size,cutpoint,herd_sensitivity,herd_specificity,herds,diseased_herds,"
    "herds_to_sample,herd_cutpoint,region_sensitivity,region_specificity,expected_region_sensitivity,"
    "expected_region_specificity,expected_animals,within_prev_percent,herd_prev_percent,herd_alpha,herd_beta,"
    "alpha,beta,formula,threshold,herd_rule,region_rule\n";

// The ten trailing input columns, the same on every row: PU 20, PH 1, herd alpha and beta, region
// alpha and beta, formula, threshold and both rules.
const char* const CsvInputs =
    "20,1,0.05,0.01,0.05,0.05,Modified Hypergeometric Exact,10000,"
    "A herd is positive when more than cs of its ns animals react,"
    "The region is declared free when k or fewer of the m herds sampled are positive\n";

TEST(RegionCsv, ClassRowsWithTheRegionsFiguresInputsAndRules) {
    // The CSV keeps the doubles' long digits rather than the text's six decimals, so
    // 0.9595661866978469 appears as 0.95956618669784688.
    EXPECT_EQ(RegionCsv(Request("40:50,200:12000"), Answer()),
              std::string(CsvHeader) +
                  "40,50,8,20,1,0.95956618669784688,0.98314066236434827,12050,121,74,4,0.95354549,"
                  "0.97620348999999995,0.95371950000000005,0.97629999999999995,1670.2857142800001," +
                  CsvInputs +
                  "200,12000,40,23,1,0.9552099017333826,0.9779893192376361,12050,121,74,4,0.95354549,"
                  "0.97620348999999995,0.95371950000000005,0.97629999999999995,1670.2857142800001," +
                  CsvInputs);
}

TEST(RegionCsv, RegionFieldsEmptyOnAStop) {
    RegionAnswer a = Answer();
    a.Kind = OutcomeKind::StopWarning;
    a.Region.reset();
    // Keeping one class shows the CSV writes a row per class the answer holds, not per class of
    // the request.
    a.Classes.resize(1);
    // After herds and diseased herds come seven empty fields, herds_to_sample through
    // expected_animals, then the inputs as usual.
    EXPECT_EQ(RegionCsv(Request("40:50,200:12000"), a),
              std::string(CsvHeader) + "40,50,8,20,1,0.95956618669784688,0.98314066236434827,12050,121,,,,,,,," +
                  CsvInputs);
}

}  // namespace
}  // namespace AbsentiaTest
