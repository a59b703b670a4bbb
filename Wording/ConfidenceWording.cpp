/*
 * Turns a confidence-of-freedom answer into labelled plain text and CSV. ConfidenceText builds
 * three parts: head lines from the outcome and likelihoods, a column table of the periods, and
 * tail lines with the equilibrium, the periods to the target and the formula. Head and tail share
 * one label width, so their values line up. Small helpers turn enums and likelihood checks into
 * words; the note and warning helpers return empty text when they do not apply, and the head
 * builder then leaves those lines out. The CSV holds only the periods.
 */
#include "ConfidenceWording.h"

#include <algorithm>
#include <optional>

#include "CsvFormat.h"
#include "NumberHelpers.h"
#include "PlainText.h"
#include "TextColumns.h"

namespace Absentia {

namespace {

// When BayesFactor gives no value, the factor reads "infinite".
std::string BayesFactorText(const SurveyLikelihoods& likelihoods) {
    const std::optional<SurveyStats::Extended> factor = BayesFactor(likelihoods);
    return factor ? NumberHelpers::FormatSignificant(*factor, 6) : std::string("infinite");
}

}  // namespace

// Only a ReactorCount basis prints its count. Every other basis reads "declared free".
std::string ConfidenceBasis(const SurveyOutcome& outcome) {
    if (outcome.Basis == OutcomeBasis::ReactorCount) return "reactors " + std::to_string(outcome.Count);
    return "declared free";
}

// Unchanged breaks out of the switch to the shared return. Any value outside the enumerators also
// reads "unchanged".
const char* ConfidenceEffect(SurveyEffect effect) {
    switch (effect) {
    case SurveyEffect::Raised: return "raised";
    case SurveyEffect::Lowered: return "lowered";
    case SurveyEffect::Unchanged: break;
    }
    return "unchanged";
}

// NotWithinSearch, or any value outside the enumerators, reads "more than" followed by
// MaxPeriodsToTarget, the search limit.
std::string PeriodsToTargetText(const PeriodsToTarget& toTarget) {
    switch (toTarget.Reach) {
    case TargetReach::Reached: return std::to_string(toTarget.Periods);
    case TargetReach::Never: return "never";
    case TargetReach::NotWithinSearch: break;
    }
    return "more than " + std::to_string(MaxPeriodsToTarget);
}

// Uses the same mapping as PeriodsToTargetText, but without a period count, for callers that only
// hold the reach.
std::string TargetReachText(TargetReach reach) {
    switch (reach) {
    case TargetReach::Reached: return "reached";
    case TargetReach::Never: return "never";
    case TargetReach::NotWithinSearch: break;
    }
    return "not within " + std::to_string(MaxPeriodsToTarget);
}

// Returns empty when AddsNoInformation is false, so callers test for emptiness to decide whether
// to add a line.
std::string NoInformationNote(const SurveyLikelihoods& likelihoods) {
    if (!AddsNoInformation(likelihoods)) return {};
    return "the survey adds no information: its outcome is as likely in a free population as in a diseased one";
}

std::string ImprobableOutcomeWarning(const SurveyLikelihoods& likelihoods) {
    if (!ImprobableEitherWay(likelihoods)) return {};
    return "the outcome is unlikely whether or not the population is free (below 1e-06 either way); the "
           "test's specificity may be wrong";
}

// Lines run in this order: Basis, two likelihood lines, Bayes factor, Effect, then Note and
// Warning, each of the last two only when non-empty.
LabelledValues ConfidenceHeadLines(const ConfidenceAnswer& a, const SurveyOutcome& outcome) {
    LabelledValues head{{"Basis", ConfidenceBasis(outcome)}};
    // With a design, herd sensitivity is shown as 1 minus IfDiseased, written from IfDiseased
    // itself so that a tiny value still shows as "1 - ...". Without a design, the exact count's
    // raw likelihoods are written to 6 significant digits, for example under the label "P(reactors
    // = 3 | free)".
    if (a.Design) {
        // From the likelihoods, which keep their size below the least double.
        head.push_back({"Herd-level sensitivity", ComplementSixDecimalsOrSize(a.Likelihoods.IfDiseased)});
        head.push_back({"Herd-level specificity", SixDecimalsOrSize(a.Likelihoods.IfFree)});
    } else {
        const std::string reactors = std::to_string(outcome.Count);
        head.push_back({"P(reactors = " + reactors + " | free)", NumberHelpers::FormatSignificant(a.Likelihoods.IfFree, 6)});
        head.push_back({"P(reactors = " + reactors + " | diseased)",
                        NumberHelpers::FormatSignificant(a.Likelihoods.IfDiseased, 6)});
    }
    head.push_back({"Bayes factor free : diseased", BayesFactorText(a.Likelihoods)});
    head.push_back({"Effect", ConfidenceEffect(a.Course.Effect)});
    if (std::string note = NoInformationNote(a.Likelihoods); !note.empty()) head.push_back({"Note", note});
    if (std::string warning = ImprobableOutcomeWarning(a.Likelihoods); !warning.empty())
        head.push_back({"Warning", warning});
    return head;
}

// The tail is built apart from the text so that ConfidenceText can size one label width over head
// and tail together.
LabelledValues ConfidenceTailLines(const ConfidenceAnswer& a, const std::string& targetText,
                                   const std::string& formula) {
    return {{"Equilibrium", SixDecimalsOrSize(a.Course.Equilibrium)},
            {"Periods to target " + targetText, PeriodsToTargetText(a.Course.ToTarget)},
            {"Formula", formula}};
}

// The function-local static is built on the first call and returned by reference, so every caller
// shares one vector.
const std::vector<std::string>& ConfidencePeriodHeaders() {
    static const std::vector<std::string> headers{"period", "discounted prior", "confidence"};
    return headers;
}

// Cells follow the header order: period, prior, confidence.
std::vector<std::string> ConfidencePeriodCells(const ConfidencePeriod& p) {
    return {std::to_string(p.Period), SixDecimalsOrSize(p.Prior), SixDecimalsOrSize(p.Confidence)};
}

std::string ConfidenceText(const ConfidenceAnswer& a, const SurveyOutcome& outcome,
                           const std::string& targetText, const std::string& formula) {
    const LabelledValues head = ConfidenceHeadLines(a, outcome);
    const LabelledValues tail = ConfidenceTailLines(a, targetText, formula);
    // Example: the head label "Bayes factor free : diseased" is 28 characters, and the tail label
    // "Periods to target 0.95" is 22. The width is therefore 28, and every value in both blocks
    // starts after 30 characters.
    const std::size_t width = std::max(LabelWidth(head), LabelWidth(tail));
    TextColumns columns(ConfidencePeriodHeaders());
    for (const ConfidencePeriod& p : a.Course.Periods) columns.AddRow(ConfidencePeriodCells(p));
    // The period table sits between the two labelled blocks. TextColumns sizes its columns without
    // regard to the label width.
    return LabelledLines(head, width) + columns.Text() + LabelledLines(tail, width);
}

// The CSV has no head or tail lines, only a header and one row per period, with the reals written
// by CsvReal.
std::string ConfidenceCsv(const ConfidenceAnswer& a) {
    using NumberHelpers::CsvReal;
    std::string out = NumberHelpers::CsvLine({"period", "prior", "confidence"});
    for (const ConfidencePeriod& p : a.Course.Periods)
        out += NumberHelpers::CsvLine({std::to_string(p.Period), CsvReal(p.Prior), CsvReal(p.Confidence)});
    return out;
}

}  // namespace Absentia
