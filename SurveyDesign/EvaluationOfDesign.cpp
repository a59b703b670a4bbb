/*
 * Turns one typed design request into its figures or a refusal: the typed inputs are checked, then
 * the design, and only an accepted request is converted and evaluated.
 */
#include "EvaluationOfDesign.h"

#include <exception>

#include "DesignInputChecks.h"

namespace Absentia {

DesignAnswer CalculateDesign(const DesignRequest& request) {
    DesignAnswer answer;
    const SampleDesign& design = request.Design;
    answer.Refusal = DesignInputsRefusal(request.Typed, request.Settings, request.Population);
    // The design is checked only once the typed inputs pass, so the first refusal found is the one
    // returned.
    if (answer.Refusal.empty())
        answer.Refusal = DesignRefusal(request.Population, design.SampleSize, design.Cutpoint);
    if (!answer.Refusal.empty()) return answer;
    const DiseasedPopulation population = AcceptedPopulation(request.Typed, request.Population, request.Settings);
    try {
        answer.Figures =
            EvaluateDesign(population, design.SampleSize, design.Cutpoint, ConvertedErrorLevels(request.Settings));
    } catch (const std::exception& error) {
        answer.Refusal = ExceptionReason(error, population.Sens, population.Spec);
    }
    return answer;
}

}  // namespace Absentia
