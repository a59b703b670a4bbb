/*
 * Walks the totals upward from 1 and hands out each one whose share-based allocation fits every
 * finite group; it stops for good at the largest total or at the first total where a group is
 * exhausted.
 */
#include "RiskSchedule.h"

#include <utility>

namespace Absentia {

RiskSchedule::RiskSchedule(std::vector<SurveyStats::Extended> shares, std::vector<int32_t> sizes,
                           int64_t largestTotal)
    : shares_(std::move(shares)), sizes_(std::move(sizes)), largestTotal_(largestTotal) {}

std::optional<ScheduledTotal> RiskSchedule::Next() {
    // On a fit, the return's next_++ moves past the total instead of the loop's ++next_. On
    // exhaustion next_ stays at the overfull total, which FirstTotalBeyond reports.
    for (; !ended_ && next_ <= largestTotal_; ++next_) {
        GroupSamples samples = AllocateByShares(next_, shares_);
        if (!FirstOverfullGroup(samples, sizes_)) return ScheduledTotal{next_++, std::move(samples)};
        if (const std::optional<std::size_t> g = FirstExhaustedGroup(next_, shares_, sizes_)) {
            ended_ = true;
            end_ = ScheduleEnd::Exhausted;
            exhaustedGroup_ = *g;
            return std::nullopt;
        }
    }
    ended_ = true;
    return std::nullopt;
}

}  // namespace Absentia
