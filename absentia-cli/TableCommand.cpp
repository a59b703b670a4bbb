/*
 * Computes the designs over a range of sample sizes and cutpoints and prints them as a JSON array,
 * as CSV or as a text table, each naming the same formula.
 */
#include <nlohmann/json.hpp>

#include "Commands.h"
#include "DesignJson.h"
#include "DesignWording.h"
#include "FormulaName.h"
#include "JsonOutput.h"
#include "TableOfDesigns.h"

namespace AbsentiaCli {

int RunTable(const CommandOptions& o, std::ostream& out, std::ostream& err) {
    const Absentia::CalcSettings settings = CalcSettingsOf(o);
    const Absentia::TableAnswer answer = Absentia::CalculateTable(
        {Absentia::ConvertPercentages(o.Sens, o.Spec, o.Prev), settings, o.Pop, o.SampleRange, o.CutpointRange});
    // A refusal prints nothing on out.
    if (!answer.Refusal.empty()) return RefuseInput(err, answer.Refusal);
    const std::string formula = Absentia::FormulaName(settings, o.Pop);
    if (o.Json) {
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        for (const Absentia::DesignFigures& design : answer.Designs) rows.push_back(DesignJson(design, formula));
        out << DumpJson(rows) << '\n';
    } else if (o.Csv) {
        out << Absentia::DesignsCsv(answer.Designs, formula);
    } else {
        // Only the text form receives the alpha and beta texts.
        out << Absentia::DesignTableText(answer.Designs, {o.Alpha, o.Beta}, formula);
    }
    // Once accepted, the table always returns Result; there is no stopped outcome here.
    return ExitCode::Result;
}

}  // namespace AbsentiaCli
