#include "DesignTable.h"

#include <stdexcept>
#include <string>

#include "InputChecks.h"

namespace Absentia {

std::vector<DesignFigures> EvaluateTable(const DiseasedPopulation& population,
                                         const CountRange& samples, const CountRange& cutpoints,
                                         const ErrorLevels& levels) {
    std::vector<DesignFigures> rows;
    const std::vector<int32_t> cutpointValues = cutpoints.Values();
    for (const int32_t n : samples.Values()) {
        for (const int32_t c : cutpointValues) {
            if (c > n) break;
            try {
                rows.push_back(EvaluateDesign(population, n, c, levels));
            } catch (const std::exception& error) {
                throw std::runtime_error("sample size " + std::to_string(n) + ", cut-point " +
                                         std::to_string(c) + ": " + ExceptionReason(error));
            }
        }
    }
    return rows;
}

}  // namespace Absentia
