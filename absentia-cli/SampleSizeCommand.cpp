#include <nlohmann/json.hpp>

#include "JsonOutput.h"

#include "CalcSettings.h"
#include "Commands.h"
#include "FormulaName.h"
#include "SSResultsWording.h"
#include "SampleSizeSearch.h"

namespace AbsentiaCli {

namespace {

using Absentia::EditField;
using Absentia::SpinField;

CliForm SampleSizeForm(const CommandOptions& o) {
    CliForm form;
    form.Edits[EditField::ssSensEdit] = o.Sens;
    form.Edits[EditField::ssSpecEdit] = o.Spec;
    form.Edits[EditField::ssPrevEdit] = o.Prev;
    form.Edits[EditField::TypeILevelEdit] = o.Alpha;
    form.Edits[EditField::TypeIILevelEdit] = o.Beta;
    form.Spins[SpinField::ssPopSpinEdit] = o.Pop;
    form.Spins[SpinField::MaxSSSpinEdit] = o.MaxSample;
    form.Spins[SpinField::InfPopSizeSpinEdit] = o.Threshold;
    form.Spins[SpinField::DisSpinEdit] = DiseasedUnits(o);
    form.Formula = o.FormulaChoice();
    return form;
}

void PrintIterationList(const CliForm& form, std::ostream& out) {
    out << Absentia::IterationListHeader << '\n';
    for (const Absentia::TIterationLine& line : form.Lines) out << line.Text() << '\n';
}

// The results window's texts, one a line, each after its label.
void PrintResultsWindow(const Absentia::SSResultsTexts& t, std::ostream& out) {
    namespace Labels = Absentia::SSResultsLabels;
    out << Labels::Label2 << t.LSampSize << '\n'
        << Labels::Label3 << t.LCutpoint << '\n'
        << t.CalcGroupBoxCaption << '\n'
        << "Actual Type I Error: " << t.Ltype1 << '\n'
        << "Actual Type II Error: " << t.Ltype2 << '\n'
        << "Actual Herd-level Sensitivity: " << t.Lsens << '\n'
        << "Actual Herd-level Specificity: " << t.LSpec << '\n'
        << "Target Type I Error: " << t.LTtype1 << '\n'
        << "Target Type II Error: " << t.LTtype2 << '\n'
        << "Target Herd-level Sensitivity: " << t.LTSens << '\n'
        << "Target Herd-level Specificity: " << t.LTSpec << '\n'
        << Labels::GroupBox2 << ": " << t.LExplanation << '\n';
}

nlohmann::ordered_json ResultJson(const Absentia::TSSResult& r, const Absentia::CalcSettings& settings,
                          int32_t PopSize) {
    return {
        {"sample_size", r.SampleSize},
        {"cutpoint", r.Cutpoint},
        {"population", r.Population},
        {"type_i_error", r.TypeIError},
        {"type_ii_error", static_cast<double>(1.0L - r.HerdSpecificity)},
        {"herd_sensitivity", static_cast<double>(1.0L - r.TypeIError)},
        {"herd_specificity", r.HerdSpecificity},
        {"prevalence", r.Prevalence},
        {"formula", Absentia::FormulaName(settings, PopSize)},
    };
}

void PrintJson(const CliForm& form, const Absentia::TCalcState& state, std::ostream& out) {
    nlohmann::ordered_json iterations = nlohmann::ordered_json::array();
    for (const Absentia::TIterationLine& line : form.Lines)
        iterations.push_back({{"iteration", line.Iteration},
                              {"n", line.SampleSize},
                              {"cutpoint", line.Cutpoint},
                              {"probability", line.Probability}});
    nlohmann::ordered_json document = {{"iterations", iterations}, {"result", nullptr}, {"message", nullptr}};
    if (form.SSResultsPresented)
        document["result"] =
            ResultJson(form.SSResult(), Absentia::ReadCalcSettings(form), state.PopSize);
    if (form.Message) document["message"] = form.Message->Text;
    out << DumpJson(document) << '\n';
}

}  // namespace

int RunSampleSize(const CommandOptions& o, std::ostream& out, std::ostream& err) {
    if (const std::string refusal = DiseasedRefusal(o); !refusal.empty())
        return RefuseInput(err, refusal);
    CliForm form = SampleSizeForm(o);
    Absentia::TCalcState state;
    Absentia::CalcButtonClick(form, state, /*askLongCalc=*/false);

    const bool failed = form.Message && form.Message->Kind == Absentia::MessageKind::Error;
    if (failed) {
        // Lines listed before a calculation failed stay, as in the window.
        if (!o.Json && !form.Lines.empty()) PrintIterationList(form, out);
        return RefuseInput(err, form.Message->Detail);
    }
    if (o.Json) {
        PrintJson(form, state, out);
    } else {
        PrintIterationList(form, out);
        if (form.SSResultsPresented)
            PrintResultsWindow(Absentia::ComposeSSResultsTexts(form.SSResult(),
                                                               Absentia::ReadCalcSettings(form),
                                                               state.PopSize),
                               out);
        else if (form.Message)
            out << form.Message->Text << '\n';
    }
    return form.SSResultsPresented ? ExitCode::Result : ExitCode::Stopped;
}

}  // namespace AbsentiaCli
