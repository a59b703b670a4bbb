#pragma once
// The confidence of freedom that a survey design gives, from the inputs as
// typed: the design's inputs checked as for its evaluation, the likelihoods
// of the outcome every period's survey saw (SurveyLikelihoods.h), and the
// course of the confidence over the periods (ConfidenceOfFreedom.h).

#include <cstdint>
#include <optional>
#include <string>

#include "CalcSettings.h"
#include "ConfidenceInputChecks.h"
#include "ConfidenceOfFreedom.h"
#include "DesignEvaluation.h"
#include "InputChecks.h"
#include "SurveyLikelihoods.h"

namespace Absentia {

struct ConfidenceRequest {
    TypedPercentages Typed;  // sensitivity, specificity, design prevalence
    CalcSettings Settings;   // formula, threshold, alpha, beta, diseased units
    int32_t Population = 0;
    int64_t SampleSize = 0;
    SurveyOutcome Outcome;
    TypedConfidenceInputs Confidence;
};

struct ConfidenceAnswer {
    std::string Refusal;  // empty when the rest holds the answer
    // Declared free: the design's figures, its herd specificity clamped to at
    // most 1 as it is used.
    std::optional<DesignFigures> Design;
    SurveyLikelihoods Likelihoods;
    ConfidenceCourse Course;
};

// Refuses the inputs the design's evaluation refuses, then those of
// ConfidenceInputChecks.h; an engine error is a refusal with its reason.
ConfidenceAnswer CalculateConfidence(const ConfidenceRequest& request);

}  // namespace Absentia
