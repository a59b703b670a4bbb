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

// The smallest cut-point whose herd-level specificity meets beta in a sample
// of n units: the design of the whole population that the stop warning
// speaks of.
int32_t SmallestCutPointMeetingBeta(const DiseasedPopulation& population, int32_t n,
                                    const ErrorLevels& levels) {
    int32_t c = 0;
    while (c < n && !EvaluateDesign(population, n, c, levels).MeetsBeta) ++c;
    return c;
}

// Small populations at high prevalences, where a start value of 10 units once
// lay above the population and a bisection bracket with it: every answer is a
// design of 1 to N units whose type I error is the one evaluate gives, and
// every other search stops because the whole population falls short.
TEST(SearchInSmallPopulations, EveryAnswerIsAPossibleDesign) {
    const struct {
        const char *Sens, *Spec;
    } tests[] = {{"90", "95"}, {"99", "99"}, {"70", "100"}};
    const ErrorLevels levels{0.05, 0.05};
    int results = 0, stops = 0;
    for (const auto& test : tests)
        for (FormulaChoice formula :
             {FormulaChoice::ModHyperExact, FormulaChoice::ModBinomApprox, FormulaChoice::SimpleBinomial})
            for (SumRoute route : {SumRoute::OnePass, SumRoute::TermByTerm})
                for (int32_t N = 1; N <= 30; ++N)
                    for (int prevalence = 50; prevalence <= 100; ++prevalence) {
                        const std::string prev = std::to_string(prevalence);
                        CalcSettings settings;
                        settings.Formula = formula;
                        settings.Sums = route;
                        settings = WithDiseasedOf(settings, prev, N);
                        const SampleSizeInputs inputs = AcceptedSampleSizeInputs(
                            ConvertPercentages(test.Sens, test.Spec, prev), N, settings);
                        const DiseasedPopulation population{N, inputs.Prev, inputs.Sens, inputs.Spec,
                                                            inputs.Settings};
                        const SearchRun run = RunSearchOn(inputs);
                        SCOPED_TRACE(std::string("Se ") + test.Sens + " Sp " + test.Spec + " formula " +
                                     std::to_string(static_cast<int>(formula)) + " route " +
                                     std::to_string(static_cast<int>(route)) + " N " +
                                     std::to_string(N) + " prev " + prev);
                        for (const int n : run.SampleSizes()) {
                            EXPECT_GE(n, 1);
                            EXPECT_LE(n, N);
                        }
                        if (run.Outcome.Kind == OutcomeKind::Result) {
                            ++results;
                            const TSSResult& found = run.Outcome.Result;
                            ASSERT_GE(found.SampleSize, 1);
                            ASSERT_LE(found.SampleSize, N);
                            ASSERT_GE(found.Cutpoint, 0);
                            ASSERT_LE(found.Cutpoint, found.SampleSize);
                            const DesignFigures design =
                                EvaluateDesign(population, found.SampleSize, found.Cutpoint, levels);
                            EXPECT_EQ(design.TypeIError, found.TypeIError);
                            EXPECT_TRUE(design.MeetsAlpha);
                        } else {
                            ++stops;
                            ASSERT_EQ(run.Outcome.Kind, OutcomeKind::StopWarning);
                            EXPECT_EQ(run.Outcome.Message, UnableAtWholePopulationMessage);
                            const int32_t c = SmallestCutPointMeetingBeta(population, N, levels);
                            EXPECT_FALSE(EvaluateDesign(population, N, c, levels).MeetsAlpha) << "c " << c;
                        }
                    }
    // Both ends occur, or the grid would test only one of them.
    EXPECT_GT(results, 0);
    EXPECT_GT(stops, 0);
}

}  // namespace
}  // namespace AbsentiaTest
