/*
 * Checks a risk-based request in two passes, each returning the first reason to refuse it or an
 * empty string. RiskInputsRefusal checks the settings, the groups, the optional group sizes and
 * the percent shares. Only then does it model the population to check each effective prevalence.
 * RiskTaskRefusal then checks the chosen task against that model: either the search's work, or an
 * evaluation's sample sizes, allocation and cutpoint. The order matters, since later checks index
 * the sizes by group and build the model, which rely on the earlier checks having passed.
 */
#include "RiskChecks.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "DesignInputChecks.h"
#include "InputLimits.h"
#include "NumberHelpers.h"
#include "RiskWork.h"

namespace Absentia {

namespace {

using std::string;
using SurveyStats::Extended;

string Number(Extended value) { return NumberHelpers::FormatSignificant(value, 15); }

// Reasons count groups from 1: index 0 is "group 1".
string GroupNamed(std::size_t g) { return "group " + std::to_string(g + 1); }

// "Group sizes: 2 given for 3 risk groups".
string CountRefusal(const char* label, std::size_t given, std::size_t groups) {
    if (given == groups) return {};
    return string(label) + ": " + std::to_string(given) + " given for " + std::to_string(groups) + " risk groups";
}

string SettingsRefusal(const RiskRequest& r) {
    // All five reasons are built before the loop reads them, and the first non-empty one in this
    // order is returned.
    for (const string& reason : {PercentagesRefusal(r.Typed), ErrorLevelsRefusal(r.Settings),
                                 NonNegativeRefusal(FieldLabels::MaxSampleSize, r.Settings.MaxSampleSize),
                                 MaxSearchSampleSizeRefusal(r.Settings.MaxSampleSize),
                                 NonNegativeRefusal(FieldLabels::InfPopThreshold, r.Settings.InfPopThreshold)})
        if (!reason.empty()) return reason;
    return {};
}

string GroupsRefusal(const RiskRequest& r) {
    const std::vector<RiskGroup>& groups = r.Groups;
    if (groups.empty()) return string(RiskLabels::Groups) + ": none given";
    for (std::size_t g = 0; g < groups.size(); ++g)
        if (const string fault = RiskGroupFault(groups[g]); !fault.empty())
            return string(RiskLabels::Groups) + ": " + GroupNamed(g) + " " + fault;
    return {};
}

string SizesRefusal(const RiskRequest& r) {
    const std::vector<int32_t>& sizes = r.GroupSizes;
    // No sizes means infinite groups, which need no further checks; otherwise there must be
    // exactly one size per group.
    if (sizes.empty()) return {};
    if (string reason = CountRefusal(RiskLabels::GroupSizes, sizes.size(), r.Groups.size()); !reason.empty())
        return reason;
    for (std::size_t g = 0; g < sizes.size(); ++g) {
        if (sizes[g] < 1) return string(RiskLabels::GroupSizes) + ": " + GroupNamed(g) + " has a size below 1";
        // Each finite group must also pass the checks a single finite population faces under these
        // settings.
        if (string reason = FinitePopulationRefusal(sizes[g], r.Settings); !reason.empty())
            return "Group " + std::to_string(g + 1) + ": " + reason;
    }
    return {};
}

// sum of the percentages within ShareSumTolerance of 100 %.
string PercentSumRefusal(const std::vector<RiskGroup>& groups, double RiskGroup::*percent, const char* what) {
    Extended sum = 0;
    // The pointer to member picks which percentage is summed, so one function checks both the
    // population and the sample shares.
    for (const RiskGroup& group : groups) sum += group.*percent;
    // The check works on a fraction: 30 + 30 + 39.9 gives 0.999, off by 0.001, which is refused
    // only when it exceeds ShareSumTolerance.
    if (SurveyStats::Abs(sum / Extended{100} - Extended{1}) <= ShareSumTolerance) return {};
    return string(RiskLabels::Groups) + ": the " + what + " percentages add up to " + Number(sum) + ", not 100";
}

string PopulationSharesRefusal(const RiskRequest& r) {
    // Without sizes the typed shares must add up to 100; with sizes, each typed share must instead
    // agree with its size's share.
    if (r.GroupSizes.empty()) return PercentSumRefusal(r.Groups, &RiskGroup::PopulationPercent, "population");
    int64_t total = 0;
    for (const int32_t size : r.GroupSizes) total += size;
    for (std::size_t g = 0; g < r.Groups.size(); ++g) {
        // Indexing GroupSizes by group relies on SizesRefusal having matched the counts and kept
        // every size at least 1, so total is positive; sizes 200 and 800 give group 1 a share of
        // 20 %.
        const Extended bySize = Extended{100} * r.GroupSizes[g] / total;
        if (SurveyStats::Abs(r.Groups[g].PopulationPercent - bySize) <= SizeShareTolerance) continue;
        return string(RiskLabels::Groups) + ": " + GroupNamed(g) + " has " + Number(r.Groups[g].PopulationPercent) +
               " % of the population, but its size, " + std::to_string(r.GroupSizes[g]) + " of " +
               std::to_string(total) + ", makes " + Number(bySize) + " %";
    }
    return {};
}

string EffectivePrevalenceRefusal(const RiskPopulation& population) {
    for (std::size_t g = 0; g < population.Groups.size(); ++g) {
        const Extended epi = population.Groups[g].EffectivePrevalence;
        // An effective prevalence of exactly 1 is accepted; only values above 1 are refused.
        if (epi <= Extended{1}) continue;
        return "Group " + std::to_string(g + 1) + ": its effective prevalence, the prevalence times its adjusted risk, is " +
               Number(Extended{100} * epi) + " %, above 100 %; lower the prevalence or the group's relative risk";
    }
    return {};
}

// The population a design of n units is drawn from: every unit of finite
// groups, or as many as any sample may hold.
int32_t SampledPopulation(const RiskRequest& r) {
    // Infinite groups, or a total past 32 bits, give the int32 maximum.
    constexpr int64_t most = std::numeric_limits<int32_t>::max();
    if (r.GroupSizes.empty()) return static_cast<int32_t>(most);
    int64_t total = 0;
    for (const int32_t size : r.GroupSizes) total += size;
    return static_cast<int32_t>(std::min(total, most));
}

string OverfullRefusal(const RiskRequest& r, const GroupSamples& samples) {
    const std::optional<std::size_t> g = FirstOverfullGroup(samples, r.GroupSizes);
    // With no sizes FirstOverfullGroup finds nothing, so the indexing below runs only for finite
    // groups.
    if (!g) return {};
    const string held = std::to_string(r.GroupSizes[*g]);
    // For fixed samples the reason blames the typed sample; for an allocated total it sets the
    // group's size against its share.
    if (r.Task == RiskTask::EvaluateFixedSamples)
        return string(RiskLabels::GroupSamples) + ": " + GroupNamed(*g) + " has " + std::to_string(samples[*g]) +
               " units, more than its size, " + held;
    return "Group " + std::to_string(*g + 1) + " holds " + held + " units, fewer than the " +
           std::to_string(samples[*g]) + " its share of " + std::to_string(r.Total) + " gives";
}

string EvaluationRefusal(const RiskRequest& r, const RiskPopulation& population) {
    if (r.Task == RiskTask::EvaluateFixedSamples) {
        if (string reason = CountRefusal(RiskLabels::GroupSamples, r.FixedSamples.size(), r.Groups.size());
            !reason.empty())
            return reason;
        for (std::size_t g = 0; g < r.FixedSamples.size(); ++g)
            if (r.FixedSamples[g] < 0)
                return string(RiskLabels::GroupSamples) + ": " + GroupNamed(g) + " has a sample size below 0";
    }
    // For EvaluateTotal, n is the typed total; otherwise it is the sum of the fixed samples. A
    // missing cutpoint is checked as 0 here.
    const int64_t n = r.Task == RiskTask::EvaluateTotal ? r.Total : TotalOf(r.FixedSamples);
    if (string reason = DesignRefusal(SampledPopulation(r), n, r.Cutpoint.value_or(0)); !reason.empty())
        return reason;
    const GroupSamples samples = EvaluatedSamples(r, population);
    if (string reason = OverfullRefusal(r, samples); !reason.empty()) return reason;
    // Without a typed cutpoint, CutPointBound supplies the one used to bound the evaluation's
    // work, from n, the population's specificity and beta.
    const int64_t c = r.Cutpoint ? *r.Cutpoint : CutPointBound(n, population.Spec, ConvertedErrorLevels(r.Settings).Beta);
    return EvaluationWorkRefusal(population, samples, c);
}

}  // namespace

RiskPopulation RiskPopulationOf(const RiskRequest& request) {
    return ModelRiskGroups(request.Groups, request.GroupSizes, request.Typed, request.Settings);
}

GroupSamples EvaluatedSamples(const RiskRequest& request, const RiskPopulation& population) {
    // Fixed samples are used as typed; otherwise the total is shared out over the sample shares by
    // the largest-remainder rule.
    if (request.Task == RiskTask::EvaluateFixedSamples) return request.FixedSamples;
    return AllocateByShares(request.Total, SampleShares(population));
}

string RiskInputsRefusal(const RiskRequest& r) {
    for (const auto check : {SettingsRefusal, GroupsRefusal, SizesRefusal, PopulationSharesRefusal})
        if (string reason = check(r); !reason.empty()) return reason;
    // Fixed samples are not allocated by the sample shares, so the check that those shares add up
    // to 100 runs only for the other tasks.
    if (r.Task != RiskTask::EvaluateFixedSamples)
        if (string reason = PercentSumRefusal(r.Groups, &RiskGroup::SamplePercent, "sample"); !reason.empty())
            return reason;
    // The model is built only once every earlier check has passed.
    return EffectivePrevalenceRefusal(RiskPopulationOf(r));
}

string RiskTaskRefusal(const RiskRequest& request, const RiskPopulation& population) {
    // A search checks only its work at the converted error levels; every other task goes through
    // EvaluationRefusal.
    if (request.Task == RiskTask::Search)
        return SearchWorkRefusal(population, ConvertedErrorLevels(request.Settings));
    return EvaluationRefusal(request, population);
}

}  // namespace Absentia
