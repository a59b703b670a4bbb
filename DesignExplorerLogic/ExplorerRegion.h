#pragma once
// The design explorer's Region tab without Qt: its inputs as typed, the
// region's design for the explorer's test (sensitivity, specificity, formula
// and threshold) and the tab's classes, prevalences and targets, and what it
// says, so that the tab shows, copies and exports what `absentia-cli region`
// prints for the same inputs:
//
//   absentia-cli region --sens SE --spec SP --herds S1:C1,S2:C2,... --within-prev PU --herd-prev PH
//       --herd-alpha .. --herd-beta .. --alpha .. --beta .. --formula F --threshold T --max-sample M
//
// The class table's rows left blank in both cells are skipped (a row just
// added); the others keep the numbers they are shown with.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ExplorerInputs.h"
#include "RegionDesign.h"

namespace Absentia {

// A herd size and its number of herds, as the class table holds them.
using RegionClassTexts = std::pair<std::string, std::string>;

struct RegionTabInputs {
    std::vector<RegionClassTexts> Classes;
    // Each herd's diseased animals and the region's diseased herds at the
    // design prevalences often used for a first region survey.
    std::string WithinPrevText = "20";
    std::string HerdPrevText = "2";
    RegionTargets Targets;
    int32_t MaxSampleSize = CalcSettings{}.MaxSampleSize;
    bool operator==(const RegionTabInputs&) const = default;
};

struct RegionTabFigures {
    RegionRequest Request;
    // Kind Failure with a Message: refused; with none, no class typed yet.
    RegionAnswer Answer;
};

// The request the tab's inputs make with the explorer's test; the classes as
// the SIZE:COUNT list of the rows that are not blank.
RegionRequest RegionRequestOf(const ExplorerTest& test, const RegionTabInputs& inputs);

// The rows refused with the row they are shown in, then the rest as
// DesignRegion refuses it; no class typed yet is neither refused nor designed.
// `stop` is asked before each search of the design (DesignRegion).
RegionTabFigures ComputeRegion(const ExplorerTest& test, const RegionTabInputs& inputs,
                               const std::function<bool()>& stop = {});

// The line under the inputs: "Invalid input: " and the reason, the stop
// warning with where it came from, a hint while no class is typed, or empty.
std::string RegionStatus(const RegionTabFigures& figures);

// Lines pasted from a spreadsheet, SIZE<TAB>COUNT, as rows of two cells:
// blanks around each cell and empty lines dropped, a first line without a
// digit taken as the columns' headers and dropped, a cell beyond the second
// ignored.
std::vector<RegionClassTexts> PastedClassRows(const std::string& text);

}  // namespace Absentia
