/*
 * Declares every subcommand's options on CLI11 and turns the parsed options into what the core
 * takes. Small helpers add the groups of options that subcommands share, each binding a field of
 * CommandOptions. Each Add...Options function calls them in the order the help lists the options.
 * Whole numbers, ranges and lists are checked here only for their shape, so a malformed text is a
 * CLI11 usage error. After parsing, CalcSettingsOf, DiseasedUnits and DiseasedRefusal read the
 * options, and RefuseInput writes a refusal and returns its exit code.
 */
#include "CommandOptions.h"

#include <limits>
#include <ostream>

#include "DesignRanges.h"
#include "InputChecks.h"
#include "NumberHelpers.h"
#include "PrevalenceConversion.h"
#include "RegionClasses.h"
#include "RiskGroupList.h"

namespace AbsentiaCli {

namespace {

// The only texts --formula accepts, through IsMember. FormulaOptionValue and
// CommandOptions::FormulaChoice map between these texts and FormulaChoice.
const std::vector<std::string> FormulaNames{"exact", "approx", "binomial"};

void AddTestOptions(CLI::App& command, CommandOptions& o) {
    // Both are required wherever the test is taken; their range of 0 to 100 is not checked while
    // parsing.
    command.add_option("--sens", o.Sens, "Test sensitivity in percent, 0 to 100")->required();
    command.add_option("--spec", o.Spec, "Test specificity in percent, 0 to 100")->required();
}

void AddFormulaOption(CLI::App& command, CommandOptions& o) {
    // capture_default_str makes the help show the value the field holds before parsing as the
    // option's default.
    command
        .add_option("--formula", o.Formula,
                    "Formula below the threshold: exact (modified hypergeometric exact), "
                    "approx (modified binomial approximation) or binomial (simple binomial)")
        ->check(CLI::IsMember(FormulaNames))
        ->capture_default_str();
}

void AddThresholdOption(CLI::App& command, CommandOptions& o) {
    AddWholeNumberOption(command, "--threshold", o.Threshold,
                         "Infinite population threshold: populations at or above it use the "
                         "simple binomial whatever the formula")
        ->capture_default_str();
}

// "Type I error level, above 0 and below 0.9999": the limit the core refuses levels at.
std::string ErrorLevelHelp(const std::string& level) {
    return level + ", above 0 and below " + Absentia::MaxErrorLevelText;
}

void AddErrorLevelOptions(CLI::App& command, CommandOptions& o) {
    command.add_option("--alpha", o.Alpha, ErrorLevelHelp("Type I error level"))->capture_default_str();
    command.add_option("--beta", o.Beta, ErrorLevelHelp("Type II error level"))->capture_default_str();
}

void AddDiseasedOption(CLI::App& command, CommandOptions& o) {
    // The option is kept in DiseasedOption. When DiseasedGiven is false, DiseasedUnits works the
    // count out from --prev and --pop instead.
    o.DiseasedOption = AddWholeNumberOption(
        command, "--diseased", o.Diseased,
        "Number of diseased units the finite-population formulas use "
        "[default: Round(pop x prev / 100)]");
}

// The subcommands whose inputs are a tab of the main window keep them in a file.
void AddSaveOption(CLI::App& command, CommandOptions& o) {
    // The path is used only when CommandLine::Run writes the scenario, where a failure to write
    // becomes a usage error.
    command
        .add_option("--save", o.SavePath,
                    "Also save the inputs as given in a scenario file (FILE.absentia), which "
                    "`absentia-cli run` and the program open")
        ->type_name("FILE");
}

void AddJsonOption(CLI::App& command, CommandOptions& o) {
    command.add_flag("--json", o.Json, "Print one JSON object instead of text");
}

// Text, or CSV or JSON in its place.
void AddOutputOptions(CLI::App& command, CommandOptions& o, const std::string& jsonShape) {
    // Because --csv excludes --json, giving both is a usage error.
    CLI::Option* json = command.add_flag("--json", o.Json, "Print " + jsonShape + " instead of text");
    command.add_flag("--csv", o.Csv, "Print CSV with a header line instead of text")->excludes(json);
}

// The test, the design prevalence and the population, as the search takes them.
void AddPopulationOptions(CLI::App& command, CommandOptions& o) {
    // --prev here is a single figure; curve declares its own --prev, a range, and so does not call
    // this.
    AddTestOptions(command, o);
    command.add_option("--prev", o.Prev, "Design prevalence in percent, above 0 and at most 100")
        ->required();
    AddWholeNumberOption(command, "--pop", o.Pop, "Population size")->required();
}

// One design (n, c).
void AddDesignOptions(CLI::App& command, CommandOptions& o) {
    // Both are required; that n is at most the population and c at most n is not checked here.
    AddWholeNumberOption(command, "--sample", o.Sample, "Sample size n, at most the population")
        ->required();
    AddWholeNumberOption(command, "--cutpoint", o.Cutpoint,
                         "Cut-point c: the population is declared free with c or fewer reactors; "
                         "0 to n")
        ->required();
}

void AddDesignSettingOptions(CLI::App& command, CommandOptions& o) {
    AddDiseasedOption(command, o);
    AddFormulaOption(command, o);
    AddThresholdOption(command, o);
    AddErrorLevelOptions(command, o);
}

// Appended to the help of both of table's range options, so the two describe the form alike.
constexpr const char* RangeForm =
    "FROM:TO[:STEP], whole numbers; a single number is a range of one; STEP defaults to 1";

bool Within32Bits(int64_t number) {
    // The option fields are int32_t. A number read as 64 bits that lies outside that range is
    // refused rather than wrapped.
    return number >= std::numeric_limits<int32_t>::min() &&
           number <= std::numeric_limits<int32_t>::max();
}

std::string Beyond32Bits(const std::string& text) {
    return Absentia::Quoted(text) + " is beyond the whole numbers from -2147483648 to 2147483647";
}

// As a single whole number is: a range whose text is no FROM[:TO[:STEP]] of
// decimal whole numbers within 32 bits is a usage error. Its bounds (not
// negative, FROM <= TO, STEP >= 1, the length) are the core's to refuse.
CLI::Option* AddCountRangeOption(CLI::App& command, const std::string& name, std::string& text,
                                 const std::string& description) {
    // CountRangeNumbers checks the shape. Every number it yields must also fit 32 bits, so
    // 1:3000000000, read as two numbers, is refused as beyond 2147483647.
    const CLI::Validator decimalRange(
        [](const std::string& typed) {
            const std::optional<std::vector<int64_t>> numbers = Absentia::CountRangeNumbers(typed);
            if (!numbers)
                return Absentia::Quoted(typed) +
                       " is not FROM:TO[:STEP] with whole numbers in decimal digits";
            for (const int64_t number : *numbers)
                if (!Within32Bits(number)) return Beyond32Bits(typed);
            // An empty text tells CLI11 that the value passes.
            return std::string();
        },
        "", "count range");
    return command.add_option(name, text, description)->check(decimalRange);
}

}  // namespace

// The text is read as a 64-bit number first, so a text that is no number gets the first refusal
// and one that is a number past 32 bits, such as 2147483648, gets the second.
WholeNumberRead ReadWholeNumber(const std::string& text) {
    const std::optional<int64_t> number = NumberHelpers::ConvertWholeNumber(text);
    if (!number)
        return {std::nullopt, Absentia::Quoted(text) + " is not a whole number in decimal digits"};
    if (!Within32Bits(*number)) return {std::nullopt, Beyond32Bits(text)};
    // On success Refusal is empty; on either failure Value is empty.
    return {static_cast<int32_t>(*number), {}};
}

CLI::Option* AddWholeNumberOption(CLI::App& command, const std::string& name, int32_t& value,
                                  const std::string& description) {
    // CLI11 would read "010" as octal, "0x10" as hexadecimal and "" as 0: the
    // text is checked here and handed on in plain decimal, which it reads as typed.
    const CLI::Validator decimal(
        [](std::string& text) {
            const WholeNumberRead read = ReadWholeNumber(text);
            if (!read.Value) return read.Refusal;
            // The text is rewritten from the value read, so 010 is handed on as 10 and CLI11's own
            // reading then takes it as ten.
            text = std::to_string(*read.Value);
            return std::string();
        },
        "", "whole number");
    // Unlike check, transform lets the validator's rewrite of the text stand when CLI11 converts
    // it into value.
    return command.add_option(name, value, description)->transform(decimal);
}

// The inverse of CommandOptions::FormulaChoice, giving the text --formula takes. SimpleBinomial,
// and any value outside the three, reach the return after the switch and give binomial.
std::string FormulaOptionValue(Absentia::FormulaChoice formula) {
    switch (formula) {
    case Absentia::FormulaChoice::ModHyperExact: return "exact";
    case Absentia::FormulaChoice::ModBinomApprox: return "approx";
    case Absentia::FormulaChoice::SimpleBinomial: break;
    }
    return "binomial";
}

Absentia::FormulaChoice CommandOptions::FormulaChoice() const {
    // Any text other than approx and binomial, exact among them, gives the exact formula.
    if (Formula == "approx") return Absentia::FormulaChoice::ModBinomApprox;
    if (Formula == "binomial") return Absentia::FormulaChoice::SimpleBinomial;
    return Absentia::FormulaChoice::ModHyperExact;
}

// --max-sample bounds the search: it doubles n only while n is below this.
void AddSampleSizeOptions(CLI::App& command, CommandOptions& o) {
    AddPopulationOptions(command, o);
    AddDiseasedOption(command, o);
    AddFormulaOption(command, o);
    AddErrorLevelOptions(command, o);
    AddWholeNumberOption(command, "--max-sample", o.MaxSample,
                         "Maximum sample size: the search doubles n only while it is below this")
        ->capture_default_str();
    AddThresholdOption(command, o);
    AddJsonOption(command, o);
    AddSaveOption(command, o);
}

void AddAnalyseOptions(CLI::App& command, CommandOptions& o) {
    AddPopulationOptions(command, o);
    // --sample and --reactors are declared here rather than through AddDesignOptions, because
    // analyse takes the count x that was found and no cut-point.
    AddWholeNumberOption(command, "--sample", o.Sample, "Survey sample size n")->required();
    AddWholeNumberOption(command, "--reactors", o.Reactors, "Number of positive reactors x found")
        ->required();
    AddDiseasedOption(command, o);
    AddFormulaOption(command, o);
    AddErrorLevelOptions(command, o);
    AddThresholdOption(command, o);
    AddJsonOption(command, o);
    AddSaveOption(command, o);
}

// --diseased is required here, while --prev is optional and kept in PrevOption; the help gives 100
// x diseased / pop as the default.
void AddProbOptions(CLI::App& command, CommandOptions& o) {
    AddWholeNumberOption(command, "--pop", o.Pop, "Population size")->required();
    AddWholeNumberOption(command, "--diseased", o.Diseased, "Number of diseased units in the population")
        ->required();
    AddWholeNumberOption(command, "--sample", o.Sample, "Sample size n")->required();
    AddWholeNumberOption(command, "--reactors", o.Reactors, "Number of positive reactors x")->required();
    AddTestOptions(command, o);
    o.PrevOption = command.add_option(
        "--prev", o.Prev, "Prevalence in percent, 0 to 100 [default: 100 x diseased / pop]");
    AddFormulaOption(command, o);
    AddThresholdOption(command, o);
    AddJsonOption(command, o);
}

void AddEvaluateOptions(CLI::App& command, CommandOptions& o) {
    AddPopulationOptions(command, o);
    AddDesignOptions(command, o);
    AddDesignSettingOptions(command, o);
    AddOutputOptions(command, o, "one JSON object");
}

// evaluate and table both use AddDesignSettingOptions, so they take --diseased, the formula, the
// threshold and the error levels alike.
void AddTableOptions(CLI::App& command, CommandOptions& o) {
    AddPopulationOptions(command, o);
    // The ranges stay as text in SampleRange and CutpointRange; AddCountRangeOption checks only
    // their shape.
    AddCountRangeOption(command, "--sample", o.SampleRange, std::string("Sample sizes: ") + RangeForm)
        ->required();
    AddCountRangeOption(command, "--cutpoint", o.CutpointRange,
                        std::string("Cut-points: ") + RangeForm + "; cut-points above n are left out")
        ->required();
    AddDesignSettingOptions(command, o);
    AddOutputOptions(command, o, "a JSON array of rows");
}

void AddCurveOptions(CLI::App& command, CommandOptions& o) {
    AddTestOptions(command, o);
    // --prev holds a range text here. AddDiseasedOption is not called, so curve declares no
    // --diseased.
    command
        .add_option("--prev", o.Prev,
                    "True prevalences in percent: FROM:TO[:STEP], 0 to 100, STEP defaults to 1. "
                    "Each row has Round(pop x prevalence / 100) diseased units, so --diseased "
                    "is not taken")
        ->required();
    AddWholeNumberOption(command, "--pop", o.Pop, "Population size")->required();
    AddDesignOptions(command, o);
    AddFormulaOption(command, o);
    AddThresholdOption(command, o);
    AddOutputOptions(command, o, "a JSON array of rows");
}

void AddConfidenceOptions(CLI::App& command, CommandOptions& o) {
    AddPopulationOptions(command, o);
    AddWholeNumberOption(command, "--sample", o.Sample, "Sample size n, at most the population")
        ->required();
    CLI::Option_group* outcome =
        command.add_option_group("Outcome", "What the survey of every period found");
    AddWholeNumberOption(*outcome, "--cutpoint", o.Cutpoint,
                         "Declared free: c or fewer reactors, c the cut-point, 0 to n");
    o.ReactorsOption =
        AddWholeNumberOption(*outcome, "--reactors", o.Reactors, "Exactly x reactors, 0 to n");
    // require_option(1) requires exactly one of --cutpoint and --reactors, so the outcome is
    // either a declaration of freedom with cut-point c or an exact count x.
    outcome->require_option(1);
    AddDiseasedOption(command, o);
    AddFormulaOption(command, o);
    AddThresholdOption(command, o);
    // --prior, --intro and --target are plain decimals read by CLI11, and the help shows their
    // defaults.
    command.add_option("--prior", o.Prior, "Prior probability of freedom, above 0 and below 1")
        ->capture_default_str();
    command
        .add_option("--intro", o.Intro,
                    "Probability of introduction per period, at least 0 and below 1")
        ->capture_default_str();
    AddWholeNumberOption(command, "--periods", o.Periods, "Number of periods K, 1 to 1000")
        ->capture_default_str();
    command.add_option("--target", o.Target, "Target confidence, above 0 and below 1")
        ->capture_default_str();
    AddOutputOptions(command, o, "one JSON object");
}

void AddRegionOptions(CLI::App& command, CommandOptions& o) {
    AddTestOptions(command, o);
    // Text that is no list of whole-number pairs is a usage error, as for any
    // whole-number option; sizes, counts and totals out of bounds are the core's to refuse.
    const CLI::Validator herdClasses(
        [](const std::string& typed) {
            // Only a Malformed parse fails while parsing; a list that merely has bounds out of
            // range passes through this validator.
            const Absentia::HerdClassesParse parsed = Absentia::ParseHerdClasses(typed);
            return parsed.Malformed ? parsed.Refusal : std::string();
        },
        "", "herd classes");
    command
        .add_option("--herds", o.Herds,
                    "The region's herds as SIZE:COUNT[,SIZE:COUNT...]: COUNT herds of SIZE animals; "
                    "decimal digits, each at least 1")
        ->required()
        ->check(herdClasses);
    command
        .add_option("--within-prev", o.WithinPrev,
                    "Within-herd design prevalence PU in percent of a herd's animals, above 0 and "
                    "at most 100")
        ->required();
    command
        .add_option("--herd-prev", o.HerdPrev,
                    "Herd-level design prevalence PH in percent of the herds, above 0 and at most 100")
        ->required();
    // The region has two pairs of levels, one for each herd's test and one for the region, so it
    // declares all four itself rather than through AddErrorLevelOptions.
    command.add_option("--herd-alpha", o.HerdAlpha, ErrorLevelHelp("Type I error level within each herd (alphaH)"))
        ->capture_default_str();
    command.add_option("--herd-beta", o.HerdBeta, ErrorLevelHelp("Type II error level within each herd (betaH)"))
        ->capture_default_str();
    command.add_option("--alpha", o.Alpha, ErrorLevelHelp("Type I error level of the region"))->capture_default_str();
    command.add_option("--beta", o.Beta, ErrorLevelHelp("Type II error level of the region"))->capture_default_str();
    AddFormulaOption(command, o);
    AddThresholdOption(command, o);
    AddWholeNumberOption(command, "--max-sample", o.MaxSample,
                         "Maximum sample size of both searches: each doubles n only while it is below this")
        ->capture_default_str();
    AddJsonOption(command, o);
}

// Text that is no list of the right shape is a usage error, as for any
// whole-number option; numbers out of bounds are the design's to refuse.
template <class Parse>
CLI::Validator ListShape(Parse parse, const std::string& name) {
    // The parser is captured by copy, so the validator still holds it after ListShape returns;
    // parse must return something with Malformed and Refusal.
    return CLI::Validator(
        [parse](const std::string& typed) {
            const auto parsed = parse(typed);
            return parsed.Malformed ? parsed.Refusal : std::string();
        },
        "", name);
}

void AddRiskOptions(CLI::App& command, CommandOptions& o) {
    AddTestOptions(command, o);
    command.add_option("--prev", o.Prev, "Design prevalence P* in percent of the whole population, above 0 and "
                                         "at most 100")
        ->required();
    command
        .add_option("--groups", o.RiskGroups,
                    "The risk groups as RR:POP:SAMPLE[,RR:POP:SAMPLE...]: relative risk above 0, percentage "
                    "of the population, percentage of the sample")
        ->required()
        ->check(ListShape(Absentia::ParseRiskGroups, "risk groups"));
    command
        .add_option("--group-sizes", o.GroupSizes,
                    "Finite groups: N1,N2,... units, one a group, each at least 1 [default: infinite groups]")
        ->check(ListShape(Absentia::ParseGroupSizes, "group sizes"));
    // SampleOption must exist before --samples is added, because the excludes call below names it.
    o.SampleOption = AddWholeNumberOption(command, "--sample", o.Sample,
                                          "Evaluate the design of n units, shared out by the sample "
                                          "percentages, at the search's cut-point for n");
    o.GroupSamplesOption =
        command
            .add_option("--samples", o.GroupSamples,
                        "Evaluate the design of n1,n2,... units from the groups, one a group, at --cutpoint")
            ->check(ListShape(Absentia::ParseGroupSamples, "group samples"))
            ->excludes(o.SampleOption);
    CLI::Option* cutpoint = AddWholeNumberOption(
        command, "--cutpoint", o.Cutpoint,
        "Cut-point c of the design given by --samples: free with c or fewer reactors in all");
    // --samples and --cutpoint need each other, so one given without the other is a usage error;
    // --sample instead uses the search's cut-point.
    o.GroupSamplesOption->needs(cutpoint);
    cutpoint->needs(o.GroupSamplesOption);
    AddFormulaOption(command, o);
    AddErrorLevelOptions(command, o);
    AddWholeNumberOption(command, "--max-sample", o.MaxSample,
                         "Maximum Sample Size: the search tries every total up to this")
        ->capture_default_str();
    AddThresholdOption(command, o);
    AddOutputOptions(command, o, "one JSON object");
}

void AddPooledOptions(CLI::App& command, CommandOptions& o) {
    command.add_option("--pool-sens", o.PoolSens,
                       "Pool test sensitivity in percent, 0 to 100: the chance that a pool holding a "
                       "diseased unit tests positive")
        ->required();
    command.add_option("--pool-spec", o.PoolSpec,
                       "Pool test specificity in percent, 0 to 100: the chance that a pool with no "
                       "diseased unit tests negative")
        ->required();
    // require_option(1) on the group requires exactly one of --prev and --diseased.
    CLI::Option_group* diseased = command.add_option_group("Diseased units", "The design prevalence, one of the two");
    diseased->add_option("--prev", o.Prev, "Design prevalence P* in percent, above 0 and at most 100");
    o.DiseasedOption = AddWholeNumberOption(
        *diseased, "--diseased", o.Diseased,
        "Number of diseased units D in the population, 0 to pop (needs --pop) "
        "[default: max(1, Round(pop x prev / 100))]");
    diseased->require_option(1);
    // PopOption records whether --pop was given; without it, the help's default is an infinite
    // population.
    o.PopOption = AddWholeNumberOption(command, "--pop", o.Pop,
                                       "Population size N [default: an infinite population]");
    AddWholeNumberOption(command, "--pool-size", o.PoolSize, "Units in each pool, k, at least 1")->required();
    o.PoolsOption = AddWholeNumberOption(command, "--pools", o.Pools,
                                         "Number of pools m of the design to evaluate, instead of searching");
    CLI::Option* cutpoint = AddWholeNumberOption(
        command, "--cutpoint", o.Cutpoint,
        "Cut-point c: the population is declared free with c or fewer positive pools; 0 to m");
    // --pools and --cutpoint need each other: both given evaluate one design, and neither given
    // leaves the search.
    o.PoolsOption->needs(cutpoint);
    cutpoint->needs(o.PoolsOption);
    o.MaxPoolSizeOption = AddWholeNumberOption(
        command, "--max-pool-size", o.MaxPoolSize,
        "Also search every pool size from 1 to this one: the pools needed by pool size");
    AddErrorLevelOptions(command, o);
    AddWholeNumberOption(command, "--max-sample", o.MaxSample,
                         "Maximum sample size: a search tests at most this many units, and at most the "
                         "population")
        ->capture_default_str();
    // pooled declares its own threshold option rather than using AddThresholdOption, because its
    // help names the infinite-population formula instead of the simple binomial.
    AddWholeNumberOption(command, "--threshold", o.Threshold,
                         "Infinite population threshold: populations at or above it use the "
                         "infinite-population formula")
        ->capture_default_str();
    AddOutputOptions(command, o, "one JSON object");
}

void AddRunOptions(CLI::App& command, CommandOptions& o) {
    // FILE is positional, so the scenario path is given without a flag.
    command
        .add_option("FILE", o.ScenarioPath, "The scenario file (.absentia) saved by the program or by --save")
        ->required();
    CLI::Option* json = command.add_flag(
        "--json", o.Json, "Print one JSON object instead of text: each calculation's JSON under its name");
    command
        .add_flag("--csv", o.Csv,
                  "Print each calculation's CSV instead of its text, where its subcommand has a CSV form")
        ->excludes(json);
}

// A typed --diseased is taken as it stands. Otherwise the count is Round(pop x prev / 100): pop
// 333 and prev 1 give Round(3.33) = 3. Where DiseasedFromPrevalenceText gives no number, the count
// is 0.
int32_t DiseasedUnits(const CommandOptions& o) {
    if (o.DiseasedGiven()) return o.Diseased;
    // Round(N x prev / 100) never exceeds N, so it fits the field.
    return static_cast<int32_t>(Absentia::DiseasedFromPrevalenceText(o.Prev, o.Pop).value_or(0));
}

// The error levels stay as the typed text. D comes from DiseasedUnits, so it is filled in even
// when --diseased was not given.
Absentia::CalcSettings CalcSettingsOf(const CommandOptions& o) {
    Absentia::CalcSettings settings;
    settings.Formula = o.FormulaChoice();
    settings.AlphaText = o.Alpha;
    settings.BetaText = o.Beta;
    settings.MaxSampleSize = o.MaxSample;
    settings.InfPopThreshold = o.Threshold;
    settings.D = DiseasedUnits(o);
    return settings;
}

std::string DiseasedRefusal(const CommandOptions& o) {
    // A --diseased that was not given is never refused here. A given one must lie from 0 to pop,
    // so both 0 and pop itself pass.
    if (!o.DiseasedGiven() || (o.Diseased >= 0 && o.Diseased <= o.Pop)) return {};
    return "Number of diseased units: must be between 0 and the population size";
}

// Writes the general invalid-input line, then the reason when there is one, and returns
// ExitCode::Refused, the status the commands return for refused inputs.
int RefuseInput(std::ostream& err, const std::string& reason) {
    err << Absentia::InvalidInputMessage << '\n';
    if (!reason.empty()) err << reason << '\n';
    return ExitCode::Refused;
}

}  // namespace AbsentiaCli
