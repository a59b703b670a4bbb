#pragma once
// What a risk-based design is asked: the groups, read from their typed list
// (RiskGroupList.h) or a table; their sizes when the groups are finite; the
// test and the design prevalence as typed; the settings; and the task: the
// search for the smallest design (RiskSearch.h), or the evaluation of a
// design given by its total, shared out by the sample shares
// (RiskAllocation.h), or by each group's sample, at a cut-point or, without
// one, at the cut-point the search's rule gives for the total.

#include <cstdint>
#include <optional>
#include <vector>

#include "CalcSettings.h"
#include "InputChecks.h"
#include "RiskGroupList.h"

namespace Absentia {

enum class RiskTask { Search, EvaluateTotal, EvaluateFixedSamples };

struct RiskRequest {
    TypedPercentages Typed;          // sensitivity, specificity, design prevalence P*
    std::vector<RiskGroup> Groups;   // in the order listed
    std::vector<int32_t> GroupSizes; // N_g; empty for infinite groups
    RiskTask Task = RiskTask::Search;
    int64_t Total = 0;                   // EvaluateTotal: n
    std::vector<int32_t> FixedSamples;   // EvaluateFixedSamples: n_g
    std::optional<int64_t> Cutpoint;     // an evaluation's c
    // Formula, alpha and beta as typed, Maximum Sample Size of the search,
    // threshold, and the route of the sums; D is each group's own.
    CalcSettings Settings;
};

}  // namespace Absentia
