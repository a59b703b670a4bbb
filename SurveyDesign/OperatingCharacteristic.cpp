/*
 * Computes the probability of declaring the population free for several cut-points that share one
 * sample size, walking the prevalences in their given order. At each prevalence one reactor sweep
 * is built up to the largest cut-point whose curve has not failed, and each live curve reads its
 * value from it. A failure ends only its own curve. The single-design function runs the
 * multi-curve one with a single cut-point and rethrows its failure.
 */
#include "OperatingCharacteristic.h"

#include <algorithm>
#include <stdexcept>

#include "ClampedProbability.h"
#include "InputChecks.h"
#include "PrevalenceConversion.h"
#include "ReactorSums.h"

namespace Absentia {

namespace {

// The sums of P(declared free) for the cut-points up to `last` at one
// prevalence: at 0 those of a disease-free population.
ReactorSweep SweepAt(const DiseasedPopulation& population, int32_t n, int32_t last) {
    // At prevalence 0 the sums come from sensitivity, specificity and the settings' sums alone,
    // with no diseased units to place.
    if (population.Prev == 0.0)
        return ReactorSweep::DiseaseFree(n, population.Sens, population.Spec, population.Settings.Sums);
    return ReactorSweep::Diseased(population, n, last);
}

// The largest cut-point of the curves still going; -1 when none is.
int32_t LastLiveCutpoint(const std::vector<OperatingCurve>& curves) {
    int32_t last = -1;
    for (const OperatingCurve& curve : curves)
        if (curve.Failure.empty()) last = std::max(last, curve.Cutpoint);
    return last;
}

}  // namespace

std::vector<OperatingPoint> OperatingCharacteristic(int32_t population, double Sens, double Spec,
                                                    const CalcSettings& settings, int32_t n,
                                                    int32_t c,
                                                    const std::vector<PrevalencePoint>& prevalences) {
    OperatingCurve curve =
        std::move(OperatingCharacteristics(population, Sens, Spec, settings, n, {c}, prevalences).front());
    if (!curve.Failure.empty()) throw std::runtime_error(curve.Failure);
    return std::move(curve.Points);
}

std::vector<OperatingCurve> OperatingCharacteristics(int32_t population, double Sens, double Spec,
                                                     const CalcSettings& settings, int32_t n,
                                                     const std::vector<int32_t>& cutpoints,
                                                     const std::vector<PrevalencePoint>& prevalences,
                                                     const std::function<bool()>& stop) {
    std::vector<OperatingCurve> curves;
    for (const int32_t c : cutpoints) {
        curves.push_back({c, {}, {}});
        curves.back().Points.reserve(prevalences.size());
    }
    for (const PrevalencePoint& p : prevalences) {
        // Recomputed at each prevalence so the sweep reaches no further than the curves still
        // going need; once every curve has failed, last is -1 and the loop ends.
        const int32_t last = LastLiveCutpoint(curves);
        if (last < 0 || (stop && stop())) break;
        // The number of diseased units the window derives from a typed prevalence.
        const auto diseased =
            static_cast<int32_t>(DiseasedFromPrevalenceText(p.Text, population).value_or(0));
        DiseasedPopulation atPrevalence{population, Proportion(p.Percent), Sens, Spec, settings};
        // This prevalence's count replaces the settings' diseased count, which is what the
        // finite-population formulas read.
        atPrevalence.Settings.D = diseased;
        ReactorSweep sums = SweepAt(atPrevalence, n, last);
        for (OperatingCurve& curve : curves) {
            if (!curve.Failure.empty()) continue;
            try {
                curve.Points.push_back({p, diseased, ClampedProbability(sums.UpTo(curve.Cutpoint))});
            } catch (const std::exception& error) {
                // The failure names the prevalence; later prevalences skip this curve, and the
                // points already pushed stay.
                curve.Failure = "prevalence " + p.Text + "%: " + ExceptionReason(error, Sens, Spec);
            }
        }
    }
    return curves;
}

}  // namespace Absentia
