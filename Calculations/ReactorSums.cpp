#include "ReactorSums.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

#include "BelowRange.h"
#include "BinomProbSeries.h"
#include "ErrorLevelRules.h"
#include "GetProb.h"
#include "ReactorCounts.h"
#include "SurveyStats.h"

namespace Absentia {

using SurveyStats::Extended;

namespace {

// One addition as the calculations make it: in extended precision, the sum
// then stored as a double.
double AddTerm(double sum, Extended term) { return static_cast<double>(Extended{sum} + term); }

// A one-pass sum this close to a point may lie on the other side of it than
// the term-by-term sum: a relative 1e-12 (how far the two may part), plus an
// absolute 1e-16 for the roundings of the printed complement (1 - S is
// stored as a double) and of the printing itself (to 17 decimals first).
Extended NearWindow(Extended magnitude) {
    return SurveyStats::Decimal(1, -12) * magnitude + SurveyStats::Decimal(1, -16);
}

bool Near(Extended sum, Extended point) {
    using SurveyStats::Abs;
    return Abs(sum - point) <= NearWindow(std::max(Abs(sum), Abs(point)));
}

// The nearest point (k + 1/2) 10^-d of each printed precision.
bool NearRoundingEdge(Extended sum) {
    for (const Extended scale : {Extended{1e4}, Extended{1e5}, Extended{1e6}}) {
        if (Near(sum, (SurveyStats::Floor(sum * scale) + Extended{0.5}) / scale)) return true;
    }
    return false;
}

// A cut-point at or above n takes every count of reactors: the sum is 1,
// which the rounding of its terms (or the approximation's own deficit) would
// miss, and whose terms far above the mode can lie below the extended range.
bool TakesEveryCount(int32_t n, int32_t c) { return c >= n; }

bool MustBeTermByTerm(Extended sum, const Thresholds& thresholds) {
    if (NearRoundingEdge(sum)) return true;
    for (const Extended threshold : thresholds) {
        if (Near(sum, threshold)) return true;
    }
    return false;
}

ProbabilityRule RuleOf(const DiseasedPopulation& p) {
    return SelectProbabilityRule(p.PopSize, p.Prev, p.Sens, p.Spec, p.Settings);
}

// The diseased-population probabilities of 0, 1, ..., c reactors in a sample
// of m units, asked for in that order, equal to GetProb's to the bit: one
// GetProb call each, except that the binomial above the log-factorial table
// comes from the series that repeats BinomProb with cached logarithms.
class DiseasedCountsTermByTerm {
public:
    DiseasedCountsTermByTerm(const DiseasedPopulation& p, int32_t m)
        : p_(p), m_(m), rule_(RuleOf(p)), series_(m, p.Prev, p.Sens, p.Spec) {}

    double Prob(int64_t x) {
        if (rule_ == ProbabilityRule::Binomial) return StoredProbability(series_.Next());
        return GetProbByRule(rule_, p_.PopSize, static_cast<int32_t>(x), p_.Prev, m_, p_.Sens, p_.Spec,
                             p_.Settings.D);
    }

private:
    DiseasedPopulation p_;
    int32_t m_;
    ProbabilityRule rule_;
    SurveyStats::BinomProbSeries series_;
};

// The same probabilities formed together where the rule leads to a formula
// that allows it, otherwise (and for any count the shared method does not
// vouch for) one GetProb call each.
class DiseasedCounts {
public:
    DiseasedCounts(const DiseasedPopulation& p, int32_t m, int32_t c)
        : p_(p), m_(m), rule_(RuleOf(p)), binomial_(m, p.Prev, p.Sens, p.Spec) {
        const int32_t D = p.Settings.D;
        if (rule_ == ProbabilityRule::ModifiedHypergeometric)
            shared_ = SurveyStats::ModHyperProbsUpTo(p.PopSize, D, m, c, p.Sens, p.Spec);
        else if (rule_ == ProbabilityRule::ModifiedBinomial)
            shared_ = SurveyStats::ModBinomProbsUpTo(p.PopSize, D, m, c, p.Sens, p.Spec);
    }

    double Prob(int64_t x) {
        if (rule_ == ProbabilityRule::Binomial) return StoredProbability(binomial_.Next());
        if (shared_.Vouched(x)) {
            allGetProbs_ = false;
            return StoredProbability(shared_.Value(x));
        }
        return GetProbByRule(rule_, p_.PopSize, static_cast<int32_t>(x), p_.Prev, m_, p_.Sens, p_.Spec,
                             p_.Settings.D);
    }

    // Every probability returned so far was GetProb's own, to the bit.
    bool AllGetProbs() const { return allGetProbs_ && binomial_.AllFromBinomProb(); }

private:
    DiseasedPopulation p_;
    int32_t m_;
    ProbabilityRule rule_;
    SurveyStats::BinomialTerms binomial_;
    SurveyStats::ReactorCountProbs shared_;
    bool allGetProbs_ = true;
};

// running = the sum of `count` terms that `next` gives in turn.
template <typename NextTerm>
double SumOf(int64_t count, double& running, NextTerm&& next) {
    running = 0.0;
    for (int64_t i = 0; i < count; ++i) running = AddTerm(running, next());
    return running;
}

// The cut-point rule over the terms `next` gives for x = 0, 1, 2, ...
// `nearTie` tells whether a partial sum came so close to 1 - beta that terms
// a relative 1e-12 apart could have stopped elsewhere.
template <typename NextTerm>
CutPoint ScanCutPoint(int32_t m, int32_t limit, double beta, double& running, NextTerm&& next,
                      bool& nearTie) {
    running = 0.0;
    nearTie = false;
    // Near(running, 1 - beta) with the window taken once: a partial sum that
    // close to it is 1 - beta to within 1e-12.
    const Extended target = 1 - Extended{beta};
    const Extended window = NearWindow(target);
    for (int64_t x = 0;; ++x) {
        running = AddTerm(running, next());
        if (SurveyStats::Abs(running - target) <= window) nearTie = true;
        if (MeetsBeta(running, beta) || x == limit || x >= m) return {static_cast<int32_t>(x), running};
    }
}

// Term sources for RunningSums: the terms of x = 0, 1, 2, ... in turn, and
// whether every term given so far was the engine function's own, to the bit.
class OnePassDiseased {
public:
    OnePassDiseased(const DiseasedPopulation& p, int32_t m, int32_t last) : counts_(p, m, last) {}
    Extended Next() { return tail_.Next([&] { return counts_.Prob(x_++); }); }
    bool AllOwn() const { return counts_.AllGetProbs(); }

private:
    DiseasedCounts counts_;
    int64_t x_ = 0;
    TermsBelowRangeAsZero tail_;
};

class TermByTermDiseased {
public:
    TermByTermDiseased(const DiseasedPopulation& p, int32_t m) : counts_(p, m) {}
    Extended Next() { return tail_.Next([&] { return counts_.Prob(x_++); }); }
    static bool AllOwn() { return true; }

private:
    DiseasedCountsTermByTerm counts_;
    int64_t x_ = 0;
    TermsBelowRangeAsZero tail_;
};

class OnePassDiseaseFree {
public:
    OnePassDiseaseFree(int32_t n, double Sens, double Spec) : terms_(n, 0.0, Sens, Spec) {}
    Extended Next() { return tail_.Next([&] { return terms_.Next(); }); }
    bool AllOwn() const { return terms_.AllFromBinomProb(); }

private:
    SurveyStats::BinomialTerms terms_;
    TermsBelowRangeAsZero tail_;
};

class TermByTermDiseaseFree {
public:
    TermByTermDiseaseFree(int32_t n, double Sens, double Spec) : series_(n, 0.0, Sens, Spec) {}
    Extended Next() { return tail_.Next([&] { return series_.Next(); }); }
    static bool AllOwn() { return true; }

private:
    SurveyStats::BinomProbSeries series_;
    TermsBelowRangeAsZero tail_;
};

// The running sums S(x) = S(x - 1) + term(x) of a source, added as SumOf adds
// them, formed as far as asked and kept: S(c) has the bits of a sum of c + 1
// terms however far the sums have gone. The source is made when the first
// sum is asked for. A term that raises ends the sums, and every sum that takes
// it in raises the same error again.
template <typename Terms>
class RunningSums {
public:
    explicit RunningSums(std::function<Terms()> make) : make_(std::move(make)) {}

    double UpTo(int64_t x) {
        if (!terms_) terms_.emplace(make_());
        while (static_cast<int64_t>(sums_.size()) <= x) {
            if (failure_) std::rethrow_exception(failure_);
            try {
                sums_.push_back(AddTerm(sums_.empty() ? 0.0 : sums_.back(), terms_->Next()));
            } catch (...) {
                failure_ = std::current_exception();
                throw;
            }
            if (firstNotOwn_ < 0 && !terms_->AllOwn()) firstNotOwn_ = static_cast<int64_t>(sums_.size()) - 1;
        }
        return sums_[static_cast<size_t>(x)];
    }

    // Every term of S(x) was the engine function's own, once S(x) is formed.
    bool AllOwnUpTo(int64_t x) const { return firstNotOwn_ < 0 || x < firstNotOwn_; }

private:
    std::function<Terms()> make_;
    std::optional<Terms> terms_;
    std::vector<double> sums_;
    std::exception_ptr failure_;
    int64_t firstNotOwn_ = -1;
};

}  // namespace

struct ReactorSweep::Sums {
    virtual ~Sums() = default;
    virtual double UpTo(int32_t c, const Thresholds& thresholds) = 0;
};

namespace {

// One distribution's sums for every cut-point: the one-pass sums where the
// route takes them, and the term-by-term sums that a near tie asks for, each
// formed once, as far as the largest cut-point asked.
template <typename OnePass, typename TermByTerm>
class SweptSums final : public ReactorSweep::Sums {
public:
    SweptSums(int32_t n, SumRoute route, std::function<OnePass()> onePass, std::function<TermByTerm()> termByTerm)
        : n_(n), onePassRoute_(route == SumRoute::OnePass), onePass_(std::move(onePass)),
          termByTerm_(std::move(termByTerm)) {}

    // The sum of the terms of 0..c as the single sum up to c decides it: the
    // one-pass sum, or the term-by-term one where that is due; 0 for c < 0.
    double UpTo(int32_t c, const Thresholds& thresholds) override {
        if (c < 0) return 0.0;
        if (TakesEveryCount(n_, c)) return 1.0;
        if (onePassRoute_) {
            const double sum = onePass_.UpTo(c);
            if (onePass_.AllOwnUpTo(c) || !MustBeTermByTerm(sum, thresholds)) return sum;
        }
        return termByTerm_.UpTo(c);
    }

private:
    int32_t n_;
    bool onePassRoute_;
    RunningSums<OnePass> onePass_;
    RunningSums<TermByTerm> termByTerm_;
};

}  // namespace

CutPoint FindCutPoint(int32_t m, int32_t limit, double Sens, double Spec, double beta, SumRoute route,
                      double* partial) {
    double local = 0.0;
    double& running = partial != nullptr ? *partial : local;
    bool nearTie = false;
    if (route == SumRoute::OnePass) {
        SurveyStats::BinomialTerms terms(m, 0.0, Sens, Spec);
        const CutPoint cut = ScanCutPoint(m, limit, beta, running, [&] { return terms.Next(); }, nearTie);
        // The herd-level specificity is printed with its complement.
        if (terms.AllFromBinomProb() || !(nearTie || MustBeTermByTerm(running, {Extended{1}}))) return cut;
    }
    SurveyStats::BinomProbSeries series(m, 0.0, Sens, Spec);
    return ScanCutPoint(m, limit, beta, running, [&] { return series.Next(); }, nearTie);
}

double DiseasedUpTo(const DiseasedPopulation& population, int32_t n, int32_t c, const Thresholds& thresholds,
                    double* partial) {
    const DiseasedPopulation p = AsDiseasedSumsTest(population);
    double local = 0.0;
    double& running = partial != nullptr ? *partial : local;
    if (TakesEveryCount(n, c)) return running = 1.0;
    const int64_t count = int64_t{c} + 1;
    if (p.Settings.Sums == SumRoute::OnePass) {
        running = 0.0;
        if (c < 0) return running;
        DiseasedCounts counts(p, n, c);
        int64_t x = 0;
        TermsBelowRangeAsZero tail;
        SumOf(count, running, [&] { return tail.Next([&] { return counts.Prob(x++); }); });
        if (counts.AllGetProbs() || !MustBeTermByTerm(running, thresholds)) return running;
    }
    DiseasedCountsTermByTerm counts(p, n);
    int64_t x = 0;
    TermsBelowRangeAsZero tail;
    return SumOf(count, running, [&] { return tail.Next([&] { return counts.Prob(x++); }); });
}

double DiseaseFreeUpTo(int32_t n, int32_t c, double Sens, double Spec, const Thresholds& thresholds,
                       SumRoute route, double* partial) {
    double local = 0.0;
    double& running = partial != nullptr ? *partial : local;
    if (TakesEveryCount(n, c)) return running = 1.0;
    const int64_t count = int64_t{c} + 1;
    if (route == SumRoute::OnePass) {
        SurveyStats::BinomialTerms terms(n, 0.0, Sens, Spec);
        TermsBelowRangeAsZero tail;
        SumOf(count, running, [&] { return tail.Next([&] { return terms.Next(); }); });
        if (terms.AllFromBinomProb() || !MustBeTermByTerm(running, thresholds)) return running;
    }
    SurveyStats::BinomProbSeries series(n, 0.0, Sens, Spec);
    TermsBelowRangeAsZero tail;
    return SumOf(count, running, [&] { return tail.Next([&] { return series.Next(); }); });
}

ReactorSweep ReactorSweep::Diseased(const DiseasedPopulation& population, int32_t m, int32_t lastCutpoint) {
    const DiseasedPopulation p = AsDiseasedSumsTest(population);
    return ReactorSweep(std::make_unique<SweptSums<OnePassDiseased, TermByTermDiseased>>(
        m, p.Settings.Sums, [p, m, lastCutpoint] { return OnePassDiseased(p, m, lastCutpoint); },
        [p, m] { return TermByTermDiseased(p, m); }));
}

ReactorSweep ReactorSweep::DiseaseFree(int32_t n, double Sens, double Spec, SumRoute route) {
    return ReactorSweep(std::make_unique<SweptSums<OnePassDiseaseFree, TermByTermDiseaseFree>>(
        n, route, [n, Sens, Spec] { return OnePassDiseaseFree(n, Sens, Spec); },
        [n, Sens, Spec] { return TermByTermDiseaseFree(n, Sens, Spec); }));
}

ReactorSweep::ReactorSweep(std::unique_ptr<Sums> sums) : sums_(std::move(sums)) {}
ReactorSweep::~ReactorSweep() = default;
ReactorSweep::ReactorSweep(ReactorSweep&&) noexcept = default;
ReactorSweep& ReactorSweep::operator=(ReactorSweep&&) noexcept = default;

double ReactorSweep::UpTo(int32_t c, const Thresholds& thresholds) { return sums_->UpTo(c, thresholds); }

}  // namespace Absentia
