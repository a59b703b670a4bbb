#include "SampleSizeSearch.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "InputLimits.h"
#include "NumberHelpers.h"
#include "ReactorSums.h"

namespace Absentia {

namespace {

constexpr long double Tolerance = SearchTolerance;

// The values that go with the sample size the search will report.
struct Recorded {
    int32_t Cutpoint = 0;
    double TypeIError = 0.0;
    double HerdSpecificity = 0.0;
};

class Search {
public:
    Search(const SampleSizeInputs& inputs, const IterationSink& lines)
        : inputs_(inputs), lines_(lines), alpha_(inputs.Alpha), beta_(inputs.Beta),
          population_(inputs),
          // Every value T is compared with; at 1 the printed herd-level
          // sensitivity 1 - T changes sign.
          typeIThresholds_{alpha_ - Tolerance, alpha_, alpha_ + Tolerance, 1.0L} {}

    // The search's sums go on into outcome.CumProb, so that it holds the
    // last (partial) sum however the search ends.
    void Run(SampleSizeOutcome& outcome) {
        cumProb_ = &outcome.CumProb;
        Start();
        DoubleAndBisect();
        if (stopped_) {
            outcome.Kind = OutcomeKind::StopWarning;
            outcome.Message = stopWarning_;
            return;
        }
        CloseOnUpperBound();
        int32_t c = CutPointForFinalSize();
        if (inputs_.Spec < 1.0) {
            SmallerSampleWithSmallerCutPoint(c);
            if (smallerFound_ && n_ != 1) TrimAtFixedCutPoint(c);
        }
        outcome.Kind = OutcomeKind::Result;
        outcome.Result = Result();
    }

private:
    CutPoint Cut(int64_t m, int64_t limit) {
        return FindCutPoint(static_cast<int32_t>(m), static_cast<int32_t>(limit), inputs_.Sens,
                            inputs_.Spec, beta_, *cumProb_, inputs_.Settings.Sums);
    }

    double TypeI(int64_t m, int32_t c) {
        return DiseasedUpTo(population_, static_cast<int32_t>(m), c, *cumProb_, typeIThresholds_);
    }

    void AppendLine(int64_t n, int32_t c, double T) {
        lines_({k_++, static_cast<int32_t>(n), c, T});
    }

    void Stop(const char* warning) {
        stopWarning_ = warning;
        stopped_ = true;
    }

    void Start() {
        n_ = NumberHelpers::Round((1.0L - inputs_.Prev) * inputs_.PopSize);
        if (n_ == 0) n_ = 10;
        n_ = std::min<int64_t>(n_, 50);
        lower_ = 0;
        upper_ = inputs_.PopSize >= 50 ? 50 : n_;
        // An upper bound of 50 above the start value has not been evaluated
        // yet; the bisection must not close on it without evaluating it.
        upperEvaluated_ = upper_ == n_;
    }

    int64_t Midpoint() const {
        return NumberHelpers::Round(lower_ + static_cast<long double>(upper_ - lower_) / 2.0L);
    }

    // Phase 1: double n until it is large enough, then halve the bracket.
    void DoubleAndBisect() {
        bool done = false;
        while (!done) {
            const CutPoint cut = Cut(n_, n_);
            lastT_ = TypeI(n_, cut.Cutpoint);
            AppendLine(n_, cut.Cutpoint, lastT_);
            if (alpha_ - Tolerance < lastT_ && lastT_ < alpha_ + Tolerance) {
                recorded_ = {cut.Cutpoint, lastT_, cut.HerdSpecificity};
                done = true;
            } else if (lastT_ > alpha_) {
                done = TooSmall();
            } else {
                upper_ = n_;
                upperEvaluated_ = true;
                recorded_ = {cut.Cutpoint, lastT_, cut.HerdSpecificity};
                if (upper_ - lower_ < 2) done = true;
                else n_ = Midpoint();
            }
        }
    }

    // n too small: grow, stop, or move up the bracket. True when phase 1 ends.
    bool TooSmall() {
        lower_ = n_;
        if (n_ == upper_) {
            if (n_ == inputs_.PopSize) {
                Stop(UnableAtWholePopulationMessage);
                return true;
            }
            if (n_ < inputs_.Settings.MaxSampleSize) {
                // 64-bit, so that doubling a population near 2^31 cannot wrap.
                n_ = std::min<int64_t>(2 * n_, inputs_.PopSize);
                upper_ = n_;
                upperEvaluated_ = true;
                return false;
            }
            Stop(SampleSizeTooLargeMessage);
            return true;
        }
        if (upper_ - lower_ < 2) {
            if (upperEvaluated_) return true;
            n_ = upper_;  // evaluate the upper bound as a candidate of its own
            upperEvaluated_ = true;
            return false;
        }
        n_ = Midpoint();
        return false;
    }

    // When the bisection closed on a too-small n one below the upper bound,
    // the upper bound is the answer and its values are the recorded ones.
    void CloseOnUpperBound() {
        if (lastT_ > alpha_ + Tolerance && n_ < inputs_.PopSize) n_ = n_ + 1;
    }

    // Phase 2.
    int32_t CutPointForFinalSize() {
        return inputs_.Spec < 1.0 ? Cut(n_, n_).Cutpoint : 0;
    }

    // Phase 3: a smaller sample whose own cut-point is below the current one.
    // Never below a sample of 0 units, which an alpha near 1 would reach.
    void SmallerSampleWithSmallerCutPoint(int32_t& c) {
        if (n_ < 1) return;
        do {
            int64_t m = n_;
            CutPoint cut;
            do {
                --m;
                cut = Cut(m, m - 1);
            } while (!(cut.Cutpoint < c || cut.Cutpoint == 0 || m == 0));
            const double T = TypeI(m, cut.Cutpoint);
            if (!(T < alpha_ + Tolerance)) return;
            n_ = m;
            c = cut.Cutpoint;
            recorded_ = {c, T, cut.HerdSpecificity};
            smallerFound_ = true;
            AppendLine(n_, c, T);
        } while (n_ > 1);
    }

    // Phase 4: fewer units at the same cut-point while the type I sum allows.
    // The herd-level specificity stays that of the cut-point's sample size.
    void TrimAtFixedCutPoint(int32_t c) {
        for (int64_t m = n_ - 1; m >= 0; --m) {
            const double T = TypeI(m, c);
            if (!(T < alpha_ + Tolerance)) return;
            n_ = m;
            recorded_.TypeIError = T;
            AppendLine(n_, c, T);
        }
    }

    TSSResult Result() const {
        TSSResult result;
        result.SampleSize = static_cast<int32_t>(n_);
        result.Cutpoint = recorded_.Cutpoint;
        result.Population = inputs_.PopSize;
        result.TypeIError = recorded_.TypeIError;
        result.HerdSpecificity = recorded_.HerdSpecificity;
        result.Prevalence = inputs_.Prev;
        return result;
    }

    const SampleSizeInputs& inputs_;
    const IterationSink& lines_;
    const double alpha_;
    const double beta_;
    const DiseasedPopulation population_;
    const Thresholds typeIThresholds_;

    int32_t k_ = 1;
    int64_t n_ = 0;
    int64_t lower_ = 0;
    int64_t upper_ = 0;
    bool upperEvaluated_ = false;
    double lastT_ = 0.0;
    Recorded recorded_;
    double* cumProb_ = nullptr;
    bool stopped_ = false;
    const char* stopWarning_ = "";
    bool smallerFound_ = false;
};

}  // namespace

std::string SampleSizeInputsRefusal(const TypedPercentages& typed, int32_t population,
                                    const CalcSettings& settings) {
    for (const std::string& reason :
         {PercentagesRefusal(typed), ErrorLevelsRefusal(settings), PopulationRefusal(population),
          MaxSearchSampleSizeRefusal(settings.MaxSampleSize),
          FinitePopulationRefusal(population, settings)})
        if (!reason.empty()) return reason;
    return {};
}

bool IsLongCalculation(const SampleSizeInputs& inputs) {
    return inputs.PopSize < inputs.Settings.InfPopThreshold && inputs.PopSize > 30 &&
           inputs.Spec < 0.9 && inputs.Prev < 0.05 &&
           inputs.Settings.Formula == FormulaChoice::ModHyperExact;
}

SampleSizeOutcome SearchSampleSize(const SampleSizeInputs& inputs, const IterationSink& lines) {
    SampleSizeOutcome outcome;
    try {
        Search(inputs, lines).Run(outcome);
    } catch (const std::exception& error) {
        outcome.Kind = OutcomeKind::Failure;
        outcome.Message = ExceptionReason(error);
    } catch (...) {
        outcome.Kind = OutcomeKind::Failure;
        outcome.Message = CalculationFailedReason;
    }
    return outcome;
}

}  // namespace Absentia
