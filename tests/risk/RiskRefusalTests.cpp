// Every reason a risk-based design is refused, each naming the input (and
// the group) to change; the bounds on the work; an engine error.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "InputLimits.h"
#include "ReactorSums.h"
#include "RiskDesign.h"
#include "RiskWork.h"

namespace AbsentiaTest {
namespace {

using namespace Absentia;

// Three infinite groups, a test of 90 and 98 %, P* 2 %: a search.
RiskRequest Base() {
    // Sensitivity, specificity and prevalence are typed in that order, as the Sensitivity and
    // Specificity cases below show. Each group reads as relative risk, population percent and
    // sample percent. The parse's Refusal is not checked here; the Groups helper below does check
    // it.
    RiskRequest request;
    request.Typed = ConvertPercentages("90", "98", "2");
    request.Groups = ParseRiskGroups("5:10:50,3:10:30,1:80:20").Groups;
    return request;
}

// These sizes add up to 1000 and give shares of 10, 10 and 80 %, which match Base's population
// percentages, so making the groups finite alone refuses nothing.
void Finite(RiskRequest& r) { r.GroupSizes = {100, 100, 800}; }

// Turns the request from a search into the evaluation of one total sample size. An empty cut-point
// is allowed by the type.
void Total(RiskRequest& r, int64_t n, std::optional<int64_t> c) {
    r.Task = RiskTask::EvaluateTotal;
    r.Total = n;
    r.Cutpoint = c;
}

// One sample size per risk group, in the groups' order. The cut-point is checked against their
// sum, so {1, 2, 3} allows at most 6.
void Fixed(RiskRequest& r, std::vector<int32_t> samples, std::optional<int64_t> c) {
    r.Task = RiskTask::EvaluateFixedSamples;
    r.FixedSamples = std::move(samples);
    r.Cutpoint = c;
}

// An ASSERT that fails inside a void helper returns only from this helper. The test still records
// the failure, but it runs on with Base's groups unchanged.
void Groups(RiskRequest& r, const std::string& text) {
    const RiskGroupsParse parsed = ParseRiskGroups(text);
    ASSERT_EQ(parsed.Refusal, "");
    r.Groups = parsed.Groups;
}

// Change edits a copy of Base. Reason is the exact message expected, and an empty Reason means the
// request must be accepted.
struct RefusalCase {
    const char* Name;
    std::function<void(RiskRequest&)> Change;
    const char* Reason;  // empty: accepted
};

// Lets googletest print the case by its name in failure output instead of dumping its bytes.
void PrintTo(const RefusalCase& k, std::ostream* out) { *out << k.Name; }

class RiskRefusals : public ::testing::TestWithParam<RefusalCase> {};

// A refusal must be a Failure whose message matches exactly and that carries no design. An
// accepted case only needs to avoid being a Failure, whatever other outcome it gets.
TEST_P(RiskRefusals, NameTheInputToChange) {
    RiskRequest request = Base();
    GetParam().Change(request);
    const RiskAnswer answer = DesignRiskBased(request);
    // Reads the first character of Reason, so only the empty string counts as accepted.
    if (*GetParam().Reason) {
        EXPECT_EQ(answer.Kind, OutcomeKind::Failure);
        EXPECT_EQ(answer.Message, GetParam().Reason);
        EXPECT_FALSE(answer.Design.has_value());
    } else {
        EXPECT_NE(answer.Kind, OutcomeKind::Failure) << answer.Message;
    }
}

// The name generator turns each Name into the test's suffix, so every Name must be unique and made
// only of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryInput, RiskRefusals,
    ::testing::Values(
        RefusalCase{"Specificity", [](auto& r) { r.Typed = ConvertPercentages("90", "101", "2"); },
                    "Test Specificity: must be between 0 and 100"},
        RefusalCase{"Sensitivity", [](auto& r) { r.Typed = ConvertPercentages("x", "98", "2"); },
                    "Test Sensitivity: \"x\" is not a number"},
        RefusalCase{"Prevalence", [](auto& r) { r.Typed = ConvertPercentages("90", "98", "0"); },
                    "Prevalence: must be above 0 and at most 100"},
        RefusalCase{"Alpha", [](auto& r) { r.Settings.AlphaText = "1"; },
                    "Type I Error Level (alpha): must be above 0 and below 1"},
        RefusalCase{"Beta", [](auto& r) { r.Settings.BetaText = "0.99995"; },
                    "Type II Error Level (beta): must be below 0.9999"},
        RefusalCase{"NegativeMaximum", [](auto& r) { r.Settings.MaxSampleSize = -1; },
                    "Maximum Sample Size: must not be negative"},
        RefusalCase{"MaximumAboveTheBound", [](auto& r) { r.Settings.MaxSampleSize = 50001; },
                    "Maximum Sample Size: must be at most 50000"},
        RefusalCase{"NegativeThreshold", [](auto& r) { r.Settings.InfPopThreshold = -1; },
                    "Infinite Population Threshold: must not be negative"},
        RefusalCase{"NoGroups", [](auto& r) { r.Groups.clear(); }, "Risk groups: none given"},
        // A table's rows reach the design without the list's reader.
        RefusalCase{"RiskOfZero", [](auto& r) { r.Groups[1].RelativeRisk = 0; },
                    "Risk groups: group 2 has a relative risk that is not above 0"},
        RefusalCase{"SampleAbove100", [](auto& r) { r.Groups[2].SamplePercent = 120; },
                    "Risk groups: group 3 has a sample percentage that is not between 0 and 100"},
        RefusalCase{"SizesForTwoGroups", [](auto& r) { r.GroupSizes = {100, 900}; },
                    "Group sizes: 2 given for 3 risk groups"},
        RefusalCase{"SizeZero", [](auto& r) { r.GroupSizes = {100, 0, 900}; }, "Group sizes: group 2 has a size below 1"},
        RefusalCase{"SizeBeyondTheFiniteFormulas",
                    [](auto& r) {
                        // The shares 1250, 1250 and 20000 of 22500 don't match Base's 10, 10 and
                        // 80 %. The size check still fails first, on group 3, because the
                        // threshold of 30000 sends its 20000 units to the finite formulas.
                        r.GroupSizes = {1250, 1250, 20000};
                        r.Settings.InfPopThreshold = 30000;
                    },
                    "Group 3: Infinite Population Threshold: the finite-population formulas take populations of at "
                    "most 10000 units; lower the threshold to at most the population size (20000) or choose the "
                    "simple binomial"},
        RefusalCase{"SizeAtTheThresholdTakesTheBinomial",
                    [](auto& r) {
                        // The shares 1250, 1250 and 10000 of 12500 match Base's percentages. Group
                        // 3 is exactly at the default threshold, so it takes the binomial and is
                        // accepted.
                        r.GroupSizes = {1250, 1250, 10000};
                        Total(r, 200, 5);
                    },
                    ""},
        RefusalCase{"PopulationPercentsOff", [](auto& r) { Groups(r, "5:10:50,3:10:30,1:79:20"); },
                    "Risk groups: the population percentages add up to 99, not 100"},
        RefusalCase{"PopulationPercentsJustOff", [](auto& r) { Groups(r, "5:10:50,3:10:30,1:80.0000002:20"); },
                    "Risk groups: the population percentages add up to 100.0000002, not 100"},
        RefusalCase{"PopulationPercentsWithinABillionth", [](auto& r) { Groups(r, "5:10:50,3:10:30,1:80.00000005:20"); },
                    ""},
        RefusalCase{"SizeSharesDisagree",
                    [](auto& r) {
                        // Group 1's 10 % matches its share of 100 in 1000, so group 2, typed as 11
                        // % against 10 %, is the first mismatch reported.
                        Finite(r);
                        Groups(r, "5:10:50,3:11:30,1:79:20");
                    },
                    "Risk groups: group 2 has 11 % of the population, but its size, 100 of 1000, makes 10 %"},
        // Rounded percentages pass when the sizes give the shares, even if
        // they no longer add up to 100.
        RefusalCase{"SizeSharesRounded",
                    [](auto& r) {
                        // Each size is one third of 3, about 33.33 %. The typed 33 % each add up
                        // to 99 and are still accepted.
                        r.GroupSizes = {1, 1, 1};
                        Groups(r, "5:33:50,3:33:30,1:33:20");
                        Total(r, 3, 0);
                    },
                    ""},
        RefusalCase{"SamplePercentsOff", [](auto& r) { Groups(r, "5:10:50,3:10:30,1:80:19"); },
                    "Risk groups: the sample percentages add up to 99, not 100"},
        RefusalCase{"SamplePercentsUnusedWithFixedSamples",
                    [](auto& r) {
                        // Sample percentages that add up to 0 would fail the add-up check in a
                        // total or search task, but fixed samples skip it.
                        Groups(r, "5:10:0,3:10:0,1:80:0");
                        Fixed(r, {10, 10, 10}, 1);
                    },
                    ""},
        RefusalCase{"EffectivePrevalenceAbove1",
                    [](auto& r) {
                        // The sum of risk times population share is 10 x 0.05 + 1 x 0.95 = 1.45.
                        // Group 1's adjusted risk is 10 / 1.45 = 6.8966, and times a prevalence of
                        // 0.2 that gives 1.3793, the 137.93 % in the message.
                        r.Typed = ConvertPercentages("90", "98", "20");
                        Groups(r, "10:5:50,1:95:50");
                    },
                    "Group 1: its effective prevalence, the prevalence times its adjusted risk, is 137.931034482759 "
                    "%, above 100 %; lower the prevalence or the group's relative risk"},
        // sum RR PP = 0.75 + 0.75 = 1.5: EPI = 0.5 x 2 = 1 is allowed.
        RefusalCase{"EffectivePrevalenceOf1",
                    [](auto& r) {
                        r.Typed = ConvertPercentages("90", "98", "50");
                        Groups(r, "3:25:50,1:75:50");
                        // The total and cut-point keep this an evaluation, so an effective
                        // prevalence of exactly 1 is tested without running a search.
                        Total(r, 10, 1);
                    },
                    ""},
        RefusalCase{"NegativeTotal", [](auto& r) { Total(r, -1, 0); }, "Sample size: must not be negative"},
        RefusalCase{"TotalAboveTheBound", [](auto& r) { Total(r, 100001, 0); }, "Sample size: must be at most 100000"},
        RefusalCase{"TotalAboveThePopulation",
                    [](auto& r) {
                        // The finite sizes add up to 1000, so 1001 is one above the population.
                        Finite(r);
                        Total(r, 1001, 0);
                    },
                    "Sample size: must not exceed the population size"},
        RefusalCase{"NegativeCutpoint", [](auto& r) { Total(r, 10, -1); }, "Cut-point: must not be negative"},
        RefusalCase{"CutpointAboveTheSample", [](auto& r) { Total(r, 10, 11); }, "Cut-point: must not exceed the sample size"},
        RefusalCase{"TotalOverfillsAGroup",
                    [](auto& r) {
                        Finite(r);
                        // Group 1 takes 50 % of the sample by its sample percent, so 300 asks 150
                        // of it, but it holds only 100.
                        Total(r, 300, 2);
                    },
                    "Group 1 holds 100 units, fewer than the 150 its share of 300 gives"},
        RefusalCase{"SamplesForTwoGroups", [](auto& r) { Fixed(r, {10, 10}, 0); }, "Group samples: 2 given for 3 risk groups"},
        RefusalCase{"NegativeGroupSample", [](auto& r) { Fixed(r, {10, -1, 10}, 0); },
                    "Group samples: group 2 has a sample size below 0"},
        RefusalCase{"GroupSampleAboveItsSize",
                    [](auto& r) {
                        Finite(r);
                        // Group 2's size is 100, and 101 is the smallest sample above it.
                        Fixed(r, {10, 101, 10}, 0);
                    },
                    "Group samples: group 2 has 101 units, more than its size, 100"},
        RefusalCase{"CutpointAboveTheFixedSamples", [](auto& r) { Fixed(r, {1, 2, 3}, 7); },
                    "Cut-point: must not exceed the sample size"},
        RefusalCase{"EvaluationTooLong",
                    [](auto& r) {
                        // The population percentages add up to 10 + 10 + 20 + 30 + 30 = 100 and
                        // the sample percentages to 5 x 20 = 100, so only the work bound can
                        // refuse a total and cut-point of 100000.
                        Groups(r, "5:10:20,3:10:20,2:20:20,1:30:20,1:30:20");
                        Total(r, 100000, 100000);
                    },
                    "Cut-point: the design takes more than 1000000000 terms; a smaller cut-point or sample"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A search's work is bounded before it starts: refused beyond the bound with
// the largest maximum within it, which is then accepted.
TEST(RiskSearchWork, RefusedWithTheLargestMaximumWithinTheBound) {
    RiskRequest request = Base();
    // A specificity of 80 % with a maximum of 50000 makes a search whose work passes the bound.
    request.Typed = ConvertPercentages("90", "80", "2");
    request.Settings.MaxSampleSize = 50000;
    const RiskAnswer refused = DesignRiskBased(request);
    ASSERT_EQ(refused.Kind, OutcomeKind::Failure);
    // The largest maximum within the bound follows this fixed opening.
    const std::string opening = "Maximum Sample Size: the search up to 50000 units takes more than 1000000000 terms; "
                                "lower it to at most ";
    ASSERT_EQ(refused.Message.substr(0, opening.size()), opening) << refused.Message;
    // std::stoi reads the leading digits and stops at the first non-digit, so any text after the
    // number is ignored.
    const int32_t within = std::stoi(refused.Message.substr(opening.size()));
    // Keeps a suggestion that is too small from passing: it must still leave room for a real
    // search.
    EXPECT_GT(within, 1000);
    const RiskPopulation population = ModelRiskGroups(request.Groups, {}, request.Typed, request.Settings);
    request.Settings.MaxSampleSize = within;
    // Both checks use the same pair {0.05, 0.05}. The suggested maximum must pass and one more
    // must fail, which shows that the suggestion is the largest one within the bound.
    EXPECT_EQ(SearchWorkRefusal(ModelRiskGroups(request.Groups, {}, request.Typed, request.Settings), {0.05, 0.05}), "");
    request.Settings.MaxSampleSize = within + 1;
    EXPECT_NE(SearchWorkRefusal(ModelRiskGroups(request.Groups, {}, request.Typed, request.Settings), {0.05, 0.05}), "");
}

// The work bound counts on the cut-point staying at or below C(n).
TEST(CutPointBound, IsNeverBelowTheCutPointRule) {
    for (const double spec : {1.0, 0.9999, 0.999, 0.99, 0.95, 0.8, 0.5, 0.1}) {
        for (const double beta : {0.0001, 0.01, 0.05, 0.2, 0.5, 0.9}) {
            // n steps by 1 up to 20, then grows by integer 3/2: 30, 45, 67, 100 and so on up to
            // 2553. The next step, 3829, ends the loop.
            for (int32_t n = 1; n <= 3000; n = n < 20 ? n + 1 : n * 3 / 2) {
                double running = 0.0;
                // The accumulator is passed by pointer and starts at zero for each call, so no sum
                // carries over from one n to the next.
                const int32_t c = FindCutPoint(n, n, 0.9, spec, beta, SumRoute::OnePass, &running).Cutpoint;
                // A fatal assertion stops at the first counterexample and prints the n,
                // specificity and beta that broke the bound.
                ASSERT_LE(c, CutPointBound(n, spec, beta)) << "n " << n << ", Sp " << spec << ", beta " << beta;
            }
        }
    }
}

TEST(RiskEngineError, IsAFailureWithItsReason) {
    // Sp^100000 = 0.5^100000 lies below the extended range.
    RiskRequest request = Base();
    // Specificity 50 % with 100000 units and cut-point 0 drives the engine's sums out of range
    // instead of failing a check on the inputs.
    request.Typed = ConvertPercentages("90", "50", "2");
    Total(request, 100000, 0);
    const RiskAnswer answer = DesignRiskBased(request);
    EXPECT_EQ(answer.Kind, OutcomeKind::Failure);
    // The message must be the same text that the engine's underflow exception would give through
    // ExceptionReason.
    EXPECT_EQ(answer.Message, ExceptionReason(SurveyStats::EUnderflow(SurveyStats::SafeExpUnderflowMessage)));
    // Even a failed run reports its three modelled risk groups.
    EXPECT_EQ(answer.Groups.size(), 3u);
}

}  // namespace
}  // namespace AbsentiaTest
