#include "PooledWork.h"

#include <algorithm>
#include <cmath>

#include "BinomialCdfSweep.h"
#include "DiseasedPools.h"
#include "InputLimits.h"
#include "NumberHelpers.h"

namespace Absentia {

using SurveyStats::Extended;

namespace {

Extended SweepWork(int32_t c) {
    return (static_cast<Extended>(c) + 1) * InputLimits::RecurrenceTermWork + InputLimits::BinomProbTermWork;
}

// The figures of one design once found or given: T and S.
Extended DesignWork(const PooledPopulation& population, int32_t poolSize, int32_t m, int32_t c) {
    return TypeIErrorWork(population, poolSize, m, c) + SpecificityWork(c);
}

std::string TooMuchWork(const char* label, const char* what, const char* change) {
    return std::string(label) + ": " + what + " more than " +
           NumberHelpers::FormatFixed(InputLimits::MaxTableWork, 0, 0) + " terms to evaluate; " + change;
}

}  // namespace

Extended SpecificityWork(int32_t c) { return SweepWork(c); }

Extended TypeIErrorWork(const PooledPopulation& population, int32_t poolSize, int32_t m, int32_t c) {
    if (population.Formula == PooledFormula::InfinitePopulation) return SweepWork(c);
    const DiseasedPoolOperations counts =
        DiseasedPoolWork(population.Population, population.Diseased, m, poolSize);
    const int64_t ymax = std::min<int64_t>({m, int64_t{m} * poolSize, population.Diseased});
    const int64_t degree = std::min<int64_t>(c, ymax);
    const Extended horner = static_cast<Extended>(ymax) * static_cast<Extended>(degree + 1);
    return counts.MultiplyAdds * PooledWorkSteps::PoolCountStepWork +
           counts.Exponentials * InputLimits::BinomProbTermWork + horner * PooledWorkSteps::HornerStepWork +
           SweepWork(c);
}

Extended SearchWork(const PooledInputs& inputs, int32_t poolSize) {
    const int32_t M = MaxPools(inputs, poolSize);
    if (M == 0) return 0;
    const Extended falsePositive = 1 - Extended(inputs.Population.PoolSpec);
    const auto C = static_cast<int32_t>(SmallestCountReaching(M, falsePositive, 1 - Extended(inputs.Levels.Beta)));
    const Extended runs = static_cast<Extended>(C) + 1;
    const Extended pools = M;
    // One more of each for the figures of the design found.
    const Extended typeIErrors = runs + SurveyStats::LogBaseTwo(pools) + 2;
    const Extended specificities = 2 * runs * SurveyStats::LogBaseTwo(pools / runs + 1) + 4 * runs + 2;
    return typeIErrors * TypeIErrorWork(inputs.Population, poolSize, M, C) +
           specificities * SpecificityWork(C);
}

Extended PooledRequestWork(const PooledRequest& request, const PooledInputs& inputs) {
    Extended work = request.Design ? DesignWork(inputs.Population, request.PoolSize, request.Design->Pools,
                                                request.Design->Cutpoint)
                                   : SearchWork(inputs, request.PoolSize);
    // The rows are summed only until the bound is passed: a table of
    // thousands of pool sizes is refused without weighing all of them.
    for (int32_t k = 1; request.MaxPoolSize && k <= *request.MaxPoolSize; ++k) {
        if (work > InputLimits::MaxTableWork) break;
        work += SearchWork(inputs, k);
    }
    return work;
}

std::string PooledWorkRefusal(const PooledRequest& request, const PooledInputs& inputs) {
    if (PooledRequestWork(request, inputs) <= InputLimits::MaxTableWork) return {};
    PooledRequest alone = request;
    alone.MaxPoolSize.reset();
    if (PooledRequestWork(alone, inputs) <= InputLimits::MaxTableWork)
        return TooMuchWork(PooledLabels::MaxPoolSize, "the table takes",
                           "a smaller largest pool size or Maximum Sample Size");
    // The figures of one design take at most about 3e7 steps (10000 pools
    // and cut-point 10000 in a population of 10000 units, half of them
    // diseased), so only a search can pass the bound alone.
    return TooMuchWork(FieldLabels::MaxSampleSize, "the search takes",
                       "a smaller Maximum Sample Size or a larger pool size");
}

}  // namespace Absentia
