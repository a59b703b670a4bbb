#include "CommandOptions.h"

#include <ostream>

#include "InputChecks.h"
#include "PrevalenceConversion.h"

namespace AbsentiaCli {

namespace {

const std::vector<std::string> FormulaNames{"exact", "approx", "binomial"};

void AddTestOptions(CLI::App& command, CommandOptions& o) {
    command.add_option("--sens", o.Sens, "Test sensitivity in percent, 0 to 100")->required();
    command.add_option("--spec", o.Spec, "Test specificity in percent, 0 to 100")->required();
}

void AddFormulaOption(CLI::App& command, CommandOptions& o) {
    command
        .add_option("--formula", o.Formula,
                    "Formula below the threshold: exact (modified hypergeometric exact), "
                    "approx (modified binomial approximation) or binomial (simple binomial)")
        ->check(CLI::IsMember(FormulaNames))
        ->capture_default_str();
}

void AddThresholdOption(CLI::App& command, CommandOptions& o) {
    command
        .add_option("--threshold", o.Threshold,
                    "Infinite population threshold: populations at or above it use the "
                    "simple binomial whatever the formula")
        ->capture_default_str();
}

void AddErrorLevelOptions(CLI::App& command, CommandOptions& o) {
    command.add_option("--alpha", o.Alpha, "Type I error level, above 0 and below 1")
        ->capture_default_str();
    command.add_option("--beta", o.Beta, "Type II error level, above 0 and below 1")
        ->capture_default_str();
}

void AddDiseasedOption(CLI::App& command, CommandOptions& o) {
    o.DiseasedOption = command.add_option(
        "--diseased", o.Diseased,
        "Number of diseased units the finite-population formulas use "
        "[default: Round(pop x prev / 100)]");
}

void AddJsonOption(CLI::App& command, CommandOptions& o) {
    command.add_flag("--json", o.Json, "Print one JSON object instead of text");
}

// Text, or CSV or JSON in its place.
void AddOutputOptions(CLI::App& command, CommandOptions& o, const std::string& jsonShape) {
    CLI::Option* json = command.add_flag("--json", o.Json, "Print " + jsonShape + " instead of text");
    command.add_flag("--csv", o.Csv, "Print CSV with a header line instead of text")->excludes(json);
}

// The test, the design prevalence and the population, as the search takes them.
void AddPopulationOptions(CLI::App& command, CommandOptions& o) {
    AddTestOptions(command, o);
    command.add_option("--prev", o.Prev, "Design prevalence in percent, above 0 and at most 100")
        ->required();
    command.add_option("--pop", o.Pop, "Population size")->required();
}

// One design (n, c).
void AddDesignOptions(CLI::App& command, CommandOptions& o) {
    command.add_option("--sample", o.Sample, "Sample size n, at most the population")->required();
    command
        .add_option("--cutpoint", o.Cutpoint,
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

constexpr const char* RangeForm =
    "FROM:TO[:STEP], whole numbers; a single number is a range of one; STEP defaults to 1";

}  // namespace

Absentia::FormulaChoice CommandOptions::FormulaChoice() const {
    if (Formula == "approx") return Absentia::FormulaChoice::ModBinomApprox;
    if (Formula == "binomial") return Absentia::FormulaChoice::SimpleBinomial;
    return Absentia::FormulaChoice::ModHyperExact;
}

void AddSampleSizeOptions(CLI::App& command, CommandOptions& o) {
    AddPopulationOptions(command, o);
    AddDiseasedOption(command, o);
    AddFormulaOption(command, o);
    AddErrorLevelOptions(command, o);
    command
        .add_option("--max-sample", o.MaxSample,
                    "Maximum sample size: the search doubles n only while it is below this")
        ->capture_default_str();
    AddThresholdOption(command, o);
    AddJsonOption(command, o);
}

void AddAnalyseOptions(CLI::App& command, CommandOptions& o) {
    AddPopulationOptions(command, o);
    command.add_option("--sample", o.Sample, "Survey sample size n")->required();
    command.add_option("--reactors", o.Reactors, "Number of positive reactors x found")->required();
    AddDiseasedOption(command, o);
    AddFormulaOption(command, o);
    AddErrorLevelOptions(command, o);
    AddThresholdOption(command, o);
    AddJsonOption(command, o);
}

void AddProbOptions(CLI::App& command, CommandOptions& o) {
    command.add_option("--pop", o.Pop, "Population size")->required();
    command.add_option("--diseased", o.Diseased, "Number of diseased units in the population")
        ->required();
    command.add_option("--sample", o.Sample, "Sample size n")->required();
    command.add_option("--reactors", o.Reactors, "Number of positive reactors x")->required();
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

void AddTableOptions(CLI::App& command, CommandOptions& o) {
    AddPopulationOptions(command, o);
    command.add_option("--sample", o.SampleRange, std::string("Sample sizes: ") + RangeForm)
        ->required();
    command
        .add_option("--cutpoint", o.CutpointRange,
                    std::string("Cut-points: ") + RangeForm + "; cut-points above n are left out")
        ->required();
    AddDesignSettingOptions(command, o);
    AddOutputOptions(command, o, "a JSON array of rows");
}

void AddCurveOptions(CLI::App& command, CommandOptions& o) {
    AddTestOptions(command, o);
    command
        .add_option("--prev", o.Prev,
                    "True prevalences in percent: FROM:TO[:STEP], 0 to 100, STEP defaults to 1. "
                    "Each row has Round(pop x prevalence / 100) diseased units, so --diseased "
                    "is not taken")
        ->required();
    command.add_option("--pop", o.Pop, "Population size")->required();
    AddDesignOptions(command, o);
    AddFormulaOption(command, o);
    AddThresholdOption(command, o);
    AddOutputOptions(command, o, "a JSON array of rows");
}

void AddConfidenceOptions(CLI::App& command, CommandOptions& o) {
    AddPopulationOptions(command, o);
    command.add_option("--sample", o.Sample, "Sample size n, at most the population")->required();
    CLI::Option_group* outcome =
        command.add_option_group("Outcome", "What the survey of every period found");
    outcome->add_option("--cutpoint", o.Cutpoint,
                        "Declared free: c or fewer reactors, c the cut-point, 0 to n");
    o.ReactorsOption =
        outcome->add_option("--reactors", o.Reactors, "Exactly x reactors, 0 to n");
    outcome->require_option(1);
    AddDiseasedOption(command, o);
    AddFormulaOption(command, o);
    AddThresholdOption(command, o);
    command.add_option("--prior", o.Prior, "Prior probability of freedom, above 0 and below 1")
        ->capture_default_str();
    command
        .add_option("--intro", o.Intro,
                    "Probability of introduction per period, at least 0 and below 1")
        ->capture_default_str();
    command.add_option("--periods", o.Periods, "Number of periods K, 1 to 1000")
        ->capture_default_str();
    command.add_option("--target", o.Target, "Target confidence, above 0 and below 1")
        ->capture_default_str();
    AddOutputOptions(command, o, "one JSON object");
}

void AddRegionOptions(CLI::App& command, CommandOptions& o) {
    AddTestOptions(command, o);
    command
        .add_option("--herds", o.Herds,
                    "The region's herds as SIZE:COUNT[,SIZE:COUNT...]: COUNT herds of SIZE animals; "
                    "decimal digits, each at least 1")
        ->required();
    command
        .add_option("--within-prev", o.WithinPrev,
                    "Within-herd design prevalence PU in percent of a herd's animals, above 0 and "
                    "at most 100")
        ->required();
    command
        .add_option("--herd-prev", o.HerdPrev,
                    "Herd-level design prevalence PH in percent of the herds, above 0 and at most 100")
        ->required();
    command
        .add_option("--herd-alpha", o.HerdAlpha,
                    "Type I error level within each herd (alphaH), above 0 and below 1")
        ->capture_default_str();
    command
        .add_option("--herd-beta", o.HerdBeta,
                    "Type II error level within each herd (betaH), above 0 and below 1")
        ->capture_default_str();
    command.add_option("--alpha", o.Alpha, "Type I error level of the region, above 0 and below 1")
        ->capture_default_str();
    command.add_option("--beta", o.Beta, "Type II error level of the region, above 0 and below 1")
        ->capture_default_str();
    AddFormulaOption(command, o);
    AddThresholdOption(command, o);
    command
        .add_option("--max-sample", o.MaxSample,
                    "Maximum sample size of both searches: each doubles n only while it is below this")
        ->capture_default_str();
    AddJsonOption(command, o);
}

int32_t DiseasedUnits(const CommandOptions& o) {
    if (o.DiseasedGiven()) return o.Diseased;
    // Round(N x prev / 100) never exceeds N, so it fits the field.
    return static_cast<int32_t>(Absentia::DiseasedFromPrevalenceText(o.Prev, o.Pop).value_or(0));
}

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
    if (!o.DiseasedGiven() || (o.Diseased >= 0 && o.Diseased <= o.Pop)) return {};
    return "Number of diseased units: must be between 0 and the population size";
}

int RefuseInput(std::ostream& err, const std::string& reason) {
    err << Absentia::InvalidInputMessage << '\n';
    if (!reason.empty()) err << reason << '\n';
    return ExitCode::Refused;
}

}  // namespace AbsentiaCli
