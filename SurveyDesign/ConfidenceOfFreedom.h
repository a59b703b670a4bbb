#pragma once
// The confidence that a population is free from the disease, period after
// period of the same survey, with the disease possibly brought in between
// surveys:
//
//   pi_t    = post(t - 1) (1 - pI),  post(0) = pi         the discounted prior
//   post(t) = pi_t F / (pi_t F + (1 - pi_t) D)
//
// F and D are the probabilities of the survey's outcome in a free and in a
// diseased population (SurveyLikelihoods.h). Repeated without end, the
// confidence tends to the equilibrium, the attracting fixed point of
// post = g(post (1 - pI)); with q = 1 - pI,
//
//   equilibrium = (q F - D) / (q (F - D))  when q F > D,  else 0,
//
// except that with pI = 0 and F = D every period keeps the prior. g is
// increasing, so the confidence moves one way only, towards the equilibrium.

#include <cstdint>
#include <optional>
#include <vector>

#include "Extended.h"
#include "SurveyLikelihoods.h"

namespace Absentia {

// A target that takes more periods than this is reported as not reached
// within them: the survey then adds almost nothing a period, and the search
// would otherwise run for as long as it takes.
inline constexpr int64_t MaxPeriodsToTarget = 1000000;

struct ConfidenceInputs {
    double Prior = 0.5;         // pi, in (0, 1)
    double Introduction = 0.0;  // pI, in [0, 1)
    int32_t Periods = 1;        // K, at least 1
    double Target = 0.95;       // in (0, 1)
};

struct ConfidencePeriod {
    int32_t Period = 0;       // t
    double Prior = 0.0;       // pi_t
    double Confidence = 0.0;  // post(t)
};

// Where the survey's outcome puts the confidence against the discounted
// prior, in every period whose prior is neither 0 nor 1: F above, below or
// equal to D.
enum class SurveyEffect { Raised, Lowered, Unchanged };

enum class TargetReach { Reached, Never, NotWithinSearch };

struct PeriodsToTarget {
    TargetReach Reach = TargetReach::Never;
    int64_t Periods = 0;  // when reached: the smallest K >= 1 with post(K) >= target
};

struct ConfidenceCourse {
    std::vector<ConfidencePeriod> Periods;  // t = 1..K
    SurveyEffect Effect = SurveyEffect::Unchanged;
    double Equilibrium = 0.0;
    PeriodsToTarget ToTarget;
};

// Below this, in both populations, the outcome is improbable whether or not
// the population is free: the test's specificity (or the design prevalence)
// may not be what the calculation assumes.
inline constexpr SurveyStats::Extended ImprobableLikelihood = SurveyStats::Decimal(1, -6);

// F = D: the outcome is as likely either way, so the survey adds no
// information (a cut-point at or above n, whatever happens).
bool AddsNoInformation(const SurveyLikelihoods& likelihoods);

// Both F and D below ImprobableLikelihood.
bool ImprobableEitherWay(const SurveyLikelihoods& likelihoods);

// F / D, the Bayes factor for freedom; none (infinite) when D is 0.
std::optional<SurveyStats::Extended> BayesFactor(const SurveyLikelihoods& likelihoods);

double DiscountedPrior(double confidence, double introduction);

// post from pi_t, in [0, 1].
double ConfidenceAfterSurvey(double prior, const SurveyLikelihoods& likelihoods);

SurveyEffect EffectOf(const SurveyLikelihoods& likelihoods);

double EquilibriumConfidence(const SurveyLikelihoods& likelihoods, const ConfidenceInputs& inputs);

// Iterates the periods until the target is reached, the equilibrium shows
// that it never will be, or MaxPeriodsToTarget periods have passed.
PeriodsToTarget FindPeriodsToTarget(const SurveyLikelihoods& likelihoods,
                                    const ConfidenceInputs& inputs);

ConfidenceCourse ConfidenceOverPeriods(const SurveyLikelihoods& likelihoods,
                                       const ConfidenceInputs& inputs);

}  // namespace Absentia
