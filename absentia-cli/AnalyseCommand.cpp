#include <nlohmann/json.hpp>

#include "JsonOutput.h"

#include "AnalysisResultsWording.h"
#include "CalcSettings.h"
#include "Commands.h"
#include "FormulaName.h"
#include "SurveyAnalysis.h"

namespace AbsentiaCli {

namespace {

using Absentia::EditField;
using Absentia::SpinField;

CliForm AnalyseForm(const CommandOptions& o) {
    CliForm form;
    form.Edits[EditField::SensEdit] = o.Sens;
    form.Edits[EditField::SpecEdit] = o.Spec;
    form.Edits[EditField::PrevEdit] = o.Prev;
    form.Edits[EditField::TypeILevelEdit] = o.Alpha;
    form.Edits[EditField::TypeIILevelEdit] = o.Beta;
    form.Spins[SpinField::PopSpinEdit] = o.Pop;
    form.Spins[SpinField::SamSizeSpinEdit] = o.Sample;
    form.Spins[SpinField::PosSpinEdit] = o.Reactors;
    form.Spins[SpinField::MaxSSSpinEdit] = o.MaxSample;
    form.Spins[SpinField::InfPopSizeSpinEdit] = o.Threshold;
    form.Spins[SpinField::DisSpinEdit] = DiseasedUnits(o);
    form.Formula = o.FormulaChoice();
    return form;
}

// The results window's texts, one a line, the p values after their group's caption.
void PrintResultsWindow(const Absentia::AnalysisResultsTexts& t, std::ostream& out) {
    namespace Labels = Absentia::AnalysisResultsLabels;
    out << Labels::GroupBox1 << ": " << Labels::PValue << t.NullValue << '\n'
        << t.NullText << '\n'
        << Labels::GroupBox2 << ": " << Labels::PValue << t.AltValue << '\n'
        << t.AltText << '\n'
        << t.CalculationMethod << '\n'
        << Labels::GroupBox3 << ": " << t.ConcLabel << '\n';
}

void PrintJson(const Absentia::TCalcState& state, const Absentia::CalcSettings& settings,
               const Absentia::AnalysisResultsTexts& texts, std::ostream& out) {
    const nlohmann::ordered_json document = {
        {"cum_prob", state.CumProb},
        {"dis_free_prob", state.DisFreeProb},
        {"null_p", state.CumProb},
        {"alternative_p", static_cast<double>(1.0L - state.DisFreeProb)},
        {"formula", Absentia::FormulaName(settings, state.PopSize)},
        {"conclusion", texts.ConcLabel},
    };
    out << DumpJson(document) << '\n';
}

}  // namespace

int RunAnalyse(const CommandOptions& o, std::ostream& out, std::ostream& err) {
    if (const std::string refusal = DiseasedRefusal(o); !refusal.empty())
        return RefuseInput(err, refusal);
    CliForm form = AnalyseForm(o);
    Absentia::TCalcState state;
    Absentia::AnalyseCalcButtonClick(form, state);
    if (!form.AnalysisResultsPresented)
        return RefuseInput(err, form.Message ? form.Message->Detail : std::string());

    const Absentia::CalcSettings settings = Absentia::ReadCalcSettings(form);
    const Absentia::AnalysisResultsTexts texts = Absentia::ComposeAnalysisResultsTexts(state, settings);
    if (o.Json) PrintJson(state, settings, texts, out);
    else PrintResultsWindow(texts, out);
    return ExitCode::Result;
}

}  // namespace AbsentiaCli
