#pragma once
// A region shown free in two stages, herds sampled and then animals within
// each sampled herd, with an imperfect test at both levels:
//
//   1. within herds of Ns animals: (ns, cs) = the sample-size search on Se, Sp,
//      PU, Ns, alphaH, betaH, with D = Round(Ns x PU / 100) diseased animals;
//      SeHs = 1 - T(ns, cs) and SpHs = P(cs or fewer reactors | free), as
//      EvaluateDesign gives them (one search for every class of that size)
//   2. the herd as a test: SeH = min SeHs, SpH = min SpHs over the classes
//   3. across the H = sum(count) herds: (m, k) = the same search on SeH, SpH,
//      PH, H, alpha, beta, with D = Round(H x PH / 100) diseased herds; the
//      region is declared free when k or fewer sampled herds are positive
//   4. region sensitivity 1 - T(m, k) and specificity P(k or fewer positive
//      herds | free); expected animals m x sum(count_s x ns_s) / H; expected
//      region sensitivity: (m, k) evaluated with the count-weighted mean
//      sum(count_s x SeHs) / H in place of SeH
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
    int32_t SampleSize = 0;        // ns
    int32_t Cutpoint = 0;          // cs
    double HerdSensitivity = 0.0;  // SeHs
    double HerdSpecificity = 0.0;  // SpHs
};

// The herd as a test: the least accurate class.
struct HerdTest {
    double Sensitivity = 0.0;  // SeH
    double Specificity = 0.0;  // SpH
};

struct RegionFigures {
    int32_t HerdsToSample = 0;  // m
    int32_t HerdCutpoint = 0;   // k
    double Sensitivity = 0.0;
    double Specificity = 0.0;
    double ExpectedSensitivity = 0.0;
    double ExpectedAnimals = 0.0;
};

struct RegionAnswer {
    // Failure: refused, or an engine error; Message is the reason.
    // StopWarning: a search stopped; Message names where, then the warning.
    OutcomeKind Kind = OutcomeKind::Failure;
    std::string Message;
    int32_t Herds = 0;          // H, once the classes are accepted
    int32_t DiseasedHerds = 0;  // Round(H x PH / 100)
    // In the order typed; on a stop, the classes before the one that stopped.
    std::vector<RegionClassDesign> Classes;
    std::optional<HerdTest> Herd;          // once every class has its design
    std::optional<RegionFigures> Region;   // on a result
};

// Where a within-herd reason or warning came from: "Within herds of 40 animals".
std::string WithinHerdsContext(int32_t size);
// Where an across-herds reason or warning came from: "Across the 350 herds".
std::string AcrossHerdsContext(int32_t herds);

// The settings of the search within herds of `size` animals: alphaH, betaH,
// and Round(size x PU / 100) diseased animals.
CalcSettings WithinHerdSettings(const RegionRequest& request, int32_t size);

// The settings of the search across `herds` herds: alpha, beta, and
// Round(herds x PH / 100) diseased herds.
CalcSettings AcrossHerdsSettings(const RegionRequest& request, int32_t herds);

// The inputs of the search across the herds: the herd test as proportions,
// not a typed text, with PH divided by 100. The caller has refused what
// RegionRefusal refuses.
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
