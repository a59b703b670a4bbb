// The texts of the sample-size results window.

#include <gtest/gtest.h>

#include "SSResultsWording.h"

namespace AbsentiaTest {
namespace {

using namespace Absentia;

// Sensitivity 90, specificity 95, prevalence 5, population 100000: n = 398, c = 27.
TSSResult LargePopulationResult() {
    return {398, 27, 100000, 0.04892501262643252, 0.9544053759197926, 0.05};
}

TEST(SSResultsWording, EveryTextOfALargePopulationResult) {
    for (FormulaChoice formula : {FormulaChoice::ModHyperExact, FormulaChoice::ModBinomApprox,
                                  FormulaChoice::SimpleBinomial}) {
        SCOPED_TRACE(static_cast<int>(formula));
        CalcSettings settings;
        settings.Formula = formula;
        const SSResultsTexts t = ComposeSSResultsTexts(LargePopulationResult(), settings, 100000);
        EXPECT_EQ(t.LSampSize, "398");
        EXPECT_EQ(t.LCutpoint, "27");
        EXPECT_EQ(t.Ltype1, "0.0489");
        // Derived figures are complements to four decimals: type II is 1 - 0.95441 = 0.0456, and
        // herd sensitivity is 1 - 0.04893 = 0.9511.
        EXPECT_EQ(t.Ltype2, "0.0456");
        EXPECT_EQ(t.Lsens, "0.9511");
        EXPECT_EQ(t.LSpec, "0.9544");
        // The target rows show the typed alpha and beta, and their complements 1 - 0.05 as 0.9500.
        EXPECT_EQ(t.LTtype1, "0.05");
        EXPECT_EQ(t.LTtype2, "0.05");
        EXPECT_EQ(t.LTSens, "0.9500");
        EXPECT_EQ(t.LTSpec, "0.9500");
        EXPECT_EQ(t.CalcGroupBoxCaption, "Calcuated using the Infinite Population Probability formula.");
        EXPECT_EQ(t.LExplanation,
                  "If a random sample of 398 units is taken from a population of 100000, and 27 or "
                  "fewer reactors are found, the probability that the population is diseased at a "
                  "prevalence of 5.00% is 0.0489.");
    }
}

TEST(SSResultsWording, TargetsShownAsTypedAndConverted) {
    CalcSettings settings;
    settings.AlphaText = ".05";
    settings.BetaText = "0.1";
    const SSResultsTexts t = ComposeSSResultsTexts(LargePopulationResult(), settings, 100000);
    // Typed .05 stays .05 while its complement is still converted, 1 - 0.05 = 0.9500; beta 0.1
    // gives 0.9000.
    EXPECT_EQ(t.LTtype1, ".05");
    EXPECT_EQ(t.LTSens, "0.9500");
    EXPECT_EQ(t.LTtype2, "0.1");
    EXPECT_EQ(t.LTSpec, "0.9000");
}

TEST(SSResultsWording, OneDigitPopulationIsPaddedToTwo) {
    const TSSResult r{7, 1, 7, 0.03, 0.96, 0.5};
    const SSResultsTexts t = ComposeSSResultsTexts(r, CalcSettings{}, 7);
    // A population of 7 prints as " 7" in a two-wide field, and the prevalence 0.5 prints as
    // 50.00%.
    EXPECT_EQ(t.LExplanation,
              "If a random sample of 7 units is taken from a population of  7, and 1 or fewer "
              "reactors are found, the probability that the population is diseased at a prevalence "
              "of 50.00% is 0.0300.");
}

TEST(SSResultsWording, FormulaNameBelowAndAtTheThreshold) {
    struct Case { FormulaChoice formula; int32_t pop; const char* caption; };
    for (const Case& c :
         {Case{FormulaChoice::ModHyperExact, 9999,
               "Calcuated using the Hypergeometric Exact Probability formula."},
          Case{FormulaChoice::ModBinomApprox, 9999,
               "Calcuated using the Binomial Approximation Probability formula."},
          Case{FormulaChoice::SimpleBinomial, 9999,
               "Calcuated using the Simple Binomial (Infinite Population) Probability formula."},
          Case{FormulaChoice::ModHyperExact, 10000,
               "Calcuated using the Infinite Population Probability formula."}}) {
        CalcSettings settings;
        settings.Formula = c.formula;
        // The population passed here, not the result's own 100000, is compared with the threshold
        // 10000: 9999 keeps each option's name, and 10000 names the infinite population formula.
        EXPECT_EQ(ComposeSSResultsTexts(LargePopulationResult(), settings, c.pop).CalcGroupBoxCaption,
                  c.caption);
    }
}

TEST(SSResultsWording, PerfectSpecificity) {
    const TSSResult r{66, 0, 5000, 0.04788753964428285, 1.0, 0.05};
    const SSResultsTexts t = ComposeSSResultsTexts(r, CalcSettings{}, 5000);
    // With herd specificity exactly 1, the type II error 1 - 1 prints 0.0000, and herd sensitivity
    // is 1 - 0.04789 = 0.9521.
    EXPECT_EQ(t.LSpec, "1.0000");
    EXPECT_EQ(t.Ltype2, "0.0000");
    EXPECT_EQ(t.Lsens, "0.9521");
}

}  // namespace
}  // namespace AbsentiaTest
