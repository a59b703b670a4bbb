// Region designs: every figure against the single-herd searches the region is
// made of and against direct sums, the perfect-specificity formula, classes of
// one size, stops and refusals.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CoreRuns.h"
#include "DesignEvaluation.h"
#include "ExtendedAndLongDouble.h"
#include "ReferenceFormulas.h"
#include "RegionDesign.h"

namespace AbsentiaTest {
namespace {

using namespace Absentia;
using ExtendedTest::operator""_ext;
using SurveyStats::Extended;
using EngineReference::Binomial;
using EngineReference::ModHyperDirect;

// 50 herds of 40 animals and 300 of 200; a test of 90% sensitivity and 99%
// specificity; 20% of a diseased herd's animals and 5% of the herds diseased.
// betaH 0.01: with 0.05 each herd would call 2 to 3% of free herds positive,
// about as many as the 18 diseased herds of 350 give.
RegionRequest TwoClasses(FormulaChoice formula = FormulaChoice::ModHyperExact) {
    RegionRequest request;
    request.SensText = "90";
    request.SpecText = "99";
    request.ClassesText = "40:50,200:300";
    request.WithinPrevText = "20";
    request.HerdPrevText = "5";
    request.Targets.HerdBeta = "0.01";
    request.Settings.Formula = formula;
    return request;
}

// The search of one herd class exactly as sample-size runs it.
SearchRun SampleSizeWithinHerds(const RegionRequest& r, int32_t size) {
    CalcSettings settings = r.Settings;
    settings.AlphaText = r.Targets.HerdAlpha;
    settings.BetaText = r.Targets.HerdBeta;
    return RunSearch(r.SensText, r.SpecText, r.WithinPrevText, size, settings);
}

DesignFigures Evaluated(const SampleSizeInputs& inputs, int32_t n, int32_t c) {
    return EvaluateDesign(inputs, n, c, {inputs.Alpha, inputs.Beta});
}

class TwoClassRegion : public ::testing::TestWithParam<FormulaChoice> {};

TEST_P(TwoClassRegion, EveryFigureIsTheSingleHerdSearchesItIsMadeOf) {
    const RegionRequest request = TwoClasses(GetParam());
    const RegionAnswer answer = DesignRegion(request);
    ASSERT_EQ(answer.Kind, OutcomeKind::Result) << answer.Message;
    ASSERT_EQ(answer.Classes.size(), 2u);
    EXPECT_EQ(answer.Herds, 350);

    // Each class: sample-size for a herd of that size, the design evaluated.
    double smallestSe = 1.0, smallestSp = 1.0, largestSp = 0.0;
    long double weightedSe = 0.0L, weightedSp = 0.0L, weightedAnimals = 0.0L;
    for (const RegionClassDesign& d : answer.Classes) {
        const SearchRun single = SampleSizeWithinHerds(request, d.Class.Size);
        ASSERT_EQ(single.Outcome.Kind, OutcomeKind::Result);
        EXPECT_EQ(d.SampleSize, single.Outcome.Result.SampleSize) << d.Class.Size;
        EXPECT_EQ(d.Cutpoint, single.Outcome.Result.Cutpoint) << d.Class.Size;
        CalcSettings settings = WithDiseasedOf(request.Settings, request.WithinPrevText, d.Class.Size);
        settings.BetaText = "0.01";
        const DesignFigures figures = Evaluated(
            AcceptedSampleSizeInputs(ConvertPercentages("90", "99", "20"), d.Class.Size, settings),
            d.SampleSize, d.Cutpoint);
        EXPECT_EQ(d.HerdSensitivity, figures.HerdSensitivity) << d.Class.Size;
        EXPECT_EQ(d.HerdSpecificity, figures.HerdSpecificity) << d.Class.Size;
        smallestSe = std::min(smallestSe, d.HerdSensitivity);
        smallestSp = std::min(smallestSp, d.HerdSpecificity);
        largestSp = std::max(largestSp, d.HerdSpecificity);
        weightedSe += static_cast<long double>(d.Class.Count) * d.HerdSensitivity;
        weightedSp += static_cast<long double>(d.Class.Count) * d.HerdSpecificity;
        weightedAnimals += static_cast<long double>(d.Class.Count) * d.SampleSize;
    }
    ASSERT_TRUE(answer.Herd.has_value());
    EXPECT_EQ(answer.Herd->Sensitivity, smallestSe);
    EXPECT_EQ(answer.Herd->Specificity, smallestSp);
    EXPECT_EQ(answer.Herd->LargestSpecificity, largestSp);

    // Across the herds: sample-size with the herd test as proportions, 350
    // herds, Round(350 x 5 / 100) = Round(17.5) = 18 diseased (halves to even);
    // the diseased region's herds tested with the largest specificity.
    SampleSizeInputs herdLevel;
    herdLevel.PopSize = 350;
    herdLevel.Prev = 0.05;
    herdLevel.Sens = smallestSe;
    herdLevel.Spec = smallestSp;
    herdLevel.SpDiseased = largestSp;
    herdLevel.Settings.Formula = GetParam();
    herdLevel.Settings.D = 18;
    EXPECT_EQ(answer.DiseasedHerds, 18);
    const SearchRun across = RunSearchOn(herdLevel);
    ASSERT_EQ(across.Outcome.Kind, OutcomeKind::Result);
    ASSERT_TRUE(answer.Region.has_value());
    const RegionFigures& region = *answer.Region;
    EXPECT_EQ(region.HerdsToSample, across.Outcome.Result.SampleSize);
    EXPECT_EQ(region.HerdCutpoint, across.Outcome.Result.Cutpoint);
    EXPECT_EQ(region.Sensitivity, static_cast<double>(1.0L - across.Outcome.Result.TypeIError));
    const DesignFigures herdDesign = Evaluated(herdLevel, region.HerdsToSample, region.HerdCutpoint);
    EXPECT_EQ(region.Specificity, herdDesign.HerdSpecificity);

    // The expected figures: the mean herd sensitivity and specificity
    // weighted by the counts, and m x sum(counts / H x ns).
    herdLevel.Sens = static_cast<double>(weightedSe / 350);
    herdLevel.Spec = static_cast<double>(weightedSp / 350);
    herdLevel.SpDiseased.reset();
    EXPECT_GE(herdLevel.Sens, smallestSe);
    const DesignFigures mix = Evaluated(herdLevel, region.HerdsToSample, region.HerdCutpoint);
    EXPECT_NEAR(region.ExpectedSensitivity, mix.HerdSensitivity, 1e-15);
    EXPECT_NEAR(region.ExpectedSpecificity, mix.HerdSpecificity, 1e-15);
    EXPECT_GE(region.ExpectedSensitivity, region.Sensitivity);
    EXPECT_GE(region.ExpectedSpecificity, region.Specificity);
    const double meanAnimals = (50.0 / 350) * answer.Classes[0].SampleSize + (300.0 / 350) * answer.Classes[1].SampleSize;
    EXPECT_NEAR(region.ExpectedAnimals, region.HerdsToSample * meanAnimals, 1e-9);
    EXPECT_NEAR(region.ExpectedAnimals, static_cast<double>(region.HerdsToSample * weightedAnimals / 350), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(EveryFormula, TwoClassRegion,
                         ::testing::Values(FormulaChoice::ModHyperExact, FormulaChoice::ModBinomApprox,
                                           FormulaChoice::SimpleBinomial),
                         [](const auto& info) {
                             switch (info.param) {
                             case FormulaChoice::ModHyperExact: return std::string("Exact");
                             case FormulaChoice::ModBinomApprox: return std::string("Approximation");
                             case FormulaChoice::SimpleBinomial: break;
                             }
                             return std::string("Binomial");
                         });

// P(c or fewer of n positive) when each is positive with probability p.
Extended BinomialUpTo(int c, int n, Extended p) {
    Extended sum = 0;
    for (int x = 0; x <= c; ++x) sum += Binomial(x, n, p);
    return sum;
}

// Every figure of a region against direct sums: the modified hypergeometric
// in its direct form within the herds, and across them that form below the
// threshold or the binomial at or above it. The herd specificity is the
// binomial with prevalence 0 whatever the formula.
struct DirectCase {
    const char* Name;
    const char* Spec;
    const char* Classes;
    const char* HerdPrev;
    int32_t Herds, DiseasedHerds;
};

void PrintTo(const DirectCase& k, std::ostream* out) { *out << k.Name; }

class RegionFiguresDirect : public ::testing::TestWithParam<DirectCase> {};

// P(c or fewer reactors) in the direct form.
Extended ModHyperUpTo(int c, int N, int D, int n, Extended se, Extended sp) {
    Extended sum = 0;
    for (int x = 0; x <= c; ++x) sum += ModHyperDirect(N, D, x, n, se, sp);
    return sum;
}

TEST_P(RegionFiguresDirect, AgreeWithDirectSums) {
    const DirectCase& k = GetParam();
    RegionRequest request = TwoClasses();
    request.SpecText = k.Spec;
    request.ClassesText = k.Classes;
    request.HerdPrevText = k.HerdPrev;
    const RegionAnswer answer = DesignRegion(request);
    ASSERT_EQ(answer.Kind, OutcomeKind::Result) << answer.Message;
    EXPECT_EQ(answer.Herds, k.Herds);
    EXPECT_EQ(answer.DiseasedHerds, k.DiseasedHerds);

    const Extended se = 0.9_ext, sp = ExtendedTest::FromLongDouble(std::stold(k.Spec)) / 100;
    Extended smallestSe = 1, smallestSp = 1, largestSp = 0, weightedSe = 0, weightedSp = 0, animals = 0;
    for (const RegionClassDesign& d : answer.Classes) {
        const int N = d.Class.Size, D = N / 5, n = d.SampleSize;  // PU 20%
        const Extended herdSe = 1 - ModHyperUpTo(d.Cutpoint, N, D, n, se, sp);
        const Extended herdSp = BinomialUpTo(d.Cutpoint, n, 1 - sp);
        EXPECT_NEAR(d.HerdSensitivity, static_cast<double>(herdSe), 1e-13) << N;
        EXPECT_NEAR(d.HerdSpecificity, static_cast<double>(herdSp), 1e-13) << N;
        smallestSe = std::min(smallestSe, herdSe);
        smallestSp = std::min(smallestSp, herdSp);
        largestSp = std::max(largestSp, herdSp);
        weightedSe += d.Class.Count * herdSe;
        weightedSp += d.Class.Count * herdSp;
        animals += static_cast<Extended>(d.Class.Count) * n;
    }
    ASSERT_TRUE(answer.Herd.has_value());
    EXPECT_NEAR(answer.Herd->Sensitivity, static_cast<double>(smallestSe), 1e-13);
    EXPECT_NEAR(answer.Herd->Specificity, static_cast<double>(smallestSp), 1e-13);
    EXPECT_NEAR(answer.Herd->LargestSpecificity, static_cast<double>(largestSp), 1e-13);

    ASSERT_TRUE(answer.Region.has_value());
    const RegionFigures& r = *answer.Region;
    const int m = r.HerdsToSample, c = r.HerdCutpoint;
    const Extended herdPrev = ExtendedTest::FromLongDouble(std::stold(k.HerdPrev)) / 100;
    const auto typeI = [&](Extended herdSe, Extended herdSp) {
        if (k.Herds < 10000) return ModHyperUpTo(c, k.Herds, k.DiseasedHerds, m, herdSe, herdSp);
        // A herd tests positive when diseased and detected, or free and falsely positive.
        return BinomialUpTo(c, m, herdPrev * herdSe + (1 - herdPrev) * (1 - herdSp));
    };
    // The bounds: the diseased region's herds the least sensitive and the
    // most specific (the fewest false positives to help detection), the free
    // region's the least specific.
    EXPECT_NEAR(r.Sensitivity, static_cast<double>(1 - typeI(smallestSe, largestSp)), 1e-12);
    EXPECT_NEAR(r.Specificity, static_cast<double>(BinomialUpTo(c, m, 1 - smallestSp)), 1e-12);
    const Extended meanSe = weightedSe / k.Herds, meanSp = weightedSp / k.Herds;
    EXPECT_NEAR(r.ExpectedSensitivity, static_cast<double>(1 - typeI(meanSe, meanSp)), 1e-12);
    EXPECT_NEAR(r.ExpectedSpecificity, static_cast<double>(BinomialUpTo(c, m, 1 - meanSp)), 1e-12);
    EXPECT_LE(r.Sensitivity, r.ExpectedSensitivity);
    EXPECT_LE(r.Specificity, r.ExpectedSpecificity);
    EXPECT_NEAR(r.ExpectedAnimals, static_cast<double>(m * animals / k.Herds), 1e-9);
    // The search met both targets, alpha within its tolerance of 0.0001.
    EXPECT_GT(r.Sensitivity, 0.95 - SearchTolerance);
    EXPECT_GE(r.Specificity, 0.95);
}

INSTANTIATE_TEST_SUITE_P(
    Regions, RegionFiguresDirect,
    ::testing::Values(
        // The README's region: 350 herds, Round(17.5) = 18 diseased.
        DirectCase{"FiniteHerds", "99", "40:50,200:300", "5", 350, 18},
        DirectCase{"FiniteHerdsPerfectTest", "100", "40:50,200:300", "5", 350, 18},
        DirectCase{"HerdsAtTheBinomial", "99", "30:5000,200:4000,1000:3000", "1", 12000, 120}),
    [](const auto& info) { return std::string(info.param.Name); });

// With a perfectly specific test every cut-point is 0, every herd
// specificity 1, and the search across an unbounded number of herds is the
// formula the usual tools use: the smallest m with (1 - PH x SeH)^m <= alpha.
//
// The search accepts the first sample it evaluates whose type I error lies
// within 0.0001 of alpha, as it does in sample-size. So where the formula's
// m - 1 misses alpha by less than that, the search can answer m - 1, a type I
// error a hair above alpha; and where m + 1 lies within it below alpha and the
// bisection evaluates m + 1 before m, it answers m + 1, one herd more than
// needed. Each case states the difference it has: 0 unless a sample next to
// the formula's lies within the tolerance, which the test checks, and the
// search's answer always within it.
struct PerfectCase {
    const char* Name;
    double HerdSensitivity;
    const char* HerdPrev;  // percent
    const char* Alpha;
    int Difference;  // the search's m less the formula's
};

void PrintTo(const PerfectCase& k, std::ostream* out) { *out << k.Name; }

class PerfectSpecificity : public ::testing::TestWithParam<PerfectCase> {};

// The type I error of m herds with cut-point 0: none of them positive.
long double NonePositive(long double p, int m) { return std::pow(1.0L - p, static_cast<long double>(m)); }

TEST_P(PerfectSpecificity, SearchAcrossHerdsIsTheUsualFormula) {
    const PerfectCase& k = GetParam();
    RegionRequest request = TwoClasses();
    request.HerdPrevText = k.HerdPrev;
    request.Targets.Alpha = k.Alpha;
    const long double alpha = std::stold(k.Alpha);
    const long double p = std::stold(k.HerdPrev) / 100 * k.HerdSensitivity;

    // The formula by its logarithms, a route of its own, checked by powers.
    const int formula = static_cast<int>(std::ceil(std::log(alpha) / std::log1p(-p)));
    ASSERT_LE(NonePositive(p, formula), alpha);
    ASSERT_GT(NonePositive(p, formula - 1), alpha);
    // The program's tolerance, taken into this reference's long double.
    const long double tolerance = ExtendedTest::ToLongDouble(SearchTolerance);
    const bool otherInBand = std::abs(NonePositive(p, formula - 1) - alpha) < tolerance ||
                             std::abs(NonePositive(p, formula + 1) - alpha) < tolerance;
    ASSERT_EQ(otherInBand, k.Difference != 0);

    const SearchRun run =
        RunSearchOn(AcrossHerdsInputs(request, 100000, HerdTest{k.HerdSensitivity, 1.0, 1.0, 1.0, 1.0}));
    ASSERT_EQ(run.Outcome.Kind, OutcomeKind::Result);
    EXPECT_EQ(run.Outcome.Result.Cutpoint, 0);
    const int m = run.Outcome.Result.SampleSize;
    EXPECT_EQ(m - formula, k.Difference);
    EXPECT_LT(NonePositive(p, m), alpha + tolerance);
    EXPECT_NEAR(run.Outcome.Result.TypeIError, NonePositive(p, m), 1e-15);
}

INSTANTIATE_TEST_SUITE_P(
    HerdSensitivityPrevalenceAlpha, PerfectSpecificity,
    ::testing::Values(PerfectCase{"Se95Prev1Alpha5", 0.95, "1", "0.05", 0},
                      PerfectCase{"Se80Prev2Alpha5", 0.80, "2", "0.05", 0},
                      PerfectCase{"Se99Prev5Alpha1", 0.99, "5", "0.01", 0},
                      PerfectCase{"Se70Prev10Alpha5", 0.70, "10", "0.05", 0},
                      PerfectCase{"Se90Prev05Alpha10", 0.90, "0.5", "0.1", 0},
                      PerfectCase{"Se90Prev1Alpha5", 0.90, "1", "0.05", 0},
                      PerfectCase{"Se50Prev1Alpha5", 0.50, "1", "0.05", 0},
                      // 36 herds all negative with probability 0.010032.
                      PerfectCase{"Se60Prev20Alpha1", 0.60, "20", "0.01", -1},
                      PerfectCase{"Se95Prev10Alpha5", 0.95, "10", "0.05", -1},
                      PerfectCase{"Se90Prev5Alpha10", 0.90, "5", "0.1", -1},
                      PerfectCase{"Se99Prev05Alpha1", 0.99, "0.5", "0.01", -1},
                      // 1148 herds give 0.010040 and 1150 give 0.009960: the
                      // bisection meets 1150 first.
                      PerfectCase{"Se80Prev05Alpha1", 0.80, "0.5", "0.01", 1},
                      PerfectCase{"Se75Prev05Alpha1", 0.75, "0.5", "0.01", -1}),
    [](const auto& info) { return std::string(info.param.Name); });

// The whole region with Sp = 100: cut-points 0 at both levels, and the
// herds to sample as the formula gives them for the region's own SeH.
TEST(PerfectSpecificity, WholeRegionHasCutPointsZero) {
    RegionRequest request = TwoClasses();
    request.SpecText = "100";
    request.ClassesText = "40:5000,200:7000";
    request.HerdPrevText = "2";
    const RegionAnswer answer = DesignRegion(request);
    ASSERT_EQ(answer.Kind, OutcomeKind::Result) << answer.Message;
    for (const RegionClassDesign& d : answer.Classes) {
        EXPECT_EQ(d.Cutpoint, 0) << d.Class.Size;
        EXPECT_EQ(d.HerdSpecificity, 1.0) << d.Class.Size;
    }
    ASSERT_TRUE(answer.Region.has_value());
    EXPECT_EQ(answer.Region->HerdCutpoint, 0);
    EXPECT_EQ(answer.Region->Specificity, 1.0);
    const long double p = 0.02L * answer.Herd->Sensitivity;
    const int m = answer.Region->HerdsToSample;
    EXPECT_LE(NonePositive(p, m), 0.05L + ExtendedTest::ToLongDouble(SearchTolerance));
    EXPECT_GT(NonePositive(p, m - 1), 0.05L);
    EXPECT_NEAR(answer.Region->Sensitivity, 1.0L - NonePositive(p, m), 1e-15);
}

// Classes of one size have one design; listed apart or together, the region
// is the same.
TEST(RegionClasses, OneSizeListedTwiceIsOneClass) {
    RegionRequest together = TwoClasses();
    RegionRequest apart = TwoClasses();
    apart.ClassesText = "40:20,200:300,40:30";
    const RegionAnswer one = DesignRegion(together);
    const RegionAnswer two = DesignRegion(apart);
    ASSERT_EQ(one.Kind, OutcomeKind::Result);
    ASSERT_EQ(two.Kind, OutcomeKind::Result);
    ASSERT_EQ(two.Classes.size(), 3u);
    EXPECT_EQ(two.Classes[0].Class.Count, 20);
    EXPECT_EQ(two.Classes[2].Class.Count, 30);
    EXPECT_EQ(two.Classes[0].SampleSize, one.Classes[0].SampleSize);
    EXPECT_EQ(two.Classes[2].SampleSize, one.Classes[0].SampleSize);
    EXPECT_EQ(two.Classes[2].HerdSensitivity, one.Classes[0].HerdSensitivity);
    EXPECT_EQ(two.Region->HerdsToSample, one.Region->HerdsToSample);
    EXPECT_EQ(two.Region->Sensitivity, one.Region->Sensitivity);
    EXPECT_NEAR(two.Region->ExpectedSensitivity, one.Region->ExpectedSensitivity, 1e-15);
    EXPECT_NEAR(two.Region->ExpectedAnimals, one.Region->ExpectedAnimals, 1e-9);
}

// A search that stops names where, keeps what was found before it, and ends
// the region's design.
struct StopCase {
    const char* Name;
    std::function<void(RegionRequest&)> Change;
    const char* Message;
    std::size_t ClassesBefore;
    bool HerdTestFound;
};

void PrintTo(const StopCase& k, std::ostream* out) { *out << k.Name; }

class RegionStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(RegionStop, NamesWhereAndKeepsWhatCameBefore) {
    RegionRequest request = TwoClasses();
    GetParam().Change(request);
    const RegionAnswer answer = DesignRegion(request);
    EXPECT_EQ(answer.Kind, OutcomeKind::StopWarning);
    EXPECT_EQ(answer.Message, GetParam().Message);
    EXPECT_EQ(answer.Classes.size(), GetParam().ClassesBefore);
    EXPECT_EQ(answer.Herd.has_value(), GetParam().HerdTestFound);
    EXPECT_FALSE(answer.Region.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    EachLevel, RegionStop,
    ::testing::Values(
        // 2 diseased animals among 40 at 5%: even the whole herd, tested with
        // 99% specificity, cannot tell them from false positives.
        StopCase{"ClassCannotReachItsTargets",
                 [](auto& r) {
                     r.ClassesText = "200:300,40:50,500:10";
                     r.WithinPrevText = "5";
                 },
                 "Within herds of 40 animals: Unable to achieve required accuracy by sampling every unit", 1,
                 false},
        // 7 diseased herds of 350 against a herd specificity of 0.98.
        StopCase{"HerdsCannotReachTheirTargets",
                 [](auto& r) {
                     r.Targets.HerdBeta = "0.05";
                     r.HerdPrevText = "2";
                 },
                 "Across the 350 herds: Unable to achieve required accuracy by sampling every unit", 2, true},
        StopCase{"HerdsBeyondTheMaximumSample",
                 [](auto& r) {
                     r.ClassesText = "40:50000,200:50000";
                     r.HerdPrevText = "1";
                     r.Settings.MaxSampleSize = 100;
                 },
                 "Across the 100000 herds: Sample size too large.  Unable to calculate", 2, true}),
    [](const auto& info) { return std::string(info.param.Name); });

struct RefusalCase {
    const char* Name;
    std::function<void(RegionRequest&)> Change;
    const char* Reason;  // empty when accepted
};

void PrintTo(const RefusalCase& k, std::ostream* out) { *out << k.Name; }

class RegionRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RegionRefusals, GiveTheReasonWithItsLevel) {
    RegionRequest request = TwoClasses();
    GetParam().Change(request);
    EXPECT_EQ(RegionRefusal(request), GetParam().Reason);
    const RegionAnswer answer = DesignRegion(request);
    if (std::string(GetParam().Reason).empty()) {
        EXPECT_NE(answer.Kind, OutcomeKind::Failure) << answer.Message;
    } else {
        EXPECT_EQ(answer.Kind, OutcomeKind::Failure);
        EXPECT_EQ(answer.Message, GetParam().Reason);
        EXPECT_TRUE(answer.Classes.empty());
    }
}

const char* const FiniteWithin =
    "Within herds of 20000 animals: Infinite Population Threshold: the finite-population formulas take "
    "populations of at most 10000 units; lower the threshold to at most the population size (20000) or "
    "choose the simple binomial";
const char* const FiniteAcross =
    "Across the 20000 herds: Infinite Population Threshold: the finite-population formulas take "
    "populations of at most 10000 units; lower the threshold to at most the population size (20000) or "
    "choose the simple binomial";

INSTANTIATE_TEST_SUITE_P(
    EveryInput, RegionRefusals,
    ::testing::Values(
        RefusalCase{"Accepted", [](auto&) {}, ""},
        RefusalCase{"MalformedClasses", [](auto& r) { r.ClassesText = "40:50;200:300"; },
                    "Herd classes: class 1, \"40:50;200:300\", is not SIZE:COUNT in decimal digits"},
        RefusalCase{"CountZero", [](auto& r) { r.ClassesText = "40:50,200:0"; },
                    "Herd classes: class 2, \"200:0\", has a number of herds below 1"},
        RefusalCase{"TooManyHerds", [](auto& r) { r.ClassesText = "40:2000000000,200:200000000"; },
                    "Herd classes: more than 2147483647 herds in all"},
        RefusalCase{"SensitivityText", [](auto& r) { r.SensText = "90%"; },
                    "Within herds of 40 animals: Test Sensitivity: \"90%\" is not a number"},
        RefusalCase{"SpecificityAbove100", [](auto& r) { r.SpecText = "101"; },
                    "Within herds of 40 animals: Test Specificity: must be between 0 and 100"},
        RefusalCase{"WithinPrevalenceZero", [](auto& r) { r.WithinPrevText = "0"; },
                    "Within herds of 40 animals: Prevalence: must be above 0 and at most 100"},
        RefusalCase{"WithinPrevalenceAbove100", [](auto& r) { r.WithinPrevText = "100.5"; },
                    "Within herds of 40 animals: Prevalence: must be above 0 and at most 100"},
        RefusalCase{"WithinPrevalence100", [](auto& r) { r.WithinPrevText = "100"; }, ""},
        RefusalCase{"HerdPrevalenceZero", [](auto& r) { r.HerdPrevText = "0"; },
                    "Across the 350 herds: Prevalence: must be above 0 and at most 100"},
        RefusalCase{"HerdPrevalenceNegative", [](auto& r) { r.HerdPrevText = "-5"; },
                    "Across the 350 herds: Prevalence: must be above 0 and at most 100"},
        RefusalCase{"HerdPrevalenceText", [](auto& r) { r.HerdPrevText = "5,0"; },
                    "Across the 350 herds: Prevalence: \"5,0\" is not a number"},
        RefusalCase{"HerdAlphaOne", [](auto& r) { r.Targets.HerdAlpha = "1"; },
                    "Within herds of 40 animals: Type I Error Level (alpha): must be above 0 and below 1"},
        RefusalCase{"HerdBetaZero", [](auto& r) { r.Targets.HerdBeta = "0"; },
                    "Within herds of 40 animals: Type II Error Level (beta): must be above 0 and below 1"},
        RefusalCase{"RegionAlphaText", [](auto& r) { r.Targets.Alpha = "five"; },
                    "Across the 350 herds: Type I Error Level (alpha): \"five\" is not a number"},
        RefusalCase{"RegionBetaOne", [](auto& r) { r.Targets.Beta = "1"; },
                    "Across the 350 herds: Type II Error Level (beta): must be above 0 and below 1"},
        RefusalCase{"MaximumSampleAboveTheBound", [](auto& r) { r.Settings.MaxSampleSize = 50001; },
                    "Within herds of 40 animals: Maximum Sample Size: must be at most 50000"},
        // The finite-population formulas end at 10000 units, animals or herds.
        RefusalCase{"HerdClassBeyondTheFiniteFormulas",
                    [](auto& r) {
                        r.ClassesText = "40:50,20000:3";
                        r.Settings.InfPopThreshold = 30000;
                    },
                    FiniteWithin},
        RefusalCase{"HerdsBeyondTheFiniteFormulas",
                    [](auto& r) {
                        r.ClassesText = "40:5000,200:15000";
                        r.Settings.InfPopThreshold = 30000;
                    },
                    FiniteAcross},
        RefusalCase{"HerdsBeyondTheFiniteFormulasWithTheBinomial",
                    [](auto& r) {
                        r.ClassesText = "40:5000,200:15000";
                        r.Settings.InfPopThreshold = 30000;
                        r.Settings.Formula = FormulaChoice::SimpleBinomial;
                    },
                    ""},
        // Checked in order: the classes, within the herds, across them.
        RefusalCase{"WithinBeforeAcross",
                    [](auto& r) {
                        r.Targets.HerdAlpha = "0";
                        r.Targets.Alpha = "0";
                    },
                    "Within herds of 40 animals: Type I Error Level (alpha): must be above 0 and below 1"},
        RefusalCase{"OneHerd", [](auto& r) { r.ClassesText = "40:1"; r.HerdPrevText = "0"; },
                    "Across the 1 herd: Prevalence: must be above 0 and at most 100"},
        RefusalCase{"OneAnimal", [](auto& r) { r.ClassesText = "1:5"; r.WithinPrevText = "0"; },
                    "Within herds of 1 animal: Prevalence: must be above 0 and at most 100"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace AbsentiaTest
