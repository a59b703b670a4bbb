#include <nlohmann/json.hpp>

#include "Commands.h"
#include "DesignJson.h"
#include "DesignWording.h"
#include "EvaluationOfDesign.h"
#include "FormulaName.h"
#include "JsonOutput.h"

namespace AbsentiaCli {

int RunEvaluate(const CommandOptions& o, std::ostream& out, std::ostream& err) {
    const Absentia::CalcSettings settings = CalcSettingsOf(o);
    const Absentia::DesignAnswer answer = Absentia::CalculateDesign(
        {Absentia::ConvertPercentages(o.Sens, o.Spec, o.Prev), settings, o.Pop, {o.Sample, o.Cutpoint}});
    if (!answer.Refusal.empty()) return RefuseInput(err, answer.Refusal);
    const std::string formula = Absentia::FormulaName(settings, o.Pop);
    if (o.Json) out << DumpJson(DesignJson(answer.Figures, formula)) << '\n';
    else if (o.Csv) out << Absentia::DesignsCsv({answer.Figures}, formula);
    else out << Absentia::DesignText(answer.Figures, {o.Alpha, o.Beta}, formula);
    return ExitCode::Result;
}

}  // namespace AbsentiaCli
