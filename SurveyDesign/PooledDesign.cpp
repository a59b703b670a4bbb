/*
 * Answers a pooled request in stages: refused by its checks, then by its work bound; otherwise the
 * given design is evaluated or the search for pool size k runs, and a table of searches for pool
 * sizes 1..K may follow. A stop is signalled by throwing, which drops the whole answer, while any
 * other exception leaves only the population and the reason.
 */
#include "PooledDesign.h"

#include <exception>

#include "ClampedProbability.h"
#include "PooledSearch.h"
#include "PooledWork.h"

namespace Absentia {

using SurveyStats::Extended;

namespace {

std::string Units(int64_t count) { return std::to_string(count) + (count == 1 ? " unit" : " units"); }

// The row holds either the figures of the pools and cut-point the search found, or the message
// saying why no number of pools up to MaxPools met both levels.
PoolSizeRow SearchRow(const PooledInputs& inputs, int32_t poolSize) {
    PoolSizeRow row;
    row.PoolSize = poolSize;
    const PooledErrors errors(inputs.Population, poolSize);
    const PooledSearchResult found = SearchPools(errors, MaxPools(inputs, poolSize), inputs.Levels);
    if (found.Found) row.Design = PooledFiguresOf(errors, found.Pools, found.Cutpoint, inputs.Levels);
    else row.Message = NoPooledDesignMessage(inputs, poolSize);
    return row;
}

// Thrown when the caller asks to stop: the answer so far is dropped.
struct Stopped {};

void Answer(const PooledRequest& request, const PooledInputs& inputs, const std::function<bool()>& stop,
            PooledAnswer& answer) {
    const int32_t k = request.PoolSize;
    // Every search goes through this lambda, so stop is asked before each one, and a true answer
    // unwinds through Answer to DesignPooled.
    const auto searchRow = [&](int32_t size) {
        if (stop && stop()) throw Stopped{};
        return SearchRow(inputs, size);
    };
    std::optional<PoolSizeRow> searched;
    if (request.Design) {
        answer.Design = PooledFiguresOf(PooledErrors(inputs.Population, k), request.Design->Pools,
                                        request.Design->Cutpoint, inputs.Levels);
    } else {
        searched = searchRow(k);
        answer.Design = searched->Design;
        answer.Message = searched->Message;
    }
    // The search already run for k is reused in the table; with a given design nothing was
    // searched, so row k is searched like the others.
    for (int32_t size = 1; request.MaxPoolSize && size <= *request.MaxPoolSize; ++size)
        answer.Table.push_back(searched && size == k ? *searched : searchRow(size));
    // A given design always gives Result; a search that found nothing gives StopWarning with its
    // message.
    answer.Kind = answer.Design ? OutcomeKind::Result : OutcomeKind::StopWarning;
}

}  // namespace

PooledFigures PooledFiguresOf(const PooledErrors& errors, int32_t m, int32_t c, const ErrorLevels& levels) {
    PooledFigures figures;
    figures.PoolSize = errors.PoolSize();
    figures.Pools = m;
    figures.Cutpoint = c;
    figures.UnitsTested = int64_t{m} * errors.PoolSize();
    // Both are clamped, so their complements are in [0, 1] too.
    figures.TypeIError = ClampedProbability(errors.TypeIError(m, c));
    figures.SystemSensitivity = 1 - figures.TypeIError;
    figures.SystemSpecificity = ClampedProbability(errors.SystemSpecificity(m, c));
    figures.TypeIIError = 1 - figures.SystemSpecificity;
    // Alpha and beta are widened to extended precision before the comparison.
    figures.MeetsAlpha = figures.TypeIError <= Extended(levels.Alpha);
    figures.MeetsBeta = figures.SystemSpecificity >= 1 - Extended(levels.Beta);
    return figures;
}

std::string NoPooledDesignMessage(const PooledInputs& inputs, int32_t poolSize) {
    const std::string start = "Unable to achieve required accuracy with pools of " + Units(poolSize) + ": ";
    const int32_t pools = MaxPools(inputs, poolSize);
    const std::string limit = inputs.UnitsLimitedByPopulation
                                  ? "the population (" + Units(inputs.MaxUnits) + ")"
                                  : "the Maximum Sample Size (" + Units(inputs.MaxUnits) + ")";
    // With no pool fitting the limit the search had nothing to try, so no count is named.
    if (pools == 0) return start + "not one pool fits within " + limit;
    return start + "no number of pools up to " + std::to_string(pools) + ", as many as " + limit +
           " holds, meets both error levels";
}

PooledAnswer DesignPooled(const PooledRequest& request, const std::function<bool()>& stop) {
    PooledAnswer answer;
    answer.Message = PooledRequestRefusal(request);
    if (!answer.Message.empty()) return answer;
    const PooledInputs inputs = AcceptedPooledInputs(request);
    answer.Population = inputs.Population;
    answer.Message = PooledWorkRefusal(request, inputs);
    if (!answer.Message.empty()) return answer;
    try {
        Answer(request, inputs, stop, answer);
    } catch (const Stopped&) {
        // A stop returns a default answer: Kind Failure and an empty message.
        return {};
    } catch (const std::exception& error) {
        answer = PooledAnswer{};
        answer.Population = inputs.Population;
        answer.Message = ExceptionReason(error);
    }
    return answer;
}

}  // namespace Absentia
