#include "ConfidenceWording.h"

#include <algorithm>

#include "CsvFormat.h"
#include "NumberHelpers.h"
#include "PlainText.h"
#include "TextColumns.h"

namespace Absentia {

namespace {

}  // namespace

std::string ConfidenceBasis(const SurveyOutcome& outcome) {
    if (outcome.Basis == OutcomeBasis::ReactorCount) return "reactors " + std::to_string(outcome.Count);
    return "declared free";
}

const char* ConfidenceEffect(SurveyEffect effect) {
    switch (effect) {
    case SurveyEffect::Raised: return "raised";
    case SurveyEffect::Lowered: return "lowered";
    case SurveyEffect::Unchanged: break;
    }
    return "unchanged";
}

std::string PeriodsToTargetText(const PeriodsToTarget& toTarget) {
    switch (toTarget.Reach) {
    case TargetReach::Reached: return std::to_string(toTarget.Periods);
    case TargetReach::Never: return "never";
    case TargetReach::NotWithinSearch: break;
    }
    return "more than " + std::to_string(MaxPeriodsToTarget);
}

std::string ConfidenceText(const ConfidenceAnswer& a, const SurveyOutcome& outcome,
                           const std::string& targetText, const std::string& formula) {
    LabelledValues head{{"Basis", ConfidenceBasis(outcome)}};
    if (a.Design) {
        head.push_back({"Herd-level sensitivity", SixDecimals(a.Design->HerdSensitivity)});
        head.push_back({"Herd-level specificity", SixDecimals(a.Design->HerdSpecificity)});
    } else {
        const std::string reactors = std::to_string(outcome.Count);
        head.push_back({"P(reactors = " + reactors + " | free)", NumberHelpers::FormatSignificant(a.Likelihoods.IfFree, 6)});
        head.push_back({"P(reactors = " + reactors + " | diseased)",
                        NumberHelpers::FormatSignificant(a.Likelihoods.IfDiseased, 6)});
    }
    head.push_back({"Effect", ConfidenceEffect(a.Course.Effect)});
    const LabelledValues tail{{"Equilibrium", SixDecimals(a.Course.Equilibrium)},
                        {"Periods to target " + targetText, PeriodsToTargetText(a.Course.ToTarget)},
                        {"Formula", formula}};
    const std::size_t width = std::max(LabelWidth(head), LabelWidth(tail));

    TextColumns columns({"period", "discounted prior", "confidence"});
    for (const ConfidencePeriod& p : a.Course.Periods)
        columns.AddRow({std::to_string(p.Period), SixDecimals(p.Prior), SixDecimals(p.Confidence)});
    return LabelledLines(head, width) + columns.Text() + LabelledLines(tail, width);
}

std::string ConfidenceCsv(const ConfidenceAnswer& a) {
    using NumberHelpers::CsvReal;
    std::string out = NumberHelpers::CsvLine({"period", "prior", "confidence"});
    for (const ConfidencePeriod& p : a.Course.Periods)
        out += NumberHelpers::CsvLine({std::to_string(p.Period), CsvReal(p.Prior), CsvReal(p.Confidence)});
    return out;
}

}  // namespace Absentia
