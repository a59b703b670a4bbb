#pragma once
// A region shown free in two stages, herds sampled and then animals within
// each sampled herd, with an imperfect test at both levels:
//
//   1. within herds of Ns animals: (ns, cs) = the sample-size search on Se, Sp,
//      PU, Ns, alphaH, betaH, with D = max(1, Round(Ns x PU / 100)) diseased
//      animals (an infected herd holds at least one); SeHs = 1 - T(ns, cs) and
//      SpHs = P(cs or fewer reactors | free), as EvaluateDesign gives them (one
//      search for every class of that size). A herd is positive when more than
//      cs of its ns animals react.
//   2. the herd as a test: SeH = min SeHs; SpH- = min SpHs and SpH+ = max SpHs
//   3. across the H = sum(count) herds: (m, k) = the same search on PH, H,
//      alpha, beta and D = max(1, Round(H x PH / 100)) diseased herds, with
//      the herds of a diseased region tested by (SeH, SpH+) and those of a
//      free region by SpH-; the region is declared free when k or fewer of
//      the m sampled herds are positive
//   4. region sensitivity 1 - T(m, k) under (SeH, SpH+) and specificity
//      P(k or fewer positive herds | free) under SpH-; expected animals
//      m x sum(count_s x ns_s) / H; expected region sensitivity and
//      specificity: (m, k) evaluated with the count-weighted means
//      SeH~ = sum(count_s x SeHs) / H and SpH~ = sum(count_s x SpHs) / H.
//
// Why SpH+ on the diseased side: there a false-positive herd helps push the
// positive herds above k, so the least favourable mix for detection has the
// most specific herds. The count of positive herds grows with every herd's
// probability of being positive, so the region sensitivity and specificity of
// step 4 are lower bounds for any mix of herds from the classes; the expected
// figures are those of a random herd of the region's mix.
//
// Every probability is clamped to [0, 1] where it is formed, so that a sum
// rounding carried past 1 never reaches the next search as a specificity.
//
// Both searches take the settings as the sample-size search does: below the
// threshold the formula chosen, at or above it the binomial. The
// finite-population formulas take at most 10000 units, herds or animals; a
// larger herd class or a region of more herds below the threshold is refused
// as sample-size refuses such a population.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CalcSettings.h"
#include "CalculationOutcome.h"
#include "DesignEvaluation.h"
#include "RegionClasses.h"
#include "SampleSizeSearch.h"

namespace Absentia {

struct RegionTargets {
    std::string HerdAlpha = "0.05", HerdBeta = "0.05";  // alphaH, betaH: within each herd
    std::string Alpha = "0.05", Beta = "0.05";          // across the herds
    bool operator==(const RegionTargets&) const = default;
};

struct RegionRequest {
    std::string SensText, SpecText;  // the test, percent, as typed
    std::string ClassesText;         // SIZE:COUNT[,SIZE:COUNT...]
    std::string WithinPrevText;      // PU, percent of the animals of a herd
    std::string HerdPrevText;        // PH, percent of the herds
    RegionTargets Targets;
    // Formula, maximum sample size, threshold and route of the sums; each
    // search sets its own alpha, beta and diseased units.
    CalcSettings Settings;
};

// One herd class and its within-herd design.
struct RegionClassDesign {
    HerdClass Class;
    int32_t Diseased = 0;          // diseased animals in an infected herd of the class
    int32_t SampleSize = 0;        // ns
    int32_t Cutpoint = 0;          // cs
    double HerdSensitivity = 0.0;  // SeHs
    double HerdSpecificity = 0.0;  // SpHs
};

// The herd as a test: the bounds of the classes, and their count-weighted
// means.
struct HerdTest {
    double Sensitivity = 0.0;         // SeH, the smallest
    double Specificity = 0.0;         // SpH-, the smallest
    double LargestSpecificity = 0.0;  // SpH+
    double MeanSensitivity = 0.0;     // SeH~
    double MeanSpecificity = 0.0;     // SpH~
};

struct RegionFigures {
    int32_t HerdsToSample = 0;  // m
    int32_t HerdCutpoint = 0;   // k
    double Sensitivity = 0.0;          // at least: under (SeH, SpH+)
    double Specificity = 0.0;          // at least: under SpH-
    double ExpectedSensitivity = 0.0;  // with the classes' mix: under (SeH~, SpH~)
    double ExpectedSpecificity = 0.0;  // with the classes' mix: under SpH~
    double ExpectedAnimals = 0.0;
};

struct RegionAnswer {
    // Failure: refused, or an engine error; Message is the reason.
    // StopWarning: a search stopped; Message names where, then the warning.
    OutcomeKind Kind = OutcomeKind::Failure;
    std::string Message;
    int32_t Herds = 0;          // H, once the classes are accepted
    int32_t DiseasedHerds = 0;  // max(1, Round(H x PH / 100))
    // In the order typed; on a stop, the classes before the one that stopped.
    std::vector<RegionClassDesign> Classes;
    std::optional<HerdTest> Herd;          // once every class has its design
    std::optional<RegionFigures> Region;   // on a result
};

// Where a within-herd reason or warning came from: "Within herds of 40 animals".
std::string WithinHerdsContext(int32_t size);
// Where an across-herds reason or warning came from: "Across the 350 herds".
std::string AcrossHerdsContext(int32_t herds);

// The diseased units of a region's population of `population` units at a
// design prevalence typed in percent: max(1, Round(population x percent /
// 100)); 1 for a text the checks refuse.
int32_t RegionDiseased(const std::string& percentText, int32_t population);

// The settings of the search within herds of `size` animals: alphaH, betaH,
// and RegionDiseased(PU, size) diseased animals.
CalcSettings WithinHerdSettings(const RegionRequest& request, int32_t size);

// The settings of the search across `herds` herds: alpha, beta, and
// RegionDiseased(PH, herds) diseased herds.
CalcSettings AcrossHerdsSettings(const RegionRequest& request, int32_t herds);

// The inputs of the search across the herds: the herd test as proportions,
// not a typed text (SeH and SpH+ for the diseased region, SpH- for the free
// one), with PH divided by 100. The caller has refused what RegionRefusal
// refuses.
SampleSizeInputs AcrossHerdsInputs(const RegionRequest& request, int32_t herds, const HerdTest& test);

// The first reason to refuse the request: the class list, then what
// sample-size refuses within each herd size (in the order typed) and across
// the herds, each named by its context. Empty when it is accepted.
std::string RegionRefusal(const RegionRequest& request);

// Steps 1 to 4; never throws. `stop`, when given, is asked before each
// search: once it answers true the design ends with neither classes nor a
// message (Kind Failure).
RegionAnswer DesignRegion(const RegionRequest& request, const std::function<bool()>& stop = {});

}  // namespace Absentia
