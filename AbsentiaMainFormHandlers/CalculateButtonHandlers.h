#pragma once
// The two Calculate buttons of the main window, on its operations: read the
// fields, keep the shared calculation state, ask before a long search, call
// the calculation and show how it ended. No calculation rule lives here.

#include <optional>

#include "CalcSettings.h"
#include "IMainFormOperations.h"
#include "RecordedInputs.h"
#include "SampleSizeSearch.h"
#include "TCalcState.h"

namespace Absentia {

// The Options tab's settings and the Analyse Results tab's number of diseased
// units, read afresh from the window's fields.
CalcSettings ReadCalcSettings(const IMainFormOperations& form);

// The fields each Calculate button reads, as they stand: what a report of
// its calculation prints as the inputs.
RecordedInputs ReadSampleSizeInputs(const IMainFormOperations& form);
RecordedInputs ReadAnalysisInputs(const IMainFormOperations& form);

// "Invalid input" with the reason as its detail.
void RefuseInput(IMainFormOperations& form, const std::string& reason);

// The Sample Size tab: clears the list, checks the inputs, asks the
// long-calculation question when it is due, and runs the search; a result is
// stored and presented, a stop warning shown; either way the focus goes to
// ssSensEdit. A refused input or a failed search shows "Invalid input".
// Returns how the search ended; nothing when it did not run (a refused input,
// a long search declined).
std::optional<SampleSizeOutcome> CalcButtonClick(IMainFormOperations& form, TCalcState& state);

// The Analyse Results tab: checks the inputs, forms the two p values into the
// shared state and presents the analysis results window, or shows
// "Invalid input".
void AnalyseCalcButtonClick(IMainFormOperations& form, TCalcState& state);

}  // namespace Absentia
