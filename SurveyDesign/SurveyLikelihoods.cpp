#include "SurveyLikelihoods.h"

#include "BelowRange.h"
#include "GetProb.h"

namespace Absentia {

using SurveyStats::Extended;

SurveyLikelihoods DeclaredFreeLikelihoods(const DesignFigures& design) {
    return {ClampedProbability<Extended>(design.HerdSpecificity),
            ClampedProbability<Extended>(design.TypeIError)};
}

namespace {

// The sum of term(c) + term(c - 1) + ... + term(0), stopped once the terms
// left can no longer show in an extended sum (see the header).
template <typename Term>
Extended LowerTail(int32_t c, Term&& term) {
    Extended sum = 0;
    Extended above = 0;
    for (int32_t x = c; x >= 0; --x) {
        const Extended t = BelowRangeAsZero([&] { return term(x); });
        // Below the mode a term of 0 (impossible, or below the range) has
        // none but such terms under it.
        if (t == Extended{0}) break;
        sum += t;
        if (x < c && t < above) {
            const Extended ratio = t / above;
            if (t * ratio / (Extended{1} - ratio) < sum * Extended{0x1p-64}) break;
        }
        above = t;
    }
    return ClampedProbability(sum);
}

}  // namespace

SurveyLikelihoods ExtendedDeclaredFreeLikelihoods(const DiseasedPopulation& p, int32_t n, int32_t c) {
    return {LowerTail(c, [&](int32_t x) { return SurveyStats::BinomProb(x, n, 0.0, p.Sens, p.Spec); }),
            LowerTail(c, [&](int32_t x) {
                return GetExtendedProb(p.PopSize, x, p.Prev, n, p.Sens, p.Spec, p.Settings);
            })};
}

SurveyLikelihoods ReactorCountLikelihoods(const DiseasedPopulation& population, int32_t n,
                                          int32_t x) {
    // The disease-free population is the binomial with prevalence 0 whatever
    // the formula, as in the herd specificity.
    bool below = false;
    const Extended ifFree = BelowRangeAsZero(
        [&] { return SurveyStats::BinomProb(x, n, 0.0, population.Sens, population.Spec); }, &below);
    const Extended ifDiseased = BelowRangeAsZero(
        [&] {
            return GetExtendedProb(population.PopSize, x, population.Prev, n, population.Sens, population.Spec,
                                   population.Settings);
        },
        &below);
    return {ClampedProbability(ifFree), ClampedProbability(ifDiseased), below};
}

}  // namespace Absentia
