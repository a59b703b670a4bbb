// absentia-cli end to end: text and JSON output, exit status, messages.

#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "CliRun.h"

namespace AbsentiaTest {
namespace {

using nlohmann::json;

// A survey of 100000 animals. Tests prepend a command name and append that command's own options.
constexpr const char* LargePopulation = "--sens 90 --spec 95 --prev 5 --pop 100000";

TEST(CliSampleSize, TextIsTheListThenTheResultsWindow) {
    const CliRun run = RunCli(std::string("sample-size ") + LargePopulation);
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Out,
              "Iteration       n     Cutpoint      Probability\n"
              "  1     50      5    0.684813\n"
              "  2    100      9    0.552975\n"
              "  3    200     15    0.236787\n"
              "  4    400     27    0.045930\n"
              "  5    300     21    0.103211\n"
              "  6    350     24    0.068696\n"
              "  7    375     26    0.067948\n"
              "  8    388     27    0.066506\n"
              "  9    394     27    0.055416\n"
              " 10    397     27    0.050484\n"
              " 11    398     27    0.048925\n"
              "Required Sample Size = 398\n"
              "Cutpoint number of reactors = 27\n"
              "Calcuated using the Infinite Population Probability formula.\n"
              "Actual Type I Error: 0.0489\n"
              "Actual Type II Error: 0.0456\n"
              "Actual Herd-level Sensitivity: 0.9511\n"
              "Actual Herd-level Specificity: 0.9544\n"
              "Target Type I Error: 0.05\n"
              "Target Type II Error: 0.05\n"
              "Target Herd-level Sensitivity: 0.9500\n"
              "Target Herd-level Specificity: 0.9500\n"
              "Explanation: If a random sample of 398 units is taken from a population of 100000, "
              "and 27 or fewer reactors are found, the probability that the population is diseased "
              "at a prevalence of 5.00% is 0.0489.\n");
}

TEST(CliSampleSize, JsonHoldsEveryIterationAndTheResult) {
    const CliRun run = RunCli("sample-size --sens 95 --spec 99 --prev 2 --pop 20000 --json");
    ASSERT_EQ(run.Status, 0) << run.Err;
    const json doc = json::parse(run.Out);
    ASSERT_EQ(doc["iterations"].size(), 16u);
    const json& first = doc["iterations"][0];
    EXPECT_EQ(first.size(), 4u);
    EXPECT_EQ(first["iteration"], 1);
    EXPECT_EQ(first["n"], 50);
    EXPECT_EQ(first["cutpoint"], 2);
    EXPECT_NEAR(first["probability"].get<double>(), 0.825798, 5e-7);
    EXPECT_EQ(doc["iterations"][13]["n"], 544);
    EXPECT_EQ(doc["iterations"][15]["iteration"], 16);
    const json& result = doc["result"];
    EXPECT_EQ(result["sample_size"], 542);
    EXPECT_EQ(result["cutpoint"], 9);
    EXPECT_EQ(result["population"], 20000);
    EXPECT_NEAR(result["type_i_error"].get<double>(), 0.049963, 5e-7);
    EXPECT_NEAR(result["herd_specificity"].get<double>(), 0.950166, 5e-7);
    EXPECT_EQ(result["type_i_error"].get<double>(), doc["iterations"][15]["probability"].get<double>());
    EXPECT_NEAR(result["type_ii_error"].get<double>() + result["herd_specificity"].get<double>(), 1.0, 1e-15);
    EXPECT_NEAR(result["herd_sensitivity"].get<double>() + result["type_i_error"].get<double>(), 1.0, 1e-15);
    EXPECT_EQ(result["prevalence"], 0.02);
    EXPECT_EQ(result["formula"], "Infinite Population Probability");
    EXPECT_TRUE(doc["message"].is_null());
}

// The stop warning gives exit 3 in both formats. In text it is the last stdout line after the
// iterations; in JSON, result is null and message holds the same sentence. With a population of
// 120 the third iteration is capped at n = 120.
TEST(CliSampleSize, StopWarningExitsWithThree) {
    const std::string args = "sample-size --sens 90 --spec 95 --prev 5 --pop 120 --formula binomial";
    const CliRun text = RunCli(args);
    EXPECT_EQ(text.Status, 3);
    EXPECT_EQ(text.Out,
              "Iteration       n     Cutpoint      Probability\n"
              "  1     50      5    0.684813\n"
              "  2    100      9    0.552975\n"
              "  3    120     10    0.441644\n"
              "Unable to achieve required accuracy by sampling every unit\n");

    const CliRun asJson = RunCli(args + " --json");
    EXPECT_EQ(asJson.Status, 3);
    const json doc = json::parse(asJson.Out);
    EXPECT_EQ(doc["iterations"].size(), 3u);
    EXPECT_TRUE(doc["result"].is_null());
    EXPECT_EQ(doc["message"], "Unable to achieve required accuracy by sampling every unit");
}

// No design of at most 2 units meets both levels; 3 units of 2 were once the answer.
TEST(CliSampleSize, NoSampleAboveThePopulation) {
    // With a population of 2, the only iteration is n = 2, after which the search stops with the
    // warning.
    const CliRun run = RunCli("sample-size --sens 90 --spec 95 --prev 100 --pop 2");
    EXPECT_EQ(run.Status, 3);
    EXPECT_EQ(run.Out,
              "Iteration       n     Cutpoint      Probability\n"
              "  1      2      1    0.190000\n"
              "Unable to achieve required accuracy by sampling every unit\n");
}

// The last iteration tried is n = 3200, above --max-sample 3000, and the run ends with the
// too-large message and exit 3.
TEST(CliSampleSize, TooLargeWarning) {
    const CliRun run = RunCli(
        "sample-size --sens 80 --spec 90 --prev 1 --pop 5000 --formula binomial --max-sample 3000 --json");
    EXPECT_EQ(run.Status, 3);
    const json doc = json::parse(run.Out);
    EXPECT_EQ(doc["iterations"].back()["n"], 3200);
    EXPECT_EQ(doc["message"], "Sample size too large.  Unable to calculate");
}

// The null p of 0.048925 at n 398 with 27 reactors is the same probability sample-size reported
// for that design, which ties the two commands together. The confidence level is about 100 × (1 −
// null p).
TEST(CliAnalyse, TextIsTheResultsWindow) {
    const CliRun run = RunCli(std::string("analyse ") + LargePopulation + " --sample 398 --reactors 27");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out,
              "Null Hypothesis: p = 0.048925\n"
              "This is the probability of observing 27 reactors or fewer in a sample of 398 animals "
              "from a population with a disease prevalence of 5.0000%.\n"
              "Alternative Hypothesis: p = 0.069347\n"
              "This is the probability of observing 27 reactors or more in a sample of 398 animals "
              "from a disease free population.\n"
              "Calculated using the Infinite Population Probability formula.\n"
              "Conclusion: These results are adequate to reject the null hypothesis and conclude "
              "that the population is free from disease (at the expected minimum prevalence of "
              "5.0000%) at the 95.107% confidence level.\n");
}

// null_p must equal cum_prob exactly, and alternative_p is 1 − dis_free_prob: 1 − 0.979250 =
// 0.020750.
TEST(CliAnalyse, Json) {
    const CliRun run =
        RunCli(std::string("analyse ") + LargePopulation + " --sample 1000 --reactors 65 --json");
    ASSERT_EQ(run.Status, 0) << run.Err;
    const json doc = json::parse(run.Out);
    EXPECT_NEAR(doc["cum_prob"].get<double>(), 0.001038, 5e-7);
    EXPECT_EQ(doc["null_p"], doc["cum_prob"]);
    EXPECT_NEAR(doc["dis_free_prob"].get<double>(), 0.979250, 5e-7);
    EXPECT_NEAR(doc["alternative_p"].get<double>(), 0.020750, 5e-7);
    EXPECT_EQ(doc["formula"], "Infinite Population Probability");
    // Reals are written with 17 significant digits, not the shortest form.
    EXPECT_NE(run.Out.find("\"cum_prob\":0.0010376"), std::string::npos) << run.Out;
    // The +11 skips the 11 characters of "\"cum_prob\":", so the text starts at the number's first
    // character.
    const std::string cumProbText = run.Out.substr(run.Out.find("\"cum_prob\":") + 11);
    EXPECT_EQ(cumProbText.find_first_of(",}"), 21u) << cumProbText;  // "0.00" + 17 digits
    EXPECT_EQ(doc["conclusion"],
              "These results are adequate to reject the null hypothesis but not to accept the "
              "alternate hypothesis.  We may conclude that the population is not free from "
              "disease, but that the prevalence is less than 5.0000%.");
}

// Below the threshold the exact formula reads the number of diseased units:
// by default the Round(N x prev / 100) the window computes.
TEST(CliAnalyse, DiseasedUnitsDefaultToThePrevalence) {
    // 5% of 1000 units is 50, so the default must match --diseased 50 byte for byte. The output
    // with --diseased 0 must differ, which shows the value is actually used.
    const std::string args = "analyse --sens 90 --spec 95 --prev 5 --pop 1000 --sample 20 --reactors 2 --json";
    const CliRun byDefault = RunCli(args);
    const CliRun given = RunCli(args + " --diseased 50");
    const CliRun none = RunCli(args + " --diseased 0");
    ASSERT_EQ(byDefault.Status, 0) << byDefault.Err;
    EXPECT_EQ(byDefault.Out, given.Out);
    EXPECT_NE(byDefault.Out, none.Out);
}

// The text output carries 17 significant digits, so strtod of it must give exactly the double held
// in the JSON.
TEST(CliProb, SeventeenSignificantDigits) {
    const std::string args = "prob --pop 100 --diseased 10 --sample 20 --reactors 2 --sens 90 --spec 95";
    const CliRun text = RunCli(args);
    ASSERT_EQ(text.Status, 0) << text.Err;
    EXPECT_EQ(text.Out, "0.26358833740865945\n");
    const CliRun asJson = RunCli(args + " --json");
    EXPECT_EQ(json::parse(asJson.Out)["probability"].get<double>(), std::strtod(text.Out.c_str(), nullptr));
}

// Without --prev the prevalence is 100 x D / N: 10% feeds the binomial here.
TEST(CliProb, PrevalenceDefaultsToTheDiseasedShare) {
    // The same arguments without --formula binomial gave 0.26358833740865945 in the previous test;
    // 0.254514 is the binomial at 10%.
    const CliRun run = RunCli(
        "prob --pop 100 --diseased 10 --sample 20 --reactors 2 --sens 90 --spec 95 --formula binomial");
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_NEAR(std::strtod(run.Out.c_str(), nullptr), 0.254514, 5e-7);
}

// The simple binomial has no table to outgrow: a population above 10000
// below the threshold is taken, as one at or above the threshold is.
TEST(CliProb, BinomialTakesAnyPopulation) {
    // The two runs differ only in threshold and formula, so equal output shows that the binomial
    // below the threshold gives the same result as the run at the threshold.
    const std::string args = "prob --pop 20000 --diseased 10 --sample 20 --reactors 2 --sens 90 --spec 95";
    const CliRun below = RunCli(args + " --threshold 20001 --formula binomial");
    const CliRun atThreshold = RunCli(args + " --threshold 20000");
    ASSERT_EQ(below.Status, 0) << below.Err;
    EXPECT_EQ(below.Out, atThreshold.Out);
}

// Every refusal must exit 1 with empty stdout, and stderr must be exactly "Invalid input" followed
// by one "Label: reason" line. The cases cover text that is not a number (a comma as the decimal
// separator), limits that depend on other fields (reactors against sample, diseased against
// population), fixed caps (sample at most 100000, maximum sample at most 50000, alpha and beta
// below 0.9999), negative thresholds, and the 10000-unit limit of the finite-population formulas
// below the threshold.
TEST(CliRefusal, InvalidInputWithTheReasonOnStderr) {
    struct Case { const char* args; const char* err; };
    for (const Case& c :
         {Case{"sample-size --sens abc --spec 95 --prev 5 --pop 100",
               "Invalid input\nTest Sensitivity: \"abc\" is not a number\n"},
          Case{"sample-size --sens 90 --spec 95 --prev 5 --pop 100 --alpha 0,05",
               "Invalid input\nType I Error Level (alpha): \"0,05\" is not a number\n"},
          Case{"analyse --sens 90 --spec 95 --prev 5 --pop 100 --sample 20 --reactors 30",
               "Invalid input\nNumber of positive reactors: must not exceed the survey sample size\n"},
          Case{"sample-size --sens 90 --spec 95 --prev 5 --pop 100 --diseased 101",
               "Invalid input\nNumber of diseased units: must be between 0 and the population size\n"},
          Case{"analyse --sens 90 --spec 95 --prev 5 --pop 100 --sample 20 --reactors 2 --diseased -1",
               "Invalid input\nNumber of diseased units: must be between 0 and the population size\n"},
          Case{"prob --pop 100 --diseased 10 --sample 20 --reactors 2 --sens 90 --spec 0",
               "Invalid input\nTest Specificity: 0 cannot be used with this formula, which takes its logarithm "
               "(Floating point division by zero); type a value above 0\n"},
          // A sample beyond the population once made the exact formula run for minutes.
          Case{"prob --pop 1000 --diseased 50 --sample 2147483647 --reactors 20 --sens 90 --spec 95",
               "Invalid input\nSample size: must not exceed the population size\n"},
          Case{"prob --pop 0 --diseased 0 --sample 0 --reactors 0 --sens 90 --spec 95 --prev 5",
               "Invalid input\nPopulation Size: must be at least 1\n"},
          Case{"prob --pop -3 --diseased 0 --sample 0 --reactors 0 --sens 90 --spec 95",
               "Invalid input\nPopulation Size: must be at least 1\n"},
          Case{"prob --pop 1000000 --diseased 10 --sample 100001 --reactors 2 --sens 90 --spec 95",
               "Invalid input\nSample size: must be at most 100000\n"},
          Case{"prob --pop 20000 --diseased 10 --sample 20 --reactors 2 --sens 90 --spec 95 "
               "--threshold 20001",
               "Invalid input\nInfinite Population Threshold: the finite-population formulas take "
               "populations of at most 10000 units; lower the threshold to at most the population "
               "size (20000) or choose the simple binomial\n"},
          // Populations in the millions below a raised threshold once ran for minutes.
          Case{"sample-size --sens 90 --spec 95 --prev 0.001 --pop 10000000 --threshold 2147483647",
               "Invalid input\nInfinite Population Threshold: the finite-population formulas take "
               "populations of at most 10000 units; lower the threshold to at most the population "
               "size (10000000) or choose the simple binomial\n"},
          Case{"sample-size --sens 90 --spec 95 --prev 5 --pop 100000 --max-sample 50001",
               "Invalid input\nMaximum Sample Size: must be at most 50000\n"},
          Case{"analyse --sens 90 --spec 95 --prev 5 --pop 1000000 --sample 100001 --reactors 2",
               "Invalid input\nSurvey Sample Size: must be at most 100000\n"},
          // Once answered with a survey of no units.
          Case{"sample-size --sens 90 --spec 95 --prev 5 --pop 1000 --alpha 0.99999",
               "Invalid input\nType I Error Level (alpha): must be below 0.9999\n"},
          Case{"analyse --sens 90 --spec 95 --prev 5 --pop 1000 --sample 20 --reactors 2 --beta 0.9999",
               "Invalid input\nType II Error Level (beta): must be below 0.9999\n"},
          Case{"sample-size --sens 90 --spec 95 --prev 5 --pop 1000 --max-sample -1",
               "Invalid input\nMaximum Sample Size: must not be negative\n"},
          Case{"sample-size --sens 90 --spec 95 --prev 5 --pop 1000 --threshold -1",
               "Invalid input\nInfinite Population Threshold: must not be negative\n"},
          Case{"analyse --sens 90 --spec 95 --prev 5 --pop 1000 --sample 20 --reactors 2 --threshold -10000",
               "Invalid input\nInfinite Population Threshold: must not be negative\n"},
          Case{"prob --pop 100 --diseased 10 --sample 20 --reactors 2 --sens 90 --spec 95 --threshold -1",
               "Invalid input\nInfinite Population Threshold: must not be negative\n"}}) {
        // SCOPED_TRACE adds the arguments to any failure message, so a failing case can be told
        // apart within the loop.
        SCOPED_TRACE(c.args);
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Err, c.err);
        EXPECT_EQ(run.Out, "");
    }
}

// Usage errors must exit 2, print the usage text to stderr and leave stdout empty. The cases are
// no subcommand, a missing --pop, a --formula value not in its list, and a non-integer --pop.
// --pop lots is a usage error, while --sens abc in the refusal test exits 1: --pop is read as INT
// by the parser, and --sens is read as text and checked later.
TEST(CliUsage, UsageErrorsExitWithTwo) {
    for (const char* args : {"", "sample-size --sens 90 --spec 95 --prev 5",
                             "sample-size --sens 90 --spec 95 --prev 5 --pop 100 --formula exactly",
                             "analyse --sens 90 --spec 95 --prev 5 --pop lots --sample 1 --reactors 0"}) {
        SCOPED_TRACE(args);
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.Status, 2);
        EXPECT_NE(run.Err.find("Usage: absentia-cli"), std::string::npos) << run.Err;
        EXPECT_EQ(run.Out, "");
    }
}

// The help must name each option with its default, showing alpha and beta as TEXT and --max-sample
// and --threshold as INT. It must also show the Round(pop x prev / 100) default for --diseased,
// and the prob help must show the 100 x diseased / pop default for the prevalence.
TEST(CliUsage, HelpShowsEveryDefault) {
    const CliRun run = RunCli("sample-size --help");
    EXPECT_EQ(run.Status, 0);
    for (const char* shown : {"--sens", "--spec", "--prev", "--pop", "--diseased",
                              "Round(pop x prev / 100)", "=exact", "--alpha TEXT=0.05",
                              "--beta TEXT=0.05", "--max-sample INT=3200", "--threshold INT=10000",
                              "--json"})
        EXPECT_NE(run.Out.find(shown), std::string::npos) << shown;
    EXPECT_NE(RunCli("prob --help").Out.find("100 x diseased / pop"), std::string::npos);
}

}  // namespace
}  // namespace AbsentiaTest
