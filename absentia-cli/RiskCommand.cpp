/*
 * Runs the risk-based design in one of three tasks and prints the answer as JSON, CSV or text.
 * RunRisk fills a request from the percentages, the chosen task and the shared settings.
 * AnswerRisk then reads the typed group lists into that request, refusing bad lists before the
 * design runs. JSON gives figures for each group and for the whole design, with null where no
 * design was reached.
 */
#include <nlohmann/json.hpp>

#include "CommandOutput.h"
#include "Commands.h"
#include "JsonOutput.h"
#include "RiskDesign.h"
#include "RiskTypedLists.h"
#include "RiskWording.h"

namespace AbsentiaCli {

namespace {

using nlohmann::ordered_json;

Absentia::RiskTask Task(const CommandOptions& o) {
    // The task follows which options were given on the command line, not their values: per-group
    // samples outrank a total sample, and with neither the design is searched.
    if (o.GroupSamplesOption && o.GroupSamplesOption->count() > 0) return Absentia::RiskTask::EvaluateFixedSamples;
    if (o.SampleOption && o.SampleOption->count() > 0) return Absentia::RiskTask::EvaluateTotal;
    return Absentia::RiskTask::Search;
}

// A figure the answer has not reached is null.
template <class Value>
ordered_json Or(bool reached, const Value& value) {
    return reached ? ordered_json(value) : ordered_json(nullptr);
}

void PrintJson(const Absentia::RiskRequest& request, const Absentia::RiskAnswer& a, std::ostream& out) {
    const bool designed = a.Design.has_value();
    ordered_json groups = ordered_json::array();
    for (const Absentia::RiskGroupAnswer& g : a.Groups)
        groups.push_back({{"relative_risk", g.Typed.RelativeRisk},
                          {"adjusted_risk", g.AdjustedRisk},
                          {"effective_prevalence", g.EffectivePrevalence},
                          {"population_share", g.PopulationShare},
                          {"sample_size", Or(designed, g.SampleSize)},
                          {"diseased", Or(g.Diseased.has_value(), g.Diseased.value_or(0))}});
    // Default figures stand in when there is no design, and Or turns each of them into null.
    const Absentia::RiskFigures d = a.Design.value_or(Absentia::RiskFigures{});
    const ordered_json document = {
        {"sample_size", Or(designed, d.SampleSize)},
        {"cutpoint", Or(designed, d.Cutpoint)},
        {"groups", groups},
        {"system_sensitivity", Or(designed, d.SystemSensitivity)},
        {"system_specificity", Or(designed, d.SystemSpecificity)},
        {"type_i_error", Or(designed, d.TypeIError)},
        {"type_ii_error", Or(designed, d.TypeIIError)},
        {"formula", Absentia::RiskFormulas(request, a)},
        {"message", Or(a.Kind == Absentia::OutcomeKind::StopWarning, a.Message)},
    };
    out << DumpJson(document) << '\n';
}

}  // namespace

int AnswerRisk(const Absentia::RiskTypedLists& lists, Absentia::RiskRequest request, OutputForm form,
               std::ostream& out, std::ostream& err) {
    // ReadRiskLists fills this by-value copy of the request, so nothing it writes reaches the
    // caller's request.
    if (const std::string refusal = Absentia::ReadRiskLists(lists, request); !refusal.empty())
        return RefuseInput(err, refusal);

    const Absentia::RiskAnswer answer = Absentia::DesignRiskBased(request);
    if (answer.Kind == Absentia::OutcomeKind::Failure) return RefuseInput(err, answer.Message);
    // Any kind other than Failure or StopWarning is a result.
    const bool stopped = answer.Kind == Absentia::OutcomeKind::StopWarning;
    if (form == OutputForm::Json) {
        PrintJson(request, answer, out);
    } else if (form == OutputForm::Csv) {
        // The CSV stays a plain table, so a stop's reason goes to err instead.
        out << Absentia::RiskCsv(request, answer);
        // The CSV stays a table; why it has no design goes beside it.
        if (stopped) err << answer.Message << '\n';
    } else {
        out << Absentia::RiskText(request, answer);
    }
    return stopped ? ExitCode::Stopped : ExitCode::Result;
}

int RunRisk(const CommandOptions& o, std::ostream& out, std::ostream& err) {
    Absentia::RiskRequest request;
    request.Typed = Absentia::ConvertPercentages(o.Sens, o.Spec, o.Prev);
    request.Task = Task(o);
    request.Total = o.Sample;
    // A cutpoint is passed only for fixed per-group samples; the other tasks keep the request's
    // default.
    if (request.Task == Absentia::RiskTask::EvaluateFixedSamples) request.Cutpoint = o.Cutpoint;
    // Each group sets its own diseased units.
    request.Settings = CalcSettingsOf(o);
    return AnswerRisk({o.RiskGroups, o.GroupSizes, o.GroupSamples}, request, o.Form(), out, err);
}

}  // namespace AbsentiaCli
