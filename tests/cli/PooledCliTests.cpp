// absentia-cli pooled end to end: its figures against the published
// perfect-specificity values, an enumeration of every diseased set and pool
// test outcome, and the single-unit evaluate; the search against a plain
// scan of every design; the table by pool size; the text, CSV and JSON; the
// stop, the refusals and the usage errors with their exit status.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "CliRun.h"
#include "PooledReference.h"

namespace AbsentiaTest {
namespace {

using nlohmann::json;
using ExtendedTest::operator""_ext;
using SurveyStats::Extended;

// Runs the pooled subcommand with --json appended, checks the exit status against the one expected
// (0 unless given) and parses stdout. json::parse throws when stdout holds no JSON, so this suits
// only runs that print a document, such as the status-3 stop, and never a refusal.
json JsonOf(const std::string& arguments, int status = 0) {
    const CliRun run = RunCli("pooled " + arguments + " --json");
    EXPECT_EQ(run.Status, status) << arguments << "\n" << run.Err;
    return json::parse(run.Out);
}

// get<double> throws on a null value, so a figure that a failed search leaves null has to be
// checked with is_null rather than read through this.
double Real(const json& value) { return value.get<double>(); }

// Infinite population, perfect specificity, cut-point 0: the published values
// to 5 decimals, and 1 - (1 - SeP (1 - (1 - P*)^k))^m itself.
TEST(CliPooled, PublishedPerfectSpecificityValues) {
    // The sensitivity is kept as text so that it goes into the command line as given and is also
    // read back with stod for the closed form below.
    const struct {
        const char* sens;
        int pools;
        double published;
    } cases[] = {{"100", 60, 0.95096}, {"90", 60, 0.93324}, {"90", 70, 0.95748}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sens) + "% x " + std::to_string(c.pools));
        // No --pop, so the population is infinite. Pool size 5 at 1% prevalence, and the cut-point
        // 0 makes a single positive pool enough to call the population diseased.
        const json design = JsonOf(std::string("--pool-sens ") + c.sens + " --pool-spec 100 --prev 1 --pool-size 5" +
                                   " --pools " + std::to_string(c.pools) + " --cutpoint 0");
        // The published figures have 5 decimals, so half a unit in the fifth place with a little
        // slack is the tolerance.
        EXPECT_NEAR(Real(design["system_sensitivity"]), c.published, 5e-6);
        // The chance that one pool tests positive, SeP × (1 − (1 − P*)^k). For 90% and 60 pools: 1
        // − 0.99^5 ≈ 0.049010, times 0.9 ≈ 0.044109, and 1 − (1 − 0.044109)^60 ≈ 0.93324, the
        // published value.
        const double positive = std::stod(c.sens) / 100 * (1 - std::pow(0.99, 5));
        // Far tighter than the published rounding: the program must compute the closed form
        // itself, not merely come near the table.
        EXPECT_NEAR(Real(design["system_sensitivity"]), 1 - std::pow(1 - positive, c.pools), 1e-14);
        // With a perfect pool specificity a free population never gives a positive pool, so at
        // cut-point 0 the specificity is exactly 1 and is compared exactly.
        EXPECT_EQ(Real(design["system_specificity"]), 1.0);
        EXPECT_EQ(design["units_tested"], 5 * c.pools);
        EXPECT_EQ(design["formula"], "Pooled Infinite Population Probability");
        EXPECT_TRUE(design["message"].is_null());
    }
}

// 10 units, 2 diseased (20%), pools of 2: every diseased set and every
// outcome of the pool tests.
TEST(CliPooled, FiniteFiguresAreTheEnumeration) {
    // Pools of 2 can number at most 5 in a population of 10. Each c from 0 to m is taken, since a
    // cut-point above the number of pools is refused.
    for (int m = 1; m <= 5; ++m)
        for (int c = 0; c <= m; ++c) {
            SCOPED_TRACE(std::to_string(m) + " pools, cut-point " + std::to_string(c));
            const json design = JsonOf("--pool-sens 90 --pool-spec 95 --prev 20 --pop 10 --pool-size 2 --pools " +
                                       std::to_string(m) + " --cutpoint " + std::to_string(c));
            // The reference takes the same figures as the command line, with percentages as
            // fractions: 2 diseased is 20% of 10.
            const Extended T = PooledReference::TypeIErrorByEnumeration(10, 2, m, 2, 0.9_ext, 0.95_ext, c);
            EXPECT_NEAR(Real(design["type_i_error"]), static_cast<double>(T), 1e-15);
            // Pools from a free population are positive independently, each with 1 − 0.95 = 0.05,
            // so the specificity is a binomial CDF at c. For example, m = 1 and c = 0 give 0.95,
            // whatever the population size.
            EXPECT_NEAR(Real(design["system_specificity"]),
                        static_cast<double>(PooledReference::BinomialCdf(m, 0.05_ext, c)), 1e-15);
            // A population of 10 lies below the default infinite-population threshold of 10000, so
            // the finite formula is chosen.
            EXPECT_EQ(design["formula"], "Pooled Hypergeometric Exact Probability");
        }
}

// Pools of one unit are the single-unit design that evaluate gives, the
// pool test as the test.
TEST(CliPooled, OneUnitAPoolIsEvaluate) {
    const struct {
        const char* test;
        const char* population;
        int n, c;
    } cases[] = {{"--sens 90 --spec 95 --prev 5", "--pop 500", 120, 8},
                 {"--sens 99 --spec 98 --prev 2", "--pop 100000", 300, 7}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.population);
        const std::string design = " --sample " + std::to_string(k.n) + " --cutpoint " + std::to_string(k.c);
        const CliRun single = RunCli(std::string("evaluate ") + k.test + " " + k.population + design + " --json");
        ASSERT_EQ(single.Status, 0) << single.Err;
        const json expected = json::parse(single.Out);
        // The test text starts with "--sens", so find returns 0 and the six characters become
        // "--pool-sens". "--pool-sens" holds no "--spec", so the second find still hits the
        // specificity option.
        std::string pooledTest = k.test;
        pooledTest.replace(pooledTest.find("--sens"), 6, "--pool-sens");
        pooledTest.replace(pooledTest.find("--spec"), 6, "--pool-spec");
        // Pool size 1 with as many pools as the single-unit sample tests the same units under the
        // same cut-point.
        const json pooled = JsonOf(pooledTest + " " + k.population + " --pool-size 1 --pools " + std::to_string(k.n) +
                                   " --cutpoint " + std::to_string(k.c));
        // The single-unit figures are named herd_sensitivity and herd_specificity in evaluate's
        // JSON.
        EXPECT_NEAR(Real(pooled["system_sensitivity"]), Real(expected["herd_sensitivity"]), 1e-13);
        EXPECT_NEAR(Real(pooled["system_specificity"]), Real(expected["herd_specificity"]), 1e-13);
    }
}

// The first (m, c) of a scan of m = 1, 2, ... and c = 0..m that meets both
// levels exactly, with the reference type I error T(m, c).
template <class TypeIError>
std::optional<std::pair<int, int>> ScanForDesign(int maxPools, Extended falsePositive, double alpha, double beta,
                                                 const TypeIError& T) {
    // Pools are the outer loop and the cut-point the inner one, so the first hit has the fewest
    // pools and, among those, the smallest cut-point. The specificity is compared in extended
    // precision against 1 − beta. It returns nullopt when no design up to maxPools meets both
    // levels.
    for (int m = 1; m <= maxPools; ++m)
        for (int c = 0; c <= m; ++c)
            if (PooledReference::BinomialCdf(m, falsePositive, c) >= 1 - Extended(beta) && T(m, c) <= alpha)
                return std::pair{m, c};
    return std::nullopt;
}

TEST(CliPooled, SearchIsTheFirstDesignOfAPlainScan) {
    // 12 units, 3 diseased: pools of 2 among at most 6.
    const json finite = JsonOf("--pool-sens 95 --pool-spec 90 --prev 25 --pop 12 --pool-size 2 --alpha 0.2 --beta 0.3");
    // At most 6 pools, since 12 units hold six pools of 2. The false-positive chance per pool is 1
    // − 0.90 = 0.1.
    const auto expectedFinite = ScanForDesign(6, 0.1_ext, 0.2, 0.3, [](int m, int c) {
        return PooledReference::TypeIErrorByEnumeration(12, 3, m, 2, 0.95_ext, 0.9_ext, c);
    });
    ASSERT_TRUE(expectedFinite);
    EXPECT_EQ(finite["pools"], expectedFinite->first);
    EXPECT_EQ(finite["cutpoint"], expectedFinite->second);

    // No --pop and no levels, so the population is infinite and alpha and beta are the defaults of
    // 0.05. The scan limit 320 is the default maximum of 3200 units divided by pools of 10.
    const json infinite = JsonOf("--pool-sens 90 --pool-spec 98 --prev 2 --pool-size 10");
    const auto expectedInfinite = ScanForDesign(320, 0.02_ext, 0.05, 0.05, [](int m, int c) {
        return PooledReference::InfiniteTypeIError(m, 10, 0.02_ext, 0.9_ext, 0.98_ext, c);
    });
    ASSERT_TRUE(expectedInfinite);
    EXPECT_EQ(infinite["pools"], expectedInfinite->first);
    EXPECT_EQ(infinite["cutpoint"], expectedInfinite->second);
    // With a 2% false-positive chance per pool, many pools need room for some false positives, so
    // a cut-point of 0 cannot be the answer here.
    EXPECT_GT(infinite["cutpoint"].get<int>(), 0);
}

TEST(CliPooled, TableRowsAreTheSearchOfEachPoolSize) {
    const std::string inputs = "--pool-sens 90 --pool-spec 99 --prev 2 --pop 2000";
    // --max-pool-size 5 adds one table row for each pool size from 1 to 5, and the top-level
    // design stays the one for --pool-size 3.
    const json document = JsonOf(inputs + " --pool-size 3 --max-pool-size 5");
    ASSERT_EQ(document["table"].size(), 5u);
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const json& row = document["table"][k - 1];
        // Each row must be the whole document that a separate run at that pool size prints,
        // message included.
        json alone = JsonOf(inputs + " --pool-size " + std::to_string(k));
        EXPECT_EQ(row, alone);
        EXPECT_EQ(row["units_tested"].get<int>(), k * row["pools"].get<int>());
    }
    // Without its table, the top-level design must equal row index 2, the row for pool size 3.
    json design = document;
    design.erase("table");
    EXPECT_EQ(design, document["table"][2]);
    // Larger pools need fewer tests.
    EXPECT_LT(document["table"][4]["pools"].get<int>(), document["table"][0]["pools"].get<int>());
}

TEST(CliPooled, JsonKeysInOrder) {
    const CliRun run = RunCli("pooled --pool-sens 90 --pool-spec 99 --prev 2 --pool-size 5 --max-pool-size 2 --json");
    ASSERT_EQ(run.Status, 0) << run.Err;
    // ordered_json keeps keys in the order printed, whereas json would sort them alphabetically
    // and hide the order under test.
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(run.Out);
    const std::vector<std::string> rowKeys{"pool_size",          "pools",        "cutpoint",      "units_tested",
                                           "system_sensitivity", "system_specificity", "type_i_error",
                                           "type_ii_error",      "formula",      "message"};
    std::vector<std::string> keys, tableKeys;
    for (const auto& [key, value] : document.items()) keys.push_back(key);
    for (const auto& [key, value] : document["table"][0].items()) tableKeys.push_back(key);
    // The top level holds the same keys as a row, in the same order, with "table" added last.
    std::vector<std::string> expected = rowKeys;
    expected.push_back("table");
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(tableKeys, rowKeys);
    // The complements, each rounded to a double on its own: 1 minus the
    // rounded figure is within one rounding of 1.
    EXPECT_NEAR(Real(document["type_i_error"]), 1 - Real(document["system_sensitivity"]), 1.2e-16);
    EXPECT_NEAR(Real(document["type_ii_error"]), 1 - Real(document["system_specificity"]), 1.2e-16);
}

// Formats one double with a printf format, the way the CLI text is built. The 120-character buffer
// truncates anything longer.
std::string Line(const char* format, double value) {
    char text[120];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

TEST(CliPooled, TextIsTheDesignThenTheTableThenTheAssumption) {
    const std::string args = "pooled --pool-sens 90 --pool-spec 99 --prev 2 --pop 2000 --pool-size 2 --max-pool-size 2";
    const CliRun run = RunCli(args);
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    // The JSON run of the same arguments supplies the figures against which the text is checked.
    const json document = json::parse(RunCli(args + " --json").Out);
    const std::vector<std::string> lines = Lines(run.Out);
    // Twelve design lines, a blank, the table header, two rows (pool sizes 1 and 2), a blank and
    // the three-line note make 20 lines.
    ASSERT_EQ(lines.size(), 20u) << run.Out;
    EXPECT_EQ(lines[0], "Pool size           2");
    EXPECT_EQ(lines[1], "Pools               " + document["pools"].dump());
    EXPECT_EQ(lines[3], "Units tested        " + document["units_tested"].dump());
    EXPECT_EQ(lines[4], Line("Type I error        %.6f", Real(document["type_i_error"])));
    EXPECT_EQ(lines[5], Line("System sensitivity  %.6f", Real(document["system_sensitivity"])));
    EXPECT_EQ(lines[6], Line("System specificity  %.6f", Real(document["system_specificity"])));
    // 0.05 is the default alpha, since the command line gives none.
    EXPECT_EQ(lines[8], "Meets alpha 0.05    yes");
    // 2% of 2000 is 40 diseased units.
    EXPECT_EQ(lines[10], "Diseased units      40 of 2000");
    EXPECT_EQ(lines[11], "Formula             Pooled Hypergeometric Exact Probability");
    EXPECT_EQ(lines[12], "");
    EXPECT_EQ(lines[13], "pool size  pools  c  units tested  system sensitivity  system specificity");
    const json& one = document["table"][0];
    char row[120];
    // The column widths match the header, so that the row lines up under it.
    std::snprintf(row, sizeof row, "%9d  %5d  %d  %12d  %18.6f  %18.6f", 1, one["pools"].get<int>(),
                  one["cutpoint"].get<int>(), one["units_tested"].get<int>(), Real(one["system_sensitivity"]),
                  Real(one["system_specificity"]));
    EXPECT_EQ(lines[14], row);
    EXPECT_EQ(lines[16], "");
    EXPECT_EQ(lines[17], "Note: the pool test's sensitivity and specificity are taken as the same for every");
    EXPECT_EQ(lines[19], "for large pools are only as good as that assumption.");
}

TEST(CliPooled, CsvHoldsTheJsonFiguresToTheLastBit) {
    const std::string args = "pooled --pool-sens 85 --pool-spec 97 --diseased 20 --pop 900 --pool-size 4";
    const CliRun csv = RunCli(args + " --csv");
    ASSERT_EQ(csv.Status, 0) << csv.Err;
    const std::vector<std::string> lines = Lines(csv.Out);
    // Without --max-pool-size there is no table: a header and one data row.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "pool_size,pools,cutpoint,units_tested,system_sensitivity,system_specificity,"
                        "type_i_error,type_ii_error,formula,message");
    // substr(7) strips "pooled ", because JsonOf puts the subcommand back.
    const json d = JsonOf(args.substr(7));
    // %.17g is enough digits to round-trip a double, so equal text here means the CSV holds the
    // JSON's value to the last bit.
    const auto full = [](const json& value) { return Line("%.17g", Real(value)); };
    // The message is empty when a design is found, which leaves a trailing comma after the
    // formula.
    EXPECT_EQ(lines[1], "4," + d["pools"].dump() + "," + d["cutpoint"].dump() + "," + d["units_tested"].dump() + "," +
                            full(d["system_sensitivity"]) + "," + full(d["system_specificity"]) + "," +
                            full(d["type_i_error"]) + "," + full(d["type_ii_error"]) +
                            ",Pooled Hypergeometric Exact Probability,");
}

// A pool test no likelier positive on a diseased pool than on a free one can
// meet no alpha: the search scans to its limit and stops.
TEST(CliPooled, NoDesignStopsWithTheReasonAndStatusThree) {
    // A diseased pool is positive with 1% and a free pool falsely positive with 1%, so positives
    // say nothing about disease.
    const std::string args = "pooled --pool-sens 1 --pool-spec 99 --prev 1 --pool-size 5";
    // 640 pools of 5 units make the default maximum of 3200 units.
    const std::string reason =
        "Unable to achieve required accuracy with pools of 5 units: no number of pools up to 640, as many as "
        "the Maximum Sample Size (3200 units) holds, meets both error levels";
    const CliRun text = RunCli(args);
    // The stop is a result rather than an error: exit status 3, the reason on stdout, and nothing
    // on stderr.
    EXPECT_EQ(text.Status, 3);
    EXPECT_EQ(text.Err, "");
    const std::vector<std::string> lines = Lines(text.Out);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Pool size  5");
    EXPECT_EQ(lines[1], "Formula    Pooled Infinite Population Probability");
    EXPECT_EQ(lines[2], reason);

    const json document = JsonOf(args.substr(7), 3);
    EXPECT_EQ(document["pool_size"], 5);
    EXPECT_EQ(document["message"], reason);
    // Every figure is null when no design exists, and only the pool size, the formula and the
    // message are filled.
    for (const char* key : {"pools", "cutpoint", "units_tested", "system_sensitivity", "system_specificity",
                            "type_i_error", "type_ii_error"})
        EXPECT_TRUE(document[key].is_null()) << key;

    const CliRun csv = RunCli(args + " --csv");
    EXPECT_EQ(csv.Status, 3);
    // The reason holds commas, so it is quoted.
    EXPECT_EQ(Lines(csv.Out).at(1), "5,,,,,,,,Pooled Infinite Population Probability,\"" + reason + "\"");
}

// A table goes on past a pool size that finds no design; the exit status is
// the pool size asked for.
TEST(CliPooled, TableRowWithoutADesignKeepsItsReason) {
    // 10% of 30 is 3 diseased units. Pool sizes run from 1 to 30, so the table has 30 rows and row
    // index 29 is pools of 30, of which the population holds only one.
    const json document = JsonOf("--pool-sens 90 --pool-spec 99 --prev 10 --pop 30 --pool-size 1 --max-pool-size 30");
    // Pool size 1 finds a design, so the top level carries no message even though a later row
    // fails.
    EXPECT_TRUE(document["message"].is_null());
    const json& last = document["table"][29];
    EXPECT_TRUE(last["pools"].is_null());
    EXPECT_EQ(last["message"], "Unable to achieve required accuracy with pools of 30 units: no number of pools up "
                               "to 1, as many as the population (30 units) holds, meets both error levels");
}

// Name becomes the suffix of the test name, Arguments follow "pooled ", and Reason is the exact
// line expected after "Invalid input".
struct Refusal {
    const char* Name;
    const char* Arguments;
    const char* Reason;
};

// Google Test prints the parameter through this, so a failure shows the command line rather than
// raw bytes.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.Arguments; }

class CliPooledRefusal : public ::testing::TestWithParam<Refusal> {};

// A refusal prints nothing on stdout, exits with 1 and puts exactly two lines on stderr.
TEST_P(CliPooledRefusal, InvalidInputWithTheReasonAndStatusOne) {
    const CliRun run = RunCli(std::string("pooled ") + GetParam().Arguments);
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, std::string("Invalid input\n") + GetParam().Reason + "\n");
}

// The last argument names each instantiated case after its Name field.
INSTANTIATE_TEST_SUITE_P(
    EachInput, CliPooledRefusal,
    ::testing::Values(
        Refusal{"SensAbove100", "--pool-sens 100.5 --pool-spec 99 --prev 1 --pool-size 5",
                "Pool Test Sensitivity: must be between 0 and 100"},
        Refusal{"SpecNotANumber", "--pool-sens 90 --pool-spec 9x --prev 1 --pool-size 5",
                "Pool Test Specificity: \"9x\" is not a number"},
        Refusal{"PrevZero", "--pool-sens 90 --pool-spec 99 --prev 0 --pool-size 5",
                "Prevalence: must be above 0 and at most 100"},
        Refusal{"DiseasedWithoutPopulation", "--pool-sens 90 --pool-spec 99 --diseased 3 --pool-size 5",
                "Number of diseased units: needs the population size"},
        Refusal{"DiseasedAbovePopulation", "--pool-sens 90 --pool-spec 99 --diseased 101 --pop 100 --pool-size 5",
                "Number of diseased units: must be between 0 and the population size"},
        Refusal{"NoPopulation", "--pool-sens 90 --pool-spec 99 --prev 1 --pop 0 --pool-size 5",
                "Population Size: must be at least 1"},
        Refusal{"PoolSizeZero", "--pool-sens 90 --pool-spec 99 --prev 1 --pool-size 0", "Pool Size: must be at least 1"},
        Refusal{"PoolSizeAbovePopulation", "--pool-sens 90 --pool-spec 99 --prev 1 --pop 40 --pool-size 41",
                "Pool Size: must not exceed the population size"},
        Refusal{"LargestPoolSizeZero", "--pool-sens 90 --pool-spec 99 --prev 1 --pool-size 5 --max-pool-size 0",
                "Largest Pool Size: must be at least 1"},
        Refusal{"NoPools", "--pool-sens 90 --pool-spec 99 --prev 1 --pool-size 5 --pools 0 --cutpoint 0",
                "Number of Pools: must be at least 1"},
        Refusal{"CutpointAbovePools", "--pool-sens 90 --pool-spec 99 --prev 1 --pool-size 5 --pools 3 --cutpoint 4",
                "Cut-point: must not exceed the number of pools"},
        Refusal{"PoolsBeyondThePopulation",
                "--pool-sens 90 --pool-spec 99 --prev 1 --pop 100 --pool-size 5 --pools 21 --cutpoint 0",
                "Number of Pools: the pools must not hold more units than the population"},
        Refusal{"AlphaZero", "--pool-sens 90 --pool-spec 99 --prev 1 --pool-size 5 --alpha 0",
                "Type I Error Level (alpha): must be above 0 and below 1"},
        Refusal{"NegativeThreshold", "--pool-sens 90 --pool-spec 99 --prev 1 --pool-size 5 --threshold -1",
                "Infinite Population Threshold: must not be negative"},
        Refusal{"MaximumBeyondTheSearch", "--pool-sens 90 --pool-spec 99 --prev 1 --pool-size 5 --max-sample 50001",
                "Maximum Sample Size: must be at most 50000"},
        // No design, so the search may scan to 10000 pools of one unit, each with its exact sums.
        Refusal{"SearchBeyondTheBoundOnWork",
                "--pool-sens 10 --pool-spec 90 --prev 50 --pop 10000 --threshold 10001 --pool-size 1 "
                "--max-sample 10000",
                "Maximum Sample Size: the search takes more than 1000000000 terms to evaluate; a smaller Maximum "
                "Sample Size or a larger pool size"},
        Refusal{"PopulationBeyondTheExactFormula",
                "--pool-sens 90 --pool-spec 99 --prev 1 --pop 20000 --threshold 30000 --pool-size 5",
                "Infinite Population Threshold: the finite-population formulas take populations of at most 10000 "
                "units; lower the threshold to at most the population size (20000) or choose the simple binomial"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Each line lacks a required option, gives both prevalence and diseased count, gives pools without
// a cut-point or the reverse, asks for both CSV and JSON, passes --formula, or gives a pool size
// that is not a whole number. Each must exit with 2, print nothing on stdout and show the usage.
TEST(CliPooledUsage, ErrorsExitWithTwo) {
    const std::string test = " --pool-sens 90 --pool-spec 99";
    for (const std::string& arguments :
         {test + " --pool-size 5", test + " --prev 1 --diseased 3 --pop 100 --pool-size 5",
          test + " --prev 1 --pool-size 5 --pools 10", test + " --prev 1 --pool-size 5 --cutpoint 0",
          test + " --prev 1 --pool-size 5 --csv --json", test + " --prev 1 --pool-size 5 --formula exact",
          test + " --prev 1", test + " --prev 1 --pool-size 1e3", std::string(" --pool-spec 99 --prev 1 --pool-size 5")}) {
        const CliRun run = RunCli("pooled" + arguments);
        EXPECT_EQ(run.Status, 2) << arguments;
        EXPECT_EQ(run.Out, "") << arguments;
        EXPECT_NE(run.Err.find("Usage: absentia-cli pooled"), std::string::npos) << arguments;
    }
}

// Options with defaults must show them in the help, as in "--alpha TEXT=0.05".
TEST(CliPooledHelp, DocumentsEveryOptionWithItsDefault) {
    const CliRun run = RunCli("pooled --help");
    EXPECT_EQ(run.Status, 0);
    for (const char* option : {"--pool-sens", "--pool-spec", "--prev", "--diseased", "--pop", "--pool-size",
                               "--pools", "--cutpoint", "--max-pool-size", "--alpha TEXT=0.05", "--beta TEXT=0.05",
                               "--max-sample INT=3200", "--threshold INT=10000", "--csv", "--json"})
        EXPECT_NE(run.Out.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace AbsentiaTest
