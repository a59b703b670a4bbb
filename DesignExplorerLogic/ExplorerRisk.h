#pragma once
// The design explorer's Risk groups tab without Qt: its groups as typed,
// the risk-based design searched for with the explorer's test (sensitivity,
// specificity, design prevalence P*, alpha, beta, formula and threshold),
// the representative design of the same targets beside it, and what the tab
// says, so that it shows, copies and exports what `absentia-cli risk`
// prints for the same inputs:
//
//   absentia-cli risk --sens SE --spec SP --prev P* --groups RR:POP:SAMPLE,...
//       [--group-sizes N1,...] --alpha .. --beta .. --formula F --threshold T --max-sample M
//
// Rows left blank at the end of the table are skipped (a row just added);
// the group sizes are read when any row has one, else the groups are
// infinite.

#include <cstdint>
#include <string>
#include <vector>

#include "ExplorerInputs.h"
#include "RiskDesign.h"
#include "RiskRepresentative.h"
#include "RiskTypedLists.h"

namespace Absentia {

// A group's cells as the table holds them.
struct RiskGroupTexts {
    std::string RelativeRisk, PopulationPercent, SamplePercent, Size;
    bool operator==(const RiskGroupTexts&) const = default;
};

struct RiskTabInputs {
    std::vector<RiskGroupTexts> Groups;
    int32_t MaxSampleSize = CalcSettings{}.MaxSampleSize;
    bool operator==(const RiskTabInputs&) const = default;
};

struct RiskTabFigures {
    RiskTypedLists Lists;  // the rows' lists, as the request read them
    RiskRequest Request;
    // Kind Failure with a Message: refused; with none, no group typed yet.
    RiskAnswer Answer;
    // Searched for once the risk-based design's inputs are accepted.
    std::optional<RepresentativeDesign> Representative;
};

// The lists the table's rows make.
RiskTypedLists RiskListsOf(const RiskTabInputs& inputs);

// The search's request for the explorer's test, its groups still to be read.
RiskRequest RiskRequestOf(const ExplorerTest& test, const RiskTabInputs& inputs);

// The risk-based design and the representative one; no group typed yet is
// neither refused nor designed.
RiskTabFigures ComputeRisk(const ExplorerTest& test, const RiskTabInputs& inputs);

// The line under the inputs: "Invalid input: " and the reason, the stop
// warning, a hint while no group is typed, or empty.
std::string RiskStatus(const RiskTabFigures& figures);

// What the figures are for, above a printout: the test, P*, the targets and
// the groups.
std::string RiskInputsText(const RiskTabFigures& figures);

// The figures as Copy gives them: the text absentia-cli risk prints, then
// the comparison with the representative design.
std::string RiskTabText(const RiskTabFigures& figures);

// Lines pasted from a spreadsheet, RR<TAB>POP<TAB>SAMPLE[<TAB>SIZE], as rows
// (PastedRows.h); missing cells blank, a cell beyond the fourth ignored.
std::vector<RiskGroupTexts> PastedRiskRows(const std::string& text);

}  // namespace Absentia
