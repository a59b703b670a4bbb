// absentia-cli confidence end to end: text, CSV and JSON, exit status, and
// the reasons of refusals.
//
// The figures come from a perfect test in a herd of 100 with 5 diseased
// animals, 20 tested: no reactor is found in a free herd, and a diseased herd
// gives none when the sample misses all 5 diseased animals, with probability
// C(95, 20) / C(100, 20) = 19513 / 61110. So SeH = 41597 / 61110 and, with a
// prior of 0.5 and introduction 0.1, post(1) = 0.45 / (0.45 + 0.55 x 19513 /
// 61110) and so on, as exact fractions give them.

#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "CliRun.h"

namespace AbsentiaTest {
namespace {

using nlohmann::json;

// The base command: a perfect test (sensitivity and specificity 100) at 5% design prevalence in
// 100 units with 20 tested, the figures the header's fractions come from. It names no outcome, so
// each use adds --cutpoint or --reactors; the usage test below shows that neither, or both, is
// refused with status 2.
const std::string Herd = "confidence --sens 100 --spec 100 --prev 5 --pop 100 --sample 20";
// Introduction 0.1 over five periods, with the prior left at 0.5, which the help test lists as its
// default: the first discounted prior is 0.5 x (1 - 0.1) = 0.45, as the first row shows.
const std::string SmallHerd = Herd + " --intro 0.1 --periods 5";
// The chance that 20 draws from 100 miss all 5 diseased animals. It is the likelihood of no
// reactor in a diseased herd, so it equals 1 - SeH.
constexpr double MissesAll = 19513.0 / 61110.0;
// post(1..5) from exact fractions.
const double Exact[] = {0.7192862458198901, 0.8518315553412701, 0.9114182917604563,
                        0.9346134398104843, 0.943129129323855};

// With cut-point 0 the herd sensitivity printed is 41597 / 61110 = 0.680691, and the Bayes factor
// is its reciprocal miss chance 61110 / 19513 = 3.13176. Probabilities print with six decimals,
// the factor with six significant digits.
TEST(CliConfidence, TextIsTheDesignThePeriodsAndWhereTheyLead) {
    const CliRun run = RunCli(SmallHerd + " --cutpoint 0");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    // The equilibrium (0.9 - 19513 / 61110) / (0.9 x 41597 / 61110) = 0.947878
    // lies below the target: never.
    EXPECT_EQ(run.Out,
              "Basis                         declared free\n"
              "Herd-level sensitivity        0.680691\n"
              "Herd-level specificity        1.000000\n"
              "Bayes factor free : diseased  3.13176\n"
              "Effect                        raised\n"
              "period  discounted prior  confidence\n"
              "     1          0.450000    0.719286\n"
              "     2          0.647358    0.851832\n"
              "     3          0.766648    0.911418\n"
              "     4          0.820276    0.934613\n"
              "     5          0.841152    0.943129\n"
              "Equilibrium                   0.947878\n"
              "Periods to target 0.95        never\n"
              "Formula                       Hypergeometric Exact Probability\n");
}

TEST(CliConfidence, TextOfAnExactCountShowsItsTwoProbabilities) {
    const CliRun run = RunCli(Herd + " --intro 0.1 --reactors 0 --target 0.9");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out,
              "Basis                         reactors 0\n"
              "P(reactors = 0 | free)        1\n"
              "P(reactors = 0 | diseased)    0.319309\n"
              "Bayes factor free : diseased  3.13176\n"
              "Effect                        raised\n"
              "period  discounted prior  confidence\n"
              "     1          0.450000    0.719286\n"
              "Equilibrium                   0.947878\n"
              "Periods to target 0.9         3\n"
              "Formula                       Hypergeometric Exact Probability\n");
}

TEST(CliConfidence, JsonHoldsEveryFigureInFull) {
    const CliRun run = RunCli(SmallHerd + " --cutpoint 0 --target 0.9 --json");
    ASSERT_EQ(run.Status, 0) << run.Err;
    // ordered_json keeps the writer's key order, so the list below also pins that order. Keys with
    // no value, such as note and warning, must still appear.
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(run.Out);
    std::vector<std::string> keys;
    for (const auto& [key, value] : document.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"basis", "herd_sensitivity", "herd_specificity",
                                              "p_outcome_if_free", "p_outcome_if_diseased", "bayes_factor",
                                              "effect", "note", "warning", "periods", "equilibrium",
                                              "periods_to_target", "target_reach", "formula"}));
    EXPECT_EQ(document["basis"], "declared free");
    EXPECT_NEAR(document["herd_sensitivity"].get<double>(), 41597.0 / 61110.0, 1e-15);
    EXPECT_EQ(document["herd_specificity"], 1.0);
    EXPECT_NEAR(document["p_outcome_if_diseased"].get<double>(), MissesAll, 1e-15);
    EXPECT_EQ(document["effect"], "raised");
    ASSERT_EQ(document["periods"].size(), 5u);
    for (int t = 0; t < 5; ++t) {
        const nlohmann::ordered_json& row = document["periods"][t];
        EXPECT_EQ(row["period"], t + 1);
        // Each period's prior is the previous confidence discounted by 1 - 0.1, starting from the
        // prior 0.5.
        EXPECT_NEAR(row["prior"].get<double>(), 0.9 * (t == 0 ? 0.5 : Exact[t - 1]), 1e-15);
        EXPECT_NEAR(row["confidence"].get<double>(), Exact[t], 1e-15);
    }
    // The closed form (q - D) / (q (F - D)) with q = 0.9, F = 1 and D the miss chance. Its value
    // 0.947878 lies below the default 0.95, but this run asks for 0.9.
    EXPECT_NEAR(document["equilibrium"].get<double>(), (0.9 - MissesAll) / (0.9 * (1 - MissesAll)), 1e-15);
    EXPECT_EQ(document["periods_to_target"], 3);
    EXPECT_EQ(document["target_reach"], "reached");
    // A looser bound, since the factor is about 3.13 and its rounding error scales with it.
    EXPECT_NEAR(document["bayes_factor"].get<double>(), 1.0 / MissesAll, 1e-14);
    EXPECT_TRUE(document["note"].is_null());
    EXPECT_TRUE(document["warning"].is_null());
}

// With a count basis the herd figures are null. A survey that lowers confidence has equilibrium 0,
// so any target is marked never and its period count is null.
TEST(CliConfidence, JsonOfAnExactCountHasNoHerdFigures) {
    // 30 reactors of 398 are likelier in a diseased population (5% design
    // prevalence) than in a free one: the confidence falls every period.
    const CliRun run = RunCli(
        "confidence --sens 90 --spec 95 --prev 5 --pop 100000 --sample 398 --reactors 30 --periods 3 --json");
    ASSERT_EQ(run.Status, 0) << run.Err;
    const json document = json::parse(run.Out);
    EXPECT_EQ(document["basis"], "reactors 30");
    EXPECT_TRUE(document["herd_sensitivity"].is_null());
    EXPECT_TRUE(document["herd_specificity"].is_null());
    EXPECT_EQ(document["effect"], "lowered");
    for (const json& row : document["periods"])
        EXPECT_LT(row["confidence"].get<double>(), row["prior"].get<double>());
    EXPECT_EQ(document["equilibrium"], 0.0);
    EXPECT_TRUE(document["periods_to_target"].is_null());
    EXPECT_EQ(document["target_reach"], "never");
}

// One animal tested with a sensitivity of 0.0001% at 1% prevalence: SeH =
// 1e-8, so the odds of freedom grow by 1 / (1 - 1e-8) a period and reach 19
// after ln 19 / 1e-8, some 294 million periods.
TEST(CliConfidence, TargetBeyondTheSearch) {
    const std::string args =
        "confidence --sens 0.0001 --spec 100 --prev 1 --pop 100000 --sample 1 --cutpoint 0";
    const CliRun text = RunCli(args);
    ASSERT_EQ(text.Status, 0) << text.Err;
    const std::vector<std::string> lines = Lines(text.Out);
    // Ten lines: basis, the two herd figures, the factor, the effect, the table header, the single
    // period, the equilibrium, the target and the formula.
    ASSERT_EQ(lines.size(), 10u) << text.Out;
    EXPECT_EQ(lines[7], "Equilibrium                   1.000000");
    // The search stops at 1000000 periods. Beyond that, the text says "more than" and the JSON
    // gives a null count with "not within".
    EXPECT_EQ(lines[8], "Periods to target 0.95        more than 1000000");

    const json document = json::parse(RunCli(args + " --json").Out);
    EXPECT_EQ(document["equilibrium"], 1.0);
    EXPECT_TRUE(document["periods_to_target"].is_null());
    EXPECT_EQ(document["target_reach"], "not within 1000000");
}

// 90 reactors of 398: about 9 standard deviations above what a population
// diseased at 5% gives, and further from a free one. Both below 1e-6: the
// output warns, and the Bayes factor is the binomial ratio
// (0.05 / 0.0925)^90 (0.95 / 0.9075)^308.
TEST(CliConfidence, AnOutcomeImprobableEitherWayIsWarnedOf) {
    const std::string args = "confidence --sens 90 --spec 95 --prev 5 --pop 100000 --sample 398 --reactors 90";
    const json document = json::parse(RunCli(args + " --json").Out);
    // The ratio is formed in logarithms. In a free population the apparent prevalence is 1 - 0.95
    // = 0.05; in a diseased one it is 0.05 x 0.9 + 0.95 x 0.05 = 0.0925. The factor is compared by
    // quotient because it lies far below 1, where an absolute tolerance would accept almost
    // anything.
    const double ratio = std::exp(90 * std::log(0.05 / 0.0925) + 308 * std::log(0.95 / 0.9075));
    EXPECT_NEAR(document["bayes_factor"].get<double>() / ratio, 1.0, 1e-10);
    const std::string warning = "the outcome is unlikely whether or not the population is free (below 1e-06 "
                                "either way); the test's specificity may be wrong";
    EXPECT_EQ(document["warning"], warning);
    // The text output carries the same warning on its own labelled line.
    EXPECT_NE(RunCli(args).Out.find("Warning                       " + warning + "\n"), std::string::npos);
    // A likely count has no warning.
    EXPECT_TRUE(json::parse(RunCli(Herd + " --reactors 0 --json").Out)["warning"].is_null());
}

// A cut-point at n declares free whatever the survey finds: the note says it
// adds no information, and the confidence stays at the discounted prior.
TEST(CliConfidence, CutPointAtTheSampleSizeAddsNoInformation) {
    // All three formula names must give likelihood 1 either way at cut-point n. With introduction
    // 0.1 and nothing learnt, the confidence drains towards 0, which is why the equilibrium is 0.
    for (const char* formula : {"exact", "approx", "binomial"}) {
        const json document = json::parse(
            RunCli("confidence --sens 90 --spec 95 --prev 5 --pop 1000 --sample 20 --cutpoint 20 --intro 0.1 "
                   "--periods 2 --json --formula " + std::string(formula)).Out);
        EXPECT_EQ(document["effect"], "unchanged") << formula;
        EXPECT_EQ(document["note"], "the survey adds no information: its outcome is as likely in a free "
                                    "population as in a diseased one");
        // Exact equality: the update must return the discounted prior itself.
        EXPECT_EQ(document["periods"][0]["confidence"], document["periods"][0]["prior"]);
        EXPECT_EQ(document["periods"][1]["confidence"], document["periods"][1]["prior"]);
        EXPECT_EQ(document["equilibrium"], 0.0);
    }
}

TEST(CliConfidence, CsvIsTheRowsOfThePeriodsInFull) {
    const CliRun run = RunCli(SmallHerd + " --cutpoint 0 --csv");
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::vector<std::string> lines = Lines(run.Out);
    // One header line plus one line per period; the summary figures are not written to CSV.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "period,prior,confidence");
    for (int t = 1; t <= 5; ++t) {
        std::istringstream row(lines[t]);
        std::string period, prior, confidence;
        std::getline(row, period, ',');
        std::getline(row, prior, ',');
        std::getline(row, confidence);
        EXPECT_EQ(period, std::to_string(t));
        // The prior column is not checked numerically here; the prefix check below covers its
        // formatting.
        EXPECT_NEAR(std::stod(confidence), Exact[t - 1], 1e-15) << lines[t];
    }
    // 17 significant digits: 0.45 as the double nearest it.
    EXPECT_EQ(lines[1].rfind("1,0.45000000000000001,", 0), 0u) << lines[1];
}

// One refusal. Name becomes the test's suffix through the instantiation's lambda, and Arguments is
// what PrintTo shows for a failing case.
struct Refusal {
    const char* Name;
    const char* Arguments;  // after the herd's
    const char* Reason;
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.Arguments; }

class CliConfidenceRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(CliConfidenceRefusal, InvalidInputWithTheReasonAndStatusOne) {
    // Arguments are appended to the base herd. That herd is why 21 exceeds the sample of 20 and
    // 101 exceeds the population of 100.
    const CliRun run = RunCli(Herd + " " + GetParam().Arguments);
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, "");
    // Refusals write "Invalid input" and the reason, each followed by a newline, to stderr alone,
    // and exit with 1.
    EXPECT_EQ(run.Err, std::string("Invalid input\n") + GetParam().Reason + "\n");
}

// For ImpossibleCount, a perfectly specific test gives no reactor in a free herd, and 5 diseased
// animals give at most 5, so 6 reactors are impossible either way and 5 would not be.
INSTANTIATE_TEST_SUITE_P(
    EachInput, CliConfidenceRefusal,
    ::testing::Values(
        Refusal{"PriorOne", "--cutpoint 0 --prior 1", "Prior probability of freedom: must be above 0 and below 1"},
        Refusal{"PriorText", "--cutpoint 0 --prior half",
                "Prior probability of freedom: \"half\" is not a number"},
        Refusal{"IntroductionOne", "--cutpoint 0 --intro 1",
                "Probability of introduction: must be at least 0 and below 1"},
        Refusal{"TargetZero", "--cutpoint 0 --target 0", "Target confidence: must be above 0 and below 1"},
        Refusal{"PeriodsAboveTheBound", "--cutpoint 0 --periods 1001", "Periods: must be between 1 and 1000"},
        Refusal{"ReactorsAboveTheSample", "--reactors 21",
                "Number of positive reactors: must not exceed the sample size"},
        Refusal{"ReactorsNegative", "--reactors -1", "Number of positive reactors: must not be negative"},
        Refusal{"CutPointAboveTheSample", "--cutpoint 21", "Cut-point: must not exceed the sample size"},
        Refusal{"DiseasedAboveThePopulation", "--cutpoint 0 --diseased 101",
                "Number of diseased units: must be between 0 and the population size"},
        Refusal{"ImpossibleCount", "--reactors 6",
                "Number of positive reactors: 6 reactors occur neither in a free population nor in one "
                "diseased at the design prevalence"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Malformed command lines exit with 2 rather than 1: both outcome options, neither, both output
// formats, an unknown option, or a fractional period count. Each prints usage to stderr and
// nothing to stdout.
TEST(CliConfidenceUsage, ErrorsExitWithTwo) {
    for (const char* arguments : {"--cutpoint 0 --reactors 0", "", "--cutpoint 0 --json --csv",
                                  "--cutpoint 0 --alpha 0.05", "--cutpoint 0 --periods 1.5"}) {
        const CliRun run = RunCli(Herd + " " + arguments);
        EXPECT_EQ(run.Status, 2) << arguments;
        EXPECT_EQ(run.Out, "") << arguments;
        EXPECT_NE(run.Err.find("Usage: absentia-cli confidence"), std::string::npos) << arguments;
    }
}

TEST(CliConfidenceHelp, DocumentsEveryOptionWithItsDefault) {
    const CliRun run = RunCli("confidence --help");
    EXPECT_EQ(run.Status, 0);
    // Options with defaults are matched with their type and default as the help prints them, such
    // as "--prior TEXT=0.5". Options without one are matched by name only.
    for (const char* option : {"--sens", "--spec", "--prev", "--pop", "--sample", "--cutpoint",
                               "--reactors", "--diseased INT", "--formula TEXT:{exact,approx,binomial}=exact",
                               "--threshold INT=10000", "--prior TEXT=0.5", "--intro TEXT=0",
                               "--periods INT=1", "--target TEXT=0.95", "--json", "--csv"})
        EXPECT_NE(run.Out.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace AbsentiaTest
