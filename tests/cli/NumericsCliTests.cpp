// absentia-cli end to end where the numerics decide: probabilities whose sum
// of terms lies below the extended range, and a null sum within a hair of
// alpha.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>

#include "CliRun.h"

namespace AbsentiaTest {
namespace {

using json = nlohmann::json;

// ln P is about -5238.8: far inside the extended range, though every term of
// its sum is below it before the factor C(9000, 4060). A double holds it as 0.
TEST(CliNumerics, ARepresentableProbabilityIsAnswered) {
    const CliRun run =
        RunCli("prob --pop 9999 --diseased 500 --sample 9000 --reactors 4060 --sens 90 --spec 95");
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "0\n");
}

// ln P is about -11574: below the smallest extended denormal.
TEST(CliNumerics, AnUnrepresentableProbabilityIsRefused) {
    const CliRun run =
        RunCli("prob --pop 9999 --diseased 500 --sample 9000 --reactors 6100 --sens 90 --spec 95");
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err.rfind("Invalid input\n", 0), 0u) << run.Err;
}

// The counts from about 3000 reactors up sum their terms shifted; all of them
// together leave the null sum at 1 to within its roundings.
TEST(CliNumerics, AnAnalysisOverSuchCountsHasAResult) {
    const CliRun run =
        RunCli("analyse --pop 9999 --prev 5 --sample 9000 --reactors 4100 --sens 90 --spec 95 --json");
    ASSERT_EQ(run.Status, 0) << run.Err;
    const json doc = json::parse(run.Out);
    EXPECT_NEAR(doc["cum_prob"].get<double>(), 1.0, 1e-12);
    EXPECT_NEAR(doc["dis_free_prob"].get<double>(), 1.0, 1e-12);
    EXPECT_EQ(doc["conclusion"],
              "These results are not adequate to conclude that the population is free from disease "
              "(at the expected minimum prevalence of 5.0000%).  The confidence level is only 0.000%.  "
              "We may conclude that the population is diseased at a confidence level of 100.000%.");
}

// The term-by-term null sum is 0.10773379891179467, below alpha; the
// one-pass terms alone give 0.10773379891179469, which is not.
TEST(CliNumerics, ANullSumAHairBelowAlphaRejectsTheNullHypothesis) {
    const std::string args = "analyse --sens 90 --spec 95 --prev 5 --pop 500 --sample 301 --reactors 22 "
                             "--alpha 0.10773379891179469";
    const CliRun run = RunCli(args + " --json");
    ASSERT_EQ(run.Status, 0) << run.Err;
    const json doc = json::parse(run.Out);
    EXPECT_LT(doc["cum_prob"].get<double>(), 0.10773379891179469);
    EXPECT_EQ(doc["conclusion"],
              "These results are adequate to reject the null hypothesis and conclude that the "
              "population is free from disease (at the expected minimum prevalence of 5.0000%) at the "
              "89.227% confidence level.");
}

}  // namespace
}  // namespace AbsentiaTest
