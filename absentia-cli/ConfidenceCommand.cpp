/*
 * Answers the confidence subcommand by building a ConfidenceRequest from the parsed options,
 * having Absentia::CalculateConfidence answer it, and printing the answer as text, CSV or JSON.
 * AnswerConfidence is kept apart from RunConfidence so that a request made elsewhere, as run makes
 * one from a scenario, takes the same printing path. JSON goes through DumpJson so its reals keep
 * 17 significant digits, while text and CSV come from the shared wording functions.
 */
#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>

#include "CommandOutput.h"
#include "Commands.h"
#include "ConfidenceOfDesign.h"
#include "ConfidenceWording.h"
#include "FormulaName.h"
#include "JsonOutput.h"

namespace AbsentiaCli {

namespace {

using Absentia::ConfidenceAnswer;
using Absentia::ConfidencePeriod;

Absentia::ConfidenceRequest Request(const CommandOptions& o) {
    Absentia::ConfidenceRequest request;
    request.Typed = Absentia::ConvertPercentages(o.Sens, o.Spec, o.Prev);
    request.Settings = CalcSettingsOf(o);
    request.Population = o.Pop;
    request.SampleSize = o.Sample;
    // Given --reactors, the outcome is an exact reactor count; otherwise it is a declared-free
    // result judged against the cut-point.
    if (o.ReactorsGiven()) request.Outcome = {Absentia::OutcomeBasis::ReactorCount, o.Reactors};
    else request.Outcome = {Absentia::OutcomeBasis::DeclaredFree, o.Cutpoint};
    // Prior, Intro and Target are passed as typed text, together with the number of periods.
    request.Confidence = {o.Prior, o.Intro, o.Target, o.Periods};
    return request;
}

// Null unless the target was reached, so a course that never reaches it carries no period count in
// the JSON.
nlohmann::ordered_json PeriodsToTargetJson(const Absentia::PeriodsToTarget& toTarget) {
    if (toTarget.Reach == Absentia::TargetReach::Reached) return toTarget.Periods;
    return nullptr;
}

// F / D as a double: null when D is 0 or the ratio lies beyond a double.
nlohmann::ordered_json BayesFactorJson(const Absentia::SurveyLikelihoods& likelihoods) {
    const std::optional<SurveyStats::Extended> factor = Absentia::BayesFactor(likelihoods);
    if (!factor) return nullptr;
    const auto value = static_cast<double>(*factor);
    return std::isfinite(value) ? nlohmann::ordered_json(value) : nlohmann::ordered_json(nullptr);
}

// An empty note or warning becomes null rather than an empty string.
nlohmann::ordered_json TextOrNull(const std::string& text) {
    return text.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(text);
}

void PrintJson(const ConfidenceAnswer& a, const Absentia::SurveyOutcome& outcome,
               const std::string& formula, std::ostream& out) {
    nlohmann::ordered_json periods = nlohmann::ordered_json::array();
    for (const ConfidencePeriod& p : a.Course.Periods)
        periods.push_back({{"period", p.Period}, {"prior", p.Prior}, {"confidence", p.Confidence}});
    // An exact count has no cut-point, hence no herd-level figures.
    nlohmann::ordered_json sensitivity = nullptr, specificity = nullptr;
    if (a.Design) {
        sensitivity = a.Design->HerdSensitivity;
        specificity = a.Design->HerdSpecificity;
    }
    // ordered_json keeps keys in insertion order, so the printed object lists them as written
    // here.
    const nlohmann::ordered_json document = {
        {"basis", Absentia::ConfidenceBasis(outcome)},
        {"herd_sensitivity", sensitivity},
        {"herd_specificity", specificity},
        {"p_outcome_if_free", static_cast<double>(a.Likelihoods.IfFree)},
        {"p_outcome_if_diseased", static_cast<double>(a.Likelihoods.IfDiseased)},
        {"bayes_factor", BayesFactorJson(a.Likelihoods)},
        {"effect", Absentia::ConfidenceEffect(a.Course.Effect)},
        {"note", TextOrNull(Absentia::NoInformationNote(a.Likelihoods))},
        {"warning", TextOrNull(Absentia::ImprobableOutcomeWarning(a.Likelihoods))},
        {"periods", periods},
        {"equilibrium", a.Course.Equilibrium},
        {"periods_to_target", PeriodsToTargetJson(a.Course.ToTarget)},
        {"target_reach", Absentia::TargetReachText(a.Course.ToTarget.Reach)},
        {"formula", formula},
    };
    // DumpJson rather than the library's dump, so reals print with 17 significant digits.
    out << DumpJson(document) << '\n';
}

}  // namespace

int AnswerConfidence(const Absentia::ConfidenceRequest& request, OutputForm form, std::ostream& out,
                     std::ostream& err) {
    const ConfidenceAnswer answer = Absentia::CalculateConfidence(request);
    // A refusal ends the command before anything reaches `out`, returning RefuseInput's status.
    if (!answer.Refusal.empty()) return RefuseInput(err, answer.Refusal);
    // The formula name depends on the population as well as the settings.
    const std::string formula = Absentia::FormulaName(request.Settings, request.Population);
    if (form == OutputForm::Json) PrintJson(answer, request.Outcome, formula, out);
    else if (form == OutputForm::Csv) out << Absentia::ConfidenceCsv(answer);
    else out << Absentia::ConfidenceText(answer, request.Outcome, request.Confidence.TargetText, formula);
    return ExitCode::Result;
}

int RunConfidence(const CommandOptions& o, std::ostream& out, std::ostream& err) {
    return AnswerConfidence(Request(o), o.Form(), out, err);
}

}  // namespace AbsentiaCli
