#include "SurveyLikelihoods.h"

#include <algorithm>

#include "GetProb.h"

namespace Absentia {

using SurveyStats::Extended;

Extended ClampedProbability(Extended probability) {
    return std::clamp(probability, 0.0L, 1.0L);
}

SurveyLikelihoods DeclaredFreeLikelihoods(const DesignFigures& design) {
    return {ClampedProbability(design.HerdSpecificity), ClampedProbability(design.TypeIError)};
}

SurveyLikelihoods ReactorCountLikelihoods(const DiseasedPopulation& population, int32_t n,
                                          int32_t x) {
    // The disease-free population is the binomial with prevalence 0 whatever
    // the formula, as in the herd specificity.
    const Extended ifFree = SurveyStats::BinomProb(x, n, 0.0, population.Sens, population.Spec);
    const Extended ifDiseased =
        GetExtendedProb(population.PopSize, x, population.Prev, n, population.Sens, population.Spec,
                        population.Settings);
    return {ClampedProbability(ifFree), ClampedProbability(ifDiseased)};
}

}  // namespace Absentia
