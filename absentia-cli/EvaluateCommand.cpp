#include <exception>
#include <nlohmann/json.hpp>

#include "Commands.h"
#include "DesignInputChecks.h"
#include "DesignJson.h"
#include "DesignWording.h"
#include "FormulaName.h"
#include "JsonOutput.h"

namespace AbsentiaCli {

int RunEvaluate(const CommandOptions& o, std::ostream& out, std::ostream& err) {
    const Absentia::CalcSettings settings = CalcSettingsOf(o);
    const Absentia::TypedPercentages typed = Absentia::ConvertPercentages(o.Sens, o.Spec, o.Prev);
    std::string refusal = Absentia::DesignInputsRefusal(typed, settings, o.Pop);
    if (refusal.empty()) refusal = Absentia::DesignRefusal(o.Pop, o.Sample, o.Cutpoint);
    if (!refusal.empty()) return RefuseInput(err, refusal);

    Absentia::DesignFigures design;
    try {
        design = Absentia::EvaluateDesign(Absentia::AcceptedPopulation(typed, o.Pop, settings),
                                          o.Sample, o.Cutpoint,
                                          Absentia::ConvertedErrorLevels(settings));
    } catch (const std::exception& error) {
        return RefuseInput(err, Absentia::ExceptionReason(error));
    }
    const std::string formula = Absentia::FormulaName(settings, o.Pop);
    if (o.Json) out << DumpJson(DesignJson(design, formula)) << '\n';
    else if (o.Csv) out << Absentia::DesignsCsv({design}, formula);
    else out << Absentia::DesignText(design, {o.Alpha, o.Beta}, formula);
    return ExitCode::Result;
}

}  // namespace AbsentiaCli
