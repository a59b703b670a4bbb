/*
 * Turns the typed confidence inputs and a survey's outcome into refusal texts, each naming its
 * field, where an empty text means the input is accepted. ConfidenceInputsRefusal gathers the
 * probability and period checks through FirstRefusal. AcceptedConfidenceInputs converts the same
 * texts again without checking them, so it belongs after that refusal has come back empty.
 * OutcomeRefusal judges the outcome before its likelihoods are found, and ImpossibleOutcomeRefusal
 * judges it after.
 */
#include "ConfidenceInputChecks.h"

#include <initializer_list>

#include "DesignInputChecks.h"
#include "DesignRanges.h"
#include "InputChecks.h"
#include "NumberHelpers.h"

namespace Absentia {

namespace {

using std::string;

// A number typed for `label`, in (0, 1), or in [0, 1) when 0 is allowed.
string ProbabilityRefusal(const char* label, const string& text, bool zeroAllowed) {
    const NumberHelpers::RealConversion converted = NumberHelpers::ConvertReal(text);
    if (string reason = ConversionRefusal(label, text, converted); !reason.empty()) return reason;
    const double value = converted.Value;
    // The ranges are written negated, so a value that compares false with everything, such as NaN,
    // is refused as well.
    if (zeroAllowed && !(value >= 0.0 && value < 1.0))
        return string(label) + ": must be at least 0 and below 1";
    if (!zeroAllowed && !(value > 0.0 && value < 1.0))
        return string(label) + ": must be above 0 and below 1";
    return {};
}

string PeriodsRefusal(int64_t periods) {
    // Bounded at both ends, so the narrowing of Periods to int32_t in AcceptedConfidenceInputs
    // cannot overflow.
    if (periods >= 1 && periods <= MaxConfidencePeriods) return {};
    return string(ConfidenceLabels::Periods) + ": must be between 1 and " +
           std::to_string(MaxConfidencePeriods);
}

}  // namespace

string ConfidenceInputsRefusal(const TypedConfidenceInputs& typed) {
    return FirstRefusal({
        ProbabilityRefusal(ConfidenceLabels::Prior, typed.PriorText, false),
        ProbabilityRefusal(ConfidenceLabels::Introduction, typed.IntroductionText, true),
        ProbabilityRefusal(ConfidenceLabels::Target, typed.TargetText, false),
        PeriodsRefusal(typed.Periods),
    });
}

ConfidenceInputs AcceptedConfidenceInputs(const TypedConfidenceInputs& typed) {
    return {NumberHelpers::ConvertReal(typed.PriorText).Value,
            NumberHelpers::ConvertReal(typed.IntroductionText).Value,
            static_cast<int32_t>(typed.Periods), NumberHelpers::ConvertReal(typed.TargetText).Value};
}

string OutcomeRefusal(int32_t population, int64_t n, const SurveyOutcome& outcome) {
    // Declared free, the count is the design's cut-point, so DesignRefusal checks it as c.
    if (outcome.Basis == OutcomeBasis::DeclaredFree) return DesignRefusal(population, n, outcome.Count);
    // For an exact count, the design is checked with a cut-point of 0, which leaves only the
    // population and the sample size to judge; the count is then checked against n.
    if (string reason = DesignRefusal(population, n, 0); !reason.empty()) return reason;
    const string reactors(FieldLabels::Reactors);
    if (outcome.Count < 0) return reactors + ": must not be negative";
    if (outcome.Count > n) return reactors + ": must not exceed the sample size";
    return {};
}

string ImpossibleOutcomeRefusal(const SurveyLikelihoods& likelihoods, const SurveyOutcome& outcome) {
    // If either likelihood is positive, the ratio is defined, so only an outcome that is 0 in both
    // populations is refused.
    if (likelihoods.IfFree > SurveyStats::Extended{0} || likelihoods.IfDiseased > SurveyStats::Extended{0}) return {};
    const string count = std::to_string(outcome.Count);
    // BelowRange is checked first because both likelihoods are 0 here through underflow and not
    // through impossibility, which needs its own reason.
    if (likelihoods.BelowRange)
        return string(FieldLabels::Reactors) + ": " + count +
               " reactors are too improbable, in a free population and in one diseased at the design "
               "prevalence alike, for their ratio to be formed (below 1e-4900 either way); a count so far "
               "from both suggests that the test's specificity is not what was entered";
    // A declared-free outcome means at most the cut-point, so the message names the cut-point
    // field.
    if (outcome.Basis == OutcomeBasis::DeclaredFree)
        return string(RangeLabels::Cutpoint) + ": " + count +
               " or fewer reactors occur neither in a free population nor in one diseased at the "
               "design prevalence";
    return string(FieldLabels::Reactors) + ": " + count +
           " reactors occur neither in a free population nor in one diseased at the design "
           "prevalence";
}

}  // namespace Absentia
