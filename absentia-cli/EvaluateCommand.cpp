/*
 * Answers the evaluate subcommand: a design of sample size and cut-point goes to
 * Absentia::CalculateDesign, and its figures are printed in the chosen form. AnswerDesign takes a
 * finished request, so run can share it.
 */
#include <nlohmann/json.hpp>

#include "CommandOutput.h"
#include "Commands.h"
#include "DesignJson.h"
#include "DesignWording.h"
#include "EvaluationOfDesign.h"
#include "FormulaName.h"
#include "JsonOutput.h"

namespace AbsentiaCli {

int AnswerDesign(const Absentia::DesignRequest& request, OutputForm form, std::ostream& out, std::ostream& err) {
    const Absentia::DesignAnswer answer = Absentia::CalculateDesign(request);
    // A refusal prints nothing on `out`.
    if (!answer.Refusal.empty()) return RefuseInput(err, answer.Refusal);
    const std::string formula = Absentia::FormulaName(request.Settings, request.Population);
    if (form == OutputForm::Json) out << DumpJson(DesignJson(answer.Figures, formula)) << '\n';
    else if (form == OutputForm::Csv) out << Absentia::DesignsCsv({answer.Figures}, formula);
    else out << Absentia::DesignText(answer.Figures, {request.Settings.AlphaText, request.Settings.BetaText}, formula);
    return ExitCode::Result;
}

int RunEvaluate(const CommandOptions& o, std::ostream& out, std::ostream& err) {
    return AnswerDesign(
        {Absentia::ConvertPercentages(o.Sens, o.Spec, o.Prev), CalcSettingsOf(o), o.Pop, {o.Sample, o.Cutpoint}},
        o.Form(), out, err);
}

}  // namespace AbsentiaCli
