/*
 * Writes survey designs and operating-characteristic curves as labelled text, aligned columns and
 * CSV. The headers and cells functions are the one source of column titles and per-row texts.
 * DesignTableText and CurveText feed them to TextColumns and add a footer, and other callers can
 * lay out their own tables from them. Text writes probabilities to six decimals and flags as yes
 * or no. CSV writes reals with CsvReal and flags with CsvBool, and repeats the formula on every
 * row so each row stands alone.
 */
#include "DesignWording.h"

#include "CsvFormat.h"
#include "PlainText.h"
#include "TextColumns.h"

namespace Absentia {

namespace {

using NumberHelpers::CsvBool;
using NumberHelpers::CsvLine;
using NumberHelpers::CsvReal;

// Gives "yes" or "no" for the text forms; the CSV writes flags with CsvBool instead.
std::string YesNo(bool value) { return value ? "yes" : "no"; }

}  // namespace

// "unit" is singular only when sampleSize is exactly 1. Example: (1, 0) gives "Test 1 unit;
// declare the population free when none of them reacts."
std::string DecisionRuleText(int32_t sampleSize, int32_t cutpoint) {
    const std::string units = "Test " + std::to_string(sampleSize) + (sampleSize == 1 ? " unit" : " units");
    // "0 or fewer" says less plainly what a cut-point of 0 asks.
    if (cutpoint == 0) return units + "; declare the population free when none of them reacts.";
    return units + "; declare the population free when " + std::to_string(cutpoint) + " or fewer of them react.";
}

// The field order of each row must match the header line above it; change both together.
std::string DesignsCsv(const std::vector<DesignFigures>& designs, const std::string& formula) {
    std::string out = CsvLine({"sample_size", "cutpoint", "type_i_error", "herd_sensitivity",
                               "herd_specificity", "type_ii_error", "meets_alpha", "meets_beta", "formula"});
    for (const DesignFigures& d : designs)
        out += CsvLine({std::to_string(d.SampleSize), std::to_string(d.Cutpoint), CsvReal(d.TypeIError),
                        CsvReal(d.HerdSensitivity), CsvReal(d.HerdSpecificity), CsvReal(d.TypeIIError),
                        CsvBool(d.MeetsAlpha), CsvBool(d.MeetsBeta), formula});
    return out;
}

// The typed alpha and beta go into the labels, for example "Meets alpha 0.05". LabelledLines then
// aligns the values on the longest label.
std::string DesignText(const DesignFigures& d, const TargetTexts& targets, const std::string& formula) {
    return LabelledLines({
        {"Sample size", std::to_string(d.SampleSize)},
        {"Cut-point", std::to_string(d.Cutpoint)},
        {"Type I error", SixDecimals(d.TypeIError)},
        {"Herd-level sensitivity", SixDecimals(d.HerdSensitivity)},
        {"Herd-level specificity", SixDecimals(d.HerdSpecificity)},
        {"Type II error", SixDecimals(d.TypeIIError)},
        {"Meets alpha " + targets.Alpha, YesNo(d.MeetsAlpha)},
        {"Meets beta " + targets.Beta, YesNo(d.MeetsBeta)},
        {"Formula", formula},
    });
}

// Built once and returned by reference. DesignTableText copies it before adding its extra column.
const std::vector<std::string>& DesignTableHeaders() {
    static const std::vector<std::string> headers{"n", "c", "type I error", "herd sensitivity",
                                                  "herd specificity", "type II error",
                                                  "meets alpha", "meets beta"};
    return headers;
}

// Cells match DesignTableHeaders one for one, so adding a column means changing both functions.
std::vector<std::string> DesignTableCells(const DesignFigures& d) {
    return {std::to_string(d.SampleSize), std::to_string(d.Cutpoint), SixDecimals(d.TypeIError),
            SixDecimals(d.HerdSensitivity), SixDecimals(d.HerdSpecificity), SixDecimals(d.TypeIIError),
            YesNo(d.MeetsAlpha), YesNo(d.MeetsBeta)};
}

std::string DesignTableText(const std::vector<DesignFigures>& designs, const TargetTexts& targets,
                            const std::string& formula) {
    // The vector is copied so that the shared static headers never gain the "both" column.
    std::vector<std::string> headers = DesignTableHeaders();
    headers.push_back("both");
    TextColumns columns(headers);
    for (const DesignFigures& d : designs) {
        std::vector<std::string> cells = DesignTableCells(d);
        // The cell stays empty when a design meets only one target or none. The footer explains
        // the "*".
        cells.push_back(d.MeetsAlpha && d.MeetsBeta ? "*" : "");
        columns.AddRow(cells);
    }
    return columns.Text() + "* meets both alpha " + targets.Alpha + " and beta " + targets.Beta + '\n' +
           "Formula: " + formula + '\n';
}

// The CSV writes the numeric Percent, whereas the text cells use Prevalence.Text.
std::string CurveCsv(const std::vector<OperatingPoint>& curve) {
    std::string out = CsvLine({"prevalence_percent", "diseased", "p_declared_free"});
    for (const OperatingPoint& point : curve)
        out += CsvLine({CsvReal(point.Prevalence.Percent), std::to_string(point.Diseased),
                        CsvReal(point.PDeclaredFree)});
    return out;
}

const std::vector<std::string>& CurveHeaders() {
    static const std::vector<std::string> headers{"prevalence %", "diseased", "P(declared free)"};
    return headers;
}

// Prevalence.Text keeps the level as the range gave it, so the column shows it unreformatted.
std::vector<std::string> CurveCells(const OperatingPoint& point) {
    return {point.Prevalence.Text, std::to_string(point.Diseased), SixDecimals(point.PDeclaredFree)};
}

std::string DesignPrevalenceMarkText(const std::string& prevalenceText) {
    return "design prevalence " + prevalenceText + "%";
}

std::string SpecificityTargetMarkText(const std::string& betaText) {
    return "1 \u2212 beta, beta " + betaText + ": herd specificity target";
}

std::string SensitivityTargetMarkText(const std::string& alphaText) {
    return "alpha " + alphaText + ": herd sensitivity target 1 \u2212 alpha";
}

// Unlike DesignTableText, this has no targets footer; only the formula follows the columns.
std::string CurveText(const std::vector<OperatingPoint>& curve, const std::string& formula) {
    TextColumns columns(CurveHeaders());
    for (const OperatingPoint& point : curve) columns.AddRow(CurveCells(point));
    return columns.Text() + "Formula: " + formula + '\n';
}

}  // namespace Absentia
