#pragma once
// A risk-based design's lists as typed, read into its request: the groups
// "RR:POP:SAMPLE,...", and when given the group sizes "N1,N2,..." and the
// fixed samples "n1,n2,..." (RiskGroupList.h). absentia-cli takes the lists
// as typed; the design explorer joins its table's cells into them.

#include <string>

#include "RiskRequest.h"

namespace Absentia {

struct RiskTypedLists {
    std::string Groups;
    std::string GroupSizes;    // empty: infinite groups
    std::string GroupSamples;  // read only for RiskTask::EvaluateFixedSamples
};

// Fills the request's groups, sizes and fixed samples; returns the first
// list's refusal, or empty when every list reads.
std::string ReadRiskLists(const RiskTypedLists& typed, RiskRequest& request);

}  // namespace Absentia
