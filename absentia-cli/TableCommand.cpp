#include <exception>
#include <nlohmann/json.hpp>

#include "Commands.h"
#include "DesignInputChecks.h"
#include "DesignJson.h"
#include "DesignWording.h"
#include "DesignTable.h"
#include "FormulaName.h"
#include "JsonOutput.h"

namespace AbsentiaCli {

namespace {

using Absentia::CountRangeParse;

// The first reason to refuse, in the order the options are checked.
std::string TableInputsRefusal(const CommandOptions& o, const Absentia::TypedPercentages& typed,
                               const Absentia::CalcSettings& settings, const CountRangeParse& samples,
                               const CountRangeParse& cutpoints) {
    if (std::string refusal = Absentia::DesignInputsRefusal(typed, settings, o.Pop); !refusal.empty())
        return refusal;
    if (!samples.Range) return samples.Refusal;
    if (!cutpoints.Range) return cutpoints.Refusal;
    return Absentia::TableRefusal(o.Pop, typed.Sens.Value / 100, typed.Spec.Value / 100, settings,
                                  *samples.Range, *cutpoints.Range);
}

}  // namespace

int RunTable(const CommandOptions& o, std::ostream& out, std::ostream& err) {
    const Absentia::CalcSettings settings = CalcSettingsOf(o);
    const Absentia::TypedPercentages typed = Absentia::ConvertPercentages(o.Sens, o.Spec, o.Prev);
    const CountRangeParse samples =
        Absentia::ParseCountRange(o.SampleRange, Absentia::RangeLabels::SampleSize);
    const CountRangeParse cutpoints =
        Absentia::ParseCountRange(o.CutpointRange, Absentia::RangeLabels::Cutpoint);
    if (const std::string refusal = TableInputsRefusal(o, typed, settings, samples, cutpoints);
        !refusal.empty())
        return RefuseInput(err, refusal);

    std::vector<Absentia::DesignFigures> designs;
    try {
        designs = Absentia::EvaluateTable(Absentia::AcceptedPopulation(typed, o.Pop, settings),
                                          *samples.Range, *cutpoints.Range,
                                          Absentia::ConvertedErrorLevels(settings));
    } catch (const std::exception& error) {
        return RefuseInput(err, Absentia::ExceptionReason(error));
    }
    const std::string formula = Absentia::FormulaName(settings, o.Pop);
    if (o.Json) {
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        for (const Absentia::DesignFigures& design : designs) rows.push_back(DesignJson(design, formula));
        out << DumpJson(rows) << '\n';
    } else if (o.Csv) {
        out << Absentia::DesignsCsv(designs, formula);
    } else {
        out << Absentia::DesignTableText(designs, {o.Alpha, o.Beta}, formula);
    }
    return ExitCode::Result;
}

}  // namespace AbsentiaCli
