/*
 * Answers a confidence request in a fixed order: it checks every input, finds the likelihoods of
 * the outcome, refuses an outcome that neither population could give, and then traces the
 * confidence over the periods. Later steps convert the typed inputs without checking them, so they
 * rely on the refusals that come before.
 */
#include "ConfidenceOfDesign.h"

#include <cfloat>
#include <exception>

#include "DesignInputChecks.h"

namespace Absentia {

namespace {

std::string RequestRefusal(const ConfidenceRequest& request) {
    return FirstRefusal({
        DesignInputsRefusal(request.Typed, request.Settings, request.Population),
        OutcomeRefusal(request.Population, request.SampleSize, request.Outcome),
        ConfidenceInputsRefusal(request.Confidence),
    });
}

// The likelihoods of the outcome, and the design's figures when it is the
// design's own.
void FindLikelihoods(const ConfidenceRequest& request, ConfidenceAnswer& answer) {
    const DiseasedPopulation population =
        AcceptedPopulation(request.Typed, request.Population, request.Settings);
    const auto n = static_cast<int32_t>(request.SampleSize);
    const auto count = static_cast<int32_t>(request.Outcome.Count);
    if (request.Outcome.Basis == OutcomeBasis::ReactorCount) {
        answer.Likelihoods = ReactorCountLikelihoods(population, n, count);
        return;
    }
    DesignFigures design =
        EvaluateDesign(population, n, count, ConvertedErrorLevels(request.Settings));
    answer.Likelihoods = DeclaredFreeLikelihoods(design);
    // Both below the least normal double: the ratio is formed again where it
    // holds, as the likelihoods of an exact count are.
    if (answer.Likelihoods.IfFree < DBL_MIN && answer.Likelihoods.IfDiseased < DBL_MIN)
        answer.Likelihoods = ExtendedDeclaredFreeLikelihoods(population, n, count);
    // The design reports as its herd specificity the free-population likelihood that was actually
    // used, as a double.
    design.HerdSpecificity = static_cast<double>(answer.Likelihoods.IfFree);
    answer.Design = design;
}

}  // namespace

ConfidenceAnswer CalculateConfidence(const ConfidenceRequest& request) {
    ConfidenceAnswer answer;
    answer.Refusal = RequestRefusal(request);
    if (!answer.Refusal.empty()) return answer;
    try {
        FindLikelihoods(request, answer);
    } catch (const std::exception& error) {
        // The population is converted again here because the copy made in FindLikelihoods is gone;
        // its sensitivity and specificity let ExceptionReason word the error.
        const DiseasedPopulation tested = AcceptedPopulation(request.Typed, request.Population, request.Settings);
        answer.Refusal = ExceptionReason(error, tested.Sens, tested.Spec);
        return answer;
    }
    // This check comes after FindLikelihoods because it needs the likelihoods, including their
    // BelowRange flag.
    answer.Refusal = ImpossibleOutcomeRefusal(answer.Likelihoods, request.Outcome);
    if (!answer.Refusal.empty()) return answer;
    answer.Course =
        ConfidenceOverPeriods(answer.Likelihoods, AcceptedConfidenceInputs(request.Confidence));
    return answer;
}

}  // namespace Absentia
