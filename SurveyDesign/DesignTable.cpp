#include "DesignTable.h"

#include <stdexcept>
#include <string>

#include "DesignSweep.h"
#include "InputChecks.h"

namespace Absentia {

std::vector<DesignFigures> EvaluateTable(const DiseasedPopulation& population,
                                         const CountRange& samples, const CountRange& cutpoints,
                                         const ErrorLevels& levels) {
    std::vector<DesignFigures> rows;
    const std::vector<int32_t> cutpointValues = cutpoints.Values();
    for (const int32_t n : samples.Values()) {
        // The cut-points of n are those up to n; their sums share one sweep.
        auto last = cutpointValues.begin();
        while (last != cutpointValues.end() && *last <= n) ++last;
        if (last == cutpointValues.begin()) continue;
        DesignSweep sweep(population, n, *(last - 1), levels);
        for (auto c = cutpointValues.begin(); c != last; ++c) {
            try {
                rows.push_back(sweep.Evaluate(*c));
            } catch (const std::exception& error) {
                throw std::runtime_error("sample size " + std::to_string(n) + ", cut-point " +
                                         std::to_string(*c) + ": " + ExceptionReason(error));
            }
        }
    }
    return rows;
}

}  // namespace Absentia
