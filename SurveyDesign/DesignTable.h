#pragma once
// The herd-level accuracy of every design (n, c) over a range of sample sizes
// and a range of cut-points.

#include <functional>
#include <vector>

#include "DesignEvaluation.h"
#include "DesignRanges.h"

namespace Absentia {

// One row per design, n ascending and c ascending within each n, each row
// EvaluateDesign's figures; the rows of one n share their sums (DesignSweep).
// A cut-point above the sample size makes no design and has no row. The
// caller has refused ranges that TableRefusal refuses. An engine error ends
// the table with an error that names the design it arose at. `stop`, when
// given, is asked before each row: once it answers true the table ends with
// the rows so far. A sweep forms its sums as far as its rows ask, so a
// table whose counts are formed one by one (the approximation with a test of
// 0 or 100 %) can stop within one sample size.
std::vector<DesignFigures> EvaluateTable(const DiseasedPopulation& population,
                                         const CountRange& samples, const CountRange& cutpoints,
                                         const ErrorLevels& levels, const std::function<bool()>& stop = {});

}  // namespace Absentia
