#pragma once
// The checks before a confidence of freedom is calculated, on top of those of
// the design: the prior, the probability of introduction, the target, the
// number of periods and the survey's outcome. Each returns the reason, naming
// the field, or an empty text when the input is accepted.

#include <cstdint>
#include <string>

#include "ConfidenceOfFreedom.h"
#include "SurveyLikelihoods.h"

namespace Absentia {

namespace ConfidenceLabels {
inline constexpr const char* Prior = "Prior probability of freedom";
inline constexpr const char* Introduction = "Probability of introduction";
inline constexpr const char* Target = "Target confidence";
inline constexpr const char* Periods = "Periods";
}  // namespace ConfidenceLabels

inline constexpr int32_t MaxConfidencePeriods = 1000;

// The numbers as typed; they are read as the window reads typed numbers.
struct TypedConfidenceInputs {
    std::string PriorText = "0.5";
    std::string IntroductionText = "0";
    std::string TargetText = "0.95";
    int64_t Periods = 1;
};

// pi in (0, 1), pI in [0, 1), the target in (0, 1), 1 <= K <= MaxConfidencePeriods.
std::string ConfidenceInputsRefusal(const TypedConfidenceInputs& typed);

// The inputs ConfidenceInputsRefusal accepted, as numbers.
ConfidenceInputs AcceptedConfidenceInputs(const TypedConfidenceInputs& typed);

// The design (n, c) as DesignRefusal checks it; for an exact count, the sample
// size alike and 0 <= x <= n.
std::string OutcomeRefusal(int32_t population, int64_t n, const SurveyOutcome& outcome);

// An outcome of probability 0 in a free and in a diseased population alike
// leaves the confidence undefined (0 / 0); so does one below the extended
// range in both (BelowRange), whose ratio cannot be formed.
std::string ImpossibleOutcomeRefusal(const SurveyLikelihoods& likelihoods,
                                     const SurveyOutcome& outcome);

}  // namespace Absentia
