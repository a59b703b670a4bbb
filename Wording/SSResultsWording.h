#pragma once
// Every text of the sample-size results window, composed from a search result
// and the settings. Shared by the window and absentia-cli.

#include <cstdint>
#include <string>
#include <vector>

#include "CalcSettings.h"
#include "CalculationReport.h"
#include "RecordedInputs.h"
#include "IterationList.h"
#include "TSSResult.h"

namespace Absentia {

struct SSResultsTexts {
    std::string LSampSize, LCutpoint;
    std::string Ltype1, Ltype2, Lsens, LSpec;      // actual
    std::string LTtype1, LTtype2, LTSens, LTSpec;  // target
    std::string CalcGroupBoxCaption;               // the formula sentence
    std::string LExplanation;
};

// PopSize is the shared population of the calculation (decides the formula name).
SSResultsTexts ComposeSSResultsTexts(const TSSResult& result, const CalcSettings& settings,
                                     int32_t PopSize);

// The window's texts as plain text, one a line, each after its label: the
// block from "Required Sample Size = ..." to the explanation, as it is copied
// and as absentia-cli prints it.
std::string SSResultsPlainText(const SSResultsTexts& texts);

// The iteration list as a report prints it in a fixed-pitch face: the
// list's header words each over the right edge of its column, the figures as
// the list shows them right-aligned under them, two spaces between the
// columns.
std::string IterationTable(const std::vector<TIterationLine>& lines);

// A search on paper: its inputs, the iteration list as a table and the
// results block as it is copied.
CalculationReport SearchReport(const RecordedInputs& inputs, const std::vector<TIterationLine>& lines,
                               const SSResultsTexts& results);
// A search that stopped without a design: the message it stopped with
// stands where the results would.
CalculationReport StoppedSearchReport(const RecordedInputs& inputs, const std::vector<TIterationLine>& lines,
                                      const std::string& message);

// The fixed texts of the window.
namespace SSResultsLabels {
inline constexpr const char* Caption = "Absentia Sample Size";
inline constexpr const char* GroupBox1 = "Sample Size Calculation";
inline constexpr const char* Label2 = "Required Sample Size = ";
inline constexpr const char* Label3 = "Cutpoint number of reactors = ";
inline constexpr const char* Label6 =
    "Type I Error:           Type II Error:       Herd-level Sensitivity: Herd-level Specificity:";
inline constexpr const char* Label7 = "Actual";
inline constexpr const char* Label8 = "Target";
inline constexpr const char* GroupBox2 = "Explanation";
}  // namespace SSResultsLabels

}  // namespace Absentia
