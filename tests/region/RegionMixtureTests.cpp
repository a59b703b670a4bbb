// What the region's figures promise, against references of their own: the
// bounds and the expected figures against a simulated region that mixes
// three herd classes, and an infected herd of 3 at 10% holding one diseased
// animal.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include "RegionDesign.h"

namespace AbsentiaTest {
namespace {

using namespace Absentia;

// 300 herds of 40 animals, 200 of 150 and 100 of 1000; the test of the
// region first tried: 92% sensitivity, 99.8% specificity; 10% of an infected
// herd's animals, 2% of the herds (12 of 600) infected.
RegionRequest ThreeClasses() {
    RegionRequest request;
    request.SensText = "92";
    request.SpecText = "99.8";
    request.ClassesText = "40:300,150:200,1000:100";
    request.WithinPrevText = "10";
    request.HerdPrevText = "2";
    request.Targets.HerdBeta = "0.01";
    return request;
}

// The region as it is: each herd of its class, the infected herds a random
// set of `diseased`, m herds sampled at random; the share of draws with more
// than k positive herds.
struct Simulated {
    double Detected = 0.0;   // the region infected
    double DeclaredFree = 0.0;  // the region free
};

Simulated Simulate(const RegionAnswer& answer, int draws) {
    std::vector<double> positiveIfDiseased, positiveIfFree;  // one entry per herd
    for (const RegionClassDesign& d : answer.Classes)
        for (int i = 0; i < d.Class.Count; ++i) {
            positiveIfDiseased.push_back(d.HerdSensitivity);
            positiveIfFree.push_back(1.0 - d.HerdSpecificity);
        }
    const int herds = static_cast<int>(positiveIfDiseased.size());
    const int m = answer.Region->HerdsToSample, k = answer.Region->HerdCutpoint;
    std::mt19937_64 random(20261216);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::vector<int> order(herds);
    std::iota(order.begin(), order.end(), 0);
    std::vector<char> infected(herds);
    int detected = 0, declaredFree = 0;
    for (int draw = 0; draw < draws; ++draw) {
        // The first m of a random order are sampled; the infected herds are a
        // random set of their own, drawn the same way.
        for (int i = 0; i < m; ++i) std::swap(order[i], order[i + std::uniform_int_distribution<int>(0, herds - 1 - i)(random)]);
        std::fill(infected.begin(), infected.end(), 0);
        std::vector<int> pool(herds);
        std::iota(pool.begin(), pool.end(), 0);
        for (int i = 0; i < answer.DiseasedHerds; ++i) {
            std::swap(pool[i], pool[i + std::uniform_int_distribution<int>(0, herds - 1 - i)(random)]);
            infected[pool[i]] = 1;
        }
        int positiveInfected = 0, positiveFree = 0;
        for (int i = 0; i < m; ++i) {
            const int herd = order[i];
            const double u = uniform(random);
            positiveInfected += u < (infected[herd] ? positiveIfDiseased[herd] : positiveIfFree[herd]);
            positiveFree += u < positiveIfFree[herd];
        }
        detected += positiveInfected > k;
        declaredFree += positiveFree <= k;
    }
    return {static_cast<double>(detected) / draws, static_cast<double>(declaredFree) / draws};
}

TEST(ThreeClassRegion, BoundsHoldAndTheMixMatchesASimulatedRegion) {
    const RegionAnswer answer = DesignRegion(ThreeClasses());
    ASSERT_EQ(answer.Kind, OutcomeKind::Result) << answer.Message;
    ASSERT_EQ(answer.DiseasedHerds, 12);
    const RegionFigures& r = *answer.Region;
    const int draws = 200000;
    const Simulated simulated = Simulate(answer, draws);
    // Four standard errors of a share near the figures.
    const auto band = [&](double p) { return 4.0 * std::sqrt(p * (1.0 - p) / draws); };
    EXPECT_NEAR(simulated.Detected, r.ExpectedSensitivity, band(r.ExpectedSensitivity));
    EXPECT_NEAR(simulated.DeclaredFree, r.ExpectedSpecificity, band(r.ExpectedSpecificity));
    EXPECT_LE(r.Sensitivity, simulated.Detected);
    EXPECT_LE(r.Specificity, simulated.DeclaredFree);
    // The classes differ, so the bounds lie clearly below the mix.
    EXPECT_LT(r.Sensitivity, r.ExpectedSensitivity);
    EXPECT_LT(r.Specificity, r.ExpectedSpecificity);
}

// Round(3 x 10 / 100) = 0 diseased animals would leave nothing to detect; an
// infected herd holds one. Three animals, one diseased, all tested, none
// reacting: (1 - Se) Sp^2.
TEST(SmallHerds, AnInfectedHerdHoldsAtLeastOneDiseasedAnimal) {
    RegionRequest request = ThreeClasses();
    request.SensText = "90";
    request.SpecText = "99";
    request.ClassesText = "3:200,40:100";
    request.Targets.HerdAlpha = "0.2";
    request.Targets.HerdBeta = "0.05";
    request.HerdPrevText = "0.1";  // Round(0.3) = 0 herds: one
    const RegionAnswer answer = DesignRegion(request);
    ASSERT_FALSE(answer.Classes.empty()) << answer.Message;
    EXPECT_EQ(answer.DiseasedHerds, 1);
    const RegionClassDesign& three = answer.Classes[0];
    EXPECT_EQ(three.Diseased, 1);
    EXPECT_EQ(answer.Classes[1].Diseased, 4);
    EXPECT_EQ(three.SampleSize, 3);
    EXPECT_EQ(three.Cutpoint, 0);
    EXPECT_NEAR(three.HerdSensitivity, 1.0L - 0.1L * 0.99L * 0.99L, 1e-15);
}

}  // namespace
}  // namespace AbsentiaTest
