// A design the sample-size search finds, evaluated again, gives the figures
// the search reported for it, and meets both error levels.

#include <gtest/gtest.h>

#include "DesignEvaluation.h"
#include "CoreRuns.h"

namespace AbsentiaTest {
namespace {

struct SearchCase {
    const char* Name;
    const char *Sens, *Spec, *Prev;
    int32_t Population;
    FormulaChoice Formula;
    int32_t SampleSize, Cutpoint;
    double TypeIError;            // to 6 decimals
    double HerdSpecificityAtN;    // at (SampleSize, Cutpoint), to 6 decimals
    int32_t HerdSpecificitySample;  // where the search formed its herd-level specificity
};

void PrintTo(const SearchCase& k, std::ostream* out) { *out << k.Name; }

// Phase 4 of the search trims n at a fixed cut-point and keeps the herd-level
// specificity of the larger sample where the cut-point was set; evaluate gives
// that of the design itself, higher since fewer units can react falsely.
const SearchCase Cases[] = {
    {"LargePopulation", "90", "95", "5", 100000, FormulaChoice::ModHyperExact, 398, 27, 0.048925,
     0.954405, 398},
    {"TrimmedFrom544", "95", "99", "2", 20000, FormulaChoice::ModHyperExact, 542, 9, 0.049963,
     0.951151, 544},
    {"PerfectSpecificity", "90", "100", "5", 5000, FormulaChoice::SimpleBinomial, 66, 0, 0.047888,
     1.0, 66},
    // Accepted with a type I error above alpha, within the search's tolerance.
    {"AcceptedAboveAlpha", "99", "95", "5", 100000, FormulaChoice::ModHyperExact, 331, 23, 0.050061,
     0.954376, 334},
    {"FiniteExact", "95", "90", "50", 1000, FormulaChoice::ModHyperExact, 13, 3, 0.030523, 0.965839,
     13},
    {"FiniteApproximation", "90", "95", "10", 500, FormulaChoice::ModBinomApprox, 110, 9, 0.049259,
     0.950833, 110},
};

class SearchAgreement : public ::testing::TestWithParam<SearchCase> {
protected:
    void SetUp() override {
        const SearchCase& k = GetParam();
        CalcSettings settings;
        settings.Formula = k.Formula;
        settings = WithDiseasedOf(settings, k.Prev, k.Population);
        const SampleSizeInputs inputs =
            AcceptedSampleSizeInputs(ConvertPercentages(k.Sens, k.Spec, k.Prev), k.Population, settings);
        const SearchRun run = RunSearchOn(inputs);
        ASSERT_EQ(run.Outcome.Kind, OutcomeKind::Result);
        found_ = run.Outcome.Result;
        population_ = {inputs.PopSize, inputs.Prev, inputs.Sens, inputs.Spec, inputs.Settings};
    }

    DesignFigures Evaluate(int32_t n, int32_t c) const {
        return EvaluateDesign(population_, n, c, ErrorLevels{0.05, 0.05});
    }

    TSSResult found_;
    DiseasedPopulation population_;
};

TEST_P(SearchAgreement, FoundDesignEvaluatesToTheSearchFigures) {
    const SearchCase& k = GetParam();
    ASSERT_EQ(found_.SampleSize, k.SampleSize);
    ASSERT_EQ(found_.Cutpoint, k.Cutpoint);

    const DesignFigures design = Evaluate(found_.SampleSize, found_.Cutpoint);
    // The same sum over the same terms: equal to the last bit.
    EXPECT_EQ(design.TypeIError, found_.TypeIError);
    EXPECT_NEAR(design.TypeIError, k.TypeIError, 5e-7);
    EXPECT_NEAR(design.HerdSpecificity, k.HerdSpecificityAtN, 5e-7);
    EXPECT_EQ(design.HerdSensitivity, static_cast<double>(1.0L - design.TypeIError));
    EXPECT_EQ(design.TypeIIError, static_cast<double>(1.0L - design.HerdSpecificity));
    EXPECT_TRUE(design.MeetsAlpha);
    EXPECT_TRUE(design.MeetsBeta);
}

TEST_P(SearchAgreement, HerdSpecificityAgreesWhereTheSearchFormedIt) {
    const SearchCase& k = GetParam();
    const DesignFigures atCutPointSample = Evaluate(k.HerdSpecificitySample, found_.Cutpoint);
    EXPECT_NEAR(atCutPointSample.HerdSpecificity, found_.HerdSpecificity, 1e-12);
    if (k.HerdSpecificitySample != found_.SampleSize) {
        EXPECT_GT(Evaluate(found_.SampleSize, found_.Cutpoint).HerdSpecificity, found_.HerdSpecificity);
    }
}

INSTANTIATE_TEST_SUITE_P(WorkedSearches, SearchAgreement, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace AbsentiaTest
