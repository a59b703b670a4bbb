// absentia-cli: the sample-size search, the analysis of a finished survey,
// single probabilities, the evaluation of survey designs, the confidence of
// freedom they give and the two-stage design of a region, on the same logic as
// the window.

#include <CLI/CLI.hpp>
#include <array>
#include <iostream>

#include "Commands.h"

namespace {

using namespace AbsentiaCli;

struct Subcommand {
    const char* Name;
    const char* Description;
    void (*AddOptions)(CLI::App&, CommandOptions&);
    int (*Run)(const CommandOptions&, std::ostream&, std::ostream&);
};

// In the order the help lists them.
constexpr std::array<Subcommand, 8> Subcommands{{
    {"sample-size", "Find the sample size and cut-point that meet both error levels",
     AddSampleSizeOptions, RunSampleSize},
    {"analyse", "Analyse a finished survey: the p values and the conclusion", AddAnalyseOptions,
     RunAnalyse},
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
}};

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Absentia: sample sizes and analyses of surveys that show a population "
                 "free from a disease, with an imperfect test."};
    app.name("absentia-cli");
    app.require_subcommand(1);
    app.failure_message(CLI::FailureMessage::help);

    // One set of options a subcommand: each records which of its options were given.
    std::array<CommandOptions, Subcommands.size()> options;
    std::array<CLI::App*, Subcommands.size()> commands{};
    for (size_t i = 0; i < Subcommands.size(); ++i) {
        commands[i] = app.add_subcommand(Subcommands[i].Name, Subcommands[i].Description);
        Subcommands[i].AddOptions(*commands[i], options[i]);
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help asked for is a success on stdout; anything else is a usage error.
        const int status = app.exit(error, std::cout, std::cerr);
        return status == 0 ? ExitCode::Result : ExitCode::UsageError;
    }

    for (size_t i = 0; i < Subcommands.size(); ++i)
        if (commands[i]->parsed()) return Subcommands[i].Run(options[i], std::cout, std::cerr);
    return ExitCode::UsageError;  // require_subcommand(1) lets no other case through
}
