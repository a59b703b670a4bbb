/*
 * Renders a risk-based design as a group table with labelled figures, as CSV, and beside a
 * representative design. The group table and the CSV take each group's shares, risks and effective
 * prevalence from the answer's groups, and they blank the sample sizes until a design exists. The
 * design's figures, its verdicts and the formula names follow as labelled lines or as fields
 * repeated on every CSV row. FiniteGroups decides from the first group whether the size and
 * diseased columns appear in the text table; the CSV always has them.
 */
#include "RiskWording.h"

#include <algorithm>
#include <utility>

#include "CsvFormat.h"
#include "FormulaName.h"
#include "NumberHelpers.h"
#include "TextColumns.h"

namespace Absentia {

namespace {

using NumberHelpers::CsvReal;

// The relative risk as typed, without the zeros a fixed number of decimals adds.
std::string RelativeRiskText(double relativeRisk) { return NumberHelpers::FormatSignificant(relativeRisk, 15); }

std::string YesNo(bool value) { return value ? "yes" : "no"; }

// "147 units, cut-point 0".
std::string DesignText(int64_t sampleSize, int64_t cutpoint) {
    return std::to_string(sampleSize) + " units, cut-point " + std::to_string(cutpoint);
}

std::string OptionalCount(const std::optional<int32_t>& count) {
    // An unsized group leaves the field empty rather than writing a zero.
    return count ? std::to_string(*count) : std::string();
}

std::vector<std::string> DesignCsvFields(const RiskAnswer& answer) {
    // Eight blanks when there is no design, one for each column from sample_size to meets_beta, so
    // the row keeps its width.
    if (!answer.Design) return std::vector<std::string>(8, std::string());
    const RiskFigures& d = *answer.Design;
    return {std::to_string(d.SampleSize),   std::to_string(d.Cutpoint),  CsvReal(d.SystemSensitivity),
            CsvReal(d.SystemSpecificity),   CsvReal(d.TypeIError),       CsvReal(d.TypeIIError),
            NumberHelpers::CsvBool(d.MeetsAlpha), NumberHelpers::CsvBool(d.MeetsBeta)};
}

}  // namespace

bool FiniteGroups(const RiskAnswer& answer) {
    // Only the first group is checked, so the column layout of the whole table follows it; no
    // groups means not finite.
    return !answer.Groups.empty() && answer.Groups.front().Size.has_value();
}

std::vector<std::string> RiskGroupHeaders(bool finite) {
    std::vector<std::string> headers{"group", "RR", "population share", "sample share", "adjusted risk",
                                     "effective prevalence"};
    // N and diseased go between the shares and n, so a finite table has nine headers and an
    // infinite one seven, counting "group", which RiskText fills with the group's number.
    if (finite) headers.insert(headers.end(), {"N", "diseased"});
    headers.push_back("n");
    return headers;
}

std::vector<std::string> RiskGroupCells(const RiskGroupAnswer& g, bool finite, bool designed) {
    // Five figure cells, two count cells when finite, then the sample size: one fewer than the
    // headers, since the caller prepends the group number.
    std::vector<std::string> cells{RelativeRiskText(g.Typed.RelativeRisk), SixDecimals(g.PopulationShare),
                                   SixDecimals(g.SampleShare),     SixDecimals(g.AdjustedRisk),
                                   SixDecimals(g.EffectivePrevalence)};
    if (finite) cells.insert(cells.end(), {OptionalCount(g.Size), OptionalCount(g.Diseased)});
    // Without a design the sample-size cell is blank.
    cells.push_back(designed ? std::to_string(g.SampleSize) : std::string());
    return cells;
}

std::string RiskFormulas(const RiskRequest& request, const RiskAnswer& answer) {
    std::vector<std::string> names;
    for (const RiskGroupAnswer& g : answer.Groups) {
        // An infinite group takes the simple binomial at its EPI_g, as a
        // population at or above the threshold does.
        std::string name = g.Size ? FormulaName(request.Settings, *g.Size) : "Infinite Population Probability";
        // Names already seen are skipped, so the joined text lists each formula once in the order
        // of the groups; no groups gives an empty text.
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    }
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : "; ") + name;
    return joined;
}

LabelledValues RiskFigureLines(const RiskRequest& request, const RiskAnswer& answer) {
    LabelledValues lines;
    if (answer.Design) {
        const RiskFigures& d = *answer.Design;
        lines.push_back({"Total sample size", std::to_string(d.SampleSize)});
        lines.push_back({"Cut-point", std::to_string(d.Cutpoint)});
        lines.push_back({"System sensitivity (risk model)", SixDecimals(d.SystemSensitivity)});
        lines.push_back({"Type I error (risk model)", SixDecimals(d.TypeIError)});
        lines.push_back({"System specificity", SixDecimals(d.SystemSpecificity)});
        lines.push_back({"Type II error", SixDecimals(d.TypeIIError)});
        // A design found meets both by construction; one evaluated may not.
        if (request.Task != RiskTask::Search) {
            lines.push_back({"Meets alpha", YesNo(d.MeetsAlpha)});
            lines.push_back({"Meets beta", YesNo(d.MeetsBeta)});
        }
    }
    // The formula line needs only groups, so it can appear without a design.
    if (!answer.Groups.empty()) lines.push_back({"Formula", RiskFormulas(request, answer)});
    return lines;
}

std::string RiskModelNote() {
    return "Risk model: each group is diseased at P* x its adjusted risk. The sensitivity\n"
           "and type I error hold under that model, not for every spread of the disease.";
}

std::string RiskText(const RiskRequest& request, const RiskAnswer& answer) {
    std::string out;
    const bool finite = FiniteGroups(answer);
    if (!answer.Groups.empty()) {
        TextColumns columns(RiskGroupHeaders(finite));
        // Groups are numbered from 1 in the first column.
        for (std::size_t g = 0; g < answer.Groups.size(); ++g) {
            std::vector<std::string> row{std::to_string(g + 1)};
            const std::vector<std::string> cells = RiskGroupCells(answer.Groups[g], finite, answer.Design.has_value());
            row.insert(row.end(), cells.begin(), cells.end());
            columns.AddRow(std::move(row));
        }
        out += columns.Text();
    }
    out += LabelledLines(RiskFigureLines(request, answer));
    if (answer.Design) out += RiskModelNote() + '\n';
    if (answer.Kind == OutcomeKind::StopWarning) out += answer.Message + '\n';
    return out;
}

std::string RiskCsv(const RiskRequest& request, const RiskAnswer& answer) {
    std::string out = NumberHelpers::CsvLine(
        {"group", "relative_risk", "population_share", "sample_share", "adjusted_risk", "effective_prevalence",
         "size", "diseased", "group_sample_size", "sample_size", "cutpoint", "system_sensitivity",
         "system_specificity", "type_i_error", "type_ii_error", "meets_alpha", "meets_beta", "formula"});
    std::vector<std::string> design = DesignCsvFields(answer);
    // The formula names are appended to the design fields, giving the nine columns from
    // sample_size to formula, which are repeated after each group's nine.
    design.push_back(RiskFormulas(request, answer));
    for (std::size_t g = 0; g < answer.Groups.size(); ++g) {
        const RiskGroupAnswer& group = answer.Groups[g];
        std::vector<std::string> fields{std::to_string(g + 1),
                                        CsvReal(group.Typed.RelativeRisk),
                                        CsvReal(group.PopulationShare),
                                        CsvReal(group.SampleShare),
                                        CsvReal(group.AdjustedRisk),
                                        CsvReal(group.EffectivePrevalence),
                                        OptionalCount(group.Size),
                                        OptionalCount(group.Diseased),
                                        answer.Design ? std::to_string(group.SampleSize) : std::string()};
        fields.insert(fields.end(), design.begin(), design.end());
        out += NumberHelpers::CsvLine(fields);
    }
    return out;
}

LabelledValues RiskComparisonLines(const RiskAnswer& answer, const RepresentativeDesign& representative) {
    LabelledValues lines;
    const SampleSizeOutcome& plain = representative.Outcome;
    // Only a Result outcome has a usable sample size; any other kind shows its message in place of
    // the design.
    const bool found = plain.Kind == OutcomeKind::Result;
    lines.push_back({"Representative design (even prevalence P*)",
                     found ? DesignText(plain.Result.SampleSize, plain.Result.Cutpoint) : plain.Message});
    if (answer.Design) lines.push_back({"Risk-based design", DesignText(answer.Design->SampleSize, answer.Design->Cutpoint)});
    // Tests saved needs both designs; without either, only the lines built so far are returned.
    if (!found || !answer.Design) return lines;
    // The subtraction is done in int64_t. With a representative total of 332 and a risk-based one
    // of 147, saved is 185 and the percentage is 100 × 185 / 332 = 55.7.
    const int64_t saved = int64_t{plain.Result.SampleSize} - answer.Design->SampleSize;
    if (saved >= 0) {
        const SurveyStats::Extended percent = SurveyStats::Extended{100} * saved / plain.Result.SampleSize;
        lines.push_back({"Tests saved", std::to_string(saved) + " (" + NumberHelpers::FormatFixed(percent, 1, 1) + " %)"});
    } else {
        // A larger risk-based design is reported by the extra tests, with saved negated: 332
        // against 340 reads "needs 8 more".
        lines.push_back({"Tests saved", "none: the risk-based design needs " + std::to_string(-saved) + " more"});
    }
    return lines;
}

}  // namespace Absentia
