/*
 * Checks a typed table request and, unless something refuses it, evaluates every design over the
 * requested sample-size and cut-point ranges. TableRequestRefusal and CalculateTable build the
 * same parsed ranges and accepted population and pass them to RefusalOf, so both give the same
 * refusal for the same request.
 */
#include "TableOfDesigns.h"

#include <exception>

#include "DesignInputChecks.h"
#include "DesignRanges.h"
#include "DesignTable.h"

namespace Absentia {

namespace {

std::string RefusalOf(const TableRequest& request, const DiseasedPopulation& population,
                      const CountRangeParse& samples, const CountRangeParse& cutpoints) {
    if (std::string refusal = DesignInputsRefusal(request.Typed, request.Settings, request.Population);
        !refusal.empty())
        return refusal;
    // A range that failed to parse holds no value, so returning its refusal here is what lets the
    // dereferences below and in CalculateTable go ahead.
    if (!samples.Range) return samples.Refusal;
    if (!cutpoints.Range) return cutpoints.Refusal;
    return TableRefusal(request.Population, population.Sens, population.Spec, request.Settings, *samples.Range,
                        *cutpoints.Range);
}

}  // namespace

std::string TableRequestRefusal(const TableRequest& request) {
    return RefusalOf(request, AcceptedPopulation(request.Typed, request.Population, request.Settings),
                     ParseCountRange(request.SampleRange, RangeLabels::SampleSize),
                     ParseCountRange(request.CutpointRange, RangeLabels::Cutpoint));
}

TableAnswer CalculateTable(const TableRequest& request, const std::function<bool()>& stop) {
    const CountRangeParse samples = ParseCountRange(request.SampleRange, RangeLabels::SampleSize);
    const CountRangeParse cutpoints = ParseCountRange(request.CutpointRange, RangeLabels::Cutpoint);
    const DiseasedPopulation population = AcceptedPopulation(request.Typed, request.Population, request.Settings);
    TableAnswer answer;
    answer.Refusal = RefusalOf(request, population, samples, cutpoints);
    if (!answer.Refusal.empty()) return answer;
    try {
        answer.Designs = EvaluateTable(population, *samples.Range, *cutpoints.Range,
                                       ConvertedErrorLevels(request.Settings), stop);
        // Once stop answers true, whatever EvaluateTable returned is dropped and the answer is
        // empty: no designs and no refusal.
        if (stop && stop()) return {};
    } catch (const std::exception& error) {
        // A refusal never comes with designs.
        answer.Designs.clear();
        answer.Refusal = ExceptionReason(error);
    }
    return answer;
}

}  // namespace Absentia
