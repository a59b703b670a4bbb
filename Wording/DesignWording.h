#pragma once
// The figures of survey designs and operating characteristics as text and
// CSV: what absentia-cli's evaluate, table and curve print, and what the
// design explorer copies and exports. Probabilities in text to 6 decimals, in
// CSV as full doubles (17 significant digits).

#include <cstdint>
#include <string>
#include <vector>

#include "DesignEvaluation.h"
#include "OperatingCharacteristic.h"

namespace Absentia {

// The error levels as typed, for the wording of the targets.
struct TargetTexts {
    std::string Alpha;
    std::string Beta;
};

// The decision rule of the design (n, c) in words: "Test 398 units; declare
// the population free when 27 or fewer of them react."; with c = 0, "... when
// none of them reacts."
std::string DecisionRuleText(int32_t sampleSize, int32_t cutpoint);

// A header line and one line per design.
std::string DesignsCsv(const std::vector<DesignFigures>& designs, const std::string& formula);

// One labelled line per figure of one design.
std::string DesignText(const DesignFigures& design, const TargetTexts& targets,
                       const std::string& formula);

// The headers of the table's figure columns, and one design's texts under
// them: probabilities to 6 decimals, "yes" or "no".
const std::vector<std::string>& DesignTableHeaders();
std::vector<std::string> DesignTableCells(const DesignFigures& design);

// Aligned columns, one row per design; "*" marks a design that meets both.
std::string DesignTableText(const std::vector<DesignFigures>& designs, const TargetTexts& targets,
                            const std::string& formula);

// A header line and one line per prevalence; the prevalence in percent, as
// the range gave it.
std::string CurveCsv(const std::vector<OperatingPoint>& curve);

// The curve's column headers, and one point's texts under them.
const std::vector<std::string>& CurveHeaders();
std::vector<std::string> CurveCells(const OperatingPoint& point);

// The labels of the marks on a plot of curves: "design prevalence 5%",
// "1 − beta, beta 0.05: herd specificity target", "alpha 0.05: herd
// sensitivity target 1 − alpha"; each level as typed.
std::string DesignPrevalenceMarkText(const std::string& prevalenceText);
std::string SpecificityTargetMarkText(const std::string& betaText);
std::string SensitivityTargetMarkText(const std::string& alphaText);

// Aligned columns: prevalence %, diseased, P(declared free); then the formula.
std::string CurveText(const std::vector<OperatingPoint>& curve, const std::string& formula);

}  // namespace Absentia
