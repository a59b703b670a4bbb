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
    std::vector<std::string> names;
    for (const HerdClass& herdClass : ParseHerdClasses(request.ClassesText).Classes) {
        std::string name = FormulaName(request.Settings, herdClass.Size);
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    }
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : "; ") + name;
    return answer.Herds > 0 ? joined : std::string();
}

std::vector<std::string> RegionCsvFields(const RegionAnswer& answer) {
    if (!answer.Region) return std::vector<std::string>(6);
    const RegionFigures& r = *answer.Region;
    return {std::to_string(r.HerdsToSample), std::to_string(r.HerdCutpoint), CsvReal(r.Sensitivity),
            CsvReal(r.Specificity), CsvReal(r.ExpectedSensitivity), CsvReal(r.ExpectedAnimals)};
}

}  // namespace

const std::vector<std::string>& RegionClassHeaders() {
    static const std::vector<std::string> headers{"herd size", "herds", "n", "c", "herd sensitivity",
                                                  "herd specificity"};
    return headers;
}

std::vector<std::string> RegionClassCells(const RegionClassDesign& d) {
    return {std::to_string(d.Class.Size), std::to_string(d.Class.Count), std::to_string(d.SampleSize),
            std::to_string(d.Cutpoint),   SixDecimals(d.HerdSensitivity),      SixDecimals(d.HerdSpecificity)};
}

LabelledValues RegionFigureLines(const RegionRequest& request, const RegionAnswer& answer) {
    LabelledValues lines;
    if (answer.Herd) {
        lines.push_back({"Herd sensitivity (smallest)", SixDecimals(answer.Herd->Sensitivity)});
        lines.push_back({"Herd specificity (smallest)", SixDecimals(answer.Herd->Specificity)});
    }
    if (answer.Herds > 0) lines.push_back({"Herds in the region", std::to_string(answer.Herds)});
    if (answer.Region) {
        const RegionFigures& r = *answer.Region;
        lines.push_back({"Herds to sample", std::to_string(r.HerdsToSample)});
        lines.push_back({"Herd cut-point", std::to_string(r.HerdCutpoint)});
        lines.push_back({"Region sensitivity", SixDecimals(r.Sensitivity)});
        lines.push_back({"Region specificity", SixDecimals(r.Specificity)});
        lines.push_back({"Expected region sensitivity", SixDecimals(r.ExpectedSensitivity)});
        lines.push_back({"Expected animals tested", NumberHelpers::FormatFixed(r.ExpectedAnimals, 1, 1)});
    }
    if (answer.Herds > 0) {
        lines.push_back({"Formula within herds", WithinHerdFormulas(request, answer)});
        lines.push_back({"Formula across herds", FormulaName(request.Settings, answer.Herds)});
    }
    return lines;
}

std::string RegionText(const RegionRequest& request, const RegionAnswer& answer) {
    std::string out;
    if (!answer.Classes.empty()) {
        TextColumns columns(RegionClassHeaders());
        for (const RegionClassDesign& d : answer.Classes) columns.AddRow(RegionClassCells(d));
        out += columns.Text();
    }
    out += LabelledLines(RegionFigureLines(request, answer));
    if (answer.Kind == OutcomeKind::StopWarning) out += answer.Message + '\n';
    return out;
}

std::string RegionCsv(const RegionAnswer& answer) {
    std::string out = NumberHelpers::CsvLine(
        {"size", "count", "sample_size", "cutpoint", "herd_sensitivity", "herd_specificity", "herds_to_sample",
         "herd_cutpoint", "region_sensitivity", "region_specificity", "expected_region_sensitivity",
         "expected_animals"});
    const std::vector<std::string> region = RegionCsvFields(answer);
    for (const RegionClassDesign& d : answer.Classes) {
        std::vector<std::string> fields{std::to_string(d.Class.Size), std::to_string(d.Class.Count),
                                        std::to_string(d.SampleSize), std::to_string(d.Cutpoint),
                                        CsvReal(d.HerdSensitivity),   CsvReal(d.HerdSpecificity)};
        fields.insert(fields.end(), region.begin(), region.end());
        out += NumberHelpers::CsvLine(fields);
    }
    return out;
}

}  // namespace Absentia
