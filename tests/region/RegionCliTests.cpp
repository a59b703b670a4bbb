// absentia-cli region end to end: each class is what sample-size and evaluate
// give a herd of its size, the herd level is what sample-size gives the herds
// with the herd test; the JSON keys, stops, refusals and usage errors.

#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CliRun.h"

namespace AbsentiaTest {
namespace {

using nlohmann::json;

const std::string TheTest = " --sens 90 --spec 99";
const std::string Region = "region" + TheTest + " --herds 40:50,200:300 --within-prev 20 --herd-prev 5 --herd-beta 0.01";

json JsonOf(const std::string& arguments) {
    const CliRun run = RunCli(arguments + " --json");
    EXPECT_EQ(run.Status, 0) << arguments << "\n" << run.Err;
    return json::parse(run.Out);
}

// A proportion as a percentage typed with every digit it needs.
std::string Percent(double proportion) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", proportion * 100);
    return text;
}

TEST(CliRegion, ClassesAreTheSingleHerdCommands) {
    const json region = JsonOf(Region);
    ASSERT_EQ(region["classes"].size(), 2u);
    for (const json& c : region["classes"]) {
        const std::string herd = TheTest + " --prev 20 --pop " + std::to_string(c["size"].get<int>());
        const json single = JsonOf("sample-size" + herd + " --beta 0.01")["result"];
        EXPECT_EQ(c["sample_size"], single["sample_size"]);
        EXPECT_EQ(c["cutpoint"], single["cutpoint"]);
        const json design = JsonOf("evaluate" + herd + " --beta 0.01 --sample " + c["sample_size"].dump() +
                                   " --cutpoint " + c["cutpoint"].dump());
        EXPECT_EQ(c["herd_sensitivity"], design["herd_sensitivity"]);
        EXPECT_EQ(c["herd_specificity"], design["herd_specificity"]);
    }
    EXPECT_EQ(region["herd_sensitivity"], std::min(region["classes"][0]["herd_sensitivity"].get<double>(),
                                                   region["classes"][1]["herd_sensitivity"].get<double>()));
    EXPECT_EQ(region["herd_specificity"], std::min(region["classes"][0]["herd_specificity"].get<double>(),
                                                   region["classes"][1]["herd_specificity"].get<double>()));
}

// sample-size on the 350 herds with the herd test typed to 17 digits, which
// converts back to the region's proportions or to their neighbours.
TEST(CliRegion, HerdLevelIsSampleSizeOnTheHerds) {
    const json region = JsonOf(Region);
    const json herds = JsonOf("sample-size --sens " + Percent(region["herd_sensitivity"]) + " --spec " +
                              Percent(region["herd_specificity"]) + " --prev 5 --pop 350")["result"];
    EXPECT_EQ(region["herds_to_sample"], herds["sample_size"]);
    EXPECT_EQ(region["herd_cutpoint"], herds["cutpoint"]);
    EXPECT_NEAR(region["region_sensitivity"].get<double>(), herds["herd_sensitivity"].get<double>(), 1e-13);
    const json design = JsonOf("evaluate --sens " + Percent(region["herd_sensitivity"]) + " --spec " +
                               Percent(region["herd_specificity"]) + " --prev 5 --pop 350 --sample " +
                               herds["sample_size"].dump() + " --cutpoint " + herds["cutpoint"].dump());
    EXPECT_NEAR(region["region_specificity"].get<double>(), design["herd_specificity"].get<double>(), 1e-13);

    // m x (50 x n1 + 300 x n2) / 350
    const json& c = region["classes"];
    const double animals = region["herds_to_sample"].get<double>() *
                           (50.0 * c[0]["sample_size"].get<int>() + 300.0 * c[1]["sample_size"].get<int>()) / 350;
    EXPECT_NEAR(region["expected_animals"].get<double>(), animals, 1e-9);
    EXPECT_TRUE(region["message"].is_null());
}

TEST(CliRegion, JsonHasTheKeysInOrder) {
    const CliRun run = RunCli(Region + " --json");
    ASSERT_EQ(run.Status, 0) << run.Err;
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(run.Out);
    std::vector<std::string> keys, classKeys;
    for (const auto& [key, value] : document.items()) keys.push_back(key);
    for (const auto& [key, value] : document["classes"][0].items()) classKeys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"herds_to_sample", "herd_cutpoint", "classes", "herd_sensitivity",
                                              "herd_specificity", "region_sensitivity", "region_specificity",
                                              "expected_region_sensitivity", "expected_animals", "message"}));
    EXPECT_EQ(classKeys, (std::vector<std::string>{"size", "count", "sample_size", "cutpoint", "herd_sensitivity",
                                                   "herd_specificity"}));
}

// The text shows what the JSON holds, to 6 decimals.
TEST(CliRegion, TextIsTheClassTableThenTheFigures) {
    const CliRun run = RunCli(Region);
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 14u) << run.Out;
    EXPECT_EQ(lines[0], "herd size  herds   n  c  herd sensitivity  herd specificity");
    const json region = JsonOf(Region);
    char expected[200];
    for (int i = 0; i < 2; ++i) {
        const json& c = region["classes"][i];
        std::snprintf(expected, sizeof expected, "%9d  %5d  %2d  %d  %16.6f  %16.6f", c["size"].get<int>(),
                      c["count"].get<int>(), c["sample_size"].get<int>(), c["cutpoint"].get<int>(),
                      c["herd_sensitivity"].get<double>(), c["herd_specificity"].get<double>());
        EXPECT_EQ(lines[1 + i], expected);
    }
    std::snprintf(expected, sizeof expected, "Herds to sample              %d", region["herds_to_sample"].get<int>());
    EXPECT_EQ(lines[6], expected);
    std::snprintf(expected, sizeof expected, "Region sensitivity           %.6f",
                  region["region_sensitivity"].get<double>());
    EXPECT_EQ(lines[8], expected);
    std::snprintf(expected, sizeof expected, "Expected animals tested      %.1f", region["expected_animals"].get<double>());
    EXPECT_EQ(lines[11], expected);
    EXPECT_EQ(lines[12], "Formula within herds         Hypergeometric Exact Probability");
    EXPECT_EQ(lines[13], "Formula across herds         Hypergeometric Exact Probability");
}

TEST(CliRegion, StopNamesTheClassAndExitsWithThree) {
    const std::string args = "region" + TheTest + " --herds 200:300,40:50 --within-prev 5 --herd-prev 5";
    const char* warning = "Within herds of 40 animals: Unable to achieve required accuracy by sampling every unit";
    const CliRun text = RunCli(args);
    EXPECT_EQ(text.Status, 3);
    EXPECT_EQ(text.Err, "");
    const std::vector<std::string> lines = Lines(text.Out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), warning);
    // The class searched before the stop.
    EXPECT_EQ(lines[0].rfind("herd size  herds", 0), 0u) << text.Out;
    EXPECT_EQ(lines[1].rfind("      200    300", 0), 0u) << text.Out;

    const CliRun run = RunCli(args + " --json");
    EXPECT_EQ(run.Status, 3);
    const json document = json::parse(run.Out);
    EXPECT_EQ(document["message"], warning);
    EXPECT_EQ(document["classes"].size(), 1u);
    EXPECT_EQ(document["classes"][0]["size"], 200);
    for (const char* key : {"herds_to_sample", "herd_cutpoint", "herd_sensitivity", "herd_specificity",
                            "region_sensitivity", "region_specificity", "expected_region_sensitivity",
                            "expected_animals"})
        EXPECT_TRUE(document[key].is_null()) << key;
}

struct Refusal {
    const char* Name;
    const char* Arguments;
    const char* Reason;
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.Arguments; }

class CliRegionRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(CliRegionRefusal, InvalidInputWithTheReasonAndStatusOne) {
    const CliRun run = RunCli("region" + TheTest + " " + GetParam().Arguments);
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, std::string("Invalid input\n") + GetParam().Reason + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    EachInput, CliRegionRefusal,
    ::testing::Values(
        Refusal{"HexadecimalSize", "--herds 0x28:50 --within-prev 20 --herd-prev 5",
                "Herd classes: class 1, \"0x28:50\", is not SIZE:COUNT in decimal digits"},
        Refusal{"EmptyClass", "--herds 40:50,,200:300 --within-prev 20 --herd-prev 5",
                "Herd classes: class 2, \"\", is not SIZE:COUNT in decimal digits"},
        Refusal{"SizeZero", "--herds 0:50 --within-prev 20 --herd-prev 5",
                "Herd classes: class 1, \"0:50\", has a herd size below 1"},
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
        Refusal{"HerdsBeyondTheFiniteFormulas",
                "--herds 40:20000 --within-prev 20 --herd-prev 5 --threshold 50000",
                "Across the 20000 herds: Infinite Population Threshold: the finite-population formulas take "
                "populations of at most 10000 units; lower the threshold to at most the population size (20000) "
                "or choose the simple binomial"}),
    [](const auto& info) { return std::string(info.param.Name); });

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
