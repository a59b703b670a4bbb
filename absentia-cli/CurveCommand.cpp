#include <nlohmann/json.hpp>

#include "Commands.h"
#include "CurvesOfDesigns.h"
#include "DesignWording.h"
#include "FormulaName.h"
#include "JsonOutput.h"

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
    const Absentia::CurveAnswer answer = Absentia::CalculateCurves(
        {Absentia::ConvertPercentages(o.Sens, o.Spec, ""), settings, o.Pop, {{o.Sample, o.Cutpoint}}, o.Prev});
    if (!answer.Refusal.empty()) return RefuseInput(err, answer.Refusal);
    const std::vector<OperatingPoint>& curve = answer.Curves.front().Points;
    if (o.Json) PrintJson(curve, out);
    else if (o.Csv) out << Absentia::CurveCsv(curve);
    else out << Absentia::CurveText(curve, Absentia::FormulaName(settings, o.Pop));
    return ExitCode::Result;
}

}  // namespace AbsentiaCli
