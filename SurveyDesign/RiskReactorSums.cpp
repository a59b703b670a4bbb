/*
 * Gives a group's probabilities of 0..min(c, n) reactors under the rule SelectProbabilityRule
 * picks, each clamped to [0, 1]. The one-pass route uses a shared series, falling back to
 * GetExtendedProb for each term it does not vouch for. The term-by-term route forms every term on
 * its own. Cut-point and disease-free sums for the whole sample are passed to the shared design
 * functions. NearOnePassPoint tells when a one-pass value is close enough to a deciding point to
 * need forming again term by term.
 */
#include "RiskReactorSums.h"

#include <algorithm>
#include <cmath>

#include "BinomProbSeries.h"
#include "ClampedProbability.h"
#include "DesignEvaluation.h"
#include "GetProb.h"
#include "ProbabilityRule.h"
#include "ReactorCounts.h"

namespace Absentia {

namespace {

using SurveyStats::Extended;

// The engine's shared method for the formula the rule chose, or none.
SurveyStats::ReactorCountProbs SharedCounts(ProbabilityRule rule, const DiseasedPopulation& g, int32_t n,
                                            int32_t last) {
    // Only the two modified rules have a shared method; any other rule gets a default-built value,
    // and OnePass then decides term by term through Vouched.
    if (rule == ProbabilityRule::ModifiedHypergeometric)
        return SurveyStats::ModHyperProbsUpTo(g.PopSize, g.Settings.D, n, last, g.Sens, g.Spec);
    if (rule == ProbabilityRule::ModifiedBinomial)
        return SurveyStats::ModBinomProbsUpTo(g.PopSize, g.Settings.D, n, last, g.Sens, g.Spec);
    return {};
}

// termOf(x) for x = 0..last, asked in turn, as a series gives its terms.
template <typename TermOf>
ReactorProbs Terms(int32_t last, TermOf&& termOf) {
    ReactorProbs probs;
    // Terms are asked for from 0 upward, so a series's Next gives term x on step x.
    for (int32_t x = 0; x <= last; ++x) probs.push_back(termOf(x));
    return probs;
}

ReactorProbs OnePass(ProbabilityRule rule, const DiseasedPopulation& g, int32_t n, int32_t last) {
    if (rule == ProbabilityRule::Binomial) {
        SurveyStats::BinomialTerms terms(n, g.Prev, g.Sens, g.Spec);
        return Terms(last, [&](int32_t) { return terms.Next(); });
    }
    const SurveyStats::ReactorCountProbs shared = SharedCounts(rule, g, n, last);
    return Terms(last, [&](int32_t x) {
        // Where the shared method does not vouch for a term, that term alone is formed by
        // GetExtendedProb.
        return shared.Vouched(x) ? shared.Value(x) : GetExtendedProb(g.PopSize, x, g.Prev, n, g.Sens, g.Spec, g.Settings);
    });
}

ReactorProbs TermByTerm(ProbabilityRule rule, const DiseasedPopulation& g, int32_t n, int32_t last) {
    if (rule == ProbabilityRule::Binomial) {
        SurveyStats::BinomProbSeries series(n, g.Prev, g.Sens, g.Spec);
        return Terms(last, [&](int32_t) { return series.Next(); });
    }
    return Terms(last, [&](int32_t x) { return GetExtendedProb(g.PopSize, x, g.Prev, n, g.Sens, g.Spec, g.Settings); });
}

bool Near(Extended value, Extended point) {
    using SurveyStats::Abs;
    // A relative allowance of 1e-12 plus an absolute 1e-16, so values at or near zero can still
    // match.
    return Abs(value - point) <= SurveyStats::Decimal(1, -12) * std::max(Abs(value), Abs(point)) + SurveyStats::Decimal(1, -16);
}

}  // namespace

ReactorProbs GroupReactorProbs(const DiseasedPopulation& group, int32_t n, int32_t last, SumRoute route) {
    // A group none of whose units is sampled shows no reactor.
    if (n == 0) return {Extended{1}};
    const ProbabilityRule rule = SelectProbabilityRule(group.PopSize, group.Prev, group.Sens, group.Spec,
                                                       group.Settings);
    // More than n reactors cannot occur: c = 5 with n_g = 3 keeps 4 terms, for 0..3.
    const int32_t kept = std::min(last, n);
    ReactorProbs probs = route == SumRoute::OnePass ? OnePass(rule, group, n, kept) : TermByTerm(rule, group, n, kept);
    for (Extended& p : probs) p = ClampedProbability(p);
    return probs;
}

CutPoint RiskCutPoint(int32_t n, double Sens, double Spec, double beta, SumRoute route) {
    return FindCutPoint(n, n, Sens, Spec, beta, route);
}

double DiseaseFreeAtMost(int32_t n, int32_t c, double Sens, double Spec, const ErrorLevels& levels,
                         SumRoute route) {
    return ClampedProbability(DiseaseFreeUpTo(n, c, Sens, Spec, HerdSpecificityThresholds(levels.Beta), route));
}

bool NearOnePassPoint(Extended value, const std::vector<Extended>& points) {
    for (const Extended scale : {Extended{1e4}, Extended{1e5}, Extended{1e6}})
        if (Near(value, (SurveyStats::Floor(value * scale) + Extended{0.5}) / scale)) return true;
    return std::any_of(points.begin(), points.end(), [&](Extended point) { return Near(value, point); });
}

}  // namespace Absentia
