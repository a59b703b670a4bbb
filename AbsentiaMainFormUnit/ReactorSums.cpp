#include "ReactorSums.h"

#include <cmath>
#include <limits>

#include "GetProb.h"
#include "ReactorCounts.h"
#include "SurveyStats.h"

namespace Absentia {

namespace {

// One addition as the calculations make it: in extended precision, the sum
// then stored as a double.
double AddTerm(double sum, long double term) {
    return static_cast<double>(static_cast<long double>(sum) + term);
}

long double DiseaseFreeProb(int64_t x, int32_t m, double Sens, double Spec) {
    return SurveyStats::BinomProb(static_cast<int32_t>(x), m, 0.0, Sens, Spec);
}

// An engine value as GetProb returns it.
double AsGetProbReturns(long double value) {
    if (value > std::numeric_limits<double>::max()) throw SurveyStats::EOverflow();
    const double stored = static_cast<double>(value);
    return stored < 0.0 ? 0.0 : stored;
}

// The diseased-population probabilities of 0, 1, ..., c reactors in a sample
// of m units, asked for in that order, equal to GetProb's: formed together
// where GetProb's rules lead to a formula that allows it, otherwise (and for
// any count the shared method does not vouch for) one GetProb call each.
class DiseasedCounts {
public:
    DiseasedCounts(const DiseasedPopulation& p, int32_t m, int32_t c)
        : p_(p), m_(m), binomial_(m, p.Prev, p.Sens, p.Spec) {
        const CalcSettings& s = p.Settings;
        // GetProb's corners and perfect test: no costly formula runs.
        if ((p.Spec == 1.0 && p.Prev == 0.0) || (p.Prev == 1.0 && p.Sens == 1.0)) return;
        if (p.PopSize >= s.InfPopThreshold || s.Formula == FormulaChoice::SimpleBinomial) {
            source_ = Source::Binomial;
            return;
        }
        if (p.Sens == 1.0 && p.Spec == 1.0) return;
        source_ = Source::Shared;
        shared_ = s.Formula == FormulaChoice::ModHyperExact
                      ? SurveyStats::ModHyperProbsUpTo(p.PopSize, s.D, m, c, p.Sens, p.Spec)
                      : SurveyStats::ModBinomProbsUpTo(p.PopSize, s.D, m, c, p.Sens, p.Spec);
    }

    double Prob(int64_t x) {
        if (source_ == Source::Binomial) return AsGetProbReturns(binomial_.Next());
        if (source_ == Source::Shared && shared_.Vouched(x)) return AsGetProbReturns(shared_.Value(x));
        return GetProb(p_.PopSize, static_cast<int32_t>(x), p_.Prev, m_, p_.Sens, p_.Spec, p_.Settings);
    }

private:
    enum class Source { EachByGetProb, Binomial, Shared };
    const DiseasedPopulation& p_;
    int32_t m_;
    Source source_ = Source::EachByGetProb;
    SurveyStats::BinomialTerms binomial_;
    SurveyStats::ReactorCountProbs shared_;
};

// The cut-point rule over the terms `next` gives for x = 0, 1, 2, ...
// `nearTie` tells whether a partial sum came so close to 1 - beta that terms
// a relative 1e-12 apart could have stopped elsewhere.
template <typename NextTerm>
CutPoint ScanCutPoint(int32_t m, int32_t limit, long double target, double& running,
                      NextTerm&& next, bool& nearTie) {
    running = 0.0;
    nearTie = false;
    for (int64_t x = 0;; ++x) {
        running = AddTerm(running, next());
        if (std::fabs(running - target) <= 1e-11L * target) nearTie = true;
        if (!(running < target) || x == limit || x >= m) return {static_cast<int32_t>(x), running};
    }
}

}  // namespace

CutPoint FindCutPoint(int32_t m, int32_t limit, double Sens, double Spec, double beta,
                      double& running) {
    const long double target = 1.0L - beta;
    SurveyStats::BinomialTerms terms(m, 0.0, Sens, Spec);
    bool nearTie = false;
    const CutPoint cut = ScanCutPoint(m, limit, target, running, [&] { return terms.Next(); }, nearTie);
    // Above the table the terms come from a recurrence; a stop decided by a
    // hair is decided again with BinomProb term by term.
    if (!nearTie || m <= SurveyStats::LnFactSize) return cut;
    int64_t x = 0;
    return ScanCutPoint(m, limit, target, running,
                        [&] { return DiseaseFreeProb(x++, m, Sens, Spec); }, nearTie);
}

double DiseasedUpTo(const DiseasedPopulation& p, int32_t m, int32_t c, double& running) {
    running = 0.0;
    if (c < 0) return running;
    DiseasedCounts counts(p, m, c);
    for (int64_t x = 0; x <= c; ++x) running = AddTerm(running, counts.Prob(x));
    return running;
}

double DiseaseFreeBelow(int32_t x, int32_t n, double Sens, double Spec, double& running) {
    running = 0.0;
    SurveyStats::BinomialTerms terms(n, 0.0, Sens, Spec);
    for (int64_t i = 0; i < x; ++i) running = AddTerm(running, terms.Next());
    return running;
}

}  // namespace Absentia
