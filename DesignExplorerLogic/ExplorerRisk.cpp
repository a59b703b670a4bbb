/*
 * Turns the Risk groups table into the comma lists the risk-based search reads, and runs that
 * search with the explorer's resolved test. ComputeRisk builds the lists and request, stops early
 * when no group is typed, lets ReadRiskLists refuse the lists, then calls DesignRiskBased and,
 * unless that fails, RepresentativeOf on the same request. RiskStatus, RiskInputsText and
 * RiskTabText word the figures, and PastedRiskRows fills the table from spreadsheet text.
 */
#include "ExplorerRisk.h"

#include <utility>

#include "PastedRows.h"
#include "PlainText.h"
#include "RiskWording.h"

namespace Absentia {

namespace {

// The rows up to the last one with a cell typed.
std::vector<RiskGroupTexts> TypedRows(const RiskTabInputs& inputs) {
    std::vector<RiskGroupTexts> rows;
    for (const RiskGroupTexts& typed : inputs.Groups)
        rows.push_back({TrimmedCell(typed.RelativeRisk), TrimmedCell(typed.PopulationPercent),
                        TrimmedCell(typed.SamplePercent), TrimmedCell(typed.Size)});
    while (!rows.empty() && rows.back() == RiskGroupTexts{}) rows.pop_back();
    return rows;
}

}  // namespace

RiskTypedLists RiskListsOf(const RiskTabInputs& inputs) {
    RiskTypedLists lists;
    std::string sizes;
    bool sized = false;
    const std::vector<RiskGroupTexts> rows = TypedRows(inputs);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RiskGroupTexts& row = rows[i];
        const std::string comma = i == 0 ? "" : ",";
        // Example: rows ("2", "30", "50", "") and ("1", "70", "50", "") give "2:30:50,1:70:50",
        // and with no size typed GroupSizes stays empty, so the groups are infinite.
        lists.Groups += comma + row.RelativeRisk + ":" + row.PopulationPercent + ":" + row.SamplePercent;
        // A blank size among others keeps its place, to be refused as its group's.
        sizes += comma + row.Size;
        // Sizes "100,,40" keep the blank in its place once any size is typed.
        sized = sized || !row.Size.empty();
    }
    if (sized) lists.GroupSizes = sizes;
    return lists;
}

RiskRequest RiskRequestOf(const ExplorerTest& test, const RiskTabInputs& inputs) {
    // ResolveTest supplies the prevalence text, derived from diseased units when those were typed,
    // and the settings with D; only the maximum sample size comes from the tab.
    const ResolvedTest resolved = ResolveTest(test);
    RiskRequest request;
    request.Typed = resolved.Typed;
    request.Settings = resolved.Settings;
    request.Settings.MaxSampleSize = inputs.MaxSampleSize;
    return request;
}

RiskTabFigures ComputeRisk(const ExplorerTest& test, const RiskTabInputs& inputs) {
    RiskTabFigures figures{RiskListsOf(inputs), RiskRequestOf(test, inputs), {}, {}};
    if (figures.Lists.Groups.empty()) return figures;
    // An empty message means the lists were accepted and the search may run on the request.
    figures.Answer.Message = ReadRiskLists(figures.Lists, figures.Request);
    if (!figures.Answer.Message.empty()) return figures;
    figures.Answer = DesignRiskBased(figures.Request);
    // A failed or refused search leaves no representative design, so RiskTabText adds no
    // comparison.
    if (figures.Answer.Kind != OutcomeKind::Failure) figures.Representative = RepresentativeOf(figures.Request);
    return figures;
}

std::string RiskStatus(const RiskTabFigures& figures) {
    const RiskAnswer& answer = figures.Answer;
    switch (answer.Kind) {
    case OutcomeKind::Result: return {};
    case OutcomeKind::StopWarning: return answer.Message;
    default: break;
    }
    if (answer.Message.empty())
        return "Add the risk groups: a relative risk, a percentage of the population and of the sample, and for "
               "finite groups a size on each row, or paste them from a spreadsheet.";
    return std::string(InvalidInputMessage) + ": " + answer.Message;
}

std::string RiskInputsText(const RiskTabFigures& figures) {
    const RiskRequest& r = figures.Request;
    const RiskTypedLists& lists = figures.Lists;
    // An empty GroupSizes is printed as "infinite", matching how the groups are read.
    const LabelledValues lines{
        {"Test sensitivity (%)", r.Typed.SensText},
        {"Test specificity (%)", r.Typed.SpecText},
        {"Design prevalence P* (%)", r.Typed.PrevText},
        {"Risk groups (RR:POP:SAMPLE)", lists.Groups},
        {"Group sizes", lists.GroupSizes.empty() ? "infinite" : lists.GroupSizes},
        {"alpha, beta", r.Settings.AlphaText + ", " + r.Settings.BetaText},
        {"Maximum sample size", std::to_string(r.Settings.MaxSampleSize)},
        {"Infinite population threshold", std::to_string(r.Settings.InfPopThreshold)},
    };
    return LabelledLines(lines);
}

std::string RiskTabText(const RiskTabFigures& figures) {
    std::string text = RiskText(figures.Request, figures.Answer);
    if (figures.Representative)
        text += '\n' + LabelledLines(RiskComparisonLines(figures.Answer, *figures.Representative));
    return text;
}

std::vector<RiskGroupTexts> PastedRiskRows(const std::string& text) {
    std::vector<RiskGroupTexts> rows;
    for (std::vector<std::string> cells : PastedRows(text)) {
        // Resizing pads a short row with blank cells and cuts cells beyond the fourth; "2\t30\t50"
        // gets a blank size.
        cells.resize(4);
        rows.push_back({cells[0], cells[1], cells[2], cells[3]});
    }
    return rows;
}

}  // namespace Absentia
