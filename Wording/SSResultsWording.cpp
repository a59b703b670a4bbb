/*
 * Composes every text of the sample-size results window from a search result and the settings, and
 * builds the printed search report from them. ComposeSSResultsTexts fills the SSResultsTexts
 * fields, and SSResultsPlainText lays them out one per line for copying. The report functions put
 * the recorded inputs, the iteration table and either that results block or a stop message into
 * one CalculationReport.
 */
#include "SSResultsWording.h"

#include <algorithm>
#include <utility>

#include "FormulaName.h"
#include "IterationList.h"
#include "NumberHelpers.h"

namespace Absentia {

namespace {

using NumberHelpers::FormatFixed;
using NumberHelpers::FormatInt;

// Four decimals, at least two characters: how every error level and herd-level
// figure of the window is written.
std::string Level(SurveyStats::Extended value) { return FormatFixed(value, 4, 2); }

std::string Explanation(const TSSResult& r) {
    return "If a random sample of " + FormatInt(r.SampleSize, 1) +
           " units is taken from a population of " + FormatInt(r.Population, 2) + ", and " +
           FormatInt(r.Cutpoint, 1) + " or fewer reactors are found, the probability that " +
           "the population is diseased at a prevalence of " +
           FormatFixed(static_cast<SurveyStats::Extended>(r.Prevalence) * 100, 2, 2) + "% is " +
           Level(r.TypeIError) + ".";
}

CalculationReport SearchReportEndingWith(const RecordedInputs& inputs,
                                         const std::vector<TIterationLine>& lines, ReportSection ending) {
    return {SSResultsLabels::Caption,
            {InputsSection(inputs), {"Iterations", IterationTable(lines)}, std::move(ending)}};
}

std::string RightAligned(const std::string& text, size_t width) {
    // A text at least as wide as the column is returned unpadded.
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

}  // namespace

SSResultsTexts ComposeSSResultsTexts(const TSSResult& result, const CalcSettings& settings,
                                     int32_t PopSize) {
    // The targets are read as typed; a text that is not a number gives the
    // partial value the conversion returns.
    const double alpha = NumberHelpers::ConvertReal(settings.AlphaText).Value;
    const double beta = NumberHelpers::ConvertReal(settings.BetaText).Value;

    SSResultsTexts texts;
    texts.LSampSize = FormatInt(result.SampleSize, 1);
    texts.LCutpoint = FormatInt(result.Cutpoint, 1);
    texts.Ltype1 = Level(result.TypeIError);
    texts.Ltype2 = Level(SurveyStats::Extended{1} - result.HerdSpecificity);
    texts.Lsens = Level(SurveyStats::Extended{1} - result.TypeIError);
    texts.LSpec = Level(result.HerdSpecificity);
    texts.LTtype1 = settings.AlphaText;
    texts.LTtype2 = settings.BetaText;
    // The target sensitivity and specificity come from the converted alpha and beta, while the
    // target errors stay as typed: alpha "0.05" gives a target sensitivity of "0.9500".
    texts.LTSens = Level(SurveyStats::Extended{1} - alpha);
    texts.LTSpec = Level(SurveyStats::Extended{1} - beta);
    // The formula name depends on the population size passed in, not on the result.
    texts.CalcGroupBoxCaption = "Calcuated using the " + FormulaName(settings, PopSize) + " formula.";
    texts.LExplanation = Explanation(result);
    return texts;
}

std::string SSResultsPlainText(const SSResultsTexts& t) {
    namespace Labels = SSResultsLabels;
    return std::string(Labels::Label2) + t.LSampSize + '\n' + Labels::Label3 + t.LCutpoint + '\n' +
           t.CalcGroupBoxCaption + '\n' +
           "Actual Type I Error: " + t.Ltype1 + '\n' +
           "Actual Type II Error: " + t.Ltype2 + '\n' +
           "Actual Herd-level Sensitivity: " + t.Lsens + '\n' +
           "Actual Herd-level Specificity: " + t.LSpec + '\n' +
           "Target Type I Error: " + t.LTtype1 + '\n' +
           "Target Type II Error: " + t.LTtype2 + '\n' +
           "Target Herd-level Sensitivity: " + t.LTSens + '\n' +
           "Target Herd-level Specificity: " + t.LTSpec + '\n' +
           Labels::GroupBox2 + ": " + t.LExplanation + '\n';
}

std::string IterationTable(const std::vector<TIterationLine>& lines) {
    // The figures as the list writes them, without its padding.
    std::vector<std::vector<std::string>> rows{IterationListHeaders()};
    for (const TIterationLine& line : lines) rows.push_back(IterationLineCells(line));
    // Column widths are sized by the header row, so each row of cells must have at least as many
    // entries as the headers.
    std::vector<size_t> widths(rows.front().size(), 0);
    for (const auto& row : rows)
        for (size_t column = 0; column < widths.size(); ++column)
            widths[column] = std::max(widths[column], row[column].size());
    std::string table;
    for (const auto& row : rows) {
        for (size_t column = 0; column < widths.size(); ++column)
            table += (column == 0 ? "" : "  ") + RightAligned(row[column], widths[column]);
        table += '\n';
    }
    return table;
}

CalculationReport SearchReport(const RecordedInputs& inputs, const std::vector<TIterationLine>& lines,
                               const SSResultsTexts& results) {
    return SearchReportEndingWith(inputs, lines, {"Results", SSResultsPlainText(results)});
}

CalculationReport StoppedSearchReport(const RecordedInputs& inputs, const std::vector<TIterationLine>& lines,
                                      const std::string& message) {
    // The newline ends the message as SSResultsPlainText ends its last line.
    return SearchReportEndingWith(inputs, lines, {"Stopped", message + '\n'});
}

}  // namespace Absentia
