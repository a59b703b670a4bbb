/*
 * Reads the typed groups first, then the sizes when they are given, then the fixed samples for
 * that task alone, moving each into the request and returning the first refusal.
 */
#include "RiskTypedLists.h"

namespace Absentia {

std::string ReadRiskLists(const RiskTypedLists& typed, RiskRequest& request) {
    RiskGroupsParse groups = ParseRiskGroups(typed.Groups);
    if (!groups.Refusal.empty()) return groups.Refusal;
    request.Groups = std::move(groups.Groups);
    // Clearing first makes an empty sizes list mean infinite groups even if the request held sizes
    // before; a later refusal leaves the groups already filled.
    request.GroupSizes.clear();
    if (!typed.GroupSizes.empty()) {
        GroupCountsParse sizes = ParseGroupSizes(typed.GroupSizes);
        if (!sizes.Refusal.empty()) return sizes.Refusal;
        request.GroupSizes = std::move(sizes.Counts);
    }
    if (request.Task == RiskTask::EvaluateFixedSamples) {
        GroupCountsParse samples = ParseGroupSamples(typed.GroupSamples);
        if (!samples.Refusal.empty()) return samples.Refusal;
        request.FixedSamples = std::move(samples.Counts);
    }
    return {};
}

}  // namespace Absentia
