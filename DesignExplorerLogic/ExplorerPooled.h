#pragma once
// The design explorer's "Pooled samples" tab without Qt: its inputs as
// typed, the pooled design for the explorer's population, prevalence (or
// diseased units), threshold, alpha and beta with the tab's pool test, pool
// size, largest pool size and maximum sample size, so that the tab shows,
// copies and exports what
//
//   absentia-cli pooled --pool-sens SE --pool-spec SP (--prev P | --diseased D) --pop N
//       --pool-size K --max-pool-size K2 --alpha .. --beta .. --threshold T --max-sample M
//
// prints; and the two curves of its plot, the system sensitivity against
// the true prevalence (PooledSensitivityCurve.h) of the design found, m pools
// of k, and of the unpooled design of as many tests, m units tested one by
// one with the same pool test and cut-point (so the same system specificity):
// what pooling buys for the same number of tests. The curves run from 0 to 3
// times the design prevalence P* (at most 100%) in steps of P* / 20.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CalcSettings.h"
#include "ExplorerInputs.h"
#include "PooledDesign.h"
#include "PooledSensitivityCurve.h"

namespace Absentia {

// Pools of 5 are common for milk and blood; ten pool sizes show the trade-off.
inline constexpr int32_t DefaultPoolSize = 5;
inline constexpr int32_t DefaultLargestPoolSize = 10;

struct PooledTabInputs {
    std::string PoolSensText, PoolSpecText;  // percent, as typed
    int32_t PoolSize = DefaultPoolSize;
    int32_t MaxPoolSize = DefaultLargestPoolSize;  // the table by pool size, k = 1..K2
    int32_t MaxSampleSize = CalcSettings{}.MaxSampleSize;
    bool operator==(const PooledTabInputs&) const = default;
};

// The explorer's test as the pool test to start from, the table up to the
// default largest pool size or the population when that is smaller.
PooledTabInputs OpeningPooledInputs(const ExplorerSeed& seed);

PooledRequest PooledRequestOf(const ExplorerTest& test, const PooledTabInputs& inputs);

struct PooledCurves {
    std::vector<PooledCurvePoint> Pooled;    // m pools of k
    std::vector<PooledCurvePoint> Unpooled;  // m single units
    std::string Refusal;  // why a design has no curves: beyond the program's bound on work
};

struct PooledTabFigures {
    PooledRequest Request;
    // Kind Failure with a Message: refused; with none, stopped.
    PooledAnswer Answer;
    PooledCurves Curves;  // of the design found, when there is one
};

// `stop` is asked before each search and each point of the curves.
PooledTabFigures ComputePooled(const ExplorerTest& test, const PooledTabInputs& inputs,
                               const std::function<bool()>& stop = {});

// The line under the inputs: "Invalid input: " and the reason, the stop
// warning, the curves' refusal, or empty.
std::string PooledStatus(const PooledTabFigures& figures);

// The names of the two curves in the plot's legend, short enough for a
// narrow plot (the cut-point is the design's): "21 pools of 5" and "21
// single units".
std::string PooledCurveName(const PooledFigures& design);
std::string UnpooledCurveName(const PooledFigures& design);

// A point as hovering shows it: "prevalence 2%: system sensitivity 0.951234".
std::string PooledPointText(const PooledCurvePoint& point);

}  // namespace Absentia
