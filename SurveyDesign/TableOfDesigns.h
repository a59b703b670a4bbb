#pragma once
// The herd-level accuracy of every design over ranges of sample sizes and
// cut-points, from the inputs as typed: what `absentia-cli table` prints and
// the design explorer's table shows.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CalcSettings.h"
#include "DesignEvaluation.h"
#include "InputChecks.h"

namespace Absentia {

struct TableRequest {
    TypedPercentages Typed;  // sensitivity, specificity, design prevalence
    CalcSettings Settings;   // formula, threshold, alpha, beta, diseased units
    int32_t Population = 0;
    std::string SampleRange, CutpointRange;  // FROM:TO[:STEP]
};

struct TableAnswer {
    std::string Refusal;  // empty when Designs holds the answer
    std::vector<DesignFigures> Designs;  // n ascending, c ascending within each n
};

// Refused in this order: the test and settings (DesignInputsRefusal), the
// sample sizes, the cut-points, then the table's size and work
// (TableRefusal); an engine error is a refusal that names the design it arose
// at. `stop`, when given, is asked before each row: once it answers true the
// table ends with neither designs nor a refusal.
TableAnswer CalculateTable(const TableRequest& request, const std::function<bool()>& stop = {});

// The refusal CalculateTable gives before it computes: empty when it computes.
std::string TableRequestRefusal(const TableRequest& request);

}  // namespace Absentia
