// absentia-cli run: every calculation a scenario file holds, each printed as
// its subcommand prints it under a heading. The main window's tabs run as
// sample-size and analyse on their fields; the explorer's design and tabs run
// on the requests its tabs make (DesignExplorerLogic), printed as evaluate,
// confidence, region, pooled and risk print theirs.

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CommandOutput.h"
#include "Commands.h"
#include "ExplorerConfidence.h"
#include "ExplorerPooled.h"
#include "ExplorerRegion.h"
#include "ExplorerRisk.h"
#include "InputChecks.h"
#include "ScenarioFile.h"
#include "ScenarioOptions.h"

namespace AbsentiaCli {

namespace {

using Absentia::Scenario;
using Absentia::ScenarioExplorer;

// The exit status of a calculation, or nothing when its tab holds none.
using SectionRun = std::function<std::optional<int>(std::ostream& out, std::ostream& err)>;

struct Section {
    const char* Heading;  // above its text
    const char* Key;      // its member in the JSON object
    SectionRun Run;
};

SectionRun MainTab(const Absentia::ScenarioTest& tab, TabOptions read,
                   int (*run)(const CommandOptions&, std::ostream&, std::ostream&), const CommandOptions& given) {
    return [typed = TabTyped(tab), read = std::move(read), run, form = given.Form(),
            progress = given.Progress](std::ostream& out, std::ostream& err) -> std::optional<int> {
        if (!typed) return std::nullopt;
        if (!read.Refusal.empty()) return RefuseInput(err, read.Refusal);
        CommandOptions options = read.Options;
        options.Json = form == OutputForm::Json;  // sample-size and analyse have no CSV
        options.Progress = progress;
        return run(options, out, err);
    };
}

std::vector<Section> ExplorerSections(const ScenarioExplorer& e, OutputForm form) {
    const Absentia::ExplorerTest& test = e.Inputs.Test;
    const Absentia::ExplorerDesign& design = e.Inputs.Design;
    return {
        {"Explorer: design", "design",
         [&, form](std::ostream& out, std::ostream& err) -> std::optional<int> {
             const Absentia::ResolvedTest resolved = Absentia::ResolveTest(test);
             return AnswerDesign({resolved.Typed, resolved.Settings, resolved.Population, design}, form, out, err);
         }},
        {"Explorer: confidence of freedom", "confidence",
         [&, form](std::ostream& out, std::ostream& err) -> std::optional<int> {
             return AnswerConfidence(Absentia::ConfidenceRequestOf(test, design, e.Confidence), form, out, err);
         }},
        {"Explorer: region", "region",
         [&, form](std::ostream& out, std::ostream& err) -> std::optional<int> {
             const Absentia::RegionTabFigures figures = Absentia::ComputeRegion(test, e.Region);
             // A refusal has its reason; a failure without one is a table with no class typed.
             if (figures.Answer.Kind == Absentia::OutcomeKind::Failure && figures.Answer.Message.empty())
                 return std::nullopt;
             // Region has no CSV form: its text stands in the CSV output.
             return PrintRegion(figures.Request, figures.Answer, form, out, err);
         }},
        {"Explorer: pooled samples", "pooled",
         [&, form](std::ostream& out, std::ostream& err) -> std::optional<int> {
             if (e.Pooled.PoolSensText.empty() && e.Pooled.PoolSpecText.empty()) return std::nullopt;
             return AnswerPooled(Absentia::PooledRequestOf(test, e.Pooled), form, out, err);
         }},
        {"Explorer: risk groups", "risk",
         [&, form](std::ostream& out, std::ostream& err) -> std::optional<int> {
             const Absentia::RiskTypedLists lists = Absentia::RiskListsOf(e.Risk);
             if (lists.Groups.empty()) return std::nullopt;
             return AnswerRisk(lists, Absentia::RiskRequestOf(test, e.Risk), form, out, err);
         }},
    };
}

// `given`: run's own options, whose output form and progress sink the sections take.
std::vector<Section> SectionsOf(const Scenario& s, const CommandOptions& given) {
    std::vector<Section> sections{
        {"Sample size", "sample_size", MainTab(s.Main.SampleSize, SampleSizeOptionsOf(s.Main), RunSampleSize, given)},
        {"Analyse results", "analysis", MainTab(s.Main.Analysis, AnalyseOptionsOf(s.Main), RunAnalyse, given)},
    };
    if (s.Explorer)
        for (Section& section : ExplorerSections(*s.Explorer, given.Form())) sections.push_back(std::move(section));
    return sections;
}

struct SectionOutput {
    const Section* Of;
    int Status;
    std::string Out, Err;
};

// "Invalid input" and the reason, as a refused subcommand writes them, as JSON.
std::string RefusalJson(const std::string& err) {
    std::string reason = err;
    const std::string heading = std::string(Absentia::InvalidInputMessage) + "\n";
    if (reason.rfind(heading, 0) == 0) reason.erase(0, heading.size());
    while (!reason.empty() && reason.back() == '\n') reason.pop_back();
    return nlohmann::json{{"invalid_input", reason}}.dump();
}

// A refusal outranks a stopped search, which outranks a result.
int CombinedStatus(const std::vector<SectionOutput>& outputs) {
    int status = ExitCode::Result;
    for (const SectionOutput& o : outputs) {
        if (o.Status == ExitCode::Refused) return ExitCode::Refused;
        if (o.Status != ExitCode::Result) status = o.Status;
    }
    return status;
}

}  // namespace

int RunScenario(const CommandOptions& o, std::ostream& out, std::ostream& err) {
    const Absentia::ScenarioReading reading = Absentia::ReadScenarioFile(o.ScenarioPath);
    if (!reading.Read) {
        err << reading.Refusal << '\n';
        return ExitCode::UsageError;
    }
    const OutputForm form = o.Form();
    const std::vector<Section> sections = SectionsOf(*reading.Read, o);
    std::vector<SectionOutput> outputs;
    for (const Section& section : sections) {
        std::ostringstream sectionOut, sectionErr;
        const std::optional<int> status = section.Run(sectionOut, sectionErr);
        if (status) outputs.push_back({&section, *status, sectionOut.str(), sectionErr.str()});
    }
    if (outputs.empty()) {
        err << "Nothing to run in " << o.ScenarioPath
            << ": the main window's tabs are blank and no explorer tab holds a calculation.\n";
        return ExitCode::Refused;
    }

    if (form == OutputForm::Json) out << '{';
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const SectionOutput& s = outputs[i];
        if (form == OutputForm::Json) {
            // Each subcommand prints one JSON value on one line.
            std::string value = s.Out.empty() ? RefusalJson(s.Err) : s.Out;
            while (!value.empty() && value.back() == '\n') value.pop_back();
            out << (i == 0 ? "" : ",") << nlohmann::json(s.Of->Key).dump() << ':' << value;
        } else {
            out << (i == 0 ? "" : "\n") << "== " << s.Of->Heading << " ==\n" << s.Out;
        }
        if (!s.Err.empty()) err << "== " << s.Of->Heading << " ==\n" << s.Err;
    }
    if (form == OutputForm::Json) out << "}\n";
    return CombinedStatus(outputs);
}

}  // namespace AbsentiaCli
