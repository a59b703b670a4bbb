// The Sample Size tab's Calculate button around the search: what reaches the
// window when the search ends with a result, a stop warning or earlier, and
// what it says of how the search ended; the fields each button records.

#include <gtest/gtest.h>

#include "CalculateButtonHandlers.h"
#include "FakeMainForm.h"
#include "SampleSizeSearch.h"
#include "TCalcState.h"

namespace AbsentiaTest {
namespace {

// A result is stored and presented, with no message, and the focus goes to
// ssSensEdit; the shared state holds the population and the proportions.
TEST(SampleSizeHandler, ResultIsStoredPresentedAndFocusMoves) {
    FakeMainForm form;
    form.FillSampleSizeTab("90", "95", "5", 100000);
    TCalcState state;
    const std::optional<SampleSizeOutcome> outcome = CalcButtonClick(form, state);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->Kind, OutcomeKind::Result);
    ASSERT_TRUE(form.Stored.has_value());
    EXPECT_EQ(form.Stored->SampleSize, 398);
    EXPECT_EQ(form.Lines.size(), 11u);
    EXPECT_EQ(form.SSPresentations, 1);
    EXPECT_TRUE(form.Messages.empty());
    EXPECT_EQ(form.Focused, 1);
    EXPECT_EQ(state.PopSize, 100000);
    EXPECT_EQ(state.Sens, 0.9);
    EXPECT_EQ(state.Spec, 0.95);
    EXPECT_EQ(state.Prev, 0.05);
}

// A stop warning is shown with OK; nothing is stored or presented, and the
// focus still goes to ssSensEdit.
TEST(SampleSizeHandler, StopWarningIsShownAndFocusMoves) {
    FakeMainForm form;
    form.Formula = FormulaChoice::SimpleBinomial;
    form.FillSampleSizeTab("90", "95", "5", 120);
    TCalcState state;
    const std::optional<SampleSizeOutcome> outcome = CalcButtonClick(form, state);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->Kind, OutcomeKind::StopWarning);
    EXPECT_EQ(outcome->Message, UnableAtWholePopulationMessage);
    ASSERT_EQ(form.Messages.size(), 1u);
    EXPECT_EQ(form.Messages[0].Kind, MessageKind::Warning);
    EXPECT_EQ(form.Messages[0].Buttons, MessageButtons::Ok);
    EXPECT_EQ(form.Messages[0].Text, UnableAtWholePopulationMessage);
    EXPECT_FALSE(form.Stored.has_value());
    EXPECT_EQ(form.SSPresentations, 0);
    EXPECT_EQ(form.Focused, 1);
}

TEST(SampleSizeHandler, StopKeepsThePreviousResult) {
    FakeMainForm form;
    TCalcState state;
    form.FillSampleSizeTab("90", "95", "5", 100000);
    CalcButtonClick(form, state);
    form.Formula = FormulaChoice::SimpleBinomial;
    form.FillSampleSizeTab("90", "95", "5", 120);
    CalcButtonClick(form, state);
    ASSERT_TRUE(form.Stored.has_value());
    EXPECT_EQ(form.Stored->SampleSize, 398);
    EXPECT_EQ(form.Lines.size(), 3u);
}

// A search that never ran says so: the list is empty and there is no ending to report.
TEST(SampleSizeHandler, NoOutcomeWhenTheSearchDidNotRun) {
    struct Case { const char* name; const char* spec; int32_t pop; bool answerYes; };
    for (const Case& c : {Case{"refused specificity", "9x5", 100000, true},
                          // A long calculation, the question answered No.
                          Case{"long search declined", "85", 2000, false}}) {
        SCOPED_TRACE(c.name);
        FakeMainForm form;
        form.FillSampleSizeTab("90", c.spec, "4", c.pop);
        form.AnswerYes = c.answerYes;
        TCalcState state;
        EXPECT_FALSE(CalcButtonClick(form, state).has_value());
        EXPECT_TRUE(form.Lines.empty());
    }
}

// Each button records its own tab's fields, the shared settings, and (for
// an analysis) the survey's counts; the texts exactly as typed.
TEST(RecordedFields, EachTabRecordsItsOwnFields) {
    FakeMainForm form;
    form.FillSampleSizeTab("90", "95", "5", 100000);
    form.FillAnalysisTab(".9e2", "99.5", "2", 20000, 398, 27);
    form.Edits[EditField::TypeILevelEdit] = ".05";
    form.Edits[EditField::TypeIILevelEdit] = "0.1";
    form.Spins[SpinField::MaxSSSpinEdit] = 5000;
    form.Spins[SpinField::InfPopSizeSpinEdit] = 20000;
    form.Formula = FormulaChoice::ModBinomApprox;

    const RecordedInputs search = ReadSampleSizeInputs(form);
    EXPECT_EQ(search.SensText, "90");
    EXPECT_EQ(search.SpecText, "95");
    EXPECT_EQ(search.PrevText, "5");
    EXPECT_EQ(search.Population, 100000);
    EXPECT_FALSE(search.Survey.has_value());

    const RecordedInputs analysis = ReadAnalysisInputs(form);
    EXPECT_EQ(analysis.SensText, ".9e2");
    EXPECT_EQ(analysis.SpecText, "99.5");
    EXPECT_EQ(analysis.PrevText, "2");
    EXPECT_EQ(analysis.Population, 20000);
    ASSERT_TRUE(analysis.Survey.has_value());
    EXPECT_EQ(analysis.Survey->SampleSize, 398);
    EXPECT_EQ(analysis.Survey->Reactors, 27);

    for (const RecordedInputs& recorded : {search, analysis}) {
        EXPECT_EQ(recorded.Settings.AlphaText, ".05");
        EXPECT_EQ(recorded.Settings.BetaText, "0.1");
        EXPECT_EQ(recorded.Settings.MaxSampleSize, 5000);
        EXPECT_EQ(recorded.Settings.InfPopThreshold, 20000);
        EXPECT_EQ(recorded.Settings.Formula, FormulaChoice::ModBinomApprox);
        // The one number-of-diseased field both tabs keep in step: 2 % of 20000.
        EXPECT_EQ(recorded.Settings.D, 400);
    }
}

}  // namespace
}  // namespace AbsentiaTest
