// absentia-cli evaluate, table and curve end to end: text, CSV and JSON,
// exit status, and the reasons of refusals.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "CliRun.h"

namespace AbsentiaTest {
namespace {

using nlohmann::json;

// The population of 100000 is above the default threshold of 10000 listed in the help, so these
// designs use the formula printed as Infinite Population Probability.
constexpr const char* LargePopulation = "--sens 90 --spec 95 --prev 5 --pop 100000";

// Labels are padded to one column, reals get six decimals and booleans print as yes or no. The
// figures pair up: 0.048925 + 0.951075 = 1 and 0.954405 + 0.045595 = 1.
TEST(CliEvaluate, TextIsOneLabelledLinePerFigure) {
    const CliRun run = RunCli(std::string("evaluate ") + LargePopulation + " --sample 398 --cutpoint 27");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Out,
              "Sample size             398\n"
              "Cut-point               27\n"
              "Type I error            0.048925\n"
              "Herd-level sensitivity  0.951075\n"
              "Herd-level specificity  0.954405\n"
              "Type II error           0.045595\n"
              "Meets alpha 0.05        yes\n"
              "Meets beta 0.05         yes\n"
              "Formula                 Infinite Population Probability\n");
}

TEST(CliEvaluate, JsonAgreesWithTheSearchToTheLastBit) {
    const CliRun search = RunCli("sample-size --sens 95 --spec 99 --prev 2 --pop 20000 --json");
    ASSERT_EQ(search.Status, 0) << search.Err;
    const json found = json::parse(search.Out)["result"];
    const CliRun run = RunCli("evaluate --sens 95 --spec 99 --prev 2 --pop 20000 --sample " +
                              found["sample_size"].dump() + " --cutpoint " + found["cutpoint"].dump() +
                              " --json");
    ASSERT_EQ(run.Status, 0) << run.Err;
    const json design = json::parse(run.Out);
    std::vector<std::string> keys;
    // The keys are sorted so the comparison ignores the order in which the JSON lists them.
    for (const auto& [key, value] : design.items()) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"cutpoint", "formula", "herd_sensitivity",
                                              "herd_specificity", "meets_alpha", "meets_beta",
                                              "sample_size", "type_i_error", "type_ii_error"}));
    EXPECT_EQ(design["type_i_error"].get<double>(), found["type_i_error"].get<double>());
    EXPECT_EQ(design["herd_sensitivity"].get<double>(), found["herd_sensitivity"].get<double>());
    // The search kept the herd-level specificity of 544 units; 542 units give their own.
    EXPECT_NEAR(design["herd_specificity"].get<double>(), 0.951151, 5e-7);
    EXPECT_EQ(design["meets_alpha"], true);
    EXPECT_EQ(design["meets_beta"], true);
    EXPECT_EQ(design["formula"], found["formula"]);
}

// Splits on every comma and handles no quoting; this is enough here only because none of the
// expected fields holds a comma.
std::vector<std::string> CsvFields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
    return fields;
}

// c = 26 instead of 27 gives a row that meets alpha but not beta, so both boolean values appear in
// the CSV.
TEST(CliEvaluate, CsvIsAHeaderAndOneRowWithTheJsonFigures) {
    const std::string args = std::string("evaluate ") + LargePopulation + " --sample 398 --cutpoint 26";
    const CliRun run = RunCli(args + " --csv");
    EXPECT_EQ(run.Status, 0);
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              "sample_size,cutpoint,type_i_error,herd_sensitivity,herd_specificity,type_ii_error,"
              "meets_alpha,meets_beta,formula");
    const std::vector<std::string> row = CsvFields(lines[1]);
    ASSERT_EQ(row.size(), 9u) << lines[1];
    EXPECT_EQ(row[0], "398");
    EXPECT_EQ(row[1], "26");
    EXPECT_EQ(row[6], "true");
    EXPECT_EQ(row[7], "false");  // c = 26 is one below the cut-point beta needs
    EXPECT_EQ(row[8], "Infinite Population Probability");
    EXPECT_NEAR(std::stod(row[2]), 0.0325197091389742, 1e-12);
    // The tolerance of 5e-7 accepts a figure that rounds to the six decimals shown.
    EXPECT_NEAR(std::stod(row[4]), 0.930653, 5e-7);  // the analysis' DisFreeProb for 27 reactors

    // Every real in full, as JSON gives it.
    const json design = json::parse(RunCli(args + " --json").Out);
    const char* keys[] = {"type_i_error", "herd_sensitivity", "herd_specificity", "type_ii_error"};
    // Each real in the CSV, read back with stod, must equal the JSON double exactly. Unlike the
    // text output, CSV therefore writes reals in full rather than to six decimals.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(std::stod(row[2 + i]), design[keys[i]].get<double>()) << keys[i];
}

// Every count taken: the type I sum comes to 1.0000000000000009 before it is
// clamped, and its complement once printed as -0.000000 (-8.88e-16 in CSV).
TEST(CliEvaluate, FiguresAreProbabilities) {
    // With c equal to n = 10, every possible count of reactors is at most c. The population of
    // 1000 is below the threshold, so the exact hypergeometric formula applies.
    const std::string args = "evaluate --sens 90 --spec 95 --prev 5 --pop 1000 --sample 10 --cutpoint 10";
    const CliRun text = RunCli(args);
    ASSERT_EQ(text.Status, 0) << text.Err;
    EXPECT_NE(text.Out.find("Type I error            1.000000\n"
                            "Herd-level sensitivity  0.000000\n"
                            "Herd-level specificity  1.000000\n"
                            "Type II error           0.000000\n"),
              std::string::npos)
        << text.Out;
    EXPECT_EQ(Lines(RunCli(args + " --csv").Out).at(1),
              "10,10,1,0,1,0,false,true,Hypergeometric Exact Probability");
    // A table's designs come from one sweep of the counts, clamped alike.
    EXPECT_EQ(Lines(RunCli("table --sens 90 --spec 95 --prev 5 --pop 1000 --sample 10 --cutpoint 9:10 --csv")
                        .Out)
                  .at(2),
              "10,10,1,0,1,0,false,true,Hypergeometric Exact Probability");
}

// Rows run over n and then c. The star marks only (400, 27); (395, 27) fails alpha because
// 0.053728 is above 0.05.
TEST(CliTable, TextMarksTheDesignsThatMeetBoth) {
    const CliRun run =
        RunCli(std::string("table ") + LargePopulation + " --sample 395:400:5 --cutpoint 26:27");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out,
              "  n   c  type I error  herd sensitivity  herd specificity  type II error  meets alpha  meets beta  both\n"
              "395  26      0.035959          0.964041          0.935408       0.064592          yes          no\n"
              "395  27      0.053728          0.946272          0.957835       0.042165           no         yes\n"
              "400  26      0.030390          0.969610          0.927351       0.072649          yes          no\n"
              "400  27      0.045930          0.954070          0.952008       0.047992          yes         yes     *\n"
              "* meets both alpha 0.05 and beta 0.05\n"
              "Formula: Infinite Population Probability\n");
}

TEST(CliTable, JsonAndCsvHoldOneRowPerDesign) {
    const std::string args = std::string("table ") + LargePopulation + " --sample 0:2 --cutpoint 0:1";
    const CliRun asJson = RunCli(args + " --json");
    ASSERT_EQ(asJson.Status, 0) << asJson.Err;
    const json rows = json::parse(asJson.Out);
    ASSERT_TRUE(rows.is_array());
    ASSERT_EQ(rows.size(), 5u);  // (0,0) (1,0) (1,1) (2,0) (2,1)
    EXPECT_EQ(rows[2]["sample_size"], 1);
    EXPECT_EQ(rows[2]["cutpoint"], 1);
    EXPECT_EQ(rows[0]["type_i_error"], 1.0);

    const CliRun asCsv = RunCli(args + " --csv");
    ASSERT_EQ(asCsv.Status, 0) << asCsv.Err;
    const std::vector<std::string> lines = Lines(asCsv.Out);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3].rfind("1,1,", 0), 0u) << lines[3];
}

// A perfect test with c = 0 in a population of 500, which is below the threshold. Diseased counts
// round halves to even: 0.5% of 500 is 2.5, giving 2, and 1.5% is 7.5, giving 8.
TEST(CliCurve, TextJsonAndCsv) {
    const std::string args = "curve --sens 100 --spec 100 --pop 500 --sample 50 --cutpoint 0 --prev 0:2:0.5";
    const CliRun text = RunCli(args);
    EXPECT_EQ(text.Status, 0);
    EXPECT_EQ(text.Out,
              "prevalence %  diseased  P(declared free)\n"
              "           0         0          1.000000\n"
              "         0.5         2          0.809820\n"
              "           1         5          0.589171\n"
              "         1.5         8          0.427769\n"
              "           2        10          0.345162\n"
              "Formula: Hypergeometric Exact Probability\n");

    const CliRun asJson = RunCli(args + " --json");
    ASSERT_EQ(asJson.Status, 0) << asJson.Err;
    const json rows = json::parse(asJson.Out);
    ASSERT_EQ(rows.size(), 5u);
    // The prevalence in percent, as the range gave it, named for its unit.
    EXPECT_FALSE(rows[1].contains("prevalence"));
    EXPECT_EQ(rows[1]["prevalence_percent"], 0.5);
    EXPECT_EQ(rows[1]["diseased"], 2);
    // No diseased unit among 50 of 500 when 2 are diseased: C(498, 50) / C(500, 50).
    EXPECT_NEAR(rows[1]["p_declared_free"].get<double>(), 0.8098196392785572, 1e-12);
    // The JSON is compact, with keys in the order prevalence_percent, diseased, p_declared_free,
    // and whole values are written without decimals.
    EXPECT_EQ(asJson.Out.rfind(R"([{"prevalence_percent":0,"diseased":0,"p_declared_free":1},)", 0), 0u) << asJson.Out;

    const CliRun asCsv = RunCli(args + " --csv");
    ASSERT_EQ(asCsv.Status, 0) << asCsv.Err;
    const std::vector<std::string> lines = Lines(asCsv.Out);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "prevalence_percent,diseased,p_declared_free");
    EXPECT_EQ(lines[1], "0,0,1");
}

// Name becomes the test's suffix, Arguments the command line, and Reason the line expected after
// "Invalid input" on stderr.
struct Refusal {
    const char* Name;
    const char* Arguments;
    const char* Reason;
};

// Lets gtest show the command line in failure messages instead of the struct's raw bytes.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.Arguments; }

class CliRefusal : public ::testing::TestWithParam<Refusal> {};

// Invalid values give status 1, an empty stdout and a two-line stderr. Usage errors, tested below,
// give status 2 instead.
TEST_P(CliRefusal, InvalidInputWithTheReasonAndStatusOne) {
    const CliRun run = RunCli(GetParam().Arguments);
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, std::string("Invalid input\n") + GetParam().Reason + "\n");
}

// SampleRangeTooLong asks for 0:100000, which is 100001 values. CurveEngineError shows an engine
// failure reported with the prevalence of the point that raised it.
INSTANTIATE_TEST_SUITE_P(
    EachCommand, CliRefusal,
    ::testing::Values(
        Refusal{"CutPointAboveSample", "evaluate --sens 90 --spec 95 --prev 5 --pop 500 --sample 50 --cutpoint 51",
                "Cut-point: must not exceed the sample size"},
        Refusal{"NegativeCutPoint", "evaluate --sens 90 --spec 95 --prev 5 --pop 500 --sample 50 --cutpoint -1",
                "Cut-point: must not be negative"},
        Refusal{"SampleAbovePopulation", "evaluate --sens 90 --spec 95 --prev 5 --pop 500 --sample 501 --cutpoint 1",
                "Sample size: must not exceed the population size"},
        Refusal{"ZeroPrevalence", "evaluate --sens 90 --spec 95 --prev 0 --pop 500 --sample 50 --cutpoint 1",
                "Prevalence: must be above 0 and at most 100"},
        Refusal{"BetaOfOne", "evaluate --sens 90 --spec 95 --prev 5 --pop 500 --sample 50 --cutpoint 1 --beta 1",
                "Type II Error Level (beta): must be above 0 and below 1"},
        Refusal{"DiseasedAbovePopulation", "evaluate --sens 90 --spec 95 --prev 5 --pop 500 --sample 50 --cutpoint 1 --diseased 501",
                "Number of diseased units: must be between 0 and the population size"},
        Refusal{"SampleRangeTooLong", "table --sens 90 --spec 95 --prev 5 --pop 100000 --sample 0:100000 --cutpoint 0",
                "Sample size: more than 100000 values"},
        Refusal{"SampleRangeAbovePopulation", "table --sens 90 --spec 95 --prev 5 --pop 500 --sample 0:600 --cutpoint 0",
                "Sample size: must not exceed the population size"},
        Refusal{"PrevalenceRangeAbove100", "curve --sens 90 --spec 95 --pop 500 --sample 50 --cutpoint 1 --prev 0:101",
                "Prevalence: must be between 0 and 100"},
        Refusal{"PrevalenceRangeTooLong", "curve --sens 90 --spec 95 --pop 500 --sample 50 --cutpoint 1 --prev 0:100:0.0005",
                "Prevalence: more than 100000 values"},
        Refusal{"PrevalenceStepTooSmall", "curve --sens 90 --spec 95 --pop 500 --sample 50 --cutpoint 1 --prev 1:1.00000000000001:1e-18",
                "Prevalence: STEP too small: the values must differ when written with 15 significant digits, and 1 repeats"},
        Refusal{"NegativeThreshold", "curve --sens 90 --spec 95 --pop 500 --sample 50 --cutpoint 1 --prev 0:10 --threshold -1",
                "Infinite Population Threshold: must not be negative"},
        Refusal{"CurveCutPointAboveSample", "curve --sens 90 --spec 95 --pop 500 --sample 50 --cutpoint 51 --prev 0:10",
                "Cut-point: must not exceed the sample size"},
        // A population of millions below a raised threshold once ran for minutes.
        Refusal{"PopulationBeyondTheTable", "evaluate --sens 99.9999 --spec 99.9999 --prev 5 --pop 10000000 --sample 3000 --cutpoint 30 --threshold 20000000",
                "Infinite Population Threshold: the finite-population formulas take populations of at most 10000 units; lower the threshold to at most the population size (10000000) or choose the simple binomial"},
        Refusal{"CurvePopulationBeyondTheTable", "curve --sens 90 --spec 95 --pop 10001 --sample 50 --cutpoint 1 --prev 0:10 --formula approx --threshold 10002",
                "Infinite Population Threshold: the finite-population formulas take populations of at most 10000 units; lower the threshold to at most the population size (10001) or choose the simple binomial"},
        Refusal{"SampleAboveTheBound", "evaluate --sens 90 --spec 95 --prev 5 --pop 1000000 --sample 100001 --cutpoint 1",
                "Sample size: must be at most 100000"},
        Refusal{"TableSampleAboveTheBound", "table --sens 90 --spec 95 --prev 5 --pop 1000000 --sample 99999:100001 --cutpoint 1",
                "Sample size: must be at most 100000"},
        Refusal{"TableTooMuchWork", "table --sens 90 --spec 95 --prev 5 --pop 9999 --sample 9000:9999 --cutpoint 0:105:5",
                "Table: the designs take more than 1000000000 terms to evaluate; fewer sample sizes or smaller cut-points"},
        Refusal{"CurveTooMuchWork", "curve --sens 90 --spec 95 --pop 9999 --sample 9999 --cutpoint 5000 --prev 0:19",
                "Prevalence: the curve takes more than 1000000000 terms to evaluate; fewer prevalences or a smaller design"},
        Refusal{"CurveEngineError", "curve --sens 90 --spec 0 --pop 500 --sample 50 --cutpoint 1 --prev 0:10",
                "prevalence 0%: Test Specificity: 0 cannot be used with this formula, which takes its logarithm "
                "(Floating point division by zero); type a value above 0"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Each command line is malformed rather than out of range: an option the command does not take,
// both output formats at once, or a missing cut-point. All must give status 2, an empty stdout and
// the usage text on stderr.
TEST(CliUsage, ErrorsExitWithTwo) {
    for (const char* arguments :
         {"curve --sens 90 --spec 95 --pop 500 --sample 50 --cutpoint 1 --prev 0:10 --diseased 5",
          "evaluate --sens 90 --spec 95 --prev 5 --pop 500 --sample 50 --cutpoint 1 --json --csv",
          "evaluate --sens 90 --spec 95 --prev 5 --pop 500 --sample 50",
          "table --sens 90 --spec 95 --prev 5 --pop 500 --sample 5:10"}) {
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.Status, 2) << arguments;
        EXPECT_EQ(run.Out, "") << arguments;
        EXPECT_NE(run.Err.find("Usage: absentia-cli"), std::string::npos) << arguments;
    }
}

// Every command must list the shared options, showing the formula and threshold defaults.
TEST(CliHelp, DocumentsEveryOptionWithItsDefault) {
    const std::vector<std::string> shared{"--sens", "--spec", "--prev", "--pop", "--sample",
                                          "--cutpoint", "--formula TEXT:{exact,approx,binomial}=exact",
                                          "--threshold INT=10000", "--json", "--csv"};
    for (const char* command : {"evaluate", "table", "curve"}) {
        const CliRun run = RunCli(std::string(command) + " --help");
        EXPECT_EQ(run.Status, 0) << command;
        for (const std::string& option : shared)
            EXPECT_NE(run.Out.find(option), std::string::npos) << command << " " << option;
        // --alpha, --beta and --diseased must appear for evaluate and table and be absent for
        // curve, which takes a range of prevalences instead of one design prevalence.
        const bool takesDesignPrevalence = std::string(command) != "curve";
        for (const char* option : {"--alpha TEXT=0.05", "--beta TEXT=0.05",
                                   "--diseased INT", "[default: Round(pop x prev / 100)]"})
            EXPECT_EQ(run.Out.find(option) != std::string::npos, takesDesignPrevalence)
                << command << " " << option;
    }
}

}  // namespace
}  // namespace AbsentiaTest
