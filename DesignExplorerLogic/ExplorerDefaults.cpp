#include "ExplorerDefaults.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "DesignEvaluation.h"
#include "DesignInputChecks.h"
#include "DesignRanges.h"
#include "InputLimits.h"

namespace Absentia {

namespace {

constexpr int32_t DefaultSampleSize = 100;
// A table of fewer sample sizes says little about testing fewer or more
// units; the cut-points are thinned out first.
constexpr int64_t FewestSampleSizes = 11;

// A range of one value is written with the step 1.
std::string RangeText(const CountRange& range) {
    return std::to_string(range.From) + ":" + std::to_string(range.To) + ":" +
           std::to_string(range.From == range.To ? 1 : range.Step);
}

// Written as a range bound is read back: at most 15 significant digits.
std::string BoundText(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

// The smallest c whose herd-level specificity meets beta; 0 when none of
// 0..n does or the inputs it needs are refused.
int32_t CutpointMeetingBeta(const ResolvedTest& resolved, int32_t n) {
    const TypedPercentages& typed = resolved.Typed;
    if (!PercentageRefusal(FieldLabels::Specificity, typed.SpecText, typed.Spec).empty() ||
        !PercentageRefusal(FieldLabels::Sensitivity, typed.SensText, typed.Sens).empty() ||
        !ErrorLevelsRefusal(resolved.Settings).empty())
        return 0;
    const double beta = ConvertedErrorLevels(resolved.Settings).Beta;
    try {
        for (int32_t c = 0; c <= n; ++c)
            if (MeetsBeta(DiseaseFreeUpTo(n, c, Proportion(typed.Sens), Proportion(typed.Spec)), beta))
                return c;
    } catch (const std::exception&) {
        // The default is only a starting point; the figures report the error.
    }
    return 0;
}

// The work and the number of designs of a table.
struct TableLoad {
    SurveyStats::Extended Work = 0;
    int64_t Designs = 0;
};

// As TableRefusal measures it: one sweep per n, up to its largest cut-point.
TableLoad LoadOf(const ResolvedTest& resolved, const CountRange& samples, const CountRange& cutpoints) {
    TableLoad load;
    for (int64_t n = samples.From; n <= samples.To; n += samples.Step) {
        if (n < cutpoints.From) continue;
        const int64_t counts = (std::min<int64_t>(cutpoints.To, n) - cutpoints.From) / cutpoints.Step + 1;
        const int64_t last = cutpoints.From + (counts - 1) * cutpoints.Step;
        load.Work += SweepWork(resolved.Population, Proportion(resolved.Typed.Sens),
                               Proportion(resolved.Typed.Spec), resolved.Settings, n, last, counts);
        load.Designs += counts;
    }
    return load;
}

// 1, 2, 5, 10, 20, 50, ...
int64_t NextStep(int64_t step) {
    int64_t decade = 1;
    while (step >= 10 * decade) decade *= 10;
    const int64_t lead = step / decade;
    return (lead == 1 ? 2 : lead == 2 ? 5 : 10) * decade;
}

// The steps from `centre` down by at most `down` and up by at most `up`.
CountRange StepsAround(int32_t centre, int64_t down, int64_t up, int64_t step) {
    const int64_t below = std::max<int64_t>(0, down) / step;
    const int64_t above = std::max<int64_t>(0, up) / step;
    return {static_cast<int32_t>(centre - below * step), static_cast<int32_t>(centre + above * step),
            static_cast<int32_t>(step)};
}

CountRange CutpointsAround(int32_t c, int64_t step) {
    if (step == 1) return {0, std::max(2 * c, 2), 1};
    return StepsAround(c, c, c, step);
}

bool Within(const TableLoad& load) {
    return load.Work <= DefaultTableWork && load.Designs <= MaxRangeRows;
}

struct DesignRanges {
    CountRange Samples, Cutpoints;
};

// The finest steps within the bounds; the coarsest of all when none is.
DesignRanges RangesAround(const ResolvedTest& resolved, const ExplorerDesign& design) {
    const int32_t n = std::max(design.SampleSize, 0);
    const int32_t c = std::max(design.Cutpoint, 0);
    // A population below n leaves the range at n; the table refuses it.
    const int64_t up = std::min<int64_t>(n / 2, std::min(std::max(resolved.Population, n),
                                                         InputLimits::MaxSampleSize) - int64_t{n});
    DesignRanges ranges;
    for (int64_t cutpointStep = 1;; cutpointStep = NextStep(cutpointStep)) {
        ranges.Cutpoints = CutpointsAround(c, cutpointStep);
        for (int64_t sampleStep = 1;; sampleStep = NextStep(sampleStep)) {
            ranges.Samples = StepsAround(n, n - n / 2, up, sampleStep);
            if (Within(LoadOf(resolved, ranges.Samples, ranges.Cutpoints))) return ranges;
            if (ranges.Samples.Size() <= FewestSampleSizes) break;
        }
        if (ranges.Cutpoints.From == ranges.Cutpoints.To) return ranges;
    }
}

}  // namespace

ExplorerDesign DefaultDesign(const ExplorerTest& test) {
    const ResolvedTest resolved = ResolveTest(test);
    const int32_t n = std::clamp(test.Population, 0, DefaultSampleSize);
    return {n, CutpointMeetingBeta(resolved, n)};
}

DesignRangeTexts DefaultDesignRanges(const ExplorerTest& test, const ExplorerDesign& design) {
    const DesignRanges ranges = RangesAround(ResolveTest(test), design);
    return {RangeText(ranges.Samples), RangeText(ranges.Cutpoints)};
}

std::string DefaultPrevalenceRange(const ExplorerTest& test) {
    const TypedPercentages typed = ResolveTest(test).Typed;
    const bool accepted = PercentageRefusal(FieldLabels::Prevalence, typed.PrevText, typed.Prev).empty();
    const double p = typed.Prev.Value;
    if (!accepted || !(p > 0.0)) return "0:10:0.1";
    return "0:" + BoundText(std::min(3 * p, 100.0)) + ":" + BoundText(p / 50);
}

ExplorerInputs OpeningInputs(const ExplorerSeed& seed) {
    ExplorerInputs inputs;
    inputs.Test = seed.Test;
    inputs.Design = seed.Found ? *seed.Found : DefaultDesign(seed.Test);
    const DesignRangeTexts ranges = DefaultDesignRanges(inputs.Test, inputs.Design);
    inputs.SampleRange = ranges.Samples;
    inputs.CutpointRange = ranges.Cutpoints;
    inputs.PrevalenceRange = DefaultPrevalenceRange(inputs.Test);
    return inputs;
}

}  // namespace Absentia
