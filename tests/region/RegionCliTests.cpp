// absentia-cli region end to end: each class is what sample-size and evaluate
// give a herd of its size, the herd level is what sample-size gives the herds
// with the herd test; the JSON keys, stops, refusals and usage errors.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CliRun.h"

namespace AbsentiaTest {
namespace {

using nlohmann::json;

// TheTest starts with a blank so it can follow a command name directly. Region is the design most
// tests share: two classes, 20% within herds, 5% across them and herd beta 0.01.
const std::string TheTest = " --sens 90 --spec 99";
const std::string Region = "region" + TheTest + " --herds 40:50,200:300 --within-prev 20 --herd-prev 5 --herd-beta 0.01";

// Adds --json, expects exit status 0 and parses standard output; EXPECT keeps going, so a failing
// run still reaches the parse.
json JsonOf(const std::string& arguments) {
    const CliRun run = RunCli(arguments + " --json");
    EXPECT_EQ(run.Status, 0) << arguments << "\n" << run.Err;
    return json::parse(run.Out);
}

// A proportion as a percentage typed with every digit it needs.
std::string Percent(double proportion) {
    char text[40];
    // %.17g writes 17 significant digits, enough for the printed percentage to read back as the
    // double proportion * 100, which may itself be a neighbour of the exact percentage.
    std::snprintf(text, sizeof text, "%.17g", proportion * 100);
    return text;
}

// Each class must match what sample-size and evaluate print for one herd of its size at 20%
// prevalence and beta 0.01. The region's herd sensitivity and specificity must be the smallest
// over the classes.
TEST(CliRegion, ClassesAreTheSingleHerdCommands) {
    const json region = JsonOf(Region);
    ASSERT_EQ(region["classes"].size(), 2u);
    for (const json& c : region["classes"]) {
        const std::string herd = TheTest + " --prev 20 --pop " + std::to_string(c["size"].get<int>());
        // The region's --herd-beta plays the part of the single command's --beta.
        const json single = JsonOf("sample-size" + herd + " --beta 0.01")["result"];
        EXPECT_EQ(c["sample_size"], single["sample_size"]);
        EXPECT_EQ(c["cutpoint"], single["cutpoint"]);
        // dump() writes the JSON integers as plain digits, ready to pass as option values.
        const json design = JsonOf("evaluate" + herd + " --beta 0.01 --sample " + c["sample_size"].dump() +
                                   " --cutpoint " + c["cutpoint"].dump());
        EXPECT_EQ(c["herd_sensitivity"], design["herd_sensitivity"]);
        EXPECT_EQ(c["herd_specificity"], design["herd_specificity"]);
    }
    // The comparison is exact, so the region must report the very double of its weakest class.
    EXPECT_EQ(region["herd_sensitivity"], std::min(region["classes"][0]["herd_sensitivity"].get<double>(),
                                                   region["classes"][1]["herd_sensitivity"].get<double>()));
    EXPECT_EQ(region["herd_specificity"], std::min(region["classes"][0]["herd_specificity"].get<double>(),
                                                   region["classes"][1]["herd_specificity"].get<double>()));
}

// The count-weighted mean of a figure of the classes.
double MeanOf(const json& region, const char* key) {
    // Weighted by herd count: with counts 50 and 300, the mean is (50 × first + 300 × second) /
    // 350.
    double sum = 0.0;
    int herds = 0;
    for (const json& c : region["classes"]) {
        sum += c["count"].get<int>() * c[key].get<double>();
        herds += c["count"].get<int>();
    }
    return sum / herds;
}

// evaluate on the 350 herds (18 diseased) at the region's m and k, with the
// herd test typed to 17 digits, which converts back to the region's
// proportions or to their neighbours: the diseased region's herds as the
// least sensitive class and, those not diseased, the most specific; the free
// region's as the least specific; the expected figures with the means.
TEST(CliRegion, HerdLevelIsEvaluateOnTheHerds) {
    const json region = JsonOf(Region);
    EXPECT_EQ(region["herds"], 350);
    // 5% of 350 herds is 17.5, reported as 18 diseased herds.
    EXPECT_EQ(region["diseased_herds"], 18);
    EXPECT_EQ(region["herd_specificity_largest"], std::max(region["classes"][0]["herd_specificity"].get<double>(),
                                                           region["classes"][1]["herd_specificity"].get<double>()));
    // Runs evaluate on the 350 herds at 5% herd prevalence with the region's m and k, the herd
    // test given as percentages.
    const auto evaluated = [&](double sens, double spec) {
        return JsonOf("evaluate --sens " + Percent(sens) + " --spec " + Percent(spec) +
                      " --prev 5 --pop 350 --sample " + region["herds_to_sample"].dump() + " --cutpoint " +
                      region["herd_cutpoint"].dump());
    };
    const double se = region["herd_sensitivity"].get<double>();
    // detection pairs the lowest sensitivity with the largest specificity, and freedom pairs it
    // with the lowest specificity. 1e-13 leaves room for the 17-digit round trip of the herd test.
    const json detection = evaluated(se, region["herd_specificity_largest"].get<double>());
    const json freedom = evaluated(se, region["herd_specificity"].get<double>());
    EXPECT_NEAR(region["region_sensitivity"].get<double>(), detection["herd_sensitivity"].get<double>(), 1e-13);
    EXPECT_NEAR(region["region_specificity"].get<double>(), freedom["herd_specificity"].get<double>(), 1e-13);
    // The least specific herds would have made detection look easier.
    EXPECT_LT(region["region_sensitivity"].get<double>(), freedom["herd_sensitivity"].get<double>());
    // The expected figures come from evaluate run at the count-weighted means of the class
    // figures.
    const json mix = evaluated(MeanOf(region, "herd_sensitivity"), MeanOf(region, "herd_specificity"));
    EXPECT_NEAR(region["expected_region_sensitivity"].get<double>(), mix["herd_sensitivity"].get<double>(), 1e-13);
    EXPECT_NEAR(region["expected_region_specificity"].get<double>(), mix["herd_specificity"].get<double>(), 1e-13);

    // m x (50 x n1 + 300 x n2) / 350
    const json& c = region["classes"];
    // herds_to_sample times the mean animals tested per sampled herd, each class's ns weighted by
    // its share of the 350 herds.
    const double animals = region["herds_to_sample"].get<double>() *
                           (50.0 * c[0]["sample_size"].get<int>() + 300.0 * c[1]["sample_size"].get<int>()) / 350;
    EXPECT_NEAR(region["expected_animals"].get<double>(), animals, 1e-9);
    // A design that completes leaves message null.
    EXPECT_TRUE(region["message"].is_null());
}

// ordered_json keeps keys in the order the program wrote them, where plain json would sort them,
// which is what lets this test check their order.
TEST(CliRegion, JsonHasTheKeysInOrder) {
    const CliRun run = RunCli(Region + " --json");
    ASSERT_EQ(run.Status, 0) << run.Err;
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(run.Out);
    std::vector<std::string> keys, classKeys;
    for (const auto& [key, value] : document.items()) keys.push_back(key);
    for (const auto& [key, value] : document["classes"][0].items()) classKeys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "inputs", "herd_rule", "region_rule", "herds", "diseased_herds", "herds_to_sample",
                        "herd_cutpoint", "classes", "herd_sensitivity", "herd_specificity",
                        "herd_specificity_largest", "region_sensitivity", "region_specificity",
                        "expected_region_sensitivity", "expected_region_specificity", "expected_animals",
                        "message"}));
    EXPECT_EQ(classKeys, (std::vector<std::string>{"size", "count", "diseased", "sample_size", "cutpoint",
                                                   "herd_sensitivity", "herd_specificity"}));
    // The inputs echo the defaults not given on the command line: alpha and beta 0.05, the exact
    // formula, threshold 10000 and maximum sample 3200.
    const nlohmann::ordered_json& inputs = document["inputs"];
    EXPECT_EQ(inputs, nlohmann::ordered_json::parse(
                          R"({"sensitivity_percent":90,"specificity_percent":99,"within_prev_percent":20,)"
                          R"("herd_prev_percent":5,"herd_alpha":0.05,"herd_beta":0.01,"alpha":0.05,"beta":0.05,)"
                          R"("formula":"Modified Hypergeometric Exact","threshold":10000,"max_sample":3200})"));
    EXPECT_EQ(document["herd_rule"], "A herd is positive when more than cs of its ns animals react");
    EXPECT_EQ(document["region_rule"], "The region is declared free when k or fewer of the m herds sampled are positive");
}

// The text shows the inputs, then what the JSON holds, to 6 decimals, with
// the rules in words.
TEST(CliRegion, TextIsTheInputsTheClassTableThenTheFigures) {
    const CliRun run = RunCli(Region);
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    const std::vector<std::string> lines = Lines(run.Out);
    // The count is fixed: ten lines of inputs, the class table's heading and two class rows, then
    // sixteen lines of rules and figures.
    ASSERT_EQ(lines.size(), 29u) << run.Out;
    // Every label padded to the longest, "Expected region sensitivity with the classes' mix".
    const auto labelled = [](const std::string& label, const std::string& value) {
        // The longest label has 49 characters, so it gets two blanks and every value starts 51
        // characters in.
        return label + std::string(51 - label.size(), ' ') + value;
    };
    EXPECT_EQ(lines[3], labelled("Within-herd design prevalence PU (%)", "20"));
    EXPECT_EQ(lines[4], labelled("Herd-level design prevalence PH (%)", "5"));
    EXPECT_EQ(lines[5], labelled("Within herds: alpha, beta", "0.05, 0.01"));
    EXPECT_EQ(lines[6], labelled("Region: alpha, beta", "0.05, 0.05"));
    EXPECT_EQ(lines[7], labelled("Formula", "Modified Hypergeometric Exact"));
    EXPECT_EQ(lines[8], labelled("Infinite population threshold", "10000"));
    EXPECT_EQ(lines[10], "herd size  herds  diseased  ns  cs  herd sensitivity  herd specificity");
    const json region = JsonOf(Region);
    char expected[200];
    for (int i = 0; i < 2; ++i) {
        const json& c = region["classes"][i];
        // Each column is as wide as its heading, with two blanks between: %9d under "herd size",
        // %5d under "herds", %16.6f under each probability.
        std::snprintf(expected, sizeof expected, "%9d  %5d  %8d  %2d  %2d  %16.6f  %16.6f", c["size"].get<int>(),
                      c["count"].get<int>(), c["diseased"].get<int>(), c["sample_size"].get<int>(),
                      c["cutpoint"].get<int>(), c["herd_sensitivity"].get<double>(),
                      c["herd_specificity"].get<double>());
        EXPECT_EQ(lines[11 + i], expected);
    }
    // Figures in the text are the JSON's doubles written to six decimals.
    const auto figure = [](double value) {
        char text[40];
        std::snprintf(text, sizeof text, "%.6f", value);
        return std::string(text);
    };
    EXPECT_EQ(lines[13], labelled("Herd rule", "A herd is positive when more than cs of its ns animals react"));
    EXPECT_EQ(lines[18], labelled("Diseased herds", "18"));
    EXPECT_EQ(lines[19], labelled("Herds to sample m", region["herds_to_sample"].dump()));
    EXPECT_EQ(lines[20], labelled("Herd cut-point k", region["herd_cutpoint"].dump()));
    EXPECT_EQ(lines[21], labelled("Region rule",
                                  "The region is declared free when k or fewer of the m herds sampled are positive"));
    EXPECT_EQ(lines[22], labelled("Region sensitivity (at least)", figure(region["region_sensitivity"])));
    EXPECT_EQ(lines[23], labelled("Region specificity (at least)", figure(region["region_specificity"])));
    EXPECT_EQ(lines[24], labelled("Expected region sensitivity with the classes' mix",
                                  figure(region["expected_region_sensitivity"])));
    EXPECT_EQ(lines[25], labelled("Expected region specificity with the classes' mix",
                                  figure(region["expected_region_specificity"])));
    // Expected animals is written to one decimal.
    std::snprintf(expected, sizeof expected, "%.1f", region["expected_animals"].get<double>());
    EXPECT_EQ(lines[26], labelled("Expected animals tested", expected));
    EXPECT_EQ(lines[27], labelled("Formula within herds", "Hypergeometric Exact Probability"));
    EXPECT_EQ(lines[28], labelled("Formula across herds", "Hypergeometric Exact Probability"));
}

// Blanks after the commas of the class list, as a list is written in prose.
TEST(CliRegion, ClassesWithBlanksAfterCommas) {
    // The double quotes keep "40:50, 200:300" one argument, and the JSON must be exactly Region's.
    EXPECT_EQ(JsonOf("region" + TheTest + " --herds \"40:50, 200:300\" --within-prev 20 --herd-prev 5 --herd-beta 0.01"),
              JsonOf(Region));
}

TEST(CliRegion, StopNamesTheClassAndExitsWithThree) {
    // With the 200-animal class listed first and within-herd prevalence 5, that class gets a
    // design and then the 40-animal class stops the search; status 3 marks the stop.
    const std::string args = "region" + TheTest + " --herds 200:300,40:50 --within-prev 5 --herd-prev 5";
    const char* warning = "Within herds of 40 animals: Unable to achieve required accuracy by sampling every unit";
    const CliRun text = RunCli(args);
    EXPECT_EQ(text.Status, 3);
    // The warning ends standard output rather than appearing on standard error.
    EXPECT_EQ(text.Err, "");
    const std::vector<std::string> lines = Lines(text.Out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), warning);
    // The class searched before the stop, below the ten lines of inputs.
    EXPECT_EQ(lines[10].rfind("herd size  herds", 0), 0u) << text.Out;
    // %9d and %5d put 200 after six blanks and 300 after four.
    EXPECT_EQ(lines[11].rfind("      200    300", 0), 0u) << text.Out;

    const CliRun run = RunCli(args + " --json");
    EXPECT_EQ(run.Status, 3);
    const json document = json::parse(run.Out);
    EXPECT_EQ(document["message"], warning);
    // Only the class designed before the stop is listed, and every herd-level figure is null.
    EXPECT_EQ(document["classes"].size(), 1u);
    EXPECT_EQ(document["classes"][0]["size"], 200);
    for (const char* key : {"herds_to_sample", "herd_cutpoint", "herd_sensitivity", "herd_specificity",
                            "herd_specificity_largest", "region_sensitivity", "region_specificity",
                            "expected_region_sensitivity", "expected_region_specificity", "expected_animals"})
        EXPECT_TRUE(document[key].is_null()) << key;
}

// Arguments follow "region" and TheTest; Reason is the line after "Invalid input" on standard
// error.
struct Refusal {
    const char* Name;
    const char* Arguments;
    const char* Reason;
};

// Prints the arguments, so a failing case shows the command line it ran.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.Arguments; }

class CliRegionRefusal : public ::testing::TestWithParam<Refusal> {};

// A refusal exits with 1, prints nothing on standard output and writes "Invalid input" and then
// the reason, each on its own line.
TEST_P(CliRegionRefusal, InvalidInputWithTheReasonAndStatusOne) {
    const CliRun run = RunCli("region" + TheTest + " " + GetParam().Arguments);
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, std::string("Invalid input\n") + GetParam().Reason + "\n");
}

// Each reason names its level: within-herd inputs such as --within-prev, --herd-alpha and
// --max-sample speak of the herds of 40 animals, and region inputs such as --herd-prev, --alpha
// and --beta of the 50 herds. With a threshold of 50000, above the 20000 herds, the
// finite-population formulas are asked for more than their 10000 units.
INSTANTIATE_TEST_SUITE_P(
    EachInput, CliRegionRefusal,
    ::testing::Values(
        Refusal{"SizeZero", "--herds 0:50 --within-prev 20 --herd-prev 5",
                "Herd classes: class 1, \"0:50\", has a herd size below 1"},
        Refusal{"NegativeCount", "--herds 40:-50 --within-prev 20 --herd-prev 5",
                "Herd classes: class 1, \"40:-50\", has a number of herds below 1"},
        Refusal{"TooManyHerds", "--herds 1:2147483647,1:1 --within-prev 20 --herd-prev 5",
                "Herd classes: more than 2147483647 herds in all"},
        Refusal{"WithinPrevalenceAbove100", "--herds 40:50 --within-prev 101 --herd-prev 5",
                "Within herds of 40 animals: Prevalence: must be above 0 and at most 100"},
        Refusal{"HerdPrevalenceZero", "--herds 40:50 --within-prev 20 --herd-prev 0",
                "Across the 50 herds: Prevalence: must be above 0 and at most 100"},
        Refusal{"HerdAlpha", "--herds 40:50 --within-prev 20 --herd-prev 5 --herd-alpha 0",
                "Within herds of 40 animals: Type I Error Level (alpha): must be above 0 and below 1"},
        Refusal{"RegionBeta", "--herds 40:50 --within-prev 20 --herd-prev 5 --beta 1.5",
                "Across the 50 herds: Type II Error Level (beta): must be above 0 and below 1"},
        // Within 0.0001 of 1 every design meets an error level, a survey of no units included.
        Refusal{"HerdAlphaNearOne", "--herds 40:50 --within-prev 20 --herd-prev 5 --herd-alpha 0.9999",
                "Within herds of 40 animals: Type I Error Level (alpha): must be below 0.9999"},
        Refusal{"RegionAlphaNearOne", "--herds 40:50 --within-prev 20 --herd-prev 5 --alpha 0.99995",
                "Across the 50 herds: Type I Error Level (alpha): must be below 0.9999"},
        Refusal{"NegativeMaxSample", "--herds 40:50 --within-prev 20 --herd-prev 5 --max-sample -1",
                "Within herds of 40 animals: Maximum Sample Size: must not be negative"},
        Refusal{"HerdsBeyondTheFiniteFormulas",
                "--herds 40:20000 --within-prev 20 --herd-prev 5 --threshold 50000",
                "Across the 20000 herds: Infinite Population Threshold: the finite-population formulas take "
                "populations of at most 10000 units; lower the threshold to at most the population size (20000) "
                "or choose the simple binomial"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Usage errors exit with 2, leave standard output empty and print the region usage. The cases are
// a missing --herd-prev, the options --pop, --diseased and --csv, which region doesn't take, and a
// formula other than exact, approx or binomial.
TEST(CliRegionUsage, ErrorsExitWithTwo) {
    const std::string classes = " --herds 40:50 --within-prev 20 --herd-prev 5";
    for (const std::string& arguments :
         {std::string(" --herds 40:50 --within-prev 20"), classes + " --pop 100", classes + " --diseased 3",
          classes + " --csv", classes + " --formula hyper"}) {
        const CliRun run = RunCli("region" + TheTest + arguments);
        EXPECT_EQ(run.Status, 2) << arguments;
        EXPECT_EQ(run.Out, "") << arguments;
        EXPECT_NE(run.Err.find("Usage: absentia-cli region"), std::string::npos) << arguments;
    }
}

// The classes are whole numbers as every whole-number option is: text that
// is no list of SIZE:COUNT pairs in decimal is a usage error naming --herds.
TEST(CliRegionUsage, HerdClassesInDecimalOnly) {
    // A list that isn't SIZE:COUNT pairs of 32-bit decimal numbers is a usage error with status 2,
    // while a well-formed list with a zero size, a count below 1 or too many herds in all is
    // refused with status 1. Both give the same reason text.
    const struct {
        const char* herds;
        const char* reason;
    } cases[] = {
        {"0x28:50", "Herd classes: class 1, \"0x28:50\", is not SIZE:COUNT in decimal digits"},
        {"40:50,,200:300", "Herd classes: class 2, \"\", is not SIZE:COUNT in decimal digits"},
        {"''", "Herd classes: none given; type SIZE:COUNT[,SIZE:COUNT...]"},
        {"'40: 50'", "Herd classes: class 1, \"40: 50\", is not SIZE:COUNT in decimal digits"},
        {"40:2147483648", "Herd classes: class 1, \"40:2147483648\", has a number above 2147483647"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.herds);
        // '' reaches --herds as an empty argument, and '40: 50' as one argument containing a
        // blank.
        const CliRun run = RunCli("region" + TheTest + " --herds " + k.herds + " --within-prev 20 --herd-prev 5");
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Out, "");
        // Only the first line of standard error is compared.
        EXPECT_EQ(run.Err.substr(0, run.Err.find('\n')), std::string("ERROR: ValidationError: --herds: ") + k.reason);
    }
    // Leading zeros and a plus sign are decimal.
    const std::string rest = " --within-prev 20 --herd-prev 5 --json";
    EXPECT_EQ(RunCli("region" + TheTest + " --herds 040:+050" + rest).Out,
              RunCli("region" + TheTest + " --herds 40:50" + rest).Out);
}

// Each option must appear in the help, with its type and default where it has one, such as
// "--threshold INT=10000".
TEST(CliRegionHelp, DocumentsEveryOptionWithItsDefault) {
    const CliRun run = RunCli("region --help");
    EXPECT_EQ(run.Status, 0);
    for (const char* option : {"--sens", "--spec", "--herds", "--within-prev", "--herd-prev", "--herd-alpha TEXT=0.05",
                               "--herd-beta TEXT=0.05", "--alpha TEXT=0.05", "--beta TEXT=0.05",
                               "--formula TEXT:{exact,approx,binomial}=exact", "--threshold INT=10000",
                               "--max-sample INT=3200", "--json"})
        EXPECT_NE(run.Out.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace AbsentiaTest
