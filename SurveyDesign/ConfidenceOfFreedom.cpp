#include "ConfidenceOfFreedom.h"

#include <algorithm>

namespace Absentia {

namespace {

using SurveyStats::Extended;

// Divided by the larger of the two, so that a tiny F or D times a small prior
// cannot underflow while their ratio is still telling.
SurveyLikelihoods Scaled(const SurveyLikelihoods& likelihoods) {
    const Extended larger = std::max(likelihoods.IfFree, likelihoods.IfDiseased);
    if (larger == Extended{0}) return likelihoods;
    return {likelihoods.IfFree / larger, likelihoods.IfDiseased / larger};
}

}  // namespace

bool AddsNoInformation(const SurveyLikelihoods& likelihoods) {
    return likelihoods.IfFree == likelihoods.IfDiseased;
}

bool ImprobableEitherWay(const SurveyLikelihoods& likelihoods) {
    return likelihoods.IfFree < ImprobableLikelihood && likelihoods.IfDiseased < ImprobableLikelihood;
}

std::optional<Extended> BayesFactor(const SurveyLikelihoods& likelihoods) {
    if (likelihoods.IfDiseased == Extended{0}) return std::nullopt;
    return likelihoods.IfFree / likelihoods.IfDiseased;
}

double DiscountedPrior(double confidence, double introduction) {
    return static_cast<double>(confidence * (Extended{1} - introduction));
}

double ConfidenceAfterSurvey(double prior, const SurveyLikelihoods& likelihoods) {
    // Nothing learnt: the prior stands to the bit.
    if (AddsNoInformation(likelihoods)) return prior;
    const SurveyLikelihoods scaled = Scaled(likelihoods);
    const Extended free = prior * scaled.IfFree;
    const Extended diseased = (Extended{1} - prior) * scaled.IfDiseased;
    // 0 / 0: a certain prior against an outcome that only the other
    // population gives, or an outcome impossible either way. Nothing is
    // learnt, the prior stands.
    if (free + diseased == Extended{0}) return prior;
    return static_cast<double>(ClampedProbability(free / (free + diseased)));
}

SurveyEffect EffectOf(const SurveyLikelihoods& likelihoods) {
    if (likelihoods.IfFree > likelihoods.IfDiseased) return SurveyEffect::Raised;
    if (likelihoods.IfFree < likelihoods.IfDiseased) return SurveyEffect::Lowered;
    return SurveyEffect::Unchanged;
}

double EquilibriumConfidence(const SurveyLikelihoods& likelihoods, const ConfidenceInputs& inputs) {
    const SurveyLikelihoods scaled = Scaled(likelihoods);
    // Nothing learnt and nothing brought in: every point is a fixed point.
    if (inputs.Introduction == 0.0 && scaled.IfFree == scaled.IfDiseased) return inputs.Prior;
    const Extended q = Extended{1} - inputs.Introduction;
    // The slope of the map at 0 is qF / D: up to 1, introductions outweigh
    // what the survey shows and the confidence drains to 0.
    if (q * scaled.IfFree <= scaled.IfDiseased) return 0.0;
    // Here F > D, since q <= 1; with D = 0 or pI = 0 the quotient is exactly 1.
    return static_cast<double>(ClampedProbability((q * scaled.IfFree - scaled.IfDiseased) /
                                                  (q * (scaled.IfFree - scaled.IfDiseased))));
}

PeriodsToTarget FindPeriodsToTarget(const SurveyLikelihoods& likelihoods,
                                    const ConfidenceInputs& inputs) {
    const double equilibrium = EquilibriumConfidence(likelihoods, inputs);
    double confidence = inputs.Prior;
    for (int64_t period = 1; period <= MaxPeriodsToTarget; ++period) {
        confidence = ConfidenceAfterSurvey(DiscountedPrior(confidence, inputs.Introduction), likelihoods);
        if (confidence >= inputs.Target) return {TargetReach::Reached, period};
        // Rising, the confidence stays below the equilibrium; falling, it
        // never again comes back to where it was.
        if (equilibrium <= inputs.Target) return {TargetReach::Never, 0};
    }
    return {TargetReach::NotWithinSearch, 0};
}

ConfidenceCourse ConfidenceOverPeriods(const SurveyLikelihoods& likelihoods,
                                       const ConfidenceInputs& inputs) {
    ConfidenceCourse course;
    double confidence = inputs.Prior;
    for (int32_t period = 1; period <= inputs.Periods; ++period) {
        const double prior = DiscountedPrior(confidence, inputs.Introduction);
        confidence = ConfidenceAfterSurvey(prior, likelihoods);
        course.Periods.push_back({period, prior, confidence});
    }
    course.Effect = EffectOf(likelihoods);
    course.Equilibrium = EquilibriumConfidence(likelihoods, inputs);
    course.ToTarget = FindPeriodsToTarget(likelihoods, inputs);
    return course;
}

}  // namespace Absentia
