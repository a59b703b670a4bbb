#pragma once
// Every text of the analysis results window, composed from the shared state
// the analysis left and the settings. Shared by the window and absentia-cli.

#include <string>

#include "CalcSettings.h"
#include "CalculationReport.h"
#include "Extended.h"
#include "RecordedInputs.h"
#include "TCalcState.h"

namespace Absentia {

struct AnalysisResultsTexts {
    std::string NullValue, AltValue;  // the two p values
    std::string NullText, AltText;    // the sentences under them
    std::string CalculationMethod;    // the formula sentence
    std::string ConcLabel;            // the conclusion
};

AnalysisResultsTexts ComposeAnalysisResultsTexts(const TCalcState& state,
                                                 const CalcSettings& settings);

// A figure of the window in fixed notation with `decimals` decimals, padded
// to `width`, as NumberHelpers::FormatFixed writes it; but a negative value
// that writes as zero (1 - a sum that rounding carried just above 1) is
// written without its sign.
std::string FormatFigure(SurveyStats::Extended value, int decimals, int width);

// The window's texts as plain text, one a line, each p value after its
// group's caption, as they are copied and as absentia-cli prints them.
std::string AnalysisResultsPlainText(const AnalysisResultsTexts& texts);

// An analysis on paper: its inputs and the window's texts as they are copied.
CalculationReport AnalysisReport(const RecordedInputs& inputs, const AnalysisResultsTexts& results);

namespace AnalysisResultsLabels {
inline constexpr const char* Caption = "Absentia Analysis";
inline constexpr const char* GroupBox1 = "Null Hypothesis";
inline constexpr const char* GroupBox2 = "Alternative Hypothesis";
inline constexpr const char* GroupBox3 = "Conclusion";
inline constexpr const char* PValue = "p = ";
}  // namespace AnalysisResultsLabels

}  // namespace Absentia
