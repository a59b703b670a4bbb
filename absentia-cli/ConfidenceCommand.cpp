#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "Commands.h"
#include "ConfidenceOfDesign.h"
#include "CsvOutput.h"
#include "FormulaName.h"
#include "JsonOutput.h"
#include "NumberHelpers.h"
#include "TextColumns.h"

namespace AbsentiaCli {

namespace {

using Absentia::ConfidenceAnswer;
using Absentia::ConfidencePeriod;
using Labelled = std::vector<std::pair<std::string, std::string>>;

Absentia::ConfidenceRequest Request(const CommandOptions& o) {
    Absentia::ConfidenceRequest request;
    request.Typed = Absentia::ConvertPercentages(o.Spec, o.Sens, o.Prev);
    request.Settings = DesignSettings(o);
    request.Population = o.Pop;
    request.SampleSize = o.Sample;
    if (o.ReactorsGiven()) request.Outcome = {Absentia::OutcomeBasis::ReactorCount, o.Reactors};
    else request.Outcome = {Absentia::OutcomeBasis::DeclaredFree, o.Cutpoint};
    request.Confidence = {o.Prior, o.Intro, o.Target, o.Periods};
    return request;
}

// Six decimals, as evaluate prints probabilities.
std::string Fixed(double value) { return NumberHelpers::FormatFixed(value, 6, 1); }

// Six significant digits: the probability of an exact count can be far below
// what six decimals show.
std::string Significant(long double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.6Lg", value);
    return text;
}

std::string Basis(const CommandOptions& o) {
    return o.ReactorsGiven() ? "reactors " + std::to_string(o.Reactors) : "declared free";
}

const char* EffectText(Absentia::SurveyEffect effect) {
    switch (effect) {
    case Absentia::SurveyEffect::Raised: return "raised";
    case Absentia::SurveyEffect::Lowered: return "lowered";
    case Absentia::SurveyEffect::Unchanged: break;
    }
    return "unchanged";
}

std::string PeriodsToTargetText(const Absentia::PeriodsToTarget& toTarget) {
    switch (toTarget.Reach) {
    case Absentia::TargetReach::Reached: return std::to_string(toTarget.Periods);
    case Absentia::TargetReach::Never: return "never";
    case Absentia::TargetReach::NotWithinSearch: break;
    }
    return "more than " + std::to_string(Absentia::MaxPeriodsToTarget);
}

nlohmann::ordered_json PeriodsToTargetJson(const Absentia::PeriodsToTarget& toTarget) {
    if (toTarget.Reach == Absentia::TargetReach::Reached) return toTarget.Periods;
    return nullptr;
}

void PrintJson(const ConfidenceAnswer& a, const CommandOptions& o, const std::string& formula,
               std::ostream& out) {
    nlohmann::ordered_json periods = nlohmann::ordered_json::array();
    for (const ConfidencePeriod& p : a.Course.Periods)
        periods.push_back({{"period", p.Period}, {"prior", p.Prior}, {"confidence", p.Confidence}});
    // An exact count has no cut-point, hence no herd-level figures.
    nlohmann::ordered_json sensitivity = nullptr, specificity = nullptr;
    if (a.Design) {
        sensitivity = a.Design->HerdSensitivity;
        specificity = a.Design->HerdSpecificity;
    }
    const nlohmann::ordered_json document = {
        {"basis", Basis(o)},
        {"herd_sensitivity", sensitivity},
        {"herd_specificity", specificity},
        {"p_outcome_if_free", static_cast<double>(a.Likelihoods.IfFree)},
        {"p_outcome_if_diseased", static_cast<double>(a.Likelihoods.IfDiseased)},
        {"effect", EffectText(a.Course.Effect)},
        {"periods", periods},
        {"equilibrium", a.Course.Equilibrium},
        {"periods_to_target", PeriodsToTargetJson(a.Course.ToTarget)},
        {"formula", formula},
    };
    out << DumpJson(document) << '\n';
}

void PrintCsv(const ConfidenceAnswer& a, std::ostream& out) {
    out << CsvLine({"period", "prior", "confidence"});
    for (const ConfidencePeriod& p : a.Course.Periods)
        out << CsvLine({std::to_string(p.Period), CsvReal(p.Prior), CsvReal(p.Confidence)});
}

void PrintLabelled(const Labelled& lines, std::size_t width, std::ostream& out) {
    for (const auto& [label, value] : lines)
        out << label << std::string(width - label.size() + 2, ' ') << value << '\n';
}

// The outcome and what it is worth, the periods as columns, then where they lead.
void PrintText(const ConfidenceAnswer& a, const CommandOptions& o, const std::string& formula,
               std::ostream& out) {
    Labelled outcome{{"Basis", Basis(o)}};
    if (a.Design) {
        outcome.push_back({"Herd-level sensitivity", Fixed(a.Design->HerdSensitivity)});
        outcome.push_back({"Herd-level specificity", Fixed(a.Design->HerdSpecificity)});
    } else {
        const std::string reactors = std::to_string(o.Reactors);
        outcome.push_back({"P(reactors = " + reactors + " | free)", Significant(a.Likelihoods.IfFree)});
        outcome.push_back(
            {"P(reactors = " + reactors + " | diseased)", Significant(a.Likelihoods.IfDiseased)});
    }
    outcome.push_back({"Effect", EffectText(a.Course.Effect)});
    const Labelled course{{"Equilibrium", Fixed(a.Course.Equilibrium)},
                          {"Periods to target " + o.Target, PeriodsToTargetText(a.Course.ToTarget)},
                          {"Formula", formula}};
    std::size_t width = 0;
    for (const Labelled& lines : {outcome, course})
        for (const auto& line : lines) width = std::max(width, line.first.size());

    PrintLabelled(outcome, width, out);
    TextColumns columns({"period", "discounted prior", "confidence"});
    for (const ConfidencePeriod& p : a.Course.Periods)
        columns.AddRow({std::to_string(p.Period), Fixed(p.Prior), Fixed(p.Confidence)});
    columns.Print(out);
    PrintLabelled(course, width, out);
}

}  // namespace

int RunConfidence(const CommandOptions& o, std::ostream& out, std::ostream& err) {
    const Absentia::ConfidenceRequest request = Request(o);
    const ConfidenceAnswer answer = Absentia::CalculateConfidence(request);
    if (!answer.Refusal.empty()) return RefuseInput(err, answer.Refusal);
    const std::string formula = Absentia::FormulaName(request.Settings, o.Pop);
    if (o.Json) PrintJson(answer, o, formula, out);
    else if (o.Csv) PrintCsv(answer, out);
    else PrintText(answer, o, formula, out);
    return ExitCode::Result;
}

}  // namespace AbsentiaCli
