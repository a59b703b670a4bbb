// absentia-cli: the sample-size search, the analysis of a finished survey,
// single probabilities, the evaluation of survey designs, the confidence of
// freedom they give and the two-stage design of a region, on the same logic as
// the window.

#include <CLI/CLI.hpp>
#include <iostream>

#include "Commands.h"

int main(int argc, char** argv) {
    using namespace AbsentiaCli;
    CLI::App app{"Absentia: sample sizes and analyses of surveys that show a population "
                 "free from a disease, with an imperfect test."};
    app.name("absentia-cli");
    app.require_subcommand(1);
    app.failure_message(CLI::FailureMessage::help);

    // One set of options a subcommand: each records which of its options were given.
    CommandOptions sampleSizeOptions, analyseOptions, probOptions;
    CommandOptions evaluateOptions, tableOptions, curveOptions, confidenceOptions, regionOptions;
    CLI::App* sampleSize = app.add_subcommand(
        "sample-size", "Find the sample size and cut-point that meet both error levels");
    AddSampleSizeOptions(*sampleSize, sampleSizeOptions);
    CLI::App* analyse = app.add_subcommand(
        "analyse", "Analyse a finished survey: the p values and the conclusion");
    AddAnalyseOptions(*analyse, analyseOptions);
    CLI::App* prob = app.add_subcommand(
        "prob", "The probability of exactly x reactors in a sample from the diseased population");
    AddProbOptions(*prob, probOptions);
    CLI::App* evaluate = app.add_subcommand(
        "evaluate", "Herd-level accuracy of one design: n units tested, free with c or fewer reactors");
    AddEvaluateOptions(*evaluate, evaluateOptions);
    CLI::App* table = app.add_subcommand(
        "table", "Herd-level accuracy of every design over ranges of n and c");
    AddTableOptions(*table, tableOptions);
    CLI::App* curve = app.add_subcommand(
        "curve", "Operating characteristic of a design: P(declared free) over the true prevalence");
    AddCurveOptions(*curve, curveOptions);
    CLI::App* confidence = app.add_subcommand(
        "confidence", "Confidence of freedom after the surveys of a design, once and over periods");
    AddConfidenceOptions(*confidence, confidenceOptions);
    CLI::App* region = app.add_subcommand(
        "region", "Region design: how many herds to sample, and how many animals in each");
    AddRegionOptions(*region, regionOptions);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help asked for is a success on stdout; anything else is a usage error.
        const int status = app.exit(error, std::cout, std::cerr);
        return status == 0 ? ExitCode::Result : ExitCode::UsageError;
    }

    if (sampleSize->parsed()) return RunSampleSize(sampleSizeOptions, std::cout, std::cerr);
    if (analyse->parsed()) return RunAnalyse(analyseOptions, std::cout, std::cerr);
    if (evaluate->parsed()) return RunEvaluate(evaluateOptions, std::cout, std::cerr);
    if (table->parsed()) return RunTable(tableOptions, std::cout, std::cerr);
    if (curve->parsed()) return RunCurve(curveOptions, std::cout, std::cerr);
    if (confidence->parsed()) return RunConfidence(confidenceOptions, std::cout, std::cerr);
    if (region->parsed()) return RunRegion(regionOptions, std::cout, std::cerr);
    return RunProb(probOptions, std::cout, std::cerr);
}
