#include "GetProb.h"

#include <limits>

#include "SurveyStats.h"

namespace Absentia {

namespace {

// Below the threshold a test that is perfect in both respects makes every
// reactor a diseased unit, so the plain hypergeometric draw is the answer.
// The approximation option has its own zero-reactor product; for one reactor
// or more it takes the same hypergeometric probability as the exact option.
SurveyStats::Extended PerfectTestProb(int32_t PopSize, int32_t x, int32_t n,
                                      const CalcSettings& settings) {
    if (settings.Formula == FormulaChoice::ModBinomApprox && x == 0)
        return SurveyStats::HyperZeroProb(PopSize, settings.D, n);
    return SurveyStats::HyperProb(PopSize, settings.D, x, n);
}

SurveyStats::Extended EngineProb(int32_t PopSize, int32_t x, double Prev, int32_t n,
                                 double Sens, double Spec, const CalcSettings& settings) {
    if (PopSize >= settings.InfPopThreshold || settings.Formula == FormulaChoice::SimpleBinomial)
        return SurveyStats::BinomProb(x, n, Prev, Sens, Spec);
    if (Sens == 1.0 && Spec == 1.0) return PerfectTestProb(PopSize, x, n, settings);
    if (settings.Formula == FormulaChoice::ModHyperExact)
        return SurveyStats::ModHyperProb(PopSize, settings.D, x, n, Sens, Spec);
    return SurveyStats::ModBinomProb(PopSize, settings.D, x, n, Sens, Spec);
}

// The engine's extended value as the double every caller stores; a value the
// double cannot hold is an overflow rather than an infinity carried on.
double ToStoredDouble(SurveyStats::Extended value) {
    if (value > std::numeric_limits<double>::max())
        throw SurveyStats::EOverflow();
    const double stored = static_cast<double>(value);
    return stored < 0.0 ? 0.0 : stored;
}

}  // namespace

double GetProb(int32_t PopSize, int32_t x, double Prev, int32_t n, double Sens, double Spec,
               const CalcSettings& settings) {
    return ToStoredDouble(GetExtendedProb(PopSize, x, Prev, n, Sens, Spec, settings));
}

SurveyStats::Extended GetExtendedProb(int32_t PopSize, int32_t x, double Prev, int32_t n,
                                      double Sens, double Spec, const CalcSettings& settings) {
    // The two corners need no formula and no setting.
    if (Spec == 1.0 && Prev == 0.0) return x == 0 ? 1.0L : 0.0L;
    if (Prev == 1.0 && Sens == 1.0) return x == n ? 1.0L : 0.0L;
    return EngineProb(PopSize, x, Prev, n, Sens, Spec, settings);
}

}  // namespace Absentia
