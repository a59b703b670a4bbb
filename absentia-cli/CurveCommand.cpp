#include <exception>
#include <nlohmann/json.hpp>

#include "Commands.h"
#include "CsvOutput.h"
#include "DesignInputChecks.h"
#include "FormulaName.h"
#include "JsonOutput.h"
#include "NumberHelpers.h"
#include "OperatingCharacteristic.h"
#include "TextColumns.h"

namespace AbsentiaCli {

namespace {

using Absentia::OperatingPoint;

// The prevalence in percent, as the range gave it, so that every row reads
// diseased = Round(N x prevalence / 100).
double Percent(const OperatingPoint& point) { return point.Prevalence.Percent; }

void PrintJson(const std::vector<OperatingPoint>& curve, std::ostream& out) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const OperatingPoint& point : curve)
        rows.push_back({{"prevalence", Percent(point)},
                        {"diseased", point.Diseased},
                        {"p_declared_free", point.PDeclaredFree}});
    out << DumpJson(rows) << '\n';
}

void PrintCsv(const std::vector<OperatingPoint>& curve, std::ostream& out) {
    out << CsvLine({"prevalence", "diseased", "p_declared_free"});
    for (const OperatingPoint& point : curve)
        out << CsvLine({CsvReal(Percent(point)), std::to_string(point.Diseased),
                        CsvReal(point.PDeclaredFree)});
}

void PrintText(const std::vector<OperatingPoint>& curve, const std::string& formula,
               std::ostream& out) {
    TextColumns columns({"prevalence %", "diseased", "P(declared free)"});
    for (const OperatingPoint& point : curve)
        columns.AddRow({point.Prevalence.Text, std::to_string(point.Diseased),
                        NumberHelpers::FormatFixed(point.PDeclaredFree, 6, 1)});
    columns.Print(out);
    out << "Formula: " << formula << '\n';
}

}  // namespace

int RunCurve(const CommandOptions& o, std::ostream& out, std::ostream& err) {
    const Absentia::CalcSettings settings = CalcSettingsOf(o);
    const Absentia::TypedPercentages typed = Absentia::ConvertPercentages(o.Sens, o.Spec, "");
    const Absentia::PrevalenceRangeParse prevalences = Absentia::ParsePrevalenceRange(o.Prev);
    std::string refusal = Absentia::CurveInputsRefusal(typed, o.Pop, settings);
    if (refusal.empty()) refusal = prevalences.Refusal;
    if (refusal.empty()) refusal = Absentia::DesignRefusal(o.Pop, o.Sample, o.Cutpoint);
    if (refusal.empty())
        refusal = Absentia::CurveWorkRefusal(o.Pop, settings, o.Sample, o.Cutpoint,
                                             prevalences.Points.size());
    if (!refusal.empty()) return RefuseInput(err, refusal);

    std::vector<OperatingPoint> curve;
    try {
        curve = Absentia::OperatingCharacteristic(o.Pop, typed.Sens.Value / 100,
                                                  typed.Spec.Value / 100, settings, o.Sample,
                                                  o.Cutpoint, prevalences.Points);
    } catch (const std::exception& error) {
        return RefuseInput(err, Absentia::ExceptionReason(error));
    }
    if (o.Json) PrintJson(curve, out);
    else if (o.Csv) PrintCsv(curve, out);
    else PrintText(curve, Absentia::FormulaName(settings, o.Pop), out);
    return ExitCode::Result;
}

}  // namespace AbsentiaCli
