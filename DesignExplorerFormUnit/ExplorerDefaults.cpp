/*
 * Works out the inputs the explorer opens with. The design is the seed's found one, or else a
 * sample size of at most 100 with the smallest cut-point meeting beta. The sample, cut-point and
 * prevalence ranges are then built around that design as FROM:TO:STEP text, as a user would type
 * them. The sample range is coarsened step by step until the table of all its designs fits the
 * work and row limits, or until the range has shrunk to n alone.
 */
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

std::string RangeText(int64_t from, int64_t to, int64_t step) {
    return std::to_string(from) + ":" + std::to_string(to) + ":" + std::to_string(step);
}

// Written as a range bound is read back: at most 15 significant digits.
std::string BoundText(double value) {
    char text[40];
    // %.15g writes no more digits than a double holds reliably in decimal, so a bound such as 0.04
    // is written back as 0.04.
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

// The smallest c whose herd-level specificity meets beta; 0 when none of
// 0..n does or the inputs it needs are refused.
int32_t CutpointMeetingBeta(const ResolvedTest& resolved, int32_t n) {
    const TypedPercentages& typed = resolved.Typed;
    // A refused specificity, sensitivity or error level gives 0 rather than a search on values the
    // checks reject.
    if (!PercentageRefusal(FieldLabels::Specificity, typed.SpecText, typed.Spec).empty() ||
        !PercentageRefusal(FieldLabels::Sensitivity, typed.SensText, typed.Sens).empty() ||
        !ErrorLevelsRefusal(resolved.Settings).empty())
        return 0;
    const double beta = AcceptedErrorLevels(resolved.Settings).Beta;
    try {
        // Cut-points are tried from 0 upward, so the first that meets beta is the smallest. The
        // typed percentages become proportions, for example 95 becomes 0.95.
        for (int32_t c = 0; c <= n; ++c)
            if (MeetsBeta(HerdSpecificity(n, c, typed.Sens.Value / 100, typed.Spec.Value / 100), beta))
                return c;
    } catch (const std::exception&) {
        // The default is only a starting point; the figures report the error.
    }
    return 0;
}

// The work and the number of designs of a table, design by design.
struct TableLoad {
    long double Work = 0.0L;
    int64_t Designs = 0;
};

TableLoad LoadOf(const ResolvedTest& resolved, const CountRange& samples, const CountRange& cutpoints) {
    TableLoad load;
    // For each n, cut-points above n are left out. For example, samples 1:3:1 with cut-points
    // 0:2:1 count 2 + 3 + 3 = 8 designs.
    for (int64_t n = samples.From; n <= samples.To; n += samples.Step)
        for (int64_t c = cutpoints.From; c <= std::min<int64_t>(cutpoints.To, n); c += cutpoints.Step) {
            load.Work += DesignWork(resolved.Population, resolved.Settings, n, c);
            ++load.Designs;
        }
    return load;
}

// 1, 2, 5, 10, 20, 50, ...
int64_t NextStep(int64_t step) {
    // For example, 20 gives decade 10 and lead 2, so the next step is 50, and 50 leads to 100. A
    // step such as 3 goes straight to 10 times its decade.
    int64_t decade = 1;
    while (step >= 10 * decade) decade *= 10;
    const int64_t lead = step / decade;
    return (lead == 1 ? 2 : lead == 2 ? 5 : 10) * decade;
}

CountRange CutpointsAround(const ExplorerDesign& design) {
    // The cut-point range runs from 0 to twice the design's cut-point, and at least to 2. For
    // example, a cut-point of 3 gives 0:6:1.
    return {0, std::max(2 * design.Cutpoint, 2), 1};
}

CountRange SamplesAround(int32_t n, int32_t largest, int64_t step) {
    // The range reaches about half of n below and half of n above, in whole steps. For example, n
    // 100, largest 1000 and step 20 give (100 - 50) / 20 = 2 steps each way, so 60:140:20.
    const int64_t below = (n - n / 2) / step;
    // When n is above largest, the clamp at 0 keeps the range from ending below n.
    const int64_t above = std::max<int64_t>(0, std::min<int64_t>(n / 2, largest - n)) / step;
    return {static_cast<int32_t>(n - below * step), static_cast<int32_t>(n + above * step),
            static_cast<int32_t>(step)};
}

}  // namespace

ExplorerDesign DefaultDesign(const ExplorerTest& test) {
    const ResolvedTest resolved = ResolveTest(test);
    // The population if it is below 100, else 100; a negative population gives 0.
    const int32_t n = std::clamp(test.Population, 0, DefaultSampleSize);
    return {n, CutpointMeetingBeta(resolved, n)};
}

std::string DefaultSampleRange(const ExplorerTest& test, const ExplorerDesign& design) {
    const ResolvedTest resolved = ResolveTest(test);
    const int32_t n = std::max(design.SampleSize, 0);
    // A population below n leaves the range at n; the table refuses it.
    const int32_t largest = std::min(std::max(test.Population, n), InputLimits::MaxSampleSize);
    const CountRange cutpoints = CutpointsAround(design);
    int64_t step = 1;
    CountRange samples = SamplesAround(n, largest, step);
    // The loop ends on a range whose table fits, or once the step is so coarse that the range is n
    // alone, whatever its load.
    while (samples.From < samples.To) {
        const TableLoad load = LoadOf(resolved, samples, cutpoints);
        if (load.Work <= DefaultTableWork && load.Designs <= MaxRangeRows) break;
        step = NextStep(step);
        samples = SamplesAround(n, largest, step);
    }
    return RangeText(samples.From, samples.To, samples.Step);
}

std::string DefaultCutpointRange(const ExplorerDesign& design) {
    const CountRange cutpoints = CutpointsAround(design);
    return RangeText(cutpoints.From, cutpoints.To, cutpoints.Step);
}

std::string DefaultPrevalenceRange(const ExplorerTest& test) {
    const TypedPercentages typed = ResolveTest(test).Typed;
    const bool accepted = PercentageRefusal(FieldLabels::Prevalence, typed.PrevText, typed.Prev).empty();
    const double p = typed.Prev.Value;
    // A refused prevalence, or one that fails p > 0 (NaN included), gives the fixed range
    // 0:10:0.1.
    if (!accepted || !(p > 0.0)) return "0:10:0.1";
    // Otherwise the range runs up to three times the prevalence, capped at 100, in steps of a
    // fiftieth of it. For example, 2 gives 0:6:0.04.
    return "0:" + BoundText(std::min(3 * p, 100.0)) + ":" + BoundText(p / 50);
}

ExplorerInputs OpeningInputs(const ExplorerSeed& seed) {
    ExplorerInputs inputs;
    inputs.Test = seed.Test;
    // The design is settled first because the sample and cut-point ranges below are built around
    // it.
    inputs.Design = seed.Found ? *seed.Found : DefaultDesign(seed.Test);
    inputs.SampleRange = DefaultSampleRange(inputs.Test, inputs.Design);
    inputs.CutpointRange = DefaultCutpointRange(inputs.Design);
    inputs.PrevalenceRange = DefaultPrevalenceRange(inputs.Test);
    return inputs;
}

}  // namespace Absentia
