// The Sample Size tab's Calculate handler around the search: which inputs it
// refuses and why, the long-calculation question, and failures mid-search.

#include <gtest/gtest.h>

#include <algorithm>

#include "CalculateButtonHandlers.h"
#include "CoreRuns.h"
#include "FakeMainForm.h"
#include "SurveyStats.h"
#include "TCalcState.h"

namespace AbsentiaTest {
namespace {

// One refused input row: the five texts go into the sensitivity, specificity, prevalence, alpha
// and beta fields, and detail is the exact reason the error box must give.
struct Refusal {
    const char* sens;
    const char* spec;
    const char* prev;
    const char* alpha;
    const char* beta;
    const char* detail;
};

class SampleSizeRefusal : public ::testing::TestWithParam<Refusal> {};

// Every refusal is "Invalid input" before anything else happens: the list is
// emptied, no question is asked (the settings below would ask one), nothing is
// stored, the focus stays.
TEST_P(SampleSizeRefusal, SaysWhichFieldAndWhy) {
    const Refusal& r = GetParam();
    FakeMainForm form;
    // A stale line placed beforehand shows that a refusal empties the iteration list rather than
    // leaving it as it was.
    form.Lines = {"stale line"};
    form.FillSampleSizeTab(r.sens, r.spec, r.prev, 5000);
    form.Edits[EditField::TypeILevelEdit] = r.alpha;
    form.Edits[EditField::TypeIILevelEdit] = r.beta;
    TCalcState state;
    CalcButtonClick(form, state);

    // Exactly one message means the refusal comes instead of the long-calculation question, not
    // before it.
    ASSERT_EQ(form.Messages.size(), 1u);
    EXPECT_EQ(form.Messages[0].Kind, MessageKind::Error);
    EXPECT_EQ(form.Messages[0].Text, "Invalid input");
    EXPECT_EQ(form.Messages[0].Buttons, MessageButtons::Ok);
    EXPECT_EQ(form.Messages[0].Detail, r.detail);
    EXPECT_TRUE(form.Lines.empty());
    EXPECT_FALSE(form.Stored.has_value());
    EXPECT_EQ(form.Focused, 0);
    EXPECT_EQ(state.PopSize, 0);  // set only once the input is accepted
}

// Prevalence must lie above 0 and at most 100, while sensitivity and specificity may be anywhere
// from 0 to 100. A text too large to convert, such as 1e400, is reported as beyond the range of a
// number, not as not a number.
INSTANTIATE_TEST_SUITE_P(
    Percentages, SampleSizeRefusal,
    ::testing::Values(
        Refusal{"90", "85", "0", "0.05", "0.05", "Prevalence: must be above 0 and at most 100"},
        Refusal{"90", "85", "-1", "0.05", "0.05", "Prevalence: must be above 0 and at most 100"},
        Refusal{"90", "85", "100.5", "0.05", "0.05", "Prevalence: must be above 0 and at most 100"},
        Refusal{"90", "85", "abc", "0.05", "0.05", "Prevalence: \"abc\" is not a number"},
        Refusal{"x", "85", "2", "0.05", "0.05", "Test Sensitivity: \"x\" is not a number"},
        Refusal{"90", "", "2", "0.05", "0.05", "Test Specificity: \"\" is not a number"},
        Refusal{"90", "150", "2", "0.05", "0.05", "Test Specificity: must be between 0 and 100"},
        Refusal{"-1", "85", "2", "0.05", "0.05", "Test Sensitivity: must be between 0 and 100"},
        Refusal{"100.0001", "85", "2", "0.05", "0.05",
                "Test Sensitivity: must be between 0 and 100"},
        Refusal{"1e400", "85", "2", "0.05", "0.05",
                "Test Sensitivity: \"1e400\" is beyond the range of a number"},
        Refusal{"90", "85", "1e400", "0.05", "0.05",
                "Prevalence: \"1e400\" is beyond the range of a number"}));

// Zero and a negative population are refused with the same detail; a fresh form and state are used
// for each value so that one run cannot leak into the next.
TEST(SampleSizeHandler, PopulationOfNoUnitsIsRefused) {
    for (int32_t pop : {0, -5}) {
        FakeMainForm form;
        form.FillSampleSizeTab("90", "95", "5", pop);
        TCalcState state;
        CalcButtonClick(form, state);
        ASSERT_EQ(form.Messages.size(), 1u);
        EXPECT_EQ(form.Messages[0].Detail, "Population Size: must be at least 1");
        EXPECT_TRUE(form.Lines.empty());
        EXPECT_FALSE(form.Stored.has_value());
    }
}

// The same test again for the error levels: alpha and beta must lie strictly between 0 and 1, a
// comma decimal is not a number, and each is also refused from 0.9999 up; ".99995" shows that a
// leading point parses and is still caught by that cap.
INSTANTIATE_TEST_SUITE_P(
    ErrorLevels, SampleSizeRefusal,
    ::testing::Values(
        Refusal{"90", "85", "2", "0,05", "0.05", "Type I Error Level (alpha): \"0,05\" is not a number"},
        Refusal{"90", "85", "2", "0", "0.05", "Type I Error Level (alpha): must be above 0 and below 1"},
        Refusal{"90", "85", "2", "1", "0.05", "Type I Error Level (alpha): must be above 0 and below 1"},
        Refusal{"90", "85", "2", "0.05", "1.5", "Type II Error Level (beta): must be above 0 and below 1"},
        Refusal{"90", "85", "2", "0.05", "-0.05",
                "Type II Error Level (beta): must be above 0 and below 1"},
        Refusal{"90", "85", "2", "0.05", "1e999",
                "Type II Error Level (beta): \"1e999\" is beyond the range of a number"},
        // Within the search's tolerance of 0.0001 of 1 a survey of no units meets alpha.
        Refusal{"90", "85", "2", "0.9999", "0.05", "Type I Error Level (alpha): must be below 0.9999"},
        Refusal{"90", "85", "2", "0.99999", "0.05", "Type I Error Level (alpha): must be below 0.9999"},
        Refusal{"90", "85", "2", "0.05", "0.9999", "Type II Error Level (beta): must be below 0.9999"},
        Refusal{"90", "85", "2", "0.05", ".99995", "Type II Error Level (beta): must be below 0.9999"}));

// The Options tab's spin fields take a sign; a negative maximum sample size or
// threshold means nothing.
TEST(SampleSizeHandler, NegativeOptionsAreRefused) {
    // Each case sets one Options spin field to -1 on otherwise valid input and expects that
    // field's own detail in the error box.
    const struct {
        SpinField field;
        const char* detail;
    } cases[] = {
        {SpinField::MaxSSSpinEdit, "Maximum Sample Size: must not be negative"},
        {SpinField::InfPopSizeSpinEdit, "Infinite Population Threshold: must not be negative"},
    };
    for (const auto& k : cases) {
        FakeMainForm form;
        form.FillSampleSizeTab("90", "95", "5", 500);
        form.Spins[k.field] = -1;
        TCalcState state;
        CalcButtonClick(form, state);
        ASSERT_EQ(form.Messages.size(), 1u) << k.detail;
        EXPECT_EQ(form.Messages[0].Detail, k.detail);
        EXPECT_TRUE(form.Lines.empty());
    }
}

// The prevalence of 0 is refused, yet the state keeps the typed percentages as the numbers typed
// (90, 85, 0), not divided by 100. After an accepted input they are stored as proportions instead,
// as the question test below shows with 0.85 and 0.02.
TEST(SampleSizeHandler, RefusalKeepsTypedPercentagesInTheState) {
    FakeMainForm form;
    form.FillSampleSizeTab("90", "85", "0", 5000);
    TCalcState state;
    CalcButtonClick(form, state);
    EXPECT_EQ(state.Sens, 90.0);
    EXPECT_EQ(state.Spec, 85.0);
    EXPECT_EQ(state.Prev, 0.0);
}

// The question belongs to the exact formula on a population above 30 and below
// the threshold, with a specificity below 90% and a prevalence below 5%.
TEST(LongCalcQuestion, NoLeavesNothingButTheState) {
    // Answering No stops the handler right after the question: one Yes/No warning, no lines,
    // nothing stored. By then the state already holds the population and the proportions (85 as
    // 0.85, 2 as 0.02), so it is filled before the question is asked.
    FakeMainForm form;
    form.AnswerYes = false;
    form.FillSampleSizeTab("90", "85", "2", 5000);
    TCalcState state;
    CalcButtonClick(form, state);

    ASSERT_EQ(form.Messages.size(), 1u);
    EXPECT_EQ(form.Messages[0].Kind, MessageKind::Warning);
    EXPECT_EQ(form.Messages[0].Buttons, MessageButtons::YesNo);
    EXPECT_EQ(form.Messages[0].Text, LongCalcQuestion);
    EXPECT_TRUE(form.Lines.empty());
    EXPECT_FALSE(form.Stored.has_value());
    EXPECT_EQ(form.Focused, 0);
    EXPECT_EQ(state.PopSize, 5000);
    EXPECT_EQ(state.Spec, 0.85);
    EXPECT_EQ(state.Prev, 0.02);
}

// Population 31 is the smallest above 30 that meets the question's conditions. The form keeps its
// default answer, and the lines that follow show the search ran after the question.
TEST(LongCalcQuestion, YesRunsTheSearch) {
    FakeMainForm form;
    form.FillSampleSizeTab("90", "85", "2", 31);
    TCalcState state;
    CalcButtonClick(form, state);
    ASSERT_FALSE(form.Messages.empty());
    EXPECT_EQ(form.Messages[0].Text, LongCalcQuestion);
    EXPECT_FALSE(form.Lines.empty());
}

// The question is the window's: the search itself runs whatever it would ask.
TEST(LongCalcQuestion, TheSearchItselfAsksNothing) {
    // IsLongCalculation reports the condition from the inputs alone, and RunSearchOn runs whatever
    // it reports. WithDiseasedOf fills default settings with the diseased count of 2% of 31 units.
    const TypedPercentages typed = ConvertPercentages("90", "85", "2");
    const SampleSizeInputs inputs = AcceptedSampleSizeInputs(typed, 31, WithDiseasedOf({}, "2", 31));
    EXPECT_TRUE(IsLongCalculation(inputs));
    const SearchRun run = RunSearchOn(inputs);
    EXPECT_FALSE(run.Lines.empty());
    EXPECT_NE(run.Outcome.Kind, OutcomeKind::Failure);
}

// A case in which just one of the question's conditions fails: an approximate formula, a
// population equal to the threshold, a population of 30 (not above 30), a specificity of 90 (not
// below) or a prevalence of 5 (not below).
struct QuietCase {
    const char* name;
    FormulaChoice formula;
    const char* spec;
    const char* prev;
    int32_t pop;
};

class LongCalcQuestionNotAsked : public ::testing::TestWithParam<QuietCase> {};

TEST_P(LongCalcQuestionNotAsked, WhenOneConditionFails) {
    const QuietCase& c = GetParam();
    FakeMainForm form;
    form.Formula = c.formula;
    form.Spins[SpinField::MaxSSSpinEdit] = 50;  // keeps the search that follows short
    form.FillSampleSizeTab("90", c.spec, c.prev, c.pop);
    TCalcState state;
    CalcButtonClick(form, state);
    // Only the question carries Yes/No buttons. Other messages, such as a stop warning, may still
    // appear, so the check looks at the buttons rather than counting messages.
    for (const ShownMessage& m : form.Messages) EXPECT_NE(m.Buttons, MessageButtons::YesNo);
    EXPECT_FALSE(form.Lines.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, LongCalcQuestionNotAsked,
    ::testing::Values(QuietCase{"Approximation", FormulaChoice::ModBinomApprox, "85", "2", 5000},
                      QuietCase{"SimpleBinomial", FormulaChoice::SimpleBinomial, "85", "2", 5000},
                      QuietCase{"AtThreshold", FormulaChoice::ModHyperExact, "85", "2", 10000},
                      QuietCase{"Population30", FormulaChoice::ModHyperExact, "85", "2", 30},
                      QuietCase{"Specificity90", FormulaChoice::ModHyperExact, "90", "2", 5000},
                      QuietCase{"Prevalence5", FormulaChoice::ModHyperExact, "85", "5", 5000}),
    [](const auto& info) { return std::string(info.param.name); });

// A failing probability is "Invalid input" with the engine's reason; the
// lines listed so far stay, nothing is stored, the focus stays.
TEST(SampleSizeHandler, UnderflowMidSearchKeepsTheLinesListed) {
    // A maximum of 10000 lets the doubling reach 6400 units. The lines for 50 to 3200 are listed
    // before that step fails, and 6400 gets no line of its own.
    FakeMainForm form;
    form.Spins[SpinField::MaxSSSpinEdit] = 10000;
    // Specificity 10%: the disease-free probability of no reactor among 6400
    // units is 0.1^6400, below the extended range.
    form.FillSampleSizeTab("90", "10", "5", 100000);
    TCalcState state;
    CalcButtonClick(form, state);

    EXPECT_EQ(form.SampleSizes(), (std::vector<int>{50, 100, 200, 400, 800, 1600, 3200}));
    ASSERT_EQ(form.Messages.size(), 1u);
    EXPECT_EQ(form.Messages[0].Text, "Invalid input");
    // The handler shows the engine's underflow reason with each carriage return as a space, so the
    // expected detail is built by the same replacement.
    std::string expected = SurveyStats::SafeExpUnderflowMessage;
    std::replace(expected.begin(), expected.end(), '\r', ' ');
    EXPECT_EQ(form.Messages[0].Detail, expected);
    EXPECT_FALSE(form.Stored.has_value());
    // No presentation of the sample-size results took place, since the failure came before any
    // result.
    EXPECT_EQ(form.SSPresentations, 0);
    EXPECT_EQ(form.Focused, 0);
}

// A specificity of 0 fails before any line is listed. The detail names the field and embeds the
// text of SurveyStats::EZeroDivide.
TEST(SampleSizeHandler, ZeroSpecificityFailsOnTheFirstProbability) {
    FakeMainForm form;
    form.FillSampleSizeTab("90", "0", "5", 100000);
    TCalcState state;
    CalcButtonClick(form, state);
    ASSERT_EQ(form.Messages.size(), 1u);
    EXPECT_EQ(form.Messages[0].Text, "Invalid input");
    // The window keeps its error box; the detail names the field.
    EXPECT_EQ(form.Messages[0].Detail,
              "Test Specificity: 0 cannot be used with this formula, which takes its logarithm (" +
                  std::string(SurveyStats::EZeroDivide().what()) + "); type a value above 0");
    EXPECT_TRUE(form.Lines.empty());
    EXPECT_FALSE(form.Stored.has_value());
}

}  // namespace
}  // namespace AbsentiaTest
