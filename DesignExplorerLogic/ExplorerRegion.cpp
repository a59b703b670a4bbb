/*
 * Builds the Region tab's request from the explorer's test and its class table, and runs the
 * region design once a row is typed. Rows are trimmed and those blank in both cells skipped, each
 * kept row carrying the number it is shown with, so ReadHerdClassRows can refuse by row before
 * DesignRegion refuses the rest. RegionStatus words the answer, and PastedClassRows turns
 * spreadsheet text into table rows.
 */
#include "ExplorerRegion.h"

#include <utility>

#include "PastedRows.h"

namespace Absentia {

namespace {

// The rows typed, numbered as shown; a row blank in both cells was added and
// not yet filled.
std::vector<HerdClassRow> TypedRows(const RegionTabInputs& inputs) {
    std::vector<HerdClassRow> rows;
    for (std::size_t i = 0; i < inputs.Classes.size(); ++i) {
        // The number is taken before blank rows are skipped, so row 3 stays 3 when row 2 is blank.
        HerdClassRow row{i + 1, TrimmedCell(inputs.Classes[i].first), TrimmedCell(inputs.Classes[i].second)};
        if (!row.Size.empty() || !row.Count.empty()) rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

RegionRequest RegionRequestOf(const ExplorerTest& test, const RegionTabInputs& inputs) {
    RegionRequest request;
    request.SensText = test.SensText;
    request.SpecText = test.SpecText;
    for (const HerdClassRow& row : TypedRows(inputs))
        request.ClassesText += (request.ClassesText.empty() ? "" : ",") + row.Size + ":" + row.Count;
    request.WithinPrevText = inputs.WithinPrevText;
    request.HerdPrevText = inputs.HerdPrevText;
    request.Targets = inputs.Targets;
    request.Settings.Formula = test.Formula;
    request.Settings.InfPopThreshold = test.InfPopThreshold;
    request.Settings.MaxSampleSize = inputs.MaxSampleSize;
    return request;
}

RegionTabFigures ComputeRegion(const ExplorerTest& test, const RegionTabInputs& inputs,
                               const std::function<bool()>& stop) {
    RegionTabFigures figures{RegionRequestOf(test, inputs), {}};
    const std::vector<HerdClassRow> rows = TypedRows(inputs);
    // Returning before any check leaves the answer's message empty, which RegionStatus reads as no
    // class typed yet.
    if (rows.empty()) return figures;
    // The list made of the rows would be refused by class, not by row.
    figures.Answer.Message = ReadHerdClassRows(rows).Refusal;
    // DesignRegion runs only when the row check found nothing to refuse; otherwise the row's
    // refusal stays as the message.
    if (figures.Answer.Message.empty()) figures.Answer = DesignRegion(figures.Request, stop);
    return figures;
}

std::string RegionStatus(const RegionTabFigures& figures) {
    const RegionAnswer& answer = figures.Answer;
    switch (answer.Kind) {
    case OutcomeKind::Result: return {};
    case OutcomeKind::StopWarning: return answer.Message;
    default: break;
    }
    if (answer.Message.empty())
        return "Add the region's herd classes: a herd size and its number of herds on each row, or paste "
               "them from a spreadsheet.";
    return std::string(InvalidInputMessage) + ": " + answer.Message;
}

std::vector<RegionClassTexts> PastedClassRows(const std::string& text) {
    std::vector<RegionClassTexts> rows;
    for (const std::vector<std::string>& cells : PastedRows(text))
        rows.push_back({cells[0], cells.size() > 1 ? cells[1] : std::string()});
    return rows;
}

}  // namespace Absentia
