#include "GetProb.h"

#include <limits>

#include "SurveyStats.h"

namespace Absentia {

namespace {

SurveyStats::Extended EngineProb(ProbabilityRule rule, int32_t PopSize, int32_t x, double Prev,
                                 int32_t n, double Sens, double Spec, int32_t D) {
    switch (rule) {
    case ProbabilityRule::Binomial: return SurveyStats::BinomProb(x, n, Prev, Sens, Spec);
    case ProbabilityRule::PerfectTestApprox:
        // The approximation's own zero-reactor product; for one reactor or
        // more the same hypergeometric probability as the exact option.
        if (x == 0) return SurveyStats::HyperZeroProb(PopSize, D, n);
        return SurveyStats::HyperProb(PopSize, D, x, n);
    case ProbabilityRule::Hypergeometric: return SurveyStats::HyperProb(PopSize, D, x, n);
    case ProbabilityRule::ModifiedHypergeometric:
        return SurveyStats::ModHyperProb(PopSize, D, x, n, Sens, Spec);
    case ProbabilityRule::ModifiedBinomial:
        return SurveyStats::ModBinomProb(PopSize, D, x, n, Sens, Spec);
    // The two corners need no formula and no engine function.
    case ProbabilityRule::NoReactors: return x == 0 ? 1 : 0;
    case ProbabilityRule::AllReactors: return x == n ? 1 : 0;
    }
    return 0;
}

}  // namespace

double StoredProbability(SurveyStats::Extended value) {
    // A value the double cannot hold is an overflow rather than an infinity
    // carried on; a negative one is no probability.
    if (value > std::numeric_limits<double>::max()) throw SurveyStats::EOverflow();
    const double stored = static_cast<double>(value);
    return stored < 0.0 ? 0.0 : stored;
}

double GetProbByRule(ProbabilityRule rule, int32_t PopSize, int32_t x, double Prev, int32_t n,
                     double Sens, double Spec, int32_t D) {
    return StoredProbability(EngineProb(rule, PopSize, x, Prev, n, Sens, Spec, D));
}

double GetProb(int32_t PopSize, int32_t x, double Prev, int32_t n, double Sens, double Spec,
               const CalcSettings& settings) {
    return StoredProbability(GetExtendedProb(PopSize, x, Prev, n, Sens, Spec, settings));
}

SurveyStats::Extended GetExtendedProb(int32_t PopSize, int32_t x, double Prev, int32_t n,
                                      double Sens, double Spec, const CalcSettings& settings) {
    return EngineProb(SelectProbabilityRule(PopSize, Prev, Sens, Spec, settings), PopSize, x, Prev, n,
                      Sens, Spec, settings.D);
}

}  // namespace Absentia
