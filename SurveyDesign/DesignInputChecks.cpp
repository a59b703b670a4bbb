/*
 * Validates the inputs of design tables and curves, and sizes their work. Each function returns
 * the first reason it finds, or an empty text. The work of a table or curve is measured per sample
 * size: the designs of one n share a single sweep up to their largest cut-point, costed by
 * SweepWork. For curves, that cost is multiplied by the number of prevalences. TableRefusal checks
 * the sample-size bounds before it measures, so MeasureTable sees only sample sizes within the
 * population and the limit.
 */
#include "DesignInputChecks.h"

#include <algorithm>

#include "InputLimits.h"
#include "NumberHelpers.h"

namespace Absentia {

namespace {

using std::string;

// Both ends are inclusive: with a population of 50, a count of 50 is accepted and 51 is refused.
string DiseasedUnitsRefusal(int32_t diseased, int32_t population) {
    if (diseased >= 0 && diseased <= population) return {};
    return "Number of diseased units: must be between 0 and the population size";
}

struct TableSize {
    int64_t Designs = 0;
    SurveyStats::Extended Work = 0;  // the sum of SweepWork over the sample sizes
};

// The designs (n, c) of the table with c <= n, counted without listing them;
// the designs of one n share one sweep up to the largest of their cut-points.
TableSize MeasureTable(int32_t population, double Sens, double Spec, const CalcSettings& settings,
                       const CountRange& samples, const CountRange& cutpoints) {
    TableSize size;
    // A sample size below the first cut-point has no design with c <= n and adds nothing.
    for (const int32_t n : samples.Values()) {
        if (n < cutpoints.From) continue;
        // Cut-points are clipped to n while keeping the step; for cut-points 0:10:3 and n = 7 this
        // gives 0, 3, 6, with Size 3 and last = 0 + 2 x 3 = 6.
        const CountRange reachable{cutpoints.From, std::min(cutpoints.To, n), cutpoints.Step};
        const int64_t last = reachable.From + (reachable.Size() - 1) * reachable.Step;
        size.Designs += reachable.Size();
        // One sweep to the largest reachable cut-point serves every design of this n.
        size.Work += SweepWork(population, Sens, Spec, settings, n, last, reachable.Size());
    }
    return size;
}

string TooMuchWork(const char* what, const char* fewer) {
    return string(what) + " more than " + NumberHelpers::FormatFixed(InputLimits::MaxTableWork, 0, 0) +
           " terms to evaluate; " + fewer;
}

}  // namespace

string DesignInputsRefusal(const TypedPercentages& typed, const CalcSettings& settings,
                           int32_t population) {
    // Every check in the list is evaluated before FirstRefusal receives it; the order of the list
    // is the order in which reasons are reported.
    return FirstRefusal({
        PercentagesRefusal(typed),
        ErrorLevelsRefusal(settings),
        PopulationRefusal(population),
        DiseasedUnitsRefusal(settings.D, population),
        NonNegativeRefusal(FieldLabels::InfPopThreshold, settings.InfPopThreshold),
        FinitePopulationRefusal(population, settings),
    });
}

string CurveInputsRefusal(const TypedPercentages& typed, int32_t population,
                          const CalcSettings& settings) {
    // Alpha, beta and the number of diseased units are not checked, because a curve has no design
    // prevalence.
    return FirstRefusal({
        PercentageRefusal(FieldLabels::Specificity, typed.SpecText, typed.Spec),
        PercentageRefusal(FieldLabels::Sensitivity, typed.SensText, typed.Sens),
        PopulationRefusal(population),
        NonNegativeRefusal(FieldLabels::InfPopThreshold, settings.InfPopThreshold),
        FinitePopulationRefusal(population, settings),
    });
}

// The sample size is checked fully before the cut-point: with a population of 100, n = 120 and c =
// -1 is refused for the sample size.
string DesignRefusal(int32_t population, int64_t n, int64_t c) {
    const string sample(RangeLabels::SampleSize);
    const string cutpoint(RangeLabels::Cutpoint);
    if (n < 0) return sample + ": must not be negative";
    if (n > population) return sample + ": must not exceed the population size";
    if (string limit = SampleSizeLimitRefusal(RangeLabels::SampleSize, n); !limit.empty())
        return limit;
    if (c < 0) return cutpoint + ": must not be negative";
    if (c > n) return cutpoint + ": must not exceed the sample size";
    return {};
}

string TableRefusal(int32_t population, double Sens, double Spec, const CalcSettings& settings,
                    const CountRange& samples, const CountRange& cutpoints) {
    // To is the largest value of a parsed range, so checking it covers every sample size.
    if (samples.To > population)
        return string(RangeLabels::SampleSize) + ": must not exceed the population size";
    if (string limit = SampleSizeLimitRefusal(RangeLabels::SampleSize, samples.To); !limit.empty())
        return limit;
    const TableSize size = MeasureTable(population, Sens, Spec, settings, samples, cutpoints);
    // No design exists when every sample size is below the first cut-point.
    if (size.Designs == 0) return "Table: every cut-point exceeds every sample size";
    // The count of designs is checked before the work, so a table that is too long is reported as
    // such.
    if (size.Designs > MaxRangeRows)
        return "Table: more than " + std::to_string(MaxRangeRows) + " designs (n, c)";
    if (size.Work > InputLimits::MaxTableWork)
        return TooMuchWork("Table: the designs take", "fewer sample sizes or smaller cut-points");
    return {};
}

SurveyStats::Extended CurvesWork(int32_t population, double Sens, double Spec, const CalcSettings& settings, int32_t n,
                       const std::vector<int32_t>& cutpoints, std::size_t prevalences) {
    // No cut-points means no sweep, so the work is 0.
    if (cutpoints.empty()) return 0;
    // A sweep to the largest cut-point covers every smaller one.
    const int32_t last = *std::max_element(cutpoints.begin(), cutpoints.end());
    // The product is formed in Extended, not in a fixed-width integer.
    return static_cast<SurveyStats::Extended>(prevalences) *
           SweepWork(population, Sens, Spec, settings, n, last, static_cast<int64_t>(cutpoints.size()));
}

string CurveWorkRefusal(SurveyStats::Extended work) {
    // Work exactly at the bound is accepted; only work above it is refused.
    if (work <= InputLimits::MaxTableWork) return {};
    return TooMuchWork("Prevalence: the curve takes", "fewer prevalences or a smaller design");
}

string CurveWorkRefusal(int32_t population, double Sens, double Spec, const CalcSettings& settings,
                        int32_t n, const std::vector<int32_t>& cutpoints, std::size_t prevalences) {
    return CurveWorkRefusal(CurvesWork(population, Sens, Spec, settings, n, cutpoints, prevalences));
}

}  // namespace Absentia
