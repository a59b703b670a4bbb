#pragma once
// The figures the design explorer shows, from the requests absentia-cli
// answers its table and curves with (CalculateTable, CalculateCurves), so
// that the table is `absentia-cli table` and each curve `absentia-cli curve`
// for the same inputs; and their texts as absentia-cli writes them.
//
// A computation may run off the GUI thread while newer inputs make it
// stale: `stale` is asked between the rows of a table and between the
// prevalences of the curves (when given), and a stale computation ends early
// with no figures.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CurvesOfDesigns.h"
#include "DesignEvaluation.h"
#include "DesignWording.h"
#include "ExplorerInputs.h"
#include "SurveyPlanReport.h"

namespace Absentia {

using StaleCheck = std::function<bool()>;

struct TableFigures {
    std::string Refusal;  // empty when the designs are the table
    std::vector<DesignFigures> Designs;  // n ascending, c ascending within each n
    std::string Formula;
    TargetTexts Targets;  // alpha and beta as typed
};

// The refusals in the order `absentia-cli table` checks them: the test and
// settings, the sample sizes, the cut-points, then the table's size and work.
TableFigures ComputeTable(const ExplorerTest& test, const std::string& sampleRange,
                          const std::string& cutpointRange, const StaleCheck& stale);
// The refusal ComputeTable gives, without computing the table: as quick as
// typing, so that a refusal is named, and cleared, as the inputs change.
std::string TableRefusalOf(const ExplorerTest& test, const std::string& sampleRange,
                           const std::string& cutpointRange);

// For each design, whether it is the smallest n that meets both alpha and
// beta among the designs of its cut-point.
std::vector<bool> SmallestMeetingBoth(const std::vector<DesignFigures>& designs);

struct CurveFigures {
    std::string Refusal;  // empty when the curves are drawn
    std::vector<DesignCurve> Curves;
    std::string Formula;
    // The marks of the targets, when the test and settings are accepted as
    // a table accepts them: the design prevalence in percent, alpha and beta,
    // each with its text as typed (or derived from the diseased units).
    std::optional<PrevalencePoint> DesignPrevalence;
    std::optional<ErrorLevels> Levels;
    TargetTexts Targets;
    // Below the threshold, a finite-population formula: the points stand at
    // whole numbers of diseased units (WholeUnitPrevalences).
    bool AtWholeUnits = false;
};

// One curve per design, in their order, over the same prevalences; refused
// as `absentia-cli curve` refuses each of them, the design named when it is
// not the first. The designs of one sample size share their sums, and the
// work of all the curves together is bounded as one curve's is. Below the
// threshold the prevalences are those of whole numbers of diseased units: for
// each prevalence of the range, its D at D / N.
CurveFigures ComputeCurves(const ExplorerTest& test, const std::vector<ExplorerDesign>& designs,
                           const std::string& prevalenceRange, const StaleCheck& stale);
// The marks of the targets, when the test and settings are accepted as a
// table accepts them; none when they are not.
CurveMarks TargetMarks(const ExplorerTest& test);

// The refusal ComputeCurves gives, without computing the curves.
std::string CurvesRefusalOf(const ExplorerTest& test, const std::vector<ExplorerDesign>& designs,
                            const std::string& prevalenceRange);

// The texts absentia-cli prints: the table as `table`, as `table --csv`, and
// one design as `evaluate`.
std::string TableText(const std::vector<DesignFigures>& designs, const TableFigures& table);
std::string TableCsv(const std::vector<DesignFigures>& designs, const TableFigures& table);
std::string DesignText(const DesignFigures& design, const TableFigures& table);

// A point of a curve as hovering shows it, its probability as `curve` prints
// it: "n = 398, c = 27: prevalence 5%, P(declared free) 0.048925"; at whole
// units with their number: "n = 333, c = 23: prevalence 5% (25 diseased
// units), P(declared free) 0.039218".
std::string PointText(const ExplorerDesign& design, const OperatingPoint& point, bool atWholeUnits = false);

}  // namespace Absentia
