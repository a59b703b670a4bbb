// absentia-cli risk end to end: the figures against references written here
// (the perfect-specificity closed form, the hypergeometric chance of no
// reactor, the published total, the largest-remainder rule, the binomial
// cut-point rule) and against the program's single-population subcommands;
// refusals, usage errors, stops and the output forms.

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <numeric>
#include <string>
#include <vector>

#include "CliRun.h"

namespace AbsentiaTest {
namespace {

using nlohmann::json;

// One risk group as typed in --groups, "relative risk:population percent:sample percent"; the
// helpers below rescale the percentages by their sums, while the program itself refuses sums other
// than 100.
struct Group {
    double RelativeRisk, PopulationPercent, SamplePercent;
};

// Every digit of the double, so the program reads the number the test uses.
std::string Number(double value) {
    // Seventeen significant digits are enough to round-trip any double, so 0.2 or 93.5 reach the
    // parser as the very value the reference formulas use.
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// Joins the groups in the --groups form, e.g. {{5,10,50},{1,90,50}} gives "5:10:50,1:90:50"; an
// empty list gives an empty string.
std::string GroupList(const std::vector<Group>& groups) {
    std::string text;
    for (const Group& g : groups)
        text += (text.empty() ? "" : ",") + Number(g.RelativeRisk) + ":" + Number(g.PopulationPercent) + ":" +
                Number(g.SamplePercent);
    return text;
}

// Comma list for --samples and --group-sizes, in group order.
std::string CountList(const std::vector<int>& counts) {
    std::string text;
    for (const int count : counts) text += (text.empty() ? "" : ",") + std::to_string(count);
    return text;
}

// EPI_g = P* RR_g / sum_h RR_h PP_h, the shares those of the percentages typed.
std::vector<long double> EffectivePrevalences(const std::vector<Group>& groups, long double prevalence) {
    // Population shares are normalised, so 10,10,80 weighs the same as 1,1,8; for the published
    // groups weighted = 5 x 0.1 + 3 x 0.1 + 1 x 0.8 = 1.6, and at 1 % prevalence the EPIs are
    // 3.125 %, 1.875 % and 0.625 %.
    long double population = 0.0L, weighted = 0.0L;
    for (const Group& g : groups) population += g.PopulationPercent;
    for (const Group& g : groups) weighted += g.RelativeRisk * (g.PopulationPercent / population);
    std::vector<long double> epi;
    for (const Group& g : groups) epi.push_back(prevalence * g.RelativeRisk / weighted);
    return epi;
}

// Infinite groups, a perfectly specific test, c = 0: P(no reactor) = prod (1 - Se EPI_g)^n_g.
long double NoReactorInfinite(const std::vector<Group>& groups, long double sens, long double prevalence,
                              const std::vector<int>& samples) {
    // Groups are independent and infinite, so each sampled unit misses with chance 1 - Se EPI_g; a
    // group with 0 units contributes a factor of 1, as in AGroupUnsampled.
    const std::vector<long double> epi = EffectivePrevalences(groups, prevalence);
    long double none = 1.0L;
    for (std::size_t g = 0; g < groups.size(); ++g) none *= std::pow(1.0L - sens * epi[g], samples[g]);
    return none;
}

// n units drawn from N holding D diseased, a perfect test: P(no reactor) = C(N - D, n) / C(N, n).
long double NoDiseasedDrawn(int population, int diseased, int sample) {
    // Multiplies (N - D - i) / (N - i) for i = 0..n-1, the ratio of the binomial coefficients
    // without forming them; when n exceeds N - D one factor is 0 and so is the result, and D = 0
    // gives 1.
    long double none = 1.0L;
    for (int i = 0; i < sample; ++i) none *= static_cast<long double>(population - diseased - i) / (population - i);
    return none;
}

// n shared out by the sample percentages: floors, then one unit each to the
// largest remainders, the first listed among equals.
std::vector<int> LargestRemainders(const std::vector<Group>& groups, int n) {
    // Sample percentages are also rescaled by their sum here before each group's exact share is
    // taken.
    long double total = 0.0L;
    for (const Group& g : groups) total += g.SamplePercent;
    std::vector<int> samples;
    std::vector<long double> remainders;
    for (const Group& g : groups) {
        const long double exact = n * (g.SamplePercent / total);
        samples.push_back(static_cast<int>(std::floor(exact)));
        remainders.push_back(exact - samples.back());
    }
    // The units left after flooring equal the sum of the remainders, which is below the number of
    // groups. For 25:25:50 and n = 6, the shares 1.5, 1.5 and 3 floor to 1, 1, 3, and the one unit
    // left goes to the first group, giving 2, 1, 3.
    for (int left = n - std::accumulate(samples.begin(), samples.end(), 0); left > 0; --left) {
        std::size_t largest = 0;
        // The strict comparison keeps the earliest index among equal remainders, which is the tie
        // rule the cases check.
        for (std::size_t g = 1; g < groups.size(); ++g)
            if (remainders[g] > remainders[largest]) largest = g;
        ++samples[largest];
        // Marking the remainder -1 takes the group out of contention, so no group receives more
        // than one extra unit.
        remainders[largest] = -1.0L;
    }
    return samples;
}

// P(Bin(n, q) <= c), term by term.
long double BinomialUpTo(int n, long double q, int c) {
    // Starts from P(X = 0) = (1 - q)^n and steps by P(k+1)/P(k) = (n - k)/(k + 1) x q/(1 - q). For
    // n = 6 and q = 0.03, P0 = 0.8330 and P1 = 0.1546, so the sum up to 1 is 0.9875.
    long double term = std::pow(1.0L - q, n), sum = 0.0L;
    for (int k = 0; k <= c; ++k) {
        sum += term;
        term *= static_cast<long double>(n - k) / (k + 1) * q / (1.0L - q);
    }
    return sum;
}

// Appends --json, checks the exit status, 0 unless another is expected, reporting the arguments
// and stderr on mismatch, and parses stdout; output that is not JSON throws and fails the test.
json RunJson(const std::string& arguments, int status = 0) {
    const CliRun run = RunCli(arguments + " --json");
    EXPECT_EQ(run.Status, status) << arguments << '\n' << run.Err;
    return json::parse(run.Out);
}

// Per-group sample sizes from the document, in the order the groups were listed.
std::vector<int> GroupSamples(const json& doc) {
    std::vector<int> samples;
    for (const json& g : doc["groups"]) samples.push_back(g["sample_size"].get<int>());
    return samples;
}

// ---- Infinite groups, perfect specificity: the closed form ---------------

struct ClosedFormCase {
    const char* Name;
    std::vector<Group> Groups;
    double Sens, Prev;  // percent
    std::vector<int> Samples;
};

// Lets gtest show the case's name instead of its raw bytes; the PrintTo overloads below do the
// same for their cases.
void PrintTo(const ClosedFormCase& k, std::ostream* out) { *out << k.Name; }

class ClosedForm : public ::testing::TestWithParam<ClosedFormCase> {};

TEST_P(ClosedForm, SensitivityIsOneLessTheChanceOfNoReactor) {
    const ClosedFormCase& k = GetParam();
    // Specificity 100 with cut-point 0 makes any reactor a detection, and fixed --samples skips
    // the search, so the output is the closed form evaluated at these counts.
    const json doc = RunJson("risk --sens " + Number(k.Sens) + " --spec 100 --prev " + Number(k.Prev) + " --groups " + GroupList(k.Groups) + " --samples " +
                             CountList(k.Samples) + " --cutpoint 0");
    const long double none = NoReactorInfinite(k.Groups, k.Sens / 100.0L, k.Prev / 100.0L, k.Samples);
    EXPECT_NEAR(doc["system_sensitivity"].get<double>(), static_cast<double>(1.0L - none), 1e-14);
    EXPECT_NEAR(doc["type_i_error"].get<double>(), static_cast<double>(none), 1e-14 * static_cast<double>(none));
    // With no false reactors possible, specificity is exactly 1 and the type II error exactly 0,
    // so these are compared exactly.
    EXPECT_EQ(doc["system_specificity"].get<double>(), 1.0);
    EXPECT_EQ(doc["type_ii_error"].get<double>(), 0.0);
    EXPECT_EQ(GroupSamples(doc), k.Samples);
    const std::vector<long double> epi = EffectivePrevalences(k.Groups, k.Prev / 100.0L);
    for (std::size_t g = 0; g < epi.size(); ++g)
        EXPECT_NEAR(doc["groups"][g]["effective_prevalence"].get<double>(), static_cast<double>(epi[g]), 1e-16);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClosedForm,
    ::testing::Values(ClosedFormCase{"Published", {{5, 10, 50}, {3, 10, 30}, {1, 80, 20}}, 90, 1, {74, 44, 29}},
                      ClosedFormCase{"TwoGroups", {{4, 5, 80}, {1, 95, 20}}, 85, 2, {120, 30}},
                      ClosedFormCase{"FiveGroups",
                                     {{8, 2, 30}, {4, 8, 30}, {2, 20, 20}, {1, 30, 10}, {0.5, 40, 10}},
                                     99, 0.2, {300, 200, 100, 50, 10}},
                      ClosedFormCase{"AGroupUnsampled", {{10, 2, 0}, {1, 98, 100}}, 70, 0.5, {0, 400}},
                      ClosedFormCase{"DecimalShares", {{2.5, 12.5, 37.5}, {1, 87.5, 62.5}}, 93.5, 3.25, {41, 17}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The published check value: 147 animals; 146, shared out the same way, misses alpha.
TEST(CliRisk, SearchFindsThePublishedTotal) {
    const std::vector<Group> groups{{5, 10, 50}, {3, 10, 30}, {1, 80, 20}};
    // No --samples and no --cutpoint, so the program searches for the total; without --group-sizes
    // the groups are infinite.
    const json doc = RunJson("risk --sens 90 --spec 100 --prev 1 --groups " + GroupList(groups));
    EXPECT_EQ(doc["sample_size"], 147);
    EXPECT_EQ(doc["cutpoint"], 0);
    EXPECT_EQ(GroupSamples(doc), LargestRemainders(groups, 147));
    const long double found = NoReactorInfinite(groups, 0.9L, 0.01L, LargestRemainders(groups, 147));
    EXPECT_NEAR(doc["type_i_error"].get<double>(), static_cast<double>(found), 1e-15);
    // The two bounds fix 147 as the least total: it meets alpha = 0.05 and 146, split 73, 44, 29,
    // does not.
    EXPECT_LE(found, 0.05L);
    EXPECT_GT(NoReactorInfinite(groups, 0.9L, 0.01L, LargestRemainders(groups, 146)), 0.05L);
    // A successful search leaves the message null and, with infinite groups, each group's diseased
    // count null.
    EXPECT_TRUE(doc["message"].is_null());
    EXPECT_EQ(doc["formula"], "Infinite Population Probability");
    for (const json& g : doc["groups"]) EXPECT_TRUE(g["diseased"].is_null());
}

// ---- Finite groups, a perfect test: the hypergeometric ------------------

struct FiniteCase {
    const char* Name;
    std::vector<Group> Groups;
    std::vector<int> Sizes;
    double Prev;
    std::vector<int> Samples;
    std::vector<int> Diseased;  // Round(N_g EPI_g), or the one unit a population without any holds
};

void PrintTo(const FiniteCase& k, std::ostream* out) { *out << k.Name; }

class FiniteGroups : public ::testing::TestWithParam<FiniteCase> {};

TEST_P(FiniteGroups, NoReactorIsNoDiseasedUnitDrawnFromAnyGroup) {
    const FiniteCase& k = GetParam();
    const json doc = RunJson("risk --sens 100 --spec 100 --prev " + Number(k.Prev) + " --groups " +
                             GroupList(k.Groups) + " --group-sizes " + CountList(k.Sizes) + " --samples " +
                             CountList(k.Samples) + " --cutpoint 0");
    // Groups are drawn independently, so the chance of drawing no diseased unit is the product of
    // the groups' hypergeometric terms.
    long double none = 1.0L;
    for (std::size_t g = 0; g < k.Sizes.size(); ++g) {
        EXPECT_EQ(doc["groups"][g]["diseased"], k.Diseased[g]) << "group " << g + 1;
        none *= NoDiseasedDrawn(k.Sizes[g], k.Diseased[g], k.Samples[g]);
    }
    EXPECT_NEAR(doc["type_i_error"].get<double>(), static_cast<double>(none), 1e-14);
    EXPECT_EQ(doc["formula"], "Hypergeometric Exact Probability");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FiniteGroups,
    ::testing::Values(
        // EPI 5/1.4 x 2 % and 1/1.4 x 2 %: 7.14 and 12.86 expected diseased units;
        // below, 7.71, 7.71 and 20.57.
        FiniteCase{"TwoGroups", {{5, 10, 50}, {1, 90, 50}}, {100, 900}, 2, {20, 30}, {7, 13}},
        // 0.25 expected in each: the first of the equal groups holds the one diseased unit.
        FiniteCase{"OneDiseasedUnitInAll", {{1, 50, 50}, {1, 50, 50}}, {50, 50}, 0.5, {10, 40}, {1, 0}},
        FiniteCase{"ThreeGroups", {{6, 5, 40}, {2, 15, 40}, {1, 80, 20}}, {60, 180, 960}, 3, {30, 60, 40},
                   {8, 8, 21}}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- A total shared out, at the search's cut-point ----------------------

struct TotalCase {
    const char* Name;
    std::vector<Group> Groups;
    int Total;
};

void PrintTo(const TotalCase& k, std::ostream* out) { *out << k.Name; }

class SharedTotal : public ::testing::TestWithParam<TotalCase> {};

TEST_P(SharedTotal, LargestRemaindersAndTheSmallestCutPointMeetingBeta) {
    const TotalCase& k = GetParam();
    // At specificity 97 a free unit reacts with chance 0.03, and --beta 0.1 asks for system
    // specificity of at least 0.9; the given --sample total fixes the sample size, leaving the
    // cut-point to the search.
    const json doc = RunJson("risk --sens 90 --spec 97 --prev 5 --beta 0.1 --groups " + GroupList(k.Groups) +
                             " --sample " + std::to_string(k.Total));
    EXPECT_EQ(GroupSamples(doc), LargestRemainders(k.Groups, k.Total));
    EXPECT_EQ(doc["sample_size"], k.Total);
    // Reactors in a free population depend only on the total, not on its split; for a total of 6,
    // P(<= 0) = 0.833 falls short and P(<= 1) = 0.9875 meets it, so c = 1.
    int c = 0;
    while (BinomialUpTo(k.Total, 0.03L, c) < 0.9L) ++c;
    EXPECT_EQ(doc["cutpoint"], c);
    EXPECT_NEAR(doc["system_specificity"].get<double>(), static_cast<double>(BinomialUpTo(k.Total, 0.03L, c)),
                1e-14);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SharedTotal,
    ::testing::Values(TotalCase{"TieGoesToTheFirstListed", {{2, 25, 25}, {2, 25, 25}, {1, 50, 50}}, 6},
                      TotalCase{"TwoRemaindersRoundedUp", {{2, 25, 25}, {2, 25, 25}, {1, 50, 50}}, 7},
                      TotalCase{"HalvesTied", {{3, 20, 50}, {1, 80, 50}}, 7},
                      TotalCase{"UnevenShares", {{5, 10, 61}, {2, 30, 27}, {1, 60, 12}}, 211}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- One group is the single population of sample-size and evaluate -----

struct OneGroupCase {
    const char* Name;
    const char* Test;  // --sens, --spec, --prev, --formula
    int Population;    // 0: an infinite group, against a population above the threshold
};

void PrintTo(const OneGroupCase& k, std::ostream* out) { *out << k.Name; }

class OneGroup : public ::testing::TestWithParam<OneGroupCase> {};

TEST_P(OneGroup, SearchAndEvaluationAsForTheWholePopulation) {
    const OneGroupCase& k = GetParam();
    const std::string sizes = k.Population ? " --group-sizes " + std::to_string(k.Population) : "";
    // A single group 2:100:100 has weighted risk 2 x 1 = 2, so its effective prevalence is the
    // prevalence itself and the design should match the single-population commands.
    const std::string risk = std::string("risk ") + k.Test + " --groups 2:100:100" + sizes;
    const std::string pop = " --pop " + std::to_string(k.Population ? k.Population : 100000);
    const json found = RunJson(risk);
    // sample-size nests its figures under "result".
    const json single = RunJson(std::string("sample-size ") + k.Test + pop)["result"];
    EXPECT_EQ(found["sample_size"], single["sample_size"]);
    EXPECT_EQ(found["cutpoint"], single["cutpoint"]);
    EXPECT_NEAR(found["type_i_error"].get<double>(), single["type_i_error"].get<double>(), 1e-15);

    // The single-population command takes the total as --sample; risk takes the same count as a
    // one-entry --samples list with the same cut-point.
    const std::string design = " --sample " + found["sample_size"].dump() + " --cutpoint " + found["cutpoint"].dump();
    const json evaluated = RunJson(risk + " --samples " + found["sample_size"].dump() + " --cutpoint " +
                                   found["cutpoint"].dump());
    const json reference = RunJson(std::string("evaluate ") + k.Test + pop + design);
    EXPECT_NEAR(evaluated["type_i_error"].get<double>(), reference["type_i_error"].get<double>(), 1e-15);
    EXPECT_NEAR(evaluated["system_sensitivity"].get<double>(), reference["herd_sensitivity"].get<double>(), 1e-15);
    // Specificity, type II error and the formula name must match exactly, not just within a
    // tolerance.
    EXPECT_EQ(evaluated["system_specificity"], reference["herd_specificity"]);
    EXPECT_EQ(evaluated["type_ii_error"], reference["type_ii_error"]);
    EXPECT_EQ(evaluated["formula"], reference["formula"]);
}

INSTANTIATE_TEST_SUITE_P(Cases, OneGroup,
                         ::testing::Values(OneGroupCase{"Infinite", "--sens 90 --spec 95 --prev 5", 0},
                                           OneGroupCase{"FiniteExact", "--sens 80 --spec 98 --prev 2", 2000},
                                           OneGroupCase{"FiniteApproximation",
                                                        "--sens 90 --spec 95 --prev 10 --formula approx", 500}),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---- Refusals, usage errors, stops --------------------------------------

constexpr const char* Risk = "risk --sens 90 --spec 99 --prev 2 ";

struct RefusalCase {
    const char* Name;
    const char* Arguments;
    const char* Reason;
};

void PrintTo(const RefusalCase& k, std::ostream* out) { *out << k.Name; }

class Refused : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refused, ExitsWithOneAndTheReasonOnStderr) {
    // Each case adds its arguments to the shared prefix of sensitivity 90, specificity 99 and
    // prevalence 2 %.
    const CliRun run = RunCli(std::string(Risk) + GetParam().Arguments);
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, "");
    // A refusal writes nothing on stdout and puts the fixed heading line before the reason.
    EXPECT_EQ(run.Err, std::string("Invalid input\n") + GetParam().Reason + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Refused,
    ::testing::Values(
        RefusalCase{"PopulationShares", "--groups 5:10:50,3:10:30,1:70:20",
                    "Risk groups: the population percentages add up to 90, not 100"},
        RefusalCase{"SampleShares", "--groups 5:10:55,1:90:50 --sample 20",
                    "Risk groups: the sample percentages add up to 105, not 100"},
        RefusalCase{"RelativeRiskZero", "--groups 0:10:50,1:90:50",
                    "Risk groups: group 1, \"0:10:50\", has a relative risk that is not above 0"},
        // AR_1 = 1000 / (1000 x 0.01 + 0.99) = 90.99: EPI_1 = 2 % x 90.99.
        RefusalCase{"EffectivePrevalenceAboveOne", "--groups 1000:1:50,1:99:50",
                    "Group 1: its effective prevalence, the prevalence times its adjusted risk, is "
                    "181.983621474067 %, above 100 %; lower the prevalence or the group's relative risk"},
        RefusalCase{"SizeAgainstShare", "--groups 5:10:50,1:90:50 --group-sizes 10,10",
                    "Risk groups: group 1 has 10 % of the population, but its size, 10 of 20, makes 50 %"},
        RefusalCase{"SizeBelowOne", "--groups 5:10:50,1:90:50 --group-sizes 0,5",
                    "Group sizes: group 1, \"0\", is a group size below 1"},
        RefusalCase{"SampleAboveGroupSize", "--groups 5:10:50,1:90:50 --group-sizes 10,90 --samples 11,5 --cutpoint 1",
                    "Group samples: group 1 has 11 units, more than its size, 10"},
        RefusalCase{"SampleCount", "--groups 5:10:50,1:90:50 --samples 11 --cutpoint 1",
                    "Group samples: 1 given for 2 risk groups"},
        RefusalCase{"NegativeSample", "--groups 5:10:50,1:90:50 --samples -1,5 --cutpoint 0",
                    "Group samples: group 1, \"-1\", is a sample size below 0"},
        RefusalCase{"CutpointAboveTotal", "--groups 5:10:50,1:90:50 --samples 11,5 --cutpoint 17",
                    "Cut-point: must not exceed the sample size"}),
    [](const auto& info) { return std::string(info.param.Name); });

struct UsageCase {
    const char* Name;
    const char* Arguments;
};

void PrintTo(const UsageCase& k, std::ostream* out) { *out << k.Name; }

class UsageError : public ::testing::TestWithParam<UsageCase> {};

// Usage errors must exit 2 with empty stdout; what goes to stderr is not checked.
TEST_P(UsageError, ExitsWithTwoAndPrintsNothing) {
    const CliRun run = RunCli(std::string(Risk) + GetParam().Arguments);
    EXPECT_EQ(run.Status, 2) << run.Err;
    EXPECT_EQ(run.Out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UsageError,
    ::testing::Values(UsageCase{"NoGroups", ""}, UsageCase{"GroupOfTwoNumbers", "--groups 5:10"},
                      UsageCase{"GroupNotANumber", "--groups 5:x:50,1:90:50"},
                      UsageCase{"SizeNotANumber", "--groups 5:10:50,1:90:50 --group-sizes 10,x"},
                      UsageCase{"SamplesWithoutCutpoint", "--groups 5:10:50,1:90:50 --samples 1,2"},
                      UsageCase{"CutpointWithoutSamples", "--groups 5:10:50,1:90:50 --cutpoint 2"},
                      UsageCase{"TotalAndSamples", "--groups 5:10:50,1:90:50 --sample 3 --samples 1,2 --cutpoint 1"},
                      UsageCase{"CsvAndJson", "--groups 5:10:50,1:90:50 --csv --json"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Every total up to the maximum tried: a stop, exit 3, in every form.
TEST(CliRisk, StopsAtTheMaximumSampleSize) {
    // A maximum of 10 units is far too small for 2 % prevalence at these error levels, so the
    // search runs out.
    const std::string args = std::string(Risk) + "--groups 5:10:50,1:90:50 --max-sample 10";
    const std::string reason = "No total sample of up to 10 units meets both error levels; raise the Maximum Sample Size";
    const CliRun text = RunCli(args);
    EXPECT_EQ(text.Status, 3);
    EXPECT_EQ(Lines(text.Out).back(), reason);
    // A stop still writes a JSON document, with the message set and the total and group sample
    // sizes null.
    const json doc = RunJson(args, 3);
    EXPECT_EQ(doc["message"], reason);
    EXPECT_TRUE(doc["sample_size"].is_null());
    EXPECT_TRUE(doc["groups"][0]["sample_size"].is_null());
    const CliRun csv = RunCli(args + " --csv");
    EXPECT_EQ(csv.Status, 3);
    // The CSV stop still writes the header and one line per group, three lines for two groups, and
    // puts the reason on stderr instead.
    EXPECT_EQ(Lines(csv.Out).size(), 3u);
    EXPECT_EQ(csv.Err, reason + "\n");
}

// ---- Output forms -------------------------------------------------------

TEST(CliRisk, CsvHasAHeaderAndOneLinePerGroupWithTheDesignOnEach) {
    // Finite groups, so each CSV row also carries the group's diseased count.
    const CliRun run = RunCli(std::string(Risk) + "--groups 5:10:50,1:90:50 --group-sizes 100,900 --csv");
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 3u);
    // rfind with position 0 tests whether the line starts with the prefix.
    EXPECT_EQ(lines[0].rfind("group,relative_risk,population_share,sample_share,", 0), 0u);
    const json doc = RunJson(std::string(Risk) + "--groups 5:10:50,1:90:50 --group-sizes 100,900");
    // The total sample and cut-point appear on every group's row, taken from a JSON run with the
    // same arguments.
    const std::string tail = "," + doc["sample_size"].dump() + "," + doc["cutpoint"].dump() + ",";
    for (std::size_t g = 1; g <= 2; ++g) {
        const json group = doc["groups"][g - 1];
        // Rows are numbered from 1 and must hold diseased, the group's sample size, the total and
        // the cut-point, in that order.
        EXPECT_EQ(lines[g].rfind(std::to_string(g) + ",", 0), 0u);
        EXPECT_NE(lines[g].find("," + group["diseased"].dump() + "," + group["sample_size"].dump() + tail),
                  std::string::npos)
            << lines[g];
    }
}

TEST(CliRisk, TextLabelsTheModelBasedFigures) {
    const CliRun run = RunCli("risk --sens 90 --spec 100 --prev 1 --groups 5:10:50,3:10:30,1:80:20");
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(run.Out.find("\nSystem sensitivity (risk model)  0.951369\n"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("\nType I error (risk model)        0.048631\n"), std::string::npos) << run.Out;
    // The text must note that the figures hold only under the risk model, and it must not use the
    // word "guarantee".
    EXPECT_NE(run.Out.find("not for every spread of the disease"), std::string::npos);
    EXPECT_EQ(run.Out.find("guarantee"), std::string::npos);
}

}  // namespace
}  // namespace AbsentiaTest
