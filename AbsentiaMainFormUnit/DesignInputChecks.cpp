/*
 * Checks the inputs before a design is evaluated, and turns accepted text into the proportions and
 * error levels the evaluation uses. Each check returns a reason, and the reason is empty when the
 * input passes. The combined checks build every reason first and then return the first non-empty
 * one, in a fixed order. The table check counts designs per sample size by range arithmetic
 * instead of listing every (n, c) pair.
 */
#include "DesignInputChecks.h"

#include <algorithm>
#include <limits>

#include "NumberHelpers.h"

namespace Absentia {

namespace {

using std::string;

// Both ends are accepted: for a population of 100, the values 0 to 100 pass, while -1 and 101 are
// refused.
string DiseasedUnitsRefusal(int32_t diseased, int32_t population) {
    if (diseased >= 0 && diseased <= population) return {};
    return "Number of diseased units: must be between 0 and the population size";
}

// The designs (n, c) of the table with c <= n, counted without listing them.
int64_t DesignCount(const CountRange& samples, const CountRange& cutpoints) {
    // The count is 64-bit, so a very wide table is summed without wrapping before it is compared
    // with MaxRangeRows.
    int64_t count = 0;
    for (const int32_t n : samples.Values()) {
        if (n < cutpoints.From) continue;
        // Capping the range's end at n keeps only cut-points with c <= n. A sample size below the
        // first cut-point is skipped before this line and adds nothing.
        const CountRange reachable{cutpoints.From, std::min(cutpoints.To, n), cutpoints.Step};
        count += reachable.Size();
    }
    return count;
}

}  // namespace

string DesignInputsRefusal(const TypedPercentages& typed, const CalcSettings& settings,
                           int32_t population) {
    // All four reasons are computed before the loop runs, and the first non-empty one in this
    // order wins. A bad percentage is therefore reported ahead of a bad population or a bad
    // diseased count.
    for (const string& reason : {PercentagesRefusal(typed), ErrorLevelsRefusal(settings),
                                 PopulationRefusal(population),
                                 DiseasedUnitsRefusal(settings.D, population)})
        if (!reason.empty()) return reason;
    return {};
}

string CurveInputsRefusal(const TypedPercentages& typed, int32_t population) {
    for (const string& reason :
         {PercentageRefusal(FieldLabels::Specificity, typed.SpecText, typed.Spec),
          PercentageRefusal(FieldLabels::Sensitivity, typed.SensText, typed.Sens),
          PopulationRefusal(population)})
        if (!reason.empty()) return reason;
    return {};
}

// n is checked before c, so the test c > n compares against a sample size already known to lie in
// range. The 64-bit parameters let values beyond 32 bits still be compared and refused.
string DesignRefusal(int32_t population, int64_t n, int64_t c) {
    const string sample(RangeLabels::SampleSize);
    const string cutpoint(RangeLabels::Cutpoint);
    if (n < 0) return sample + ": must not be negative";
    if (n > population) return sample + ": must not exceed the population size";
    if (c < 0) return cutpoint + ": must not be negative";
    if (c > n) return cutpoint + ": must not exceed the sample size";
    if (c == std::numeric_limits<int32_t>::max()) return cutpoint + ": must be below 2147483647";
    return {};
}

string TableRefusal(int32_t population, const CountRange& samples, const CountRange& cutpoints) {
    // Only the range's end is compared with the population.
    if (samples.To > population)
        return string(RangeLabels::SampleSize) + ": must not exceed the population size";
    constexpr int32_t largest = std::numeric_limits<int32_t>::max();
    // A design with cut-point 2147483647 also needs n = 2147483647, because c <= n. This case is
    // refused when both ranges end at that value.
    if (samples.To == largest && cutpoints.To == largest)
        return string(RangeLabels::Cutpoint) + ": must be below 2147483647";
    const int64_t designs = DesignCount(samples, cutpoints);
    // This case arises when every sample size of the range lies below the first cut-point.
    if (designs == 0) return "Table: every cut-point exceeds every sample size";
    if (designs > MaxRangeRows)
        return "Table: more than " + std::to_string(MaxRangeRows) + " designs (n, c)";
    return {};
}

// The population and settings pass through unchanged. Only the three percentages are scaled, so
// 2.5 becomes 0.025.
DiseasedPopulation AcceptedPopulation(const TypedPercentages& typed, int32_t population,
                                      const CalcSettings& settings) {
    // Divided by 100 as doubles, as the Calculate handlers do.
    return {population, typed.Prev.Value / 100, typed.Sens.Value / 100, typed.Spec.Value / 100,
            settings};
}

ErrorLevels AcceptedErrorLevels(const CalcSettings& settings) {
    return {NumberHelpers::ConvertReal(settings.AlphaText).Value,
            NumberHelpers::ConvertReal(settings.BetaText).Value};
}

}  // namespace Absentia
