// The same command lines through absentia-cli built with the x87 extended
// type and through one built with the portable type
// (-DABSENTIA_PORTABLE_EXTENDED=ON): every subcommand, each output format,
// refusals included. The text and the messages must be the same to the
// byte, the exit statuses the same; the numbers JSON and CSV print in full
// (17 significant digits) the same to a relative 1e-12, since the two types
// round exp, log and lgamma apart in their last bits, and every other CSV
// field the same. A case within the near-tie distance of a decision or of
// a printed rounding edge, where that last bit could tip the printed text,
// is listed in NearTies with the reason; nothing else may differ.
//
// scripts/test.sh builds the portable absentia-cli in build-portable-cli;
// ABSENTIA_PORTABLE_CLI names another one. Without it the test is skipped.
//
// `portable_grid_tests --print-grid` prints the grid instead, as JSON
// ({"commands": [...], "near_ties": {command: reason}}), for the browser
// edition's engine, which runs the same command lines (tests/web/engine).

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CliRun.h"

namespace AbsentiaTest {
namespace {

using json = nlohmann::json;

// Command lines with every combination of the values given for each option,
// in order: {"--sens 90", "--sens 50"} x {"--pop 40", "--pop 400"} ...
std::vector<std::string> Combinations(const std::string& command,
                                      const std::vector<std::vector<std::string>>& choices) {
    std::vector<std::string> lines{command};
    for (const std::vector<std::string>& options : choices) {
        std::vector<std::string> longer;
        for (const std::string& line : lines)
            for (const std::string& option : options) longer.push_back(option.empty() ? line : line + " " + option);
        lines = longer;
    }
    return lines;
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

const std::vector<std::string> Formulas{"--formula exact", "--formula approx", "--formula binomial"};
const std::vector<std::string> Tests{"--sens 90 --spec 95", "--sens 80 --spec 99.5", "--sens 100 --spec 100",
                                     "--sens 60 --spec 80"};
const std::vector<std::string> TextOrJson{"", "--json"};
const std::vector<std::string> EveryOutput{"", "--csv", "--json"};

std::vector<std::string> GridCommands() {
    std::vector<std::string> c;
    // The search under each formula, small and large populations, the
    // infinite-population threshold crossed.
    Append(c, Combinations("sample-size", {Formulas, Tests, {"--prev 5 --pop 400", "--prev 20 --pop 60",
                                                             "--prev 2 --pop 20000", "--prev 10 --pop 9999"},
                                           TextOrJson}));
    Append(c, Combinations("sample-size --sens 90 --spec 95 --prev 5 --pop 400",
                           {{"--alpha 0.01 --beta 0.2", "--alpha 0.3 --beta 0.01", "--diseased 7",
                             "--max-sample 100", "--threshold 300"},
                            TextOrJson}));
    Append(c, Combinations("analyse", {Formulas, {"--sens 90 --spec 95", "--sens 70 --spec 99"},
                                       {"--prev 5 --pop 500 --sample 301", "--prev 2 --pop 50000 --sample 1200"},
                                       {"--reactors 0", "--reactors 12", "--reactors 22", "--reactors 60"},
                                       TextOrJson}));
    Append(c, Combinations("prob", {Formulas, {"--sens 90 --spec 95", "--sens 100 --spec 100", "--sens 0 --spec 0"},
                                    {"--pop 100 --diseased 10 --sample 30", "--pop 9999 --diseased 500 --sample 9000"},
                                    {"--reactors 0", "--reactors 5", "--reactors 4060"},
                                    TextOrJson}));
    Append(c, Combinations("evaluate", {Formulas, {"--sens 90 --spec 95", "--sens 75 --spec 98"},
                                        {"--prev 5 --pop 400 --sample 150 --cutpoint 7",
                                         "--prev 1 --pop 100000 --sample 2000 --cutpoint 60",
                                         "--prev 30 --pop 20 --sample 20 --cutpoint 0"},
                                        EveryOutput}));
    Append(c, Combinations("table --sens 90 --spec 95", {Formulas, {"--prev 5 --pop 400 --sample 100:160:15 --cutpoint 0:8:2",
                                                                    "--prev 3 --pop 30000 --sample 500:2500:500 --cutpoint 10:40:10"},
                                                         EveryOutput}));
    Append(c, Combinations("curve --sens 90 --spec 95", {Formulas, {"--pop 400 --sample 150 --cutpoint 7 --prev 0:10:1",
                                                                    "--pop 50000 --sample 900 --cutpoint 30 --prev 0:6:0.5"},
                                                         EveryOutput}));
    Append(c, Combinations("confidence --sens 90 --spec 95 --prev 5",
                           {Formulas, {"--pop 400 --sample 150", "--pop 20000 --sample 600"},
                            {"--cutpoint 7", "--reactors 3", "--cutpoint 40 --prior 0.2 --intro 0.01 --periods 12",
                             "--reactors 0 --prior 0.9 --intro 0.05 --periods 30 --target 0.99"},
                            EveryOutput}));
    Append(c, Combinations("region --sens 90 --spec 95",
                           {{"--herds 50:40,200:20,1000:5", "--herds 30:100", "--herds 12000:3,40:50"},
                            {"--within-prev 10 --herd-prev 5", "--within-prev 30 --herd-prev 20 --alpha 0.1"},
                            {"--formula exact", "--formula binomial"},
                            TextOrJson}));
    Append(c, Combinations("pooled",
                           {{"--pool-sens 90 --pool-spec 99", "--pool-sens 75 --pool-spec 97"},
                            {"--prev 2", "--pop 500 --prev 5", "--pop 500 --diseased 3", "--pop 20000 --prev 1"},
                            {"--pool-size 5", "--pool-size 10 --pools 30 --cutpoint 1", "--pool-size 1 --max-pool-size 6"},
                            EveryOutput}));
    Append(c, Combinations("risk --sens 90 --spec 98 --prev 2",
                           {{"--groups 3:20:50,1:80:50", "--groups 5:10:40,2:30:30,1:60:30"},
                            {"", "--group-sizes 200,800"},
                            {"", "--sample 150", "--samples 100,40 --cutpoint 2"},
                            EveryOutput}));
    // Figures a hair from a decision or from a printed rounding edge, where
    // the one-pass sums part from the term-by-term ones (tests/logic/NearTieTests.cpp).
    Append(c, Combinations("", {{"analyse --pop 500 --sens 90 --spec 95 --prev 5 --sample 301 --reactors 22 "
                                 "--alpha 0.10773379891179469",
                                 "analyse --pop 500 --sens 90.000187518853181 --spec 95 --prev 5 --sample 301 --reactors 22",
                                 "analyse --pop 500 --sens 90.276920330755829 --spec 89 --prev 5 --sample 301 --reactors 23",
                                 "sample-size --pop 500 --sens 90 --spec 95 --prev 5 --alpha 0.018900256249875635",
                                 "sample-size --pop 800 --sens 90.000201106807324 --spec 90 --prev 5",
                                 "sample-size --pop 800 --sens 89.988471258204854 --spec 95 --prev 5",
                                 "sample-size --pop 1200 --sens 90.001888149175358 --spec 90 --prev 5"},
                                TextOrJson}));
    // Refusals: out of range, malformed, too much work, inconsistent options.
    Append(c, Combinations("", {{"sample-size --sens 101 --spec 95 --prev 5 --pop 400",
                                 "sample-size --sens 90 --spec 95 --prev 0 --pop 400",
                                 "sample-size --sens 90 --spec 95 --prev 5x --pop 400",
                                 "sample-size --sens 90 --spec 95 --prev 5 --pop 400 --alpha 1",
                                 "sample-size --sens 90 --spec 95 --prev 5 --pop 400 --diseased 401",
                                 "sample-size --sens 5 --spec 5 --prev 5 --pop 400",
                                 "analyse --sens 90 --spec 95 --prev 5 --pop 400 --sample 500 --reactors 2",
                                 "analyse --sens 90 --spec 95 --prev 5 --pop 400 --sample 50 --reactors 51",
                                 "prob --pop 9999 --diseased 500 --sample 9000 --reactors 6100 --sens 90 --spec 95",
                                 "prob --pop 100 --diseased 101 --sample 10 --reactors 1 --sens 90 --spec 95",
                                 "evaluate --sens 90 --spec 95 --prev 5 --pop 400 --sample 150 --cutpoint 151",
                                 "table --sens 90 --spec 95 --prev 5 --pop 9999 --sample 1:9999 --cutpoint 0:9999",
                                 "table --sens 90 --spec 95 --prev 5 --pop 400 --sample 10:5 --cutpoint 0",
                                 "curve --sens 90 --spec 95 --pop 400 --sample 150 --cutpoint 7 --prev 0:101:1",
                                 "confidence --sens 90 --spec 95 --prev 5 --pop 400 --sample 150 --cutpoint 7 --prior 1",
                                 "confidence --sens 90 --spec 95 --prev 5 --pop 400 --sample 150 --cutpoint 7 --periods 0",
                                 "region --sens 90 --spec 95 --herds 50:x --within-prev 10 --herd-prev 5",
                                 "region --sens 90 --spec 95 --herds 50:40 --within-prev 0 --herd-prev 5",
                                 "pooled --pool-sens 90 --pool-spec 99 --prev 2 --pool-size 0",
                                 "pooled --pool-sens 90 --pool-spec 99 --pop 50 --diseased 60 --pool-size 5",
                                 "risk --sens 90 --spec 98 --prev 2 --groups 3:20:50,1:70:50",
                                 "risk --sens 90 --spec 98 --prev 60 --groups 3:20:50,1:80:50",
                                 "risk --sens 90 --spec 98 --prev 2 --groups 3:20:50,1:80:50 --group-sizes 200"},
                                TextOrJson}));
    return c;
}

// Command lines whose two outputs are allowed to differ, each with the
// reason: a figure within the near-tie distance of a decision or of a
// printed rounding edge, where the last bits of the two types fall on
// either side. Each must still differ, so that the list stays true.
const std::map<std::string, std::string> NearTies{};

bool IsJson(const std::string& command) { return command.find("--json") != std::string::npos; }

// The same to a relative 1e-12.
bool Close(double x, double y) { return x == y || std::fabs(x - y) <= 1e-12 * std::max(std::fabs(x), std::fabs(y)); }

// Where two JSON documents part beyond a relative 1e-12 in a number, or at
// all in anything else; empty when they agree.
std::string JsonDifference(const json& a, const json& b, const std::string& path) {
    if (a.is_number_float() || b.is_number_float()) {
        if (!a.is_number() || !b.is_number()) return path + ": " + a.dump() + " against " + b.dump();
        if (Close(a.get<double>(), b.get<double>())) return "";
        return path + ": " + a.dump() + " against " + b.dump();
    }
    if (a.type() != b.type() || a.size() != b.size()) return path + ": " + a.dump() + " against " + b.dump();
    if (a.is_object()) {
        for (auto it = a.begin(); it != a.end(); ++it) {
            if (!b.contains(it.key())) return path + "." + it.key() + " missing";
            const std::string d = JsonDifference(it.value(), b[it.key()], path + "." + it.key());
            if (!d.empty()) return d;
        }
        return "";
    }
    if (a.is_array()) {
        for (std::size_t i = 0; i < a.size(); ++i) {
            const std::string d = JsonDifference(a[i], b[i], path + "[" + std::to_string(i) + "]");
            if (!d.empty()) return d;
        }
        return "";
    }
    return a == b ? "" : path + ": " + a.dump() + " against " + b.dump();
}

// A field that is a whole number in full (strtod takes all of it).
bool ReadNumber(const std::string& field, double& value) {
    if (field.empty()) return false;
    char* end = nullptr;
    value = std::strtod(field.c_str(), &end);
    return *end == '\0';
}

// CSV prints its numbers in full as JSON does: field by field, numbers to a
// relative 1e-12, everything else the same.
std::string CsvDifference(const std::string& a, const std::string& b) {
    const std::vector<std::string> linesA = Lines(a), linesB = Lines(b);
    if (linesA.size() != linesB.size()) return "line counts differ";
    for (std::size_t i = 0; i < linesA.size(); ++i) {
        std::vector<std::string> fieldsA, fieldsB;
        std::stringstream inA(linesA[i]), inB(linesB[i]);
        for (std::string f; std::getline(inA, f, ',');) fieldsA.push_back(f);
        for (std::string f; std::getline(inB, f, ',');) fieldsB.push_back(f);
        bool same = fieldsA.size() == fieldsB.size();
        for (std::size_t k = 0; same && k < fieldsA.size(); ++k) {
            double x = 0, y = 0;
            same = fieldsA[k] == fieldsB[k] ||
                   (ReadNumber(fieldsA[k], x) && ReadNumber(fieldsB[k], y) && Close(x, y));
        }
        if (!same) return "line " + std::to_string(i + 1) + ":\n" + linesA[i] + "\nagainst\n" + linesB[i];
    }
    return "";
}

// How the two runs of one command line differ; empty when they agree.
std::string Difference(const std::string& command, const CliRun& x87, const CliRun& portable) {
    if (x87.Status != portable.Status)
        return "exit status " + std::to_string(x87.Status) + " against " + std::to_string(portable.Status);
    if (x87.Err != portable.Err) return "stderr:\n" + x87.Err + "against\n" + portable.Err;
    if (x87.Out == portable.Out) return "";
    if (command.find("--csv") != std::string::npos) return CsvDifference(x87.Out, portable.Out);
    // A refusal prints no JSON, a search that fails prints JSON all the same.
    const json a = json::parse(x87.Out, nullptr, false), b = json::parse(portable.Out, nullptr, false);
    if (!IsJson(command) || a.is_discarded() || b.is_discarded())
        return "stdout:\n" + x87.Out + "against\n" + portable.Out;
    return JsonDifference(a, b, "$");
}

std::string PortableCli() {
    if (const char* named = std::getenv("ABSENTIA_PORTABLE_CLI")) return named;
    return ABSENTIA_PORTABLE_CLI;
}

TEST(PortableExtendedGrid, PrintsWhatTheX87BuildPrints) {
    const std::string portable = PortableCli();
    if (!std::filesystem::exists(portable))
        GTEST_SKIP() << "no portable absentia-cli at " << portable
                     << ": scripts/test.sh builds it (build-portable-cli), or name one in ABSENTIA_PORTABLE_CLI";
    const std::vector<std::string> commands = GridCommands();
    std::map<std::string, bool> tieSeen;
    for (const std::string& command : commands) {
        const CliRun x87 = RunCli(command);
        const CliRun soft = RunCliWith(portable, command);
        const std::string difference = Difference(command, x87, soft);
        const auto tie = NearTies.find(command);
        if (tie != NearTies.end()) {
            tieSeen[command] = true;
            EXPECT_FALSE(difference.empty()) << command << ": listed as a near-tie (" << tie->second
                                             << ") but both builds print the same";
            continue;
        }
        EXPECT_EQ(difference, "") << command;
    }
    for (const auto& [command, reason] : NearTies)
        EXPECT_TRUE(tieSeen.count(command)) << command << ": a listed near-tie that the grid no longer runs";
}

}  // namespace
}  // namespace AbsentiaTest

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--print-grid") {
        const AbsentiaTest::json grid = {{"commands", AbsentiaTest::GridCommands()},
                                         {"near_ties", AbsentiaTest::NearTies}};
        std::cout << grid.dump(1) << '\n';
        return 0;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
