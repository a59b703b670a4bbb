#include "OperatingCharacteristic.h"

#include <stdexcept>
#include <string>

#include "ClampedProbability.h"
#include "DesignEvaluation.h"
#include "InputChecks.h"
#include "PrevalenceConversion.h"

namespace Absentia {

namespace {

double PDeclaredFree(DiseasedPopulation population, int32_t n, int32_t c) {
    if (population.Prev == 0.0)
        return DiseaseFreeUpTo(n, c, population.Sens, population.Spec, population.Settings.Sums);
    double running = 0.0;
    return ClampedProbability(DiseasedUpTo(population, n, c, running));
}

}  // namespace

std::vector<OperatingPoint> OperatingCharacteristic(int32_t population, double Sens, double Spec,
                                                    const CalcSettings& settings, int32_t n,
                                                    int32_t c,
                                                    const std::vector<PrevalencePoint>& prevalences) {
    std::vector<OperatingPoint> curve;
    curve.reserve(prevalences.size());
    for (const PrevalencePoint& p : prevalences) {
        // The number of diseased units the window derives from a typed prevalence.
        const auto diseased =
            static_cast<int32_t>(DiseasedFromPrevalenceText(p.Text, population).value_or(0));
        DiseasedPopulation atPrevalence{population, p.Percent / 100, Sens, Spec, settings};
        atPrevalence.Settings.D = diseased;
        try {
            curve.push_back({p, diseased, PDeclaredFree(atPrevalence, n, c)});
        } catch (const std::exception& error) {
            throw std::runtime_error("prevalence " + p.Text + "%: " + ExceptionReason(error));
        }
    }
    return curve;
}

}  // namespace Absentia
