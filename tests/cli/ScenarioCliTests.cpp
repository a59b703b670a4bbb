// absentia-cli run and --save end to end: a scenario file runs each of its
// calculations as the subcommand of the same inputs prints it, a saved file
// runs as the command that saved it, and a bad file or a refused tab is
// reported as the subcommands report theirs.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CliRun.h"

namespace AbsentiaTest {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;
namespace fs = std::filesystem;

// Builds one tab of the main window with every field as its typed text. `diseasedTyped` says
// whether the diseased count was typed or left to be derived. Only a typed count shows up as
// `--diseased` in the matching subcommand, as `EverySection` shows for the analysis tab.
ordered_json Tab(const std::string& sens, const std::string& spec, const std::string& pop,
                 const std::string& prev, const std::string& diseased = "0", bool diseasedTyped = false) {
    return {{"sensitivity", sens}, {"specificity", spec},   {"population", pop},
            {"prevalence", prev},  {"diseased", diseased}, {"diseasedTyped", diseasedTyped}};
}

// Assembles the main window from a sample-size tab and an analysis tab. The analysis tab also
// takes the sample and reactor counts, which the sample-size tab has none of. The options block is
// the same for every test except for the formula.
ordered_json MainWindow(const ordered_json& sampleSize, ordered_json analysis, const std::string& sample = "0",
                        const std::string& reactors = "0", const std::string& formula = "modified-hypergeometric-exact") {
    // `analysis` is taken by value, so adding these two members never changes the caller's tab
    // (`BlankTab` is shared by several cases).
    analysis["sampleSize"] = sample;
    analysis["reactors"] = reactors;
    return {{"sampleSize", sampleSize},
            {"analysis", analysis},
            {"options",
             {{"alpha", "0.05"},
              {"beta", "0.05"},
              {"maxSampleSize", "3200"},
              {"infinitePopulationThreshold", "10000"},
              {"formula", formula}}}};
}

// A tab with sensitivity and specificity left empty. A window made only of these has nothing to
// run, and next to a filled tab it keeps that tab the only one that runs.
const ordered_json BlankTab = Tab("", "", "100", "0");

// An explorer of a 2000-animal population, with every tab holding a calculation.
ordered_json Explorer() {
    // Unlike the main window, population, diseased, periods and the size fields here are JSON
    // numbers rather than text. The region's middle herd class is empty in both fields, and
    // `EverySection` expects region to run with just the other two classes (`40:300,200:100`).
    return {{"test",
             {{"sensitivity", "90"},
              {"specificity", "98"},
              {"prevalence", "3"},
              {"population", 2000},
              {"diseasedTyped", false},
              {"diseased", 60},
              {"formula", "modified-binomial-approximation"},
              {"infinitePopulationThreshold", 10000},
              {"alpha", "0.05"},
              {"beta", "0.1"}}},
            {"design", {{"n", 150}, {"c", 3}}},
            {"ranges", {{"sampleSizes", "100:200:10"}, {"cutpoints", "0:6"}, {"prevalences", "0:9:0.1"}}},
            {"compared", json::array()},
            {"confidence",
             {{"prior", "0.6"},
              {"introduction", "0.01"},
              {"target", "0.99"},
              {"periods", 4},
              {"outcome", "declared-free"},
              {"reactors", 0}}},
            {"region",
             {{"classes", {{{"size", "40"}, {"count", "300"}}, {{"size", ""}, {"count", ""}}, {{"size", "200"}, {"count", "100"}}}},
              {"withinHerdPrevalence", "20"},
              {"herdPrevalence", "5"},
              {"herdAlpha", "0.05"},
              {"herdBeta", "0.05"},
              {"alpha", "0.05"},
              {"beta", "0.05"},
              {"maxSampleSize", 3200}}},
            {"pooled",
             {{"poolSensitivity", "85"},
              {"poolSpecificity", "99"},
              {"poolSize", 5},
              {"largestPoolSize", 3},
              {"maxSampleSize", 3200}}},
            {"risk",
             {{"groups",
               {{{"relativeRisk", "3"}, {"populationPercent", "20"}, {"samplePercent", "50"}, {"size", ""}},
                {{"relativeRisk", "1"}, {"populationPercent", "80"}, {"samplePercent", "50"}, {"size", ""}}}},
              {"maxSampleSize", 3200}}}};
}

// The options of the subcommands that give the explorer's figures directly.
const char* ExplorerTest = "--sens 90 --spec 98 --prev 3 --pop 2000 --formula approx --beta 0.1";

// Gives each test its own scratch folder, named after the test and the process id, so tests
// running side by side never share files.
class ScenarioCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        FFolder = fs::path(::testing::TempDir()) /
                  ("scenario-cli-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
        // Clears anything an earlier, interrupted run left under the same name, so a test never
        // sees stale files.
        fs::remove_all(FFolder);
        fs::create_directories(FFolder);
    }
    void TearDown() override { fs::remove_all(FFolder); }

    // Writes `text` unchanged (binary, so no newline translation) into the test's folder and
    // returns the path already quoted for the command line.
    std::string File(const std::string& name, const std::string& text) const {
        const fs::path path = FFolder / name;
        std::ofstream(path, std::ios::binary) << text;
        return Quoted(path);
    }
    // Wraps the windows in the scenario header with format and version 1. A null `explorer` leaves
    // the key out, so the file holds the main window alone.
    std::string Scenario(const std::string& name, const ordered_json& main,
                         const ordered_json& explorer = nullptr) const {
        ordered_json document = {{"format", "absentia-scenario"}, {"version", 1}, {"main", main}};
        if (!explorer.is_null()) document["explorer"] = explorer;
        return File(name, document.dump(2));
    }
    // Only names a file in the folder, quoted; unlike `File` it creates nothing, for a file the
    // command itself is to write.
    std::string Path(const std::string& name) const { return Quoted(FFolder / name); }
    // For the shell, as the temporary folder's name may hold any character but a quote.
    static std::string Quoted(const fs::path& path) {
        // Single quotes keep blanks and other shell characters in the path literal.
        std::string quoted(1, '\'');
        quoted.append(path.string()).append(1, '\'');
        return quoted;
    }

    // Set in `SetUp` and removed with all its contents in `TearDown`.
    fs::path FFolder;
};

// The subcommands' own runs of the sections of the file below, in the order run prints them.
struct Expected {
    // Printed by run as "== Heading ==" above the section.
    const char* Heading;
    // The member under which `run --json` keeps this section's result.
    const char* Key;
    // The full command line of the subcommand, without an output format option.
    std::string Arguments;
};

// Each command carries over exactly what the file holds. The main window's
// `modified-binomial-approximation` becomes `--formula approx`, and the analysis prevalence stays
// "1.000" as typed. The pooled and region commands take only the options their calculation uses.
std::vector<Expected> EverySection() {
    const std::string test = ExplorerTest;
    return {
        {"Sample size", "sample_size", "sample-size --sens 95 --spec 99 --prev 2 --pop 5000 --formula approx"},
        {"Analyse results", "analysis",
         "analyse --sens 90 --spec 95 --prev 1.000 --pop 500 --diseased 5 --sample 60 --reactors 1 --formula approx"},
        {"Explorer: design", "design", "evaluate " + test + " --sample 150 --cutpoint 3"},
        {"Explorer: confidence of freedom", "confidence",
         "confidence --sens 90 --spec 98 --prev 3 --pop 2000 --formula approx --sample 150 --cutpoint 3 --prior 0.6 "
         "--intro 0.01 --target 0.99 --periods 4"},
        {"Explorer: region", "region",
         "region --sens 90 --spec 98 --herds 40:300,200:100 --within-prev 20 --herd-prev 5 --formula approx"},
        {"Explorer: pooled samples", "pooled",
         "pooled --pool-sens 85 --pool-spec 99 --prev 3 --pop 2000 --pool-size 5 --max-pool-size 3 --beta 0.1"},
        {"Explorer: risk groups", "risk",
         "risk --sens 90 --spec 98 --prev 3 --formula approx --beta 0.1 --groups 3:20:50,1:80:50"},
    };
}

// Both tabs filled: sample size of 95/99 at 2% in 5000, and an analysis of 60 samples with 1
// reactor in 500 with 5 diseased typed.
ordered_json EveryTabMain() {
    return MainWindow(Tab("95", "99", "5000", "2"), Tab("90", "95", "500", "1.000", "5", true), "60", "1",
                      "modified-binomial-approximation");
}

// The expected text is built from live runs of the subcommands, so the test checks that run
// matches them rather than fixed figures.
TEST_F(ScenarioCliTest, RunPrintsWhatEachSubcommandPrints) {
    const std::string file = Scenario("plan.absentia", EveryTabMain(), Explorer());
    // Once as plain text and once with --csv on the run command.
    for (const char* form : {"", " --csv"}) {
        SCOPED_TRACE(form);
        std::string expected;
        for (const Expected& section : EverySection()) {
            // sample-size, analyse and region have no CSV: their text stands in.
            const bool csv = *form && section.Key != std::string("sample_size") &&
                             section.Key != std::string("analysis") && section.Key != std::string("region");
            // A failing subcommand stops the test, as the expected text would then be meaningless.
            const CliRun direct = RunCli(section.Arguments + (csv ? " --csv" : ""));
            ASSERT_EQ(direct.Status, 0) << section.Arguments << "\n" << direct.Err;
            // One newline is added between sections, none before the first.
            if (!expected.empty()) expected += '\n';
            expected.append("== ").append(section.Heading).append(" ==\n").append(direct.Out);
        }
        const CliRun run = RunCli("run " + file + form);
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(run.Err, "");
        EXPECT_EQ(run.Out, expected);
    }
}

// Each section's JSON must equal its subcommand's `--json` output, and no other member may appear.
TEST_F(ScenarioCliTest, RunJsonHoldsEachSubcommandsJsonByName) {
    const CliRun run = RunCli("run " + Scenario("plan.absentia", EveryTabMain(), Explorer()) + " --json");
    ASSERT_EQ(run.Status, 0) << run.Err;
    const json document = json::parse(run.Out);
    std::vector<std::string> keys;
    for (const Expected& section : EverySection()) {
        keys.push_back(section.Key);
        const CliRun direct = RunCli(section.Arguments + " --json");
        ASSERT_EQ(direct.Status, 0) << direct.Err;
        EXPECT_EQ(document[section.Key], json::parse(direct.Out)) << section.Key;
    }
    std::vector<std::string> members;
    for (const auto& [key, value] : document.items()) members.push_back(key);
    // `document` is a plain `json`, whose members iterate in sorted key order. The expected keys
    // are sorted to match, e.g. "analysis" before "confidence" before "design".
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(members, keys);
}

// Saving must not change what the command prints or its status. Running the saved file then prints
// the same under the subcommand's heading. The cases include a leading-zero threshold (010) and a
// small `--max-sample`.
TEST_F(ScenarioCliTest, SavedCommandRunsAsItselfUnderItsHeading) {
    struct Case {
        const char* Arguments;
        const char* Heading;
    };
    const std::vector<Case> cases{
        {"sample-size --sens 90 --spec 95 --prev 5 --pop 100000", "Sample size"},
        {"sample-size --sens 99.5 --spec 97 --prev 4 --pop 800 --diseased 31 --formula approx --alpha 0.01 "
         "--beta 0.1 --max-sample 6400 --threshold 700",
         "Sample size"},
        {"sample-size --sens 80 --spec 99 --prev 1 --pop 1000000 --max-sample 100", "Sample size"},
        {"analyse --sens 90 --spec 95 --prev 5 --pop 100000 --sample 398 --reactors 27", "Analyse results"},
        {"analyse --sens 92 --spec 97 --prev 0.5 --pop 2000 --diseased 9 --sample 300 --reactors 10 "
         "--formula binomial --threshold 010",
         "Analyse results"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Arguments);
        // Removes the previous case's file so a save that wrote nothing cannot pass on an older
        // file.
        fs::remove(FFolder / "saved.absentia");
        const CliRun saving = RunCli(std::string(c.Arguments) + " --save " + Path("saved.absentia"));
        const CliRun direct = RunCli(c.Arguments);
        EXPECT_EQ(saving.Out, direct.Out);
        EXPECT_EQ(saving.Status, direct.Status);
        const CliRun run = RunCli("run " + Path("saved.absentia"));
        EXPECT_EQ(run.Status, direct.Status) << run.Err;
        EXPECT_EQ(run.Out, "== " + std::string(c.Heading) + " ==\n" + direct.Out);
    }
}

// When `Direct` is set, the expected stderr is that subcommand's own stderr under the tab's
// heading. Otherwise `Err` gives it literally. The run's status is 1 either way.
TEST_F(ScenarioCliTest, RefusedTabIsRefusedAsItsSubcommandRefusesIt) {
    struct Case {
        const char* Name;
        ordered_json Main;
        std::string Direct;  // the subcommand of the same inputs; empty when it has no such input
        std::string Err;     // what run writes to standard error, under the heading
    };
    const std::vector<Case> cases{
        {"a specificity the window refuses", MainWindow(Tab("90", "9 5", "1000", "5"), BlankTab),
         "sample-size --sens 90 --spec '9 5' --prev 5 --pop 1000", ""},
        {"a population that is no whole number", MainWindow(Tab("90", "95", "1 000", "5"), BlankTab), "",
         "== Sample size ==\nInvalid input\nmain.sampleSize.population: \"1 000\" is not a whole number in "
         "decimal digits\n"},
        {"diseased units beyond the population",
         MainWindow(BlankTab, Tab("90", "95", "100", "5", "101", true), "10", "0"),
         "analyse --sens 90 --spec 95 --prev 5 --pop 100 --diseased 101 --sample 10 --reactors 0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const CliRun run = RunCli("run " + Scenario("refused.absentia", c.Main));
        EXPECT_EQ(run.Status, 1);
        std::string err = c.Err;
        if (!c.Direct.empty()) {
            const CliRun direct = RunCli(c.Direct);
            ASSERT_EQ(direct.Status, 1);
            // `rfind(..., 0) == 0` tests for the prefix "analyse", the only command here besides
            // sample-size.
            const std::string heading = c.Direct.rfind("analyse", 0) == 0 ? "Analyse results" : "Sample size";
            err = "== " + heading + " ==\n" + direct.Err;
        }
        EXPECT_EQ(run.Err, err);
    }
}

// The analysis tab has an empty specificity while the sample-size tab is complete. The run still
// prints the good tab's result but ends with status 1.
TEST_F(ScenarioCliTest, RefusedTabLeavesTheOthersRunning) {
    const std::string file = Scenario(
        "mixed.absentia", MainWindow(Tab("90", "95", "100000", "5"), Tab("90", "", "100", "5"), "10", "0"));
    const CliRun run = RunCli("run " + file + " --json");
    EXPECT_EQ(run.Status, 1);
    const json document = json::parse(run.Out);
    EXPECT_EQ(document["sample_size"]["result"]["sample_size"], 398);
    const CliRun direct = RunCli("analyse --sens 90 --spec '' --prev 5 --pop 100 --sample 10 --reactors 0");
    ASSERT_EQ(direct.Status, 1);
    // Drops the first stderr line, then the trailing newline. If `direct.Err` is "Invalid
    // input\nSpec...\n", `reason` becomes "Spec...\n" and the compared text "Spec...".
    const std::string reason = direct.Err.substr(direct.Err.find('\n') + 1);
    EXPECT_EQ(document["analysis"], (json{{"invalid_input", reason.substr(0, reason.size() - 1)}}));
}

// A file that cannot be read gives status 2 and nothing on standard output. The message names the
// path unquoted, followed by the reason.
TEST_F(ScenarioCliTest, BadFileIsNamedWithItsReasonAsABadUsage) {
    struct Case {
        const char* Name;
        std::string Text;  // no file when empty
        std::string Reason;
    };
    const std::vector<Case> cases{
        {"missing", "", "No such file or directory"},
        {"not JSON", "n = 398, c = 27\n",
         "it is not JSON: parse error at line 1, column 2: syntax error while parsing value - invalid literal; "
         "last read: 'n ' (byte 2)."},
        {"newer", R"({"format": "absentia-scenario", "version": 2})",
         "it was written by a newer Absentia (version 2); this one reads up to version 1."},
        {"a field of the wrong type", R"({"format": "absentia-scenario", "version": 1, "main": []})",
         "main must be an object in braces, not a list."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const fs::path path = FFolder / "bad.absentia";
        // An empty `Text` means no file, so the previous case's file is removed first. Otherwise
        // "missing" would find it.
        fs::remove(path);
        if (!c.Text.empty()) File("bad.absentia", c.Text);
        // Quoted inline because the expected message needs the bare `path.string()`.
        const CliRun run = RunCli("run '" + path.string() + "'");
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err, "Could not open " + path.string() + ": " + c.Reason + "\n");
    }
}

// Two blank tabs and no explorer count as nothing to run. This is status 1, not a usage error, and
// nothing is printed on standard output.
TEST_F(ScenarioCliTest, FileWithNothingTypedHasNothingToRun) {
    const std::string file = Scenario("blank.absentia", MainWindow(BlankTab, BlankTab));
    const CliRun run = RunCli("run " + file);
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, "");
    EXPECT_NE(run.Err.find("Nothing to run in "), std::string::npos) << run.Err;
}

// The folder "missing" is never created, so the save fails. The command must then exit with 2 and
// print no result at all.
TEST_F(ScenarioCliTest, SaveThatFailsRunsNothing) {
    const fs::path path = FFolder / "missing" / "plan.absentia";
    const CliRun run = RunCli("sample-size --sens 90 --spec 95 --prev 5 --pop 1000 --save '" + path.string() + "'");
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "Could not save " + path.string() + ": No such file or directory\n");
}

}  // namespace
}  // namespace AbsentiaTest
