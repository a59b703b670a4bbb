#pragma once
// A population diseased at the design prevalence and tested with a test of
// sensitivity Sens and specificity Spec, as GetProb sees it: the proportions,
// and the settings (formula, threshold, number of diseased units D, and the
// route of the sums).
//
// SpDiseased, when set, is the specificity on the units that are not diseased
// in the diseased population's sums; the disease-free sums keep Spec. Unset,
// both use Spec. A region's herd test sets it: the least favourable diseased
// region has the fewest false-positive herds, the least favourable free one
// the most (RegionDesign.h).

#include <cstdint>
#include <optional>

#include "CalcSettings.h"

namespace Absentia {

struct DiseasedPopulation {
    int32_t PopSize = 0;
    double Prev = 0.0;
    double Sens = 0.0;
    double Spec = 0.0;
    CalcSettings Settings;
    std::optional<double> SpDiseased{};
};

// The population as its diseased sums test it: Spec is SpDiseased when set.
inline DiseasedPopulation AsDiseasedSumsTest(DiseasedPopulation population) {
    population.Spec = population.SpDiseased.value_or(population.Spec);
    population.SpDiseased.reset();
    return population;
}

}  // namespace Absentia
