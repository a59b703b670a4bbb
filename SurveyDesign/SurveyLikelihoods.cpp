#include "SurveyLikelihoods.h"

#include "GetProb.h"

namespace Absentia {

using SurveyStats::Extended;

SurveyLikelihoods DeclaredFreeLikelihoods(const DesignFigures& design) {
    return {ClampedProbability<Extended>(design.HerdSpecificity),
            ClampedProbability<Extended>(design.TypeIError)};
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
