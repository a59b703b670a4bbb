#pragma once
// The confidence of freedom of the explorer's chosen design: the inputs of
// its tab as typed, what the tab opens with, and the figures, from
// CalculateConfidence for the explorer's test and design, so that the tab
// shows and copies what `absentia-cli confidence` prints for the same inputs.
//
//   after a search:    declared free under the found design (c or fewer reactors)
//   after an analysis: exactly the x reactors the analysis saw among its n units
//   before either:     declared free under the explorer's design
//
// with the prior 0.5, no introduction and the target 0.95, as the command
// line, but DefaultConfidencePeriods periods.

#include <cstdint>
#include <string>
#include <vector>

#include "ConfidenceOfDesign.h"
#include "ExplorerInputs.h"
#include "PlainText.h"

namespace Absentia {

// One period plots no course; ten show most surveys well on their way to
// the equilibrium.
inline constexpr int64_t DefaultConfidencePeriods = 10;

struct ConfidenceTabInputs {
    std::string PriorText = "0.5";
    std::string IntroductionText = "0";
    std::string TargetText = "0.95";
    int64_t Periods = DefaultConfidencePeriods;
    OutcomeBasis Basis = OutcomeBasis::DeclaredFree;
    int64_t Reactors = 0;  // x, read with the basis ReactorCount only
    bool operator==(const ConfidenceTabInputs&) const = default;
};

// The exact count offered is the analysis's, else the design's cut-point, so
// that choosing "exactly x" starts at the boundary of "declared free".
ConfidenceTabInputs OpeningConfidenceInputs(const ExplorerSeed& seed);

// Declared free reads the cut-point of the design, an exact count the tab's x.
ConfidenceRequest ConfidenceRequestOf(const ExplorerTest& test, const ExplorerDesign& design,
                                      const ConfidenceTabInputs& inputs);

struct ConfidenceFigures {
    ExplorerDesign Design;
    SurveyOutcome Outcome;
    std::string TargetText;  // as typed
    double Target = 0.0;     // once accepted
    std::string Formula;
    ConfidenceAnswer Answer;  // Answer.Refusal empty when the rest holds the figures
    ConfidenceRequest Request;  // what they were computed from
};

ConfidenceFigures ComputeConfidence(const ExplorerTest& test, const ExplorerDesign& design,
                                    const ConfidenceTabInputs& inputs);

// The inputs the figures were computed from, a line each, for the printout:
// the test, population and formula, the design, the outcome and the tab's own.
LabelledValues ConfidenceInputLines(const ConfidenceFigures& figures);
std::string ConfidenceInputsText(const ConfidenceFigures& figures);

// What `absentia-cli confidence` prints, and what it writes with --csv.
std::string ConfidenceFiguresText(const ConfidenceFigures& figures);
std::string ConfidenceFiguresCsv(const ConfidenceFigures& figures);

// Two lines above the plot: the outcome and what it is worth, then where the
// confidence goes.
//   "Declared free: 27 or fewer reactors among 398. Herd-level sensitivity
//    0.951075, herd-level specificity 0.954405; the survey raises the confidence."
//   "Equilibrium 0.948717. Target 0.95: never reached."
std::string ConfidenceSummary(const ConfidenceFigures& figures);

// A row of the table: the period, the discounted prior and the confidence,
// as the columns of ConfidenceFiguresText.
std::vector<std::string> ConfidenceRow(const ConfidencePeriod& period);

// A period as hovering shows it, to 6 decimals as the table:
// "period 2: discounted prior 0.783510, confidence 0.941776"
std::string ConfidencePeriodText(const ConfidencePeriod& period);

// The labels of the plot's marks: "target 0.95", "equilibrium 0.948717".
std::string TargetMarkText(const ConfidenceFigures& figures);
std::string EquilibriumMarkText(const ConfidenceFigures& figures);

}  // namespace Absentia
