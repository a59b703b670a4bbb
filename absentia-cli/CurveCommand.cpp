#include <exception>
#include <nlohmann/json.hpp>

#include "Commands.h"
#include "DesignInputChecks.h"
#include "DesignWording.h"
#include "FormulaName.h"
#include "JsonOutput.h"
#include "OperatingCharacteristic.h"

namespace AbsentiaCli {

namespace {

using Absentia::OperatingPoint;

// The prevalence in percent, as the range gave it, so that every row reads
// diseased = Round(N x prevalence_percent / 100); "prevalence" is a
// proportion wherever it appears, so this key says its unit.
void PrintJson(const std::vector<OperatingPoint>& curve, std::ostream& out) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const OperatingPoint& point : curve)
        rows.push_back({{"prevalence_percent", point.Prevalence.Percent},
                        {"diseased", point.Diseased},
                        {"p_declared_free", point.PDeclaredFree}});
    out << DumpJson(rows) << '\n';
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
        refusal = Absentia::CurveWorkRefusal(o.Pop, typed.Sens.Value / 100, typed.Spec.Value / 100,
                                             settings, o.Sample, {o.Cutpoint},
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
    else if (o.Csv) out << Absentia::CurveCsv(curve);
    else out << Absentia::CurveText(curve, Absentia::FormulaName(settings, o.Pop));
    return ExitCode::Result;
}

}  // namespace AbsentiaCli
