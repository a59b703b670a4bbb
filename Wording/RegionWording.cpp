/*
 * Renders a region's two-stage design as aligned text and as one CSV table. RegionText stacks the
 * typed inputs, the per-class table and the labelled figures, with one label width shared by the
 * inputs and the figures. RegionCsv repeats the region's figures and the inputs on every class
 * row. The figure lines and CSV fields follow how far the answer reaches: herd figures when Herd
 * is set, herd counts when Herds is positive, region figures when Region is set.
 */
#include "RegionWording.h"

#include <algorithm>
#include <utility>

#include "CsvFormat.h"
#include "FormulaName.h"
#include "NumberHelpers.h"
#include "PlainText.h"
#include "TextColumns.h"

namespace Absentia {

namespace {

using NumberHelpers::CsvReal;

// The formulas of the herd sizes, each once, in the order met: sizes at or
// above the threshold take the binomial whatever the option.
std::string WithinHerdFormulas(const RegionRequest& request, const RegionAnswer& answer) {
    // Classes are parsed again from the typed text, so the names follow the order the classes were
    // typed in; a name already seen is skipped, so three classes giving X, Y, X yield "X; Y".
    std::vector<std::string> names;
    for (const HerdClass& herdClass : ParseHerdClasses(request.ClassesText).Classes) {
        std::string name = FormulaName(request.Settings, herdClass.Size);
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    }
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : "; ") + name;
    // With no herds the joined names are dropped and the line is blank.
    return answer.Herds > 0 ? joined : std::string();
}

std::vector<std::string> RegionCsvFields(const RegionAnswer& answer) {
    // Herds and diseased herds are blank when Herds is zero, so no "0" appears for a region with
    // no herds.
    std::vector<std::string> fields{answer.Herds > 0 ? std::to_string(answer.Herds) : std::string(),
                                    answer.Herds > 0 ? std::to_string(answer.DiseasedHerds) : std::string()};
    if (!answer.Region) {
        // Seven blanks stand for the region figures, keeping the row at nine fields, the width of
        // the herds to expected_animals columns of the header.
        fields.resize(fields.size() + 7);
        return fields;
    }
    const RegionFigures& r = *answer.Region;
    for (std::string field : {std::to_string(r.HerdsToSample), std::to_string(r.HerdCutpoint), CsvReal(r.Sensitivity),
                              CsvReal(r.Specificity), CsvReal(r.ExpectedSensitivity),
                              CsvReal(r.ExpectedSpecificity), CsvReal(r.ExpectedAnimals)})
        fields.push_back(std::move(field));
    return fields;
}

// Ten fields in header order, ending with both rule sentences; the formula is written by its
// option name, not per herd size.
std::vector<std::string> InputCsvFields(const RegionRequest& r) {
    return {r.WithinPrevText,   r.HerdPrevText,
            r.Targets.HerdAlpha, r.Targets.HerdBeta,
            r.Targets.Alpha,     r.Targets.Beta,
            FormulaOptionName(r.Settings.Formula), std::to_string(r.Settings.InfPopThreshold),
            HerdRuleText,        RegionRuleText};
}

}  // namespace

LabelledValues RegionInputLines(const RegionRequest& r) {
    // Each pair of error levels is shown as typed and joined with ", ", so "0.05" and "0.2" read
    // "0.05, 0.2".
    return {
        {"Test sensitivity (%)", r.SensText},
        {"Test specificity (%)", r.SpecText},
        {"Herd classes (size:herds)", r.ClassesText},
        {"Within-herd design prevalence PU (%)", r.WithinPrevText},
        {"Herd-level design prevalence PH (%)", r.HerdPrevText},
        {"Within herds: alpha, beta", r.Targets.HerdAlpha + ", " + r.Targets.HerdBeta},
        {"Region: alpha, beta", r.Targets.Alpha + ", " + r.Targets.Beta},
        {"Formula", FormulaOptionName(r.Settings.Formula)},
        {"Infinite population threshold", std::to_string(r.Settings.InfPopThreshold)},
        {"Maximum sample size", std::to_string(r.Settings.MaxSampleSize)},
    };
}

const std::vector<std::string>& RegionClassHeaders() {
    // Built once on first call and kept for the program's life, so callers may hold the reference;
    // its seven headers match the seven cells of RegionClassCells.
    static const std::vector<std::string> headers{"herd size", "herds", "diseased", "ns", "cs",
                                                  "herd sensitivity", "herd specificity"};
    return headers;
}

std::vector<std::string> RegionClassCells(const RegionClassDesign& d) {
    return {std::to_string(d.Class.Size), std::to_string(d.Class.Count), std::to_string(d.Diseased),
            std::to_string(d.SampleSize), std::to_string(d.Cutpoint),    SixDecimals(d.HerdSensitivity),
            SixDecimals(d.HerdSpecificity)};
}

LabelledValues RegionFigureLines(const RegionRequest& request, const RegionAnswer& answer) {
    // Each group is added only when its part of the answer is present: herd figures need Herd,
    // herd counts and formulas need Herds above zero, region figures need Region.
    LabelledValues lines;
    if (answer.Herd) {
        lines.push_back({"Herd rule", HerdRuleText});
        lines.push_back({"Herd sensitivity (at least)", SixDecimals(answer.Herd->Sensitivity)});
        lines.push_back({"Herd specificity (at least)", SixDecimals(answer.Herd->Specificity)});
        lines.push_back({"Herd specificity (largest)", SixDecimals(answer.Herd->LargestSpecificity)});
    }
    if (answer.Herds > 0) {
        lines.push_back({"Herds in the region", std::to_string(answer.Herds)});
        lines.push_back({"Diseased herds", std::to_string(answer.DiseasedHerds)});
    }
    if (answer.Region) {
        const RegionFigures& r = *answer.Region;
        lines.push_back({"Herds to sample m", std::to_string(r.HerdsToSample)});
        lines.push_back({"Herd cut-point k", std::to_string(r.HerdCutpoint)});
        lines.push_back({"Region rule", RegionRuleText});
        lines.push_back({"Region sensitivity (at least)", SixDecimals(r.Sensitivity)});
        lines.push_back({"Region specificity (at least)", SixDecimals(r.Specificity)});
        lines.push_back({"Expected region sensitivity with the classes' mix", SixDecimals(r.ExpectedSensitivity)});
        lines.push_back({"Expected region specificity with the classes' mix", SixDecimals(r.ExpectedSpecificity)});
        lines.push_back({"Expected animals tested", NumberHelpers::FormatFixed(r.ExpectedAnimals, 1, 1)});
    }
    if (answer.Herds > 0) {
        lines.push_back({"Formula within herds", WithinHerdFormulas(request, answer)});
        // The design across herds names its formula from the herd count, taking the herds as the
        // population.
        lines.push_back({"Formula across herds", FormulaName(request.Settings, answer.Herds)});
    }
    return lines;
}

std::string RegionText(const RegionRequest& request, const RegionAnswer& answer) {
    const LabelledValues inputs = RegionInputLines(request);
    const LabelledValues figures = RegionFigureLines(request, answer);
    // One width for both label lists keeps the input and figure values in one column even though
    // the class table lies between them.
    const std::size_t width = std::max(LabelWidth(inputs), LabelWidth(figures));
    std::string out = LabelledLines(inputs, width);
    if (!answer.Classes.empty()) {
        TextColumns columns(RegionClassHeaders());
        for (const RegionClassDesign& d : answer.Classes) columns.AddRow(RegionClassCells(d));
        out += columns.Text();
    }
    out += LabelledLines(figures, width);
    // Only a stop warning adds its message; other outcome kinds end with the figures.
    if (answer.Kind == OutcomeKind::StopWarning) out += answer.Message + '\n';
    return out;
}

std::string RegionCsv(const RegionRequest& request, const RegionAnswer& answer) {
    std::string out = NumberHelpers::CsvLine(
        {"size", "count", "diseased", "sample_size", "cutpoint", "herd_sensitivity", "herd_specificity", "herds",
         "diseased_herds", "herds_to_sample", "herd_cutpoint", "region_sensitivity", "region_specificity",
         "expected_region_sensitivity", "expected_region_specificity", "expected_animals", "within_prev_percent",
         "herd_prev_percent", "herd_alpha", "herd_beta", "alpha", "beta", "formula", "threshold", "herd_rule",
         "region_rule"});
    // The design and input fields are the same on every row, so they are built once and appended
    // to each class's seven fields: 7 + 9 + 10 = 26 fields against the 26 headers.
    std::vector<std::string> shared = RegionCsvFields(answer);
    for (std::string& field : InputCsvFields(request)) shared.push_back(std::move(field));
    // With no classes the result is the header line alone.
    for (const RegionClassDesign& d : answer.Classes) {
        std::vector<std::string> fields{std::to_string(d.Class.Size), std::to_string(d.Class.Count),
                                        std::to_string(d.Diseased),   std::to_string(d.SampleSize),
                                        std::to_string(d.Cutpoint),   CsvReal(d.HerdSensitivity),
                                        CsvReal(d.HerdSpecificity)};
        fields.insert(fields.end(), shared.begin(), shared.end());
        out += NumberHelpers::CsvLine(fields);
    }
    return out;
}

}  // namespace Absentia
