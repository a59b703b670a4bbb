#include "ExplorerFigures.h"

#include <algorithm>
#include <exception>
#include <map>

#include "DesignInputChecks.h"
#include "DesignTable.h"
#include "FormulaName.h"
#include "NumberHelpers.h"

namespace Absentia {

namespace {

std::string TableRefusalOf(const ResolvedTest& resolved, const CountRangeParse& samples,
                           const CountRangeParse& cutpoints) {
    if (std::string refusal = DesignInputsRefusal(resolved.Typed, resolved.Settings, resolved.Population);
        !refusal.empty())
        return refusal;
    if (!samples.Range) return samples.Refusal;
    if (!cutpoints.Range) return cutpoints.Refusal;
    return TableRefusal(resolved.Population, resolved.Typed.Sens.Value / 100, resolved.Typed.Spec.Value / 100,
                        resolved.Settings, *samples.Range, *cutpoints.Range);
}

// The cut-points of the designs of sample size n, in their order.
std::vector<int32_t> CutpointsOf(const std::vector<ExplorerDesign>& designs, int32_t n) {
    std::vector<int32_t> cutpoints;
    for (const ExplorerDesign& d : designs)
        if (d.SampleSize == n) cutpoints.push_back(d.Cutpoint);
    return cutpoints;
}

bool FirstOfItsSampleSize(const std::vector<ExplorerDesign>& designs, std::size_t i) {
    return std::none_of(designs.begin(), designs.begin() + static_cast<std::ptrdiff_t>(i),
                        [&](const ExplorerDesign& d) { return d.SampleSize == designs[i].SampleSize; });
}

std::string CurveRefusalOf(const ResolvedTest& resolved, const std::vector<ExplorerDesign>& designs,
                           const PrevalenceRangeParse& prevalences) {
    std::string refusal = CurveInputsRefusal(resolved.Typed, resolved.Population, resolved.Settings);
    if (refusal.empty()) refusal = prevalences.Refusal;
    const auto named = [&](std::size_t i, const std::string& reason) {
        return i == 0 || reason.empty() ? reason : "Compared design " + DesignName(designs[i]) + ": " + reason;
    };
    for (std::size_t i = 0; i < designs.size() && refusal.empty(); ++i)
        refusal = named(i, DesignRefusal(resolved.Population, designs[i].SampleSize, designs[i].Cutpoint));
    // The curves are computed together, those of one sample size sharing
    // their sweeps (ComputeCurves): their work adds up one sample size at a
    // time, and the design that takes it beyond the bound is named.
    long double work = 0.0L;
    for (std::size_t i = 0; i < designs.size() && refusal.empty(); ++i) {
        if (!FirstOfItsSampleSize(designs, i)) continue;
        const int32_t n = designs[i].SampleSize;
        work += CurvesWork(resolved.Population, resolved.Typed.Sens.Value / 100, resolved.Typed.Spec.Value / 100,
                           resolved.Settings, n, CutpointsOf(designs, n), prevalences.Points.size());
        refusal = named(i, CurveWorkRefusal(work));
    }
    return refusal;
}

}  // namespace

TableFigures ComputeTable(const ExplorerTest& test, const std::string& sampleRange,
                          const std::string& cutpointRange, const StaleCheck& stale) {
    const ResolvedTest resolved = ResolveTest(test);
    TableFigures table;
    table.Formula = FormulaName(resolved.Settings, resolved.Population);
    table.Targets = {test.AlphaText, test.BetaText};
    const CountRangeParse samples = ParseCountRange(sampleRange, RangeLabels::SampleSize);
    const CountRangeParse cutpoints = ParseCountRange(cutpointRange, RangeLabels::Cutpoint);
    table.Refusal = TableRefusalOf(resolved, samples, cutpoints);
    if (!table.Refusal.empty()) return table;

    const DiseasedPopulation population =
        AcceptedPopulation(resolved.Typed, resolved.Population, resolved.Settings);
    const ErrorLevels levels = ConvertedErrorLevels(resolved.Settings);
    try {
        // Newer inputs end the table between its rows.
        table.Designs = EvaluateTable(population, *samples.Range, *cutpoints.Range, levels, stale);
        if (stale && stale()) return {};
    } catch (const std::exception& error) {
        table.Designs.clear();
        table.Refusal = ExceptionReason(error);
    }
    return table;
}

std::vector<bool> SmallestMeetingBoth(const std::vector<DesignFigures>& designs) {
    std::map<int32_t, std::size_t> smallest;  // cut-point -> row
    for (std::size_t row = 0; row < designs.size(); ++row) {
        const DesignFigures& d = designs[row];
        if (!d.MeetsAlpha || !d.MeetsBeta) continue;
        const auto found = smallest.find(d.Cutpoint);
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
    CurveFigures figures;
    figures.Formula = FormulaName(resolved.Settings, resolved.Population);
    const PrevalenceRangeParse prevalences = ParsePrevalenceRange(prevalenceRange);
    figures.Refusal = CurveRefusalOf(resolved, designs, prevalences);
    if (!figures.Refusal.empty()) return figures;
    if (DesignInputsRefusal(resolved.Typed, resolved.Settings, resolved.Population).empty()) {
        figures.DesignPrevalence = PrevalencePoint{resolved.PrevText, resolved.Typed.Prev.Value};
        figures.Levels = ConvertedErrorLevels(resolved.Settings);
        figures.Targets = {test.AlphaText, test.BetaText};
    }

    const double sens = resolved.Typed.Sens.Value / 100;
    const double spec = resolved.Typed.Spec.Value / 100;
    // The designs of one sample size share their sums: one group each,
    // computed when its first design comes, so that the curves fail at the
    // first design in order that fails on its own.
    std::map<int32_t, std::vector<OperatingCurve>> bySampleSize;
    for (const ExplorerDesign& design : designs) {
        auto group = bySampleSize.find(design.SampleSize);
        if (group == bySampleSize.end()) {
            const std::vector<int32_t> cutpoints = CutpointsOf(designs, design.SampleSize);
            group = bySampleSize
                        .emplace(design.SampleSize,
                                 OperatingCharacteristics(resolved.Population, sens, spec, resolved.Settings,
                                                          design.SampleSize, cutpoints, prevalences.Points,
                                                          stale))
                        .first;
        }
        if (stale && stale()) return {};
        const auto curve = std::find_if(group->second.begin(), group->second.end(),
                                        [&](const OperatingCurve& c) { return c.Cutpoint == design.Cutpoint; });
        if (!curve->Failure.empty()) {
            figures.Curves.clear();
            figures.Refusal = curve->Failure;
            break;
        }
        figures.Curves.push_back({design, curve->Points});
    }
    return figures;
}

std::string DesignName(const ExplorerDesign& design) {
    return "n = " + std::to_string(design.SampleSize) + ", c = " + std::to_string(design.Cutpoint);
}

std::string TableText(const std::vector<DesignFigures>& designs, const TableFigures& table) {
    return DesignTableText(designs, table.Targets, table.Formula);
}

std::string TableCsv(const std::vector<DesignFigures>& designs, const TableFigures& table) {
    return DesignsCsv(designs, table.Formula);
}

std::string DesignText(const DesignFigures& design, const TableFigures& table) {
    return DesignText(design, table.Targets, table.Formula);
}

std::string PointText(const ExplorerDesign& design, const OperatingPoint& point) {
    return DesignName(design) + ": prevalence " + point.Prevalence.Text + "%, P(declared free) " +
           NumberHelpers::FormatFixed(point.PDeclaredFree, 6, 1);
}

}  // namespace Absentia
