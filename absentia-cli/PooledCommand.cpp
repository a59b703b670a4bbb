/*
 * Turns the pooled-sampling options into a request, runs the pooled design search, and prints the
 * answer as JSON, CSV or text with an exit status. Request copies the option texts and counts into
 * the request. AnswerPooled runs DesignPooled and sends a failure to err through RefuseInput
 * before anything reaches out; callers that build their own request also use it. PrintJson builds
 * one object for the requested pool size and, when a maximum pool size was given, adds a table
 * with one RowJson object per pool size.
 */
#include <nlohmann/json.hpp>

#include "CommandOutput.h"
#include "Commands.h"
#include "JsonOutput.h"
#include "PooledDesign.h"
#include "PooledWording.h"

namespace AbsentiaCli {

namespace {

using nlohmann::ordered_json;

Absentia::PooledRequest Request(const CommandOptions& o) {
    Absentia::PooledRequest request;
    request.PoolSensText = o.PoolSens;
    request.PoolSpecText = o.PoolSpec;
    // The request gets either the diseased count or the prevalence text from here, never both.
    if (o.DiseasedGiven()) request.Diseased = o.Diseased;
    else request.PrevText = o.Prev;
    if (o.PopGiven()) request.Population = o.Pop;
    request.PoolSize = o.PoolSize;
    // Pools and cutpoint are set only as a pair, and only when pools were given; otherwise Design
    // keeps the request's default.
    if (o.PoolsGiven()) request.Design = Absentia::PoolsAndCutpoint{o.Pools, o.Cutpoint};
    if (o.MaxPoolSizeGiven()) request.MaxPoolSize = o.MaxPoolSize;
    request.AlphaText = o.Alpha;
    request.BetaText = o.Beta;
    request.MaxSampleSize = o.MaxSample;
    request.InfPopThreshold = o.Threshold;
    return request;
}

// The figures of one pool size, null where the search found no design.
ordered_json RowJson(const Absentia::PoolSizeRow& row, const std::string& formula) {
    const std::optional<Absentia::PooledFigures>& d = row.Design;
    // Both lambdas take a pointer to a PooledFigures member, so every figure shares one test on
    // the design: with no design each becomes null, while pool_size and formula are still filled.
    const auto real = [&d](auto member) {
        return d ? ordered_json(static_cast<double>((*d).*member)) : ordered_json(nullptr);
    };
    const auto whole = [&d](auto member) { return d ? ordered_json((*d).*member) : ordered_json(nullptr); };
    using Absentia::PooledFigures;
    return {
        {"pool_size", row.PoolSize},
        {"pools", whole(&PooledFigures::Pools)},
        {"cutpoint", whole(&PooledFigures::Cutpoint)},
        {"units_tested", whole(&PooledFigures::UnitsTested)},
        {"system_sensitivity", real(&PooledFigures::SystemSensitivity)},
        {"system_specificity", real(&PooledFigures::SystemSpecificity)},
        {"type_i_error", real(&PooledFigures::TypeIError)},
        {"type_ii_error", real(&PooledFigures::TypeIIError)},
        {"formula", formula},
        {"message", d ? ordered_json(nullptr) : ordered_json(row.Message)},
    };
}

void PrintJson(const Absentia::PooledRequest& request, const Absentia::PooledAnswer& answer, std::ostream& out) {
    const std::string formula = Absentia::PooledFormulaName(answer.Population.Formula);
    // The top-level object is built from the answer's own design and message, so it has the same
    // keys as each table row.
    ordered_json document = RowJson({request.PoolSize, answer.Design, answer.Message}, formula);
    // The table member exists only when a maximum pool size was asked for; otherwise the JSON is
    // the single row.
    if (request.MaxPoolSize) {
        ordered_json table = ordered_json::array();
        for (const Absentia::PoolSizeRow& row : answer.Table) table.push_back(RowJson(row, formula));
        document["table"] = table;
    }
    out << DumpJson(document) << '\n';
}

}  // namespace

int AnswerPooled(const Absentia::PooledRequest& request, OutputForm form, std::ostream& out, std::ostream& err) {
    const Absentia::PooledAnswer answer = Absentia::DesignPooled(request);
    // On failure nothing is printed on out, and RefuseInput's status is returned.
    if (answer.Kind == Absentia::OutcomeKind::Failure) return RefuseInput(err, answer.Message);
    if (form == OutputForm::Json) PrintJson(request, answer, out);
    else if (form == OutputForm::Csv) out << Absentia::PooledCsv(request, answer);
    else out << Absentia::PooledText(request, answer);
    // Any kind that is neither Failure nor Result still prints its answer but returns Stopped.
    return answer.Kind == Absentia::OutcomeKind::Result ? ExitCode::Result : ExitCode::Stopped;
}

int RunPooled(const CommandOptions& o, std::ostream& out, std::ostream& err) {
    return AnswerPooled(Request(o), o.Form(), out, err);
}

}  // namespace AbsentiaCli
