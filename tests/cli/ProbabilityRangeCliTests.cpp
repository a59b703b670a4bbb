// Every probability the JSON output writes lies in [0, 1], on a grid of
// designs at the limits of the inputs (tests, samples and counts at their
// ends); and the designs at the limits that have a plain answer give it.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

#include "CliRun.h"

namespace AbsentiaTest {
namespace {

// The keys whose values are probabilities, in every command's JSON.
const std::set<std::string>& ProbabilityKeys() {
    static const std::set<std::string> keys{
        "cum_prob", "dis_free_prob", "null_p", "alternative_p", "probability", "type_i_error", "type_ii_error",
        "herd_sensitivity", "herd_specificity", "herd_specificity_largest", "p_declared_free",
        "p_outcome_if_free", "p_outcome_if_diseased", "equilibrium", "prior", "confidence",
        "region_sensitivity", "region_specificity", "expected_region_sensitivity",
        "expected_region_specificity"};
    return keys;
}

// Each probability of the document outside [0, 1], as "key=value".
void Outside(const nlohmann::json& value, const std::string& key, std::vector<std::string>& found) {
    if (value.is_object()) {
        for (const auto& [k, v] : value.items()) Outside(v, k, found);
    } else if (value.is_array()) {
        for (const auto& v : value) Outside(v, key, found);
    } else if (value.is_number() && ProbabilityKeys().count(key) != 0) {
        const double p = value.get<double>();
        if (!(p >= 0.0 && p <= 1.0)) found.push_back(key + "=" + value.dump());
    }
}

std::vector<std::string> Commands() {
    std::vector<std::string> commands;
    for (const char* test : {"--sens 90 --spec 95", "--sens 90 --spec 1", "--sens 100 --spec 100",
                             "--sens 1 --spec 99", "--sens 100 --spec 95"}) {
        const std::string t = test;
        for (const char* formula : {"exact", "approx", "binomial"}) {
            const std::string f = std::string(" --formula ") + formula;
            commands.push_back("sample-size " + t + " --prev 5 --pop 1000" + f);
            for (const char* counts : {"--sample 200 --reactors 200", "--sample 200 --reactors 0",
                                       "--sample 20 --reactors 19", "--sample 1000 --reactors 1000"})
                commands.push_back("analyse " + t + " --prev 5 --pop 1000 " + counts + f);
            for (const char* design : {"--sample 200 --cutpoint 200", "--sample 200 --cutpoint 199",
                                       "--sample 20 --cutpoint 0", "--sample 1000 --cutpoint 1000"})
                commands.push_back("evaluate " + t + " --prev 5 --pop 1000 " + design + f);
            commands.push_back("table " + t + " --prev 5 --pop 1000 --sample 190:200:5 --cutpoint 0:200:20" + f);
            commands.push_back("curve " + t + " --pop 1000 --sample 200 --cutpoint 20 --prev 0:100:10" + f);
            commands.push_back("confidence " + t + " --prev 5 --pop 1000 --sample 200 --cutpoint 200 --periods 3" + f);
            commands.push_back("confidence " + t + " --prev 5 --pop 1000 --sample 200 --reactors 10 --periods 3" + f);
            commands.push_back("region " + t + " --herds 40:50,200:300 --within-prev 20 --herd-prev 5" + f);
        }
    }
    return commands;
}

TEST(ProbabilitiesWritten, LieBetweenZeroAndOne) {
    for (const std::string& command : Commands()) {
        const CliRun run = RunCli(command + " --json");
        SCOPED_TRACE(command);
        // A refusal writes no JSON; a stop writes its document too.
        if (run.Status == 1) continue;
        const nlohmann::json document = nlohmann::json::parse(run.Out, nullptr, false);
        ASSERT_FALSE(document.is_discarded()) << run.Out;
        std::vector<std::string> found;
        Outside(document, "", found);
        EXPECT_TRUE(found.empty()) << testing::PrintToString(found);
    }
}

// The legal designs at the limits: each gives its answer, where a table or a
// curve the work check accepted completes, or is refused with the input to
// change. A cut-point at n declares free with certainty; terms far in a tail,
// below the extended range, add nothing to a sum that is 0 or 1 to every
// printed digit.
struct LimitCase {
    const char* Name;
    const char* Arguments;
    const char* Key;       // in the document, or in its last row for a table or curve
    double Expected;       // within 1e-12
    const char* Refusal;   // on stderr instead, when not empty
};

void PrintTo(const LimitCase& k, std::ostream* out) { *out << k.Name; }

class DesignAtTheLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(DesignAtTheLimit, GivesItsAnswerOrNamesTheInput) {
    const LimitCase& k = GetParam();
    const CliRun run = RunCli(std::string(k.Arguments) + " --json");
    if (*k.Refusal != '\0') {
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Err, std::string("Invalid input\n") + k.Refusal + "\n");
        return;
    }
    ASSERT_EQ(run.Status, 0) << run.Err;
    const nlohmann::json document = nlohmann::json::parse(run.Out);
    const nlohmann::json& row = document.is_array() ? document.back() : document;
    EXPECT_NEAR(row[k.Key].get<double>(), k.Expected, 1e-12) << row.dump();
}

INSTANTIATE_TEST_SUITE_P(
    IssueCommands, DesignAtTheLimit,
    ::testing::Values(
        LimitCase{"CutPointAtN", "evaluate --sens 90 --spec 95 --prev 50 --pop 10000 --sample 10000 --cutpoint 10000",
                  "type_i_error", 1.0, ""},
        LimitCase{"CutPointAtNSpecificity",
                  "evaluate --sens 90 --spec 95 --prev 50 --pop 10000 --sample 10000 --cutpoint 10000",
                  "herd_specificity", 1.0, ""},
        LimitCase{"TableToTheWholeSample",
                  "table --sens 90 --spec 95 --prev 5 --pop 10000 --sample 10000 --cutpoint 0:10000",
                  "type_i_error", 1.0, ""},
        LimitCase{"ApproximationTableTheWorkCheckAccepts",
                  "table --sens 100 --spec 95 --prev 5 --pop 9999 --sample 9999 --cutpoint 0:9999 --formula approx",
                  "herd_specificity", 1.0, ""},
        LimitCase{"CurveToEveryUnitDiseased",
                  "curve --sens 90 --spec 95 --pop 10000 --sample 5000 --cutpoint 100 --prev 0:100:0.5",
                  "p_declared_free", 0.0, ""},
        LimitCase{"EveryUnitReacts", "analyse --sens 90 --spec 95 --prev 5 --pop 1000 --sample 200 --reactors 200",
                  "null_p", 1.0, ""},
        LimitCase{"EveryUnitOfTheLargestPopulationReacts",
                  "analyse --sens 90 --spec 95 --prev 5 --pop 2147483647 --sample 100000 --reactors 100000",
                  "null_p", 1.0, ""},
        LimitCase{"DeclaredFreeBelowTheLeastDouble",
                  "confidence --sens 90 --spec 95 --prev 1 --pop 1000000 --sample 20000 --cutpoint 0",
                  "equilibrium", 1.0, ""},
        LimitCase{"CountBelowTheExtendedRangeEitherWay",
                  "confidence --sens 90 --spec 95 --prev 5 --pop 1000000 --sample 5000 --reactors 5000", "", 0.0,
                  "Number of positive reactors: 5000 reactors are too improbable, in a free population and in one "
                  "diseased at the design prevalence alike, for their ratio to be formed (below 1e-4900 either "
                  "way); a count so far from both suggests that the test's specificity is not what was entered"},
        LimitCase{"SensitivityZero", "evaluate --sens 0 --spec 100 --prev 5 --pop 1000 --sample 200 --cutpoint 0",
                  "", 0.0,
                  "Test Sensitivity: 0 cannot be used with this formula, which takes its logarithm (Floating point "
                  "division by zero); type a value above 0"},
        LimitCase{"SensitivityZeroProb", "prob --pop 1000 --diseased 50 --sample 200 --reactors 0 --sens 0 --spec 100",
                  "", 0.0,
                  "Test Sensitivity: 0 cannot be used with this formula, which takes its logarithm (Floating point "
                  "division by zero); type a value above 0"},
        LimitCase{"SensitivityZeroConfidence",
                  "confidence --sens 0 --spec 100 --prev 5 --pop 1000 --sample 200 --cutpoint 0", "", 0.0,
                  "Test Sensitivity: 0 cannot be used with this formula, which takes its logarithm (Floating point "
                  "division by zero); type a value above 0"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace AbsentiaTest
