/*
 * Writes a pooled-sample answer as text and CSV. PooledText gives labelled lines for the pool size
 * asked for: its figures, or just the size followed by the search's message. If a pool-size table
 * was computed, its columns follow, then the messages of the rows with no design. The pool test
 * assumption note always comes last. PooledCsv writes the table rows when there is a table, and
 * otherwise one row built from the request's pool size and the answer. Rows without a design keep
 * every column, with empty figures and their message in the last field.
 */
#include "PooledWording.h"

#include "CsvFormat.h"
#include "TextColumns.h"

namespace Absentia {

namespace {

using NumberHelpers::CsvLine;
using NumberHelpers::CsvReal;

std::string YesNo(bool value) { return value ? "yes" : "no"; }

// Narrows the extended value to double for SixDecimals.
std::string Six(SurveyStats::Extended probability) { return SixDecimals(static_cast<double>(probability)); }

// The design asked for: its figures, or the pool size and the reason there is none.
LabelledValues AnswerLines(const PooledRequest& request, const PooledAnswer& answer) {
    // With a design, the lines start with its figures. Without one, only the pool size asked for
    // appears.
    LabelledValues lines =
        answer.Design ? PooledDesignLines(*answer.Design, {request.AlphaText, request.BetaText})
                      : LabelledValues{{"Pool size", std::to_string(request.PoolSize)}};
    const PooledPopulation& population = answer.Population;
    // The diseased-units line appears only with the finite-population formula, for example "5 of
    // 200".
    if (population.Formula == PooledFormula::FinitePopulation)
        lines.push_back({"Diseased units", std::to_string(population.Diseased) + " of " +
                                               std::to_string(population.Population)});
    lines.push_back({"Formula", PooledFormulaName(population.Formula)});
    return lines;
}

std::string TableText(const std::vector<PoolSizeRow>& table) {
    TextColumns columns(PoolSizeHeaders());
    std::string reasons;
    for (const PoolSizeRow& row : table) {
        columns.AddRow(PoolSizeCells(row));
        // Messages are collected in table order and printed after the whole table, one per line,
        // so they do not break its columns.
        if (!row.Design) reasons += row.Message + '\n';
    }
    return columns.Text() + reasons;
}

std::vector<std::string> CsvFields(const PoolSizeRow& row, const std::string& formula) {
    // Ten fields to match the header: seven empty figures between the pool size and the formula,
    // and the message last.
    if (!row.Design) return {std::to_string(row.PoolSize), "", "", "", "", "", "", "", formula, row.Message};
    const PooledFigures& d = *row.Design;
    // The field order mirrors PooledCsv's header. The meets-alpha and meets-beta flags are not
    // among the fields.
    return {std::to_string(d.PoolSize),
            std::to_string(d.Pools),
            std::to_string(d.Cutpoint),
            std::to_string(d.UnitsTested),
            CsvReal(static_cast<double>(d.SystemSensitivity)),
            CsvReal(static_cast<double>(d.SystemSpecificity)),
            CsvReal(static_cast<double>(d.TypeIError)),
            CsvReal(static_cast<double>(d.TypeIIError)),
            formula,
            ""};
}

}  // namespace

const char* const PoolTestAssumption =
    "Note: the pool test's sensitivity and specificity are taken as the same for every\n"
    "pool size. A larger pool usually dilutes a single positive unit, so the figures\n"
    "for large pools are only as good as that assumption.";

// Any formula other than FinitePopulation gets the infinite-population name.
std::string PooledFormulaName(PooledFormula formula) {
    return formula == PooledFormula::FinitePopulation ? "Pooled Hypergeometric Exact Probability"
                                                      : "Pooled Infinite Population Probability";
}

LabelledValues PooledDesignLines(const PooledFigures& d, const TargetTexts& targets) {
    return {
        {"Pool size", std::to_string(d.PoolSize)},
        {"Pools", std::to_string(d.Pools)},
        {"Cut-point", std::to_string(d.Cutpoint)},
        {"Units tested", std::to_string(d.UnitsTested)},
        {"Type I error", Six(d.TypeIError)},
        {"System sensitivity", Six(d.SystemSensitivity)},
        {"System specificity", Six(d.SystemSpecificity)},
        {"Type II error", Six(d.TypeIIError)},
        {"Meets alpha " + targets.Alpha, YesNo(d.MeetsAlpha)},
        {"Meets beta " + targets.Beta, YesNo(d.MeetsBeta)},
    };
}

const std::vector<std::string>& PoolSizeHeaders() {
    static const std::vector<std::string> headers{"pool size",          "pools",
                                                  "c",                  "units tested",
                                                  "system sensitivity", "system specificity"};
    return headers;
}

std::vector<std::string> PoolSizeCells(const PoolSizeRow& row) {
    // The pools column reads "none" and the other four stay empty, keeping six cells per row.
    if (!row.Design) return {std::to_string(row.PoolSize), "none", "", "", "", ""};
    const PooledFigures& d = *row.Design;
    return {std::to_string(d.PoolSize), std::to_string(d.Pools), std::to_string(d.Cutpoint),
            std::to_string(d.UnitsTested), Six(d.SystemSensitivity), Six(d.SystemSpecificity)};
}

std::string PooledText(const PooledRequest& request, const PooledAnswer& answer) {
    std::string out = LabelledLines(AnswerLines(request, answer));
    // The reason follows the labelled lines only when no design was found.
    if (!answer.Design) out += answer.Message + '\n';
    // A blank line separates the table from the answer above it.
    if (!answer.Table.empty()) out += '\n' + TableText(answer.Table);
    return out + '\n' + PoolTestAssumption + '\n';
}

std::string PooledCsv(const PooledRequest& request, const PooledAnswer& answer) {
    const std::string formula = PooledFormulaName(answer.Population.Formula);
    std::string out = CsvLine({"pool_size", "pools", "cutpoint", "units_tested", "system_sensitivity",
                               "system_specificity", "type_i_error", "type_ii_error", "formula", "message"});
    if (answer.Table.empty()) {
        // A PoolSizeRow built from the request's pool size and the answer's design and message
        // lets the single-design case reuse CsvFields.
        return out + CsvLine(CsvFields({request.PoolSize, answer.Design, answer.Message}, formula));
    }
    for (const PoolSizeRow& row : answer.Table) out += CsvLine(CsvFields(row, formula));
    return out;
}

}  // namespace Absentia
