#pragma once
// The totals a risk-based search tries, in order, each with its allocation
// (RiskAllocation.h): n = 1, 2, 3, ... up to the largest total it may try.
// Because the allocation is not monotone in n, no total is skipped on the
// strength of its neighbours; a total whose allocation gives a finite group
// more units than it holds is passed over, and the schedule ends where no
// larger total can fit (a group's floor(n SS_g) above its size).
//
// The search and the bound on its work (RiskWork.h) walk the same schedule.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "RiskAllocation.h"
#include "SurveyStats.h"

namespace Absentia {

struct ScheduledTotal {
    int64_t Total = 0;  // n
    GroupSamples Samples;
};

enum class ScheduleEnd {
    Maximum,    // every total up to the largest was tried
    Exhausted,  // a group cannot hold its share of any larger total
};

class RiskSchedule {
public:
    // `sizes` empty for infinite groups.
    RiskSchedule(std::vector<SurveyStats::Extended> shares, std::vector<int32_t> sizes, int64_t largestTotal);

    // The next total that fits, or none once the schedule has ended.
    std::optional<ScheduledTotal> Next();

    ScheduleEnd End() const { return end_; }
    // On Exhausted: the first group (zero-based) that cannot hold its share
    // of FirstTotalBeyond() units or more.
    std::size_t ExhaustedGroup() const { return exhaustedGroup_; }
    int64_t FirstTotalBeyond() const { return next_; }

private:
    std::vector<SurveyStats::Extended> shares_;
    std::vector<int32_t> sizes_;
    int64_t largestTotal_;
    int64_t next_ = 1;
    bool ended_ = false;
    ScheduleEnd end_ = ScheduleEnd::Maximum;
    std::size_t exhaustedGroup_ = 0;
};

}  // namespace Absentia
