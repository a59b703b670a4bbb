/*
 * Builds absentia-cli's parser from the Subcommands table and runs the row the arguments name. The
 * constructor adds one CLI11 subcommand per row, and that row's AddOptions binds its options to
 * the matching entry of FOptions. Run parses, finds the subcommand that was parsed, saves its
 * scenario when the row can make one and --save was given, then runs it with those same options.
 * FOptions and FCommands are indexed like the table, so the table's order ties all three together.
 */
#include "CommandLine.h"

#include <array>

#include "Commands.h"
#include "ScenarioFile.h"
#include "ScenarioOptions.h"

namespace AbsentiaCli {

namespace {

// A row without ToScenario is never saved. Only the sample-size and analyse rows set ToScenario,
// and their AddOptions functions are the only ones that add --save.
struct Subcommand {
    const char* Name;
    const char* Description;
    void (*AddOptions)(CLI::App&, CommandOptions&);
    int (*Run)(const CommandOptions&, std::ostream&, std::ostream&);
    // What --save writes, for the subcommands that take it.
    Absentia::Scenario (*ToScenario)(const CommandOptions&) = nullptr;
};

// In the order the help lists them.
constexpr auto Subcommands = std::to_array<Subcommand>({
    {"sample-size", "Find the sample size and cut-point that meet both error levels",
     AddSampleSizeOptions, RunSampleSize, SampleSizeScenario},
    {"analyse", "Analyse a finished survey: the p values and the conclusion", AddAnalyseOptions,
     RunAnalyse, AnalyseScenario},
    {"prob", "The probability of exactly x reactors in a sample from the diseased population",
     AddProbOptions, RunProb},
    {"evaluate", "Herd-level accuracy of one design: n units tested, free with c or fewer reactors",
     AddEvaluateOptions, RunEvaluate},
    {"table", "Herd-level accuracy of every design over ranges of n and c", AddTableOptions, RunTable},
    {"curve", "Operating characteristic of a design: P(declared free) over the true prevalence",
     AddCurveOptions, RunCurve},
    {"confidence", "Confidence of freedom after the surveys of a design, once and over periods",
     AddConfidenceOptions, RunConfidence},
    {"region", "Region design: how many herds to sample, and how many animals in each",
     AddRegionOptions, RunRegion},
    {"pooled", "Pooled samples: how many pools of k units to test, and the cut-point, with an imperfect "
     "pool test", AddPooledOptions, RunPooled},
    {"risk", "Risk-based design: risk groups sampled by shares, an imperfect test and a cut-point",
     AddRiskOptions, RunRisk},
    {"run", "Run every calculation a scenario file holds, as the program would, each under a heading",
     AddRunOptions, RunScenario},
});

}  // namespace

CommandLine::CommandLine(const std::string& version)
    : FApp("Absentia: sample sizes and analyses of surveys that show a population "
           "free from a disease, with an imperfect test.",
           "absentia-cli"),
      FOptions(Subcommands.size()),
      FCommands(Subcommands.size()) {
    // With 1, CLI11 requires exactly one subcommand, so a call naming none or two is a parse error
    // that Run reports as a usage error.
    FApp.require_subcommand(1);
    // On a failed parse, CLI11 prints the help along with the error.
    FApp.failure_message(CLI::FailureMessage::help);
    FApp.set_version_flag("--version", "absentia-cli " + version, "Print the version and exit");
    for (size_t i = 0; i < Subcommands.size(); ++i) {
        FCommands[i] = FApp.add_subcommand(Subcommands[i].Name, Subcommands[i].Description);
        Subcommands[i].AddOptions(*FCommands[i], FOptions[i]);
    }
}

void CommandLine::SetProgress(const ProgressSink& progress) {
    for (CommandOptions& options : FOptions) options.Progress = progress;
}

int CommandLine::Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    try {
        FApp.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help or the version asked for is a success on `out`; anything else is a usage error.
        const int status = FApp.exit(error, out, err);
        // --help and --version arrive as parse errors for which CLI11's exit gives 0; any other
        // parse error gives a non-zero status, which becomes ExitCode::UsageError.
        return status == 0 ? ExitCode::Result : ExitCode::UsageError;
    }

    for (size_t i = 0; i < Subcommands.size(); ++i) {
        // Only the subcommand the arguments named is parsed, so the first parsed row found is the
        // one that runs.
        if (!FCommands[i]->parsed()) continue;
        const CommandOptions& options = FOptions[i];
        // The inputs are saved as given, before any is checked, as the program saves its fields.
        if (Subcommands[i].ToScenario && !options.SavePath.empty()) {
            const std::string failure =
                Absentia::SaveScenarioFile(options.SavePath, Subcommands[i].ToScenario(options));
            if (!failure.empty()) {
                err << failure << '\n';
                // A scenario that cannot be written stops the command before its calculation runs.
                return ExitCode::UsageError;
            }
        }
        return Subcommands[i].Run(options, out, err);
    }
    return ExitCode::UsageError;  // require_subcommand(1) lets no other case through
}

}  // namespace AbsentiaCli
