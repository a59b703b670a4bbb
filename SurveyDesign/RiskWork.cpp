/*
 * Estimates, in walk steps, the work an evaluation or a search will take before either runs, and
 * turns an estimate above InputLimits::MaxTableWork into a refusal naming what to lower. The
 * search estimate walks the same RiskSchedule the search walks. At each total it adds the free
 * side, the groups whose sample changed and the convolution from the first of them, then bounds
 * what may still come: cut-point step-ups re-forming everything, and the final figures. Every
 * cut-point here comes from CutPointBound, so the estimate makes no engine call.
 */
#include "RiskWork.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "InputLimits.h"
#include "NumberHelpers.h"
#include "RiskEvaluation.h"
#include "RiskSchedule.h"

namespace Absentia {

namespace {

using SurveyStats::Extended;

Extended AllGroupsWork(const RiskPopulation& population, const GroupSamples& samples, int64_t c) {
    Extended work = 0;
    for (std::size_t g = 0; g < samples.size(); ++g) work += GroupWork(population.Groups[g], samples[g], c);
    return work;
}

// The groups whose sample changed since `before`, and the convolution from
// the first of them in the order of the convolution on.
Extended ChangedWork(const RiskPopulation& population, const std::vector<std::size_t>& order,
                     const GroupSamples& samples, const GroupSamples& before, int64_t c) {
    Extended work = 0;
    // Starting at the last position makes an unchanged allocation cost ConvolutionWork(0, c), only
    // the last group. The first call, with before empty, counts every group and every partial sum.
    std::size_t firstChanged = order.size() - 1;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::size_t g = order[k];
        if (!before.empty() && samples[g] == before[g]) continue;
        work += GroupWork(population.Groups[g], samples[g], c);
        firstChanged = std::min(firstChanged, k);
    }
    return work + ConvolutionWork(order.size() - 1 - firstChanged, c);
}

// The bound of a search up to each total of the schedule in turn; `within`
// is told every total and the bound up to it.
template <typename Within>
Extended WalkSearchWork(const RiskPopulation& population, const ErrorLevels& levels, Within&& within) {
    const std::vector<std::size_t> order = ConvolutionOrder(population);
    const std::size_t partialSums = order.size() - 1;
    RiskSchedule schedule(SampleShares(population), GroupSizes(population), population.Settings.MaxSampleSize);
    Extended scanned = 0, mostAllGroups = 0, bound = 0;
    GroupSamples before;
    while (const std::optional<ScheduledTotal> next = schedule.Next()) {
        const int64_t n = next->Total;
        const int64_t c = CutPointBound(n, population.Spec, levels.Beta);
        // scanned accumulates each total's own cost. The bound is recomputed at every total as if
        // it were the last, so within sees the bound of a search that stops at n.
        scanned += FreeWork(n, c) + ChangedWork(population, order, next->Samples, before, c);
        mostAllGroups = std::max(mostAllGroups, AllGroupsWork(population, next->Samples, c));
        const Extended everything = mostAllGroups + ConvolutionWork(partialSums, c);
        // c is the current total's cut-point, C(M) once the walk reaches the last total.
        // mostAllGroups is the largest all-groups cost seen so far, charged once per possible
        // step-up.
        bound = scanned + static_cast<Extended>(c + 1) * everything + ConvolutionWork(partialSums, c) + FreeWork(n, c);
        within(n, bound);
        // before is taken only from totals the schedule returns, so totals it passes over do not
        // disturb the next comparison.
        before = next->Samples;
    }
    return bound;
}

std::string TooMuchWork(const std::string& what, const std::string& change) {
    return what + " more than " + NumberHelpers::FormatFixed(InputLimits::MaxTableWork, 0, 0) + " terms; " + change;
}

}  // namespace

int64_t CutPointBound(int64_t n, double Spec, double beta) {
    const Extended q = Extended{1} - Spec;
    // The spread s sqrt((1 - beta) / beta) is formed under one root. Example: n = 100, Sp = 0.99,
    // beta = 0.05 gives q = 0.01 and sqrt(100 x 0.01 x 0.99 x 0.95 / 0.05) = sqrt(18.81), about
    // 4.34, so floor(1 + 4.34) + 1 = 6.
    const Extended spread = SurveyStats::SquareRoot(static_cast<Extended>(n) * q * (Extended{1} - q) * (Extended{1} - beta) / beta);
    const Extended bound = SurveyStats::Floor(static_cast<Extended>(n) * q + spread) + Extended{1};
    // The comparison is made in extended precision before narrowing, so a huge bound never reaches
    // the int64_t conversion; n caps it because no sample shows more than n reactors.
    return bound >= static_cast<Extended>(n) ? n : static_cast<int64_t>(bound);
}

Extended GroupWork(const RiskGroupModel& group, int64_t n, int64_t c) {
    const DiseasedPopulation& p = group.Population;
    // Taking away BinomialTermWork leaves the diseased part of a count's cost; the free side's
    // binomial terms are charged in FreeWork.
    const Extended perCount = CountWork(p.PopSize, p.Sens, p.Spec, p.Settings, n) - BinomialTermWork(n);
    // A group of n units shows at most n reactors, so only min(c, n) + 1 counts are charged: c =
    // 10, n = 3 charges 4.
    return static_cast<Extended>(std::min(c, n) + 1) * perCount;
}

Extended ConvolutionWork(std::size_t partialSums, int64_t c) {
    const Extended counts = static_cast<Extended>(c) + Extended{1};
    // Each partial sum over counts 0..c costs 1 + 2 + ... + (c + 1) products, and the last group
    // adds c + 1 more. For k = 2, c = 3: (2 x 4 x 5 / 2 + 4) x 0.25 = 6.
    return (static_cast<Extended>(partialSums) * counts * (counts + Extended{1}) / Extended{2} + counts) *
           RiskLimits::ConvolutionStepWork;
}

Extended FreeWork(int64_t n, int64_t c) { return (static_cast<Extended>(c) + Extended{1}) * BinomialTermWork(n); }

Extended EvaluationWork(const RiskPopulation& population, const GroupSamples& samples, int64_t c) {
    // The free side is charged at the design's total, the sum of the groups' samples.
    return AllGroupsWork(population, samples, c) + ConvolutionWork(population.Groups.size() - 1, c) +
           FreeWork(TotalOf(samples), c);
}

SearchWork SearchWorkOf(const RiskPopulation& population, const ErrorLevels& levels) {
    SearchWork work;
    work.Work = WalkSearchWork(population, levels, [&](int64_t n, Extended bound) {
        // LargestMaximumWithin holds the latest total whose bound fits, overwritten as the walk
        // goes on; it stays 0 if none fits.
        if (bound <= InputLimits::MaxTableWork) work.LargestMaximumWithin = n;
    });
    return work;
}

std::string EvaluationWorkRefusal(const RiskPopulation& population, const GroupSamples& samples, int64_t c) {
    if (EvaluationWork(population, samples, c) <= InputLimits::MaxTableWork) return {};
    return TooMuchWork("Cut-point: the design takes", "a smaller cut-point or sample");
}

std::string SearchWorkRefusal(const RiskPopulation& population, const ErrorLevels& levels) {
    const SearchWork work = SearchWorkOf(population, levels);
    if (work.Work <= InputLimits::MaxTableWork) return {};
    // The refusal offers the largest maximum the walk found within the limit.
    return TooMuchWork(std::string(FieldLabels::MaxSampleSize) + ": the search up to " +
                           std::to_string(population.Settings.MaxSampleSize) + " units takes",
                       "lower it to at most " + std::to_string(work.LargestMaximumWithin));
}

}  // namespace Absentia
