#pragma once
// A scenario: everything a user typed that a calculation uses, so that a
// calculation can be saved, sent and reopened digit for digit. The main
// window's fields are kept as the texts they held; the explorer's inputs are
// the structures its tabs already read.
//
// On disk a scenario is JSON (UTF-8) with a format name and a version:
//   { "format": "absentia-scenario", "version": 1, "main": {...}, "explorer": {...} }
// A reader accepts every version up to ScenarioFormatVersion and refuses a
// newer or foreign file with the reason.

#include <optional>
#include <string>
#include <string_view>

#include "ExplorerConfidence.h"
#include "ExplorerInputs.h"
#include "ExplorerPooled.h"
#include "ExplorerRegion.h"
#include "ExplorerRisk.h"
#include "FormulaChoice.h"

namespace Absentia {

inline constexpr std::string_view ScenarioFormatName = "absentia-scenario";
inline constexpr int ScenarioFormatVersion = 1;
inline constexpr std::string_view ScenarioFileExtension = ".absentia";

// The test fields of one tab of the main window, as typed.
struct ScenarioTest {
    std::string Sens, Spec, Population, Prevalence, Diseased;
    bool DiseasedTyped = false;  // the number of diseased units is chosen, not the prevalence
    bool operator==(const ScenarioTest&) const = default;
};

// The main window: the Sample Size tab, the Analyse Results tab and Options.
struct ScenarioMainWindow {
    ScenarioTest SampleSize;
    ScenarioTest Analysis;
    std::string AnalysedSampleSize, AnalysedReactors;  // SamSizeSpinEdit, PosSpinEdit
    std::string Alpha, Beta, MaxSampleSize, InfPopThreshold;
    FormulaChoice Formula = FormulaChoice::ModHyperExact;
    bool operator==(const ScenarioMainWindow&) const = default;
};

// The design explorer's inputs, tab by tab.
struct ScenarioExplorer {
    ExplorerInputs Inputs;
    ConfidenceTabInputs Confidence;
    RegionTabInputs Region;
    PooledTabInputs Pooled;
    RiskTabInputs Risk;
    bool operator==(const ScenarioExplorer&) const = default;
};

struct Scenario {
    ScenarioMainWindow Main;
    std::optional<ScenarioExplorer> Explorer;  // absent when no explorer was open
    bool operator==(const Scenario&) const = default;
};

// A scenario read, or why it was refused: one sentence, no file name, in
// lower case so that it follows "Could not open PATH: ". Fields are named by
// their path in the file ("main.options.alpha"); keys not known are ignored,
// so that a later version may add fields this one skips.
struct ScenarioReading {
    std::optional<Scenario> Read;
    std::string Refusal;
};

ScenarioReading ReadScenario(std::string_view text);
std::string WriteScenario(const Scenario& scenario);

}  // namespace Absentia
