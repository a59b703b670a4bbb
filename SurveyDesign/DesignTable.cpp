#include "DesignTable.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "DesignSweep.h"
#include "InputChecks.h"

namespace Absentia {

namespace {

// The cut-points of a sample size n: those up to n, the first ones of the
// ascending values.
std::vector<int32_t>::const_iterator EndOfCutpoints(const std::vector<int32_t>& cutpoints, int32_t n) {
    return std::upper_bound(cutpoints.begin(), cutpoints.end(), n);
}

}  // namespace

std::vector<DesignFigures> EvaluateTable(const DiseasedPopulation& population,
                                         const CountRange& samples, const CountRange& cutpoints,
                                         const ErrorLevels& levels, const std::function<bool()>& stop) {
    const std::vector<int32_t> cutpointValues = cutpoints.Values();
    const std::vector<int32_t> sampleValues = samples.Values();
    // Reserved at once: a table of 100000 rows grown by doubling spends
    // about as long copying and faulting in pages as on its sums.
    std::size_t rowCount = 0;
    for (const int32_t n : sampleValues)
        rowCount += static_cast<std::size_t>(EndOfCutpoints(cutpointValues, n) - cutpointValues.begin());
    std::vector<DesignFigures> rows;
    rows.reserve(rowCount);
    for (const int32_t n : sampleValues) {
        // The rows of n share one sweep of its sums.
        const auto last = EndOfCutpoints(cutpointValues, n);
        if (last == cutpointValues.begin()) continue;
        DesignSweep sweep(population, n, *(last - 1), levels);
        for (auto c = cutpointValues.begin(); c != last; ++c) {
            if (stop && stop()) return rows;
            try {
                rows.push_back(sweep.Evaluate(*c));
            } catch (const std::exception& error) {
                throw std::runtime_error("sample size " + std::to_string(n) + ", cut-point " +
                                         std::to_string(*c) + ": " +
                                         ExceptionReason(error, population.Sens, population.Spec));
            }
        }
    }
    return rows;
}

}  // namespace Absentia
