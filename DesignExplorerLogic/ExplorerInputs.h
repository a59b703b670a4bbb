#pragma once
// What the design explorer reads from its fields, and those fields turned into
// the inputs of the design evaluation, with the conversions the main window
// uses: the prevalence typed gives Round(N x prevalence / 100) diseased units,
// a number of diseased units typed gives the prevalence 100 x D / N written
// with 3 decimals.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CalcSettings.h"
#include "FormulaChoice.h"
#include "InputChecks.h"
#include "SampleDesign.h"

namespace Absentia {

// Test n units; declare the population free with c or fewer reactors.
using ExplorerDesign = SampleDesign;

// The test, the population and the settings, as the fields hold them.
struct ExplorerTest {
    std::string SensText, SpecText, PrevText;  // percentages, as typed
    int32_t Population = 0;
    bool DiseasedTyped = false;  // the number of diseased units is typed, not the prevalence
    int32_t Diseased = 0;
    FormulaChoice Formula = FormulaChoice::ModHyperExact;
    int32_t InfPopThreshold = 10000;
    std::string AlphaText = "0.05";
    std::string BetaText = "0.05";
    bool operator==(const ExplorerTest&) const = default;
};

// What the explorer opens with: the inputs of the last sample-size search and
// the design it found, those of the last analysis and the survey it analysed,
// or the main window's fields and no design.
struct ExplorerSeed {
    ExplorerTest Test;
    std::optional<ExplorerDesign> Found;
    // Found is a survey analysed: n units, of which c reacted.
    bool Analysed = false;
    bool operator==(const ExplorerSeed&) const = default;
};

// Every input of the explorer. The ranges are FROM:TO[:STEP] texts.
struct ExplorerInputs {
    ExplorerTest Test;
    ExplorerDesign Design;
    std::string SampleRange, CutpointRange, PrevalenceRange;
    std::vector<ExplorerDesign> Compared;  // at most MaxComparedDesigns
    bool operator==(const ExplorerInputs&) const = default;
};

inline constexpr std::size_t MaxComparedDesigns = 3;

// The test as the evaluation takes it.
struct ResolvedTest {
    std::string PrevText;  // typed, or derived from the number of diseased units
    int32_t Diseased = 0;  // typed, or derived from the prevalence (0 when it does not convert)
    TypedPercentages Typed;
    CalcSettings Settings;
    int32_t Population = 0;
};

ResolvedTest ResolveTest(const ExplorerTest& test);

}  // namespace Absentia
