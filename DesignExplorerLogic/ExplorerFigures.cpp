/*
 * Builds, from the explorer's test, the same table and curve requests the command line answers,
 * passes the stale check through to them, and packs each answer with the formula's name and the
 * error levels as typed. Every public call resolves the test itself. The refusal-only calls build
 * identical requests, so the message they give is the one a full computation would give for the
 * same inputs.
 */
#include "ExplorerFigures.h"

#include <map>
#include <utility>

#include "DesignInputChecks.h"
#include "FormulaName.h"
#include "PlainText.h"
#include "ProbabilityRule.h"
#include "TableOfDesigns.h"

namespace Absentia {

namespace {

TableRequest TableRequestOf(const ResolvedTest& resolved, const std::string& sampleRange,
                            const std::string& cutpointRange) {
    return {resolved.Typed, resolved.Settings, resolved.Population, sampleRange, cutpointRange};
}

CurveRequest CurveRequestOf(const ResolvedTest& resolved, const std::vector<ExplorerDesign>& designs,
                            const std::string& prevalenceRange) {
    return {resolved.Typed, resolved.Settings, resolved.Population, designs, prevalenceRange, true};
}

}  // namespace

TableFigures ComputeTable(const ExplorerTest& test, const std::string& sampleRange,
                          const std::string& cutpointRange, const StaleCheck& stale) {
    const ResolvedTest resolved = ResolveTest(test);
    TableAnswer answer = CalculateTable(TableRequestOf(resolved, sampleRange, cutpointRange), stale);
    // Targets come from the test's alpha and beta texts as typed, not from the resolved settings.
    return {std::move(answer.Refusal), std::move(answer.Designs), FormulaName(resolved.Settings, resolved.Population),
            {test.AlphaText, test.BetaText}};
}

std::string TableRefusalOf(const ExplorerTest& test, const std::string& sampleRange,
                           const std::string& cutpointRange) {
    return TableRequestRefusal(TableRequestOf(ResolveTest(test), sampleRange, cutpointRange));
}

std::vector<bool> SmallestMeetingBoth(const std::vector<DesignFigures>& designs) {
    // Keyed by cut-point, the map keeps for each c the row of the smallest n meeting both levels.
    std::map<int32_t, std::size_t> smallest;  // cut-point -> row
    for (std::size_t row = 0; row < designs.size(); ++row) {
        const DesignFigures& d = designs[row];
        if (!d.MeetsAlpha || !d.MeetsBeta) continue;
        const auto found = smallest.find(d.Cutpoint);
        // The comparison is strict, so of two rows with the same n the first is kept; rows with c
        // = 2 at n = 50 and n = 60, both meeting, mark only n = 50. A cut-point with no row
        // meeting both marks nothing.
        if (found == smallest.end() || d.SampleSize < designs[found->second].SampleSize)
            smallest[d.Cutpoint] = row;
    }
    std::vector<bool> marked(designs.size(), false);
    for (const auto& [cutpoint, row] : smallest) marked[row] = true;
    return marked;
}

CurveFigures ComputeCurves(const ExplorerTest& test, const std::vector<ExplorerDesign>& designs,
                           const std::string& prevalenceRange, const StaleCheck& stale) {
    const ResolvedTest resolved = ResolveTest(test);
    CurveAnswer answer = CalculateCurves(CurveRequestOf(resolved, designs, prevalenceRange), stale);
    CurveFigures figures;
    figures.Refusal = std::move(answer.Refusal);
    figures.Curves = std::move(answer.Curves);
    figures.Formula = FormulaName(resolved.Settings, resolved.Population);
    // Whole units apply only to a positive, finite population whose settings do not take the
    // simple binomial.
    figures.AtWholeUnits = resolved.Population > 0 && !TakesSimpleBinomial(resolved.Population, resolved.Settings);
    // Marks are added only to curves that were drawn; the typed targets are copied only when the
    // levels were accepted.
    if (figures.Refusal.empty()) {
        const CurveMarks marks = TargetMarks(test);
        figures.DesignPrevalence = marks.DesignPrevalence;
        figures.Levels = marks.Levels;
        if (marks.Levels) figures.Targets = marks.Targets;
    }
    return figures;
}

CurveMarks TargetMarks(const ExplorerTest& test) {
    const ResolvedTest resolved = ResolveTest(test);
    // Any refusal of the test, settings or population gives empty marks.
    if (!DesignInputsRefusal(resolved.Typed, resolved.Settings, resolved.Population).empty()) return {};
    return {PrevalencePoint{resolved.PrevText, resolved.Typed.Prev.Value}, ConvertedErrorLevels(resolved.Settings),
            {test.AlphaText, test.BetaText}};
}

std::string CurvesRefusalOf(const ExplorerTest& test, const std::vector<ExplorerDesign>& designs,
                            const std::string& prevalenceRange) {
    return CurveRequestRefusal(CurveRequestOf(ResolveTest(test), designs, prevalenceRange));
}

std::string TableText(const std::vector<DesignFigures>& designs, const TableFigures& table) {
    return DesignTableText(designs, table.Targets, table.Formula);
}

std::string TableCsv(const std::vector<DesignFigures>& designs, const TableFigures& table) {
    // The CSV carries the formula but not the typed targets.
    return DesignsCsv(designs, table.Formula);
}

std::string DesignText(const DesignFigures& design, const TableFigures& table) {
    return DesignText(design, table.Targets, table.Formula);
}

std::string PointText(const ExplorerDesign& design, const OperatingPoint& point, bool atWholeUnits) {
    // The number of diseased units is appended only at whole units, singular for one: 25 gives "
    // (25 diseased units)".
    const std::string units =
        atWholeUnits ? " (" + std::to_string(point.Diseased) + (point.Diseased == 1 ? " diseased unit)" : " diseased units)")
                     : "";
    return DesignName(design) + ": prevalence " + point.Prevalence.Text + "%" + units + ", P(declared free) " +
           SixDecimals(point.PDeclaredFree);
}

}  // namespace Absentia
