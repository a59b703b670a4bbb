#pragma once
// The confidence of freedom as text and CSV: what absentia-cli confidence
// prints, and what the design explorer copies and exports. Probabilities to
// 6 decimals in text, the likelihoods of an exact count to 6 significant
// digits (they can lie far below what 6 decimals show), reals in CSV as full
// doubles.

#include <string>
#include <vector>

#include "ConfidenceOfDesign.h"
#include "PlainText.h"

namespace Absentia {

// "declared free", or "reactors x" for an exact count.
std::string ConfidenceBasis(const SurveyOutcome& outcome);

// "raised", "lowered" or "unchanged": what the survey's outcome did to the
// confidence.
const char* ConfidenceEffect(SurveyEffect effect);

// The periods to the target: a count, "never", or "more than ..." beyond the
// periods searched.
std::string PeriodsToTargetText(const PeriodsToTarget& toTarget);

// Whether the target was reached: "reached", "never" or "not within 1000000".
std::string TargetReachText(TargetReach reach);

// What the likelihoods leave to say, or empty: the survey adds no
// information (F = D), or its outcome is improbable either way.
std::string NoInformationNote(const SurveyLikelihoods& likelihoods);
std::string ImprobableOutcomeWarning(const SurveyLikelihoods& likelihoods);

// The labelled lines above the periods: the outcome and what it is worth,
// with the Bayes factor F / D and the note or warning that applies.
LabelledValues ConfidenceHeadLines(const ConfidenceAnswer& answer, const SurveyOutcome& outcome);
// The labelled lines below the periods: the equilibrium, the periods to
// `targetText` and the formula.
LabelledValues ConfidenceTailLines(const ConfidenceAnswer& answer, const std::string& targetText,
                                   const std::string& formula);
// The periods' column headers, and one period's texts under them.
const std::vector<std::string>& ConfidencePeriodHeaders();
std::vector<std::string> ConfidencePeriodCells(const ConfidencePeriod& period);

// The outcome and what it is worth (with the Bayes factor F / D and the note
// or warning that applies), the periods as columns, then the equilibrium,
// the periods to `targetText` and the formula. A probability that would
// print as 0.000000 or 1.000000 without being 0 or 1 shows its size.
std::string ConfidenceText(const ConfidenceAnswer& answer, const SurveyOutcome& outcome,
                           const std::string& targetText, const std::string& formula);

// A header line and one line per period.
std::string ConfidenceCsv(const ConfidenceAnswer& answer);

}  // namespace Absentia
