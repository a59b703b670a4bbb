/*
 * Builds a region-level design request from the options, runs the region design, and prints it as
 * JSON or text. Request copies the percentage texts, the four error targets and the shared
 * settings. RunRegion hands the request to DesignRegion, and PrintRegion, which other callers use
 * with their own request, refuses a failure on err and otherwise prints. In JSON the herd-level
 * and region-level figures stay null until the answer holds them, and the inputs are echoed back
 * as numbers.
 */
#include <nlohmann/json.hpp>

#include "CommandOutput.h"
#include "Commands.h"
#include "FormulaName.h"
#include "JsonOutput.h"
#include "NumberHelpers.h"
#include "RegionDesign.h"
#include "RegionWording.h"

namespace AbsentiaCli {

namespace {

using nlohmann::ordered_json;

Absentia::RegionRequest Request(const CommandOptions& o) {
    Absentia::RegionRequest request;
    request.SensText = o.Sens;
    request.SpecText = o.Spec;
    request.ClassesText = o.Herds;
    request.WithinPrevText = o.WithinPrev;
    request.HerdPrevText = o.HerdPrev;
    request.Targets = {o.HerdAlpha, o.HerdBeta, o.Alpha, o.Beta};
    // Each search sets its own error levels and diseased units.
    request.Settings = CalcSettingsOf(o);
    return request;
}

// A figure the answer has not reached is null.
template <class Value>
ordered_json Or(bool reached, const Value& value) {
    // The key stays in the object either way, so a reader always finds every member, with null
    // where a figure was not reached.
    return reached ? ordered_json(value) : ordered_json(nullptr);
}

// The inputs the design rests on, as numbers; the request was accepted.
ordered_json InputsJson(const Absentia::RegionRequest& r) {
    // Each text is converted again, keeping only Value; PrintJson is reached only for an answer
    // that is not a failure.
    const auto real = [](const std::string& text) { return NumberHelpers::ConvertReal(text).Value; };
    return {{"sensitivity_percent", real(r.SensText)},
            {"specificity_percent", real(r.SpecText)},
            {"within_prev_percent", real(r.WithinPrevText)},
            {"herd_prev_percent", real(r.HerdPrevText)},
            {"herd_alpha", real(r.Targets.HerdAlpha)},
            {"herd_beta", real(r.Targets.HerdBeta)},
            {"alpha", real(r.Targets.Alpha)},
            {"beta", real(r.Targets.Beta)},
            {"formula", Absentia::FormulaOptionName(r.Settings.Formula)},
            {"threshold", r.Settings.InfPopThreshold},
            {"max_sample", r.Settings.MaxSampleSize}};
}

void PrintJson(const Absentia::RegionRequest& request, const Absentia::RegionAnswer& a, std::ostream& out) {
    ordered_json classes = ordered_json::array();
    // Classes are listed from the answer whatever the herd and region outcome, each with its own
    // designed sample size and cutpoint.
    for (const Absentia::RegionClassDesign& d : a.Classes)
        classes.push_back({{"size", d.Class.Size},
                           {"count", d.Class.Count},
                           {"diseased", d.Diseased},
                           {"sample_size", d.SampleSize},
                           {"cutpoint", d.Cutpoint},
                           {"herd_sensitivity", d.HerdSensitivity},
                           {"herd_specificity", d.HerdSpecificity}});
    const bool herd = a.Herd.has_value();
    const bool region = a.Region.has_value();
    // value_or gives default-built figures so their fields can be read without a check; Or then
    // replaces them with null when the optional was empty.
    const Absentia::HerdTest test = a.Herd.value_or(Absentia::HerdTest{});
    const Absentia::RegionFigures r = a.Region.value_or(Absentia::RegionFigures{});
    const ordered_json document = {
        {"inputs", InputsJson(request)},
        {"herd_rule", Absentia::HerdRuleText},
        {"region_rule", Absentia::RegionRuleText},
        {"herds", a.Herds},
        {"diseased_herds", a.DiseasedHerds},
        {"herds_to_sample", Or(region, r.HerdsToSample)},
        {"herd_cutpoint", Or(region, r.HerdCutpoint)},
        {"classes", classes},
        {"herd_sensitivity", Or(herd, test.Sensitivity)},
        {"herd_specificity", Or(herd, test.Specificity)},
        {"herd_specificity_largest", Or(herd, test.LargestSpecificity)},
        {"region_sensitivity", Or(region, r.Sensitivity)},
        {"region_specificity", Or(region, r.Specificity)},
        {"expected_region_sensitivity", Or(region, r.ExpectedSensitivity)},
        {"expected_region_specificity", Or(region, r.ExpectedSpecificity)},
        {"expected_animals", Or(region, r.ExpectedAnimals)},
        {"message", Or(a.Kind == Absentia::OutcomeKind::StopWarning, a.Message)},
    };
    out << DumpJson(document) << '\n';
}

}  // namespace

int PrintRegion(const Absentia::RegionRequest& request, const Absentia::RegionAnswer& answer, OutputForm form,
                std::ostream& out, std::ostream& err) {
    // On failure nothing reaches out, and RefuseInput's status is returned.
    if (answer.Kind == Absentia::OutcomeKind::Failure) return RefuseInput(err, answer.Message);
    if (form == OutputForm::Json) PrintJson(request, answer, out);
    else out << Absentia::RegionText(request, answer);
    // A stop warning still prints its partial answer but returns Stopped.
    return answer.Kind == Absentia::OutcomeKind::Result ? ExitCode::Result : ExitCode::Stopped;
}

int RunRegion(const CommandOptions& o, std::ostream& out, std::ostream& err) {
    // The request is kept because PrintRegion needs it beside the answer to echo the inputs.
    const Absentia::RegionRequest request = Request(o);
    return PrintRegion(request, Absentia::DesignRegion(request), o.Form(), out, err);
}

}  // namespace AbsentiaCli
