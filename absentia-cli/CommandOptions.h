#pragma once
// The options of the subcommands, their defaults, and what they become
// in the main window's fields.

#include <CLI/CLI.hpp>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "CalcSettings.h"
#include "FormulaChoice.h"

namespace AbsentiaCli {

enum ExitCode : int { Result = 0, Refused = 1, UsageError = 2, Stopped = 3 };

enum class OutputForm { Text, Csv, Json };

// Where a long calculation reports each step as it makes it: the sample-size
// search's iteration lines, each as the list prints it, without its line
// break. A front end that shows them while the search runs (the browser
// edition) sets one; absentia-cli prints the list once the search ends.
using ProgressSink = std::function<void(const std::string& line)>;

struct CommandOptions {
    std::string Sens, Spec, Prev;  // percentages, as typed
    int32_t Pop = 0;
    int32_t Diseased = 0;
    int32_t Sample = 0;
    int32_t Reactors = 0;
    int32_t Cutpoint = 0;
    std::string SampleRange, CutpointRange;  // FROM:TO[:STEP], for table
    std::string Formula = "exact";
    std::string Alpha = "0.05";
    std::string Beta = "0.05";
    int32_t MaxSample = 3200;
    int32_t Threshold = 10000;
    bool Json = false;
    bool Csv = false;
    std::string Prior = "0.5", Intro = "0", Target = "0.95";  // as typed, for confidence
    int32_t Periods = 1;
    // As typed, for region: the classes, PU and PH, alphaH and betaH.
    std::string Herds, WithinPrev, HerdPrev, HerdAlpha = "0.05", HerdBeta = "0.05";
    // As typed, for risk: the groups, their sizes and fixed samples; and
    // whether a design to evaluate was given.
    std::string RiskGroups, GroupSizes, GroupSamples;
    CLI::Option *SampleOption = nullptr, *GroupSamplesOption = nullptr;
    // For pooled: the pool test as typed, the pool size k, m pools and the table's largest k.
    std::string PoolSens, PoolSpec;
    int32_t PoolSize = 1, Pools = 0, MaxPoolSize = 0;
    // The scenario file run reads, and the one --save writes (empty: none).
    std::string ScenarioPath, SavePath;
    // The number of diseased units is chosen rather than derived from the
    // prevalence, where no option was parsed: a scenario's tab that run reads.
    bool DiseasedTyped = false;
    ProgressSink Progress;  // none unless the command line was given one

    // Set once parsed: whether the optional --diseased and --prev were given.
    CLI::Option* DiseasedOption = nullptr;
    CLI::Option* PrevOption = nullptr;
    CLI::Option* ReactorsOption = nullptr;  // only where --reactors is one of two outcomes
    CLI::Option* PopOption = nullptr;       // only where --pop may be left out
    CLI::Option* PoolsOption = nullptr;
    CLI::Option* MaxPoolSizeOption = nullptr;

    bool DiseasedGiven() const { return DiseasedTyped || (DiseasedOption && DiseasedOption->count() > 0); }
    bool PrevGiven() const { return PrevOption && PrevOption->count() > 0; }
    bool ReactorsGiven() const { return ReactorsOption && ReactorsOption->count() > 0; }
    bool PopGiven() const { return PopOption && PopOption->count() > 0; }
    bool PoolsGiven() const { return PoolsOption && PoolsOption->count() > 0; }
    bool MaxPoolSizeGiven() const { return MaxPoolSizeOption && MaxPoolSizeOption->count() > 0; }
    Absentia::FormulaChoice FormulaChoice() const;
    OutputForm Form() const { return Json ? OutputForm::Json : Csv ? OutputForm::Csv : OutputForm::Text; }
};

// A whole number as typed for an option: decimal digits with an optional
// sign, as the window's spin fields take them ("010" is ten), within 32 bits.
struct WholeNumberRead {
    std::optional<int32_t> Value;
    std::string Refusal;  // why the text is no such number, when Value is empty
};

WholeNumberRead ReadWholeNumber(const std::string& text);

// Adds an option that takes a whole number read by ReadWholeNumber; any other
// text ("", "0x10", "1e3", " 5") is a usage error that names the option.
CLI::Option* AddWholeNumberOption(CLI::App& command, const std::string& name, int32_t& value,
                                  const std::string& description);

// The value of --formula that chooses the formula: "exact", "approx" or "binomial".
std::string FormulaOptionValue(Absentia::FormulaChoice formula);

void AddSampleSizeOptions(CLI::App& command, CommandOptions& options);
void AddAnalyseOptions(CLI::App& command, CommandOptions& options);
void AddProbOptions(CLI::App& command, CommandOptions& options);
void AddEvaluateOptions(CLI::App& command, CommandOptions& options);
void AddTableOptions(CLI::App& command, CommandOptions& options);
void AddCurveOptions(CLI::App& command, CommandOptions& options);
void AddConfidenceOptions(CLI::App& command, CommandOptions& options);
void AddRegionOptions(CLI::App& command, CommandOptions& options);
void AddRiskOptions(CLI::App& command, CommandOptions& options);
void AddPooledOptions(CLI::App& command, CommandOptions& options);
void AddRunOptions(CLI::App& command, CommandOptions& options);

// The number of diseased units the window holds once the prevalence field is
// left: --diseased, or Round(N x prev / 100), or 0 for a prevalence the window
// would not take.
int32_t DiseasedUnits(const CommandOptions& options);

// The settings as the Options tab would hold them: formula, alpha and beta as
// typed, maximum sample size, threshold, and the number of diseased units.
Absentia::CalcSettings CalcSettingsOf(const CommandOptions& options);

// Empty, or why --diseased cannot go with the population.
std::string DiseasedRefusal(const CommandOptions& options);

// Writes "Invalid input" and the reason to `err`.
int RefuseInput(std::ostream& err, const std::string& reason);

}  // namespace AbsentiaCli
