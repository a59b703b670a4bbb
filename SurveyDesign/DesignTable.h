#pragma once
// The herd-level accuracy of every design (n, c) over a range of sample sizes
// and a range of cut-points.

#include <vector>

#include "DesignEvaluation.h"
#include "DesignRanges.h"

namespace Absentia {

// One row per design, n ascending and c ascending within each n, each row
// EvaluateDesign's figures; the rows of one n share their sums (DesignSweep).
// A cut-point above the sample size makes no design and has no row. The
// caller has refused ranges that TableRefusal refuses. An engine error ends
// the table with an error that names the design it arose at.
std::vector<DesignFigures> EvaluateTable(const DiseasedPopulation& population,
                                         const CountRange& samples, const CountRange& cutpoints,
                                         const ErrorLevels& levels);

}  // namespace Absentia
