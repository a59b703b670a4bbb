// The Analyse Results tab's Calculate handler: the two sums, what it refuses,
// and what a failure leaves.

#include <gtest/gtest.h>

#include "FakeMainForm.h"
#include "CalculateButtonHandlers.h"
#include "SurveyStats.h"
#include "TCalcState.h"

namespace AbsentiaTest {
namespace {

// One worked survey for the parameterised test below: the sample size and reactor count typed in,
// and the null sum (CumProb) and disease-free sum (DisFreeProb) the handler must leave in the
// state for sensitivity 90, specificity 95 and prevalence 5 in a population of 100000.
struct Survey {
    int32_t sample;
    int32_t reactors;
    double cumProb;
    double disFreeProb;
};

class SurveyAnalysisExample : public ::testing::TestWithParam<Survey> {};

// Population 100000 is above the threshold: the binomial whatever the option.
TEST_P(SurveyAnalysisExample, NullAndDiseaseFreeSums) {
    const Survey& s = GetParam();
    FakeMainForm form;
    form.FillAnalysisTab("90", "95", "5", 100000, s.sample, s.reactors);
    TCalcState state;
    AnalyseCalcButtonClick(form, state);

    EXPECT_TRUE(form.Messages.empty());
    EXPECT_EQ(form.AnalysisPresentations, 1);
    // The expected sums are given to six decimals, so a tolerance of half a unit in the sixth
    // place accepts any value that rounds to them.
    EXPECT_NEAR(state.CumProb, s.cumProb, 5e-7);
    EXPECT_NEAR(state.DisFreeProb, s.disFreeProb, 5e-7);
    EXPECT_EQ(state.PopSize, 100000);
    EXPECT_EQ(state.SamSize, s.sample);
    EXPECT_EQ(state.NumReactors, s.reactors);
    // The percentages typed in are kept as fractions, and the test compares them exactly: "90"
    // must become the same double as 0.9.
    EXPECT_EQ(state.Sens, 0.9);
    EXPECT_EQ(state.Spec, 0.95);
    EXPECT_EQ(state.Prev, 0.05);
}

// In the last case there are no reactors, so the disease-free sum is 0. The PerfectSpecificity
// test below shows the same result at zero reactors.
INSTANTIATE_TEST_SUITE_P(Surveys, SurveyAnalysisExample,
                         ::testing::Values(Survey{398, 27, 0.048925, 0.930653},
                                           Survey{398, 40, 0.742630, 0.999972},
                                           Survey{100, 8, 0.415387, 0.872040},
                                           Survey{1000, 65, 0.001038, 0.979250},
                                           Survey{50, 0, 0.007804, 0.0}));

// Each test starts with a fresh form and state. Tests that loop over cases reset the form on each
// pass, so messages and presentation counts from one case do not carry into the next.
class AnalysisHandler : public ::testing::Test {
protected:
    void Analyse() { AnalyseCalcButtonClick(form, state); }

    // Asserting on the count first stops the check before it indexes an empty message list. A
    // refusal is exactly one error titled "Invalid input", and no analysis window is presented.
    void ExpectRefused(const std::string& detail) {
        ASSERT_EQ(form.Messages.size(), 1u);
        EXPECT_EQ(form.Messages[0].Kind, MessageKind::Error);
        EXPECT_EQ(form.Messages[0].Text, "Invalid input");
        EXPECT_EQ(form.Messages[0].Detail, detail);
        EXPECT_EQ(form.AnalysisPresentations, 0);
    }

    FakeMainForm form;
    TCalcState state;
};

TEST_F(AnalysisHandler, PrevalenceTexts) {
    // These prevalence texts are refused: zero, empty, a decimal comma, a trailing space, and a
    // value just above 100.
    for (const char* text : {"0", "", "5,5", "5 ", "100.0001"}) {
        SCOPED_TRACE(text);
        form = FakeMainForm{};
        form.FillAnalysisTab("90", "95", text, 100000, 50, 1);
        Analyse();
        EXPECT_EQ(form.AnalysisPresentations, 0);
        ASSERT_EQ(form.Messages.size(), 1u);
        // An rfind from position 0 matches only at the start, so this checks that the detail
        // begins with the field name.
        EXPECT_EQ(form.Messages[0].Detail.rfind("Prevalence: ", 0), 0u) << form.Messages[0].Detail;
    }
    // These texts are accepted: a leading space, a trailing point, exponent form, and exactly 100.
    for (const char* text : {" 5", "5.", "5e0", "100"}) {
        SCOPED_TRACE(text);
        form = FakeMainForm{};
        form.FillAnalysisTab("90", "95", text, 100000, 50, 1);
        Analyse();
        EXPECT_TRUE(form.Messages.empty());
        EXPECT_EQ(form.AnalysisPresentations, 1);
    }
}

// A refused analysis leaves the counts and the sums of the last one alone.
TEST_F(AnalysisHandler, SurveyCountsThatCannotBe) {
    struct Case { int32_t pop, sample, reactors; const char* detail; };
    for (const Case& c : {Case{0, 0, 0, "Population Size: must be at least 1"},
                          Case{100, -1, 0, "Survey Sample Size: must not be negative"},
                          Case{100, 10, -1, "Number of positive reactors: must not be negative"},
                          Case{100, 10, 11,
                               "Number of positive reactors: must not exceed the survey sample size"},
                          Case{100, 101, 0,
                               "Survey Sample Size: must not exceed the population size"}}) {
        SCOPED_TRACE(c.detail);
        form = FakeMainForm{};
        state = TCalcState{};
        // The state is reset and CumProb is set to 0.25 as a marker. After a refusal, PopSize and
        // SamSize must still be 0 and the marker must still be 0.25, which shows that nothing was
        // stored.
        state.CumProb = 0.25;
        form.FillAnalysisTab("90", "95", "5", c.pop, c.sample, c.reactors);
        Analyse();
        ExpectRefused(c.detail);
        EXPECT_EQ(state.PopSize, 0);
        EXPECT_EQ(state.SamSize, 0);
        EXPECT_EQ(state.CumProb, 0.25);
    }
}

TEST_F(AnalysisHandler, TestCharacteristicsAndErrorLevels) {
    struct Case { const char* sens; const char* spec; const char* alpha; const char* detail; };
    for (const Case& c :
         {Case{"90", "101", "0.05", "Test Specificity: must be between 0 and 100"},
          Case{"1e400", "95", "0.05", "Test Sensitivity: \"1e400\" is beyond the range of a number"},
          Case{"90", "95", "0,05", "Type I Error Level (alpha): \"0,05\" is not a number"},
          Case{"90", "95", "1", "Type I Error Level (alpha): must be above 0 and below 1"}}) {
        SCOPED_TRACE(c.detail);
        form = FakeMainForm{};
        form.FillAnalysisTab(c.sens, c.spec, "5", 100000, 398, 27);
        // The alpha field is written directly after the fill, because FillAnalysisTab takes no
        // alpha.
        form.Edits[EditField::TypeILevelEdit] = c.alpha;
        Analyse();
        ExpectRefused(c.detail);
    }
}

// Perfect specificity: every disease-free reactor count but 0 is impossible.
TEST_F(AnalysisHandler, PerfectSpecificity) {
    // With specificity 100 a disease-free sample never has a reactor. The disease-free sum is
    // therefore 0 at zero reactors and 1 at three reactors, since every case falls below three.
    form.FillAnalysisTab("90", "100", "5", 100000, 100, 0);
    Analyse();
    EXPECT_EQ(state.DisFreeProb, 0.0);
    form.FillAnalysisTab("90", "100", "5", 100000, 100, 3);
    Analyse();
    EXPECT_EQ(state.DisFreeProb, 1.0);
}

// The finite-population formulas use the number of diseased units of the
// field, whatever the prevalence says: with none, the null sum is the
// disease-free one.
TEST_F(AnalysisHandler, NumberOfDiseasedUnitsComesFromItsField) {
    form.FillAnalysisTab("90", "95", "5", 1000, 20, 2);
    // The diseased-units field is set after the fill, so it overrides whatever the fill put there.
    // The population of 1000 sits below the threshold, so the finite formula reads this field.
    form.Spins[SpinField::DisSpinEdit] = 0;
    Analyse();
    SurveyStats::Extended diseaseFree = 0;
    // With prevalence 0 the expected null sum is the disease-free binomial P(X <= 2) for 20 units,
    // built term by term from BinomProb.
    for (int32_t i = 0; i <= 2; ++i) diseaseFree += SurveyStats::BinomProb(i, 20, 0.0, 0.9, 0.95);
    EXPECT_NEAR(state.CumProb, static_cast<double>(diseaseFree), 1e-12);
}

// Specificity 0 with a reactor: the disease-free binomial takes the logarithm
// of 0. The inputs are stored, the window is not presented.
TEST_F(AnalysisHandler, FailureIsInvalidInputWithTheReason) {
    // Unlike the refusals above, this failure comes after the inputs were accepted. The
    // population, sample and reactor count are already stored when the logarithm of 0 throws, and
    // the exception's text is embedded in the detail.
    form.FillAnalysisTab("90", "0", "5", 100000, 50, 1);
    Analyse();
    ExpectRefused("Test Specificity: 0 cannot be used with this formula, which takes its logarithm (" +
                  std::string(SurveyStats::EZeroDivide().what()) + "); type a value above 0");
    EXPECT_EQ(state.PopSize, 100000);
    EXPECT_EQ(state.SamSize, 50);
    EXPECT_EQ(state.NumReactors, 1);
}

}  // namespace
}  // namespace AbsentiaTest
