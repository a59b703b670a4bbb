// The Sample Size tab's Calculate button around the search: what reaches the
// window when the search ends with a result, a stop warning or earlier.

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
    CalcButtonClick(form, state);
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
    CalcButtonClick(form, state);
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

}  // namespace
}  // namespace AbsentiaTest
