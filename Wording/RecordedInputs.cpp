/*
 * Turns a recorded set of inputs into labelled lines and wraps them as the report's "Inputs"
 * section. InputLines picks the search or the analysis layout by whether survey counts are
 * present, and InputsSection hands the list to LabelledLines for alignment.
 */
#include "RecordedInputs.h"

#include "FormulaName.h"
#include "InputChecks.h"
#include "NumberHelpers.h"
#include "PlainText.h"

namespace Absentia {

namespace {

using NumberHelpers::FormatInt;

// The two tabs name the number of diseased units each in its own words.
constexpr const char* SearchDiseasedLabel = "Number of Diseased Elements";
constexpr const char* AnalysisDiseasedLabel = "Number of Diseased Animals";
constexpr const char* FormulaLabel = "Formula";

// Appends a space and a percent sign to the text as typed, so "5" becomes "5 %"; the text is not
// read as a number.
std::string Percent(const std::string& typed) { return typed + " %"; }

std::string Count(int32_t value) { return FormatInt(value, 1); }

}  // namespace

LabelledValues InputLines(const RecordedInputs& inputs) {
    namespace Labels = FieldLabels;
    const CalcSettings& settings = inputs.Settings;
    LabelledValues fields;
    if (inputs.Survey) {
        fields.emplace_back(Labels::SampleSize, Count(inputs.Survey->SampleSize));
        fields.emplace_back(Labels::Reactors, Count(inputs.Survey->Reactors));
    }
    fields.emplace_back(Labels::Sensitivity, Percent(inputs.SensText));
    fields.emplace_back(Labels::Specificity, Percent(inputs.SpecText));
    fields.emplace_back(Labels::Population, Count(inputs.Population));
    fields.emplace_back(Labels::Prevalence, Percent(inputs.PrevText));
    // The same count, settings.D, takes the animals label when survey counts are present and the
    // elements label otherwise.
    fields.emplace_back(inputs.Survey ? AnalysisDiseasedLabel : SearchDiseasedLabel, Count(settings.D));
    fields.emplace_back(Labels::Alpha, settings.AlphaText);
    fields.emplace_back(Labels::Beta, settings.BetaText);
    if (!inputs.Survey) fields.emplace_back(Labels::MaxSampleSize, Count(settings.MaxSampleSize));
    fields.emplace_back(Labels::InfPopThreshold, Count(settings.InfPopThreshold));
    fields.emplace_back(FormulaLabel, FormulaOptionName(settings.Formula));
    // The colon is added once every entry is in, so FieldLabels and the local labels end alike:
    // "Formula" becomes "Formula:".
    for (auto& field : fields) field.first += ':';
    return fields;
}

// The values lined up after the longest label.
ReportSection InputsSection(const RecordedInputs& inputs) { return {"Inputs", LabelledLines(InputLines(inputs))}; }

}  // namespace Absentia
