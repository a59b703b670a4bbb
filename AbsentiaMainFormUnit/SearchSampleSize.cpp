#include "SearchSampleSize.h"

#include <algorithm>
#include <cstdint>

#include "NumberHelpers.h"
#include "ReactorSums.h"

namespace Absentia {

namespace {

// The only tolerance of the program: a type I sum within it of alpha is as
// good as alpha. Compared in extended precision, like the rest of the sums.
constexpr long double Tolerance = 0.0001L;

// The values that go with the sample size the search will report.
struct Recorded {
    int32_t Cutpoint = 0;
    double TypeIError = 0.0;
    double HerdSpecificity = 0.0;
};

class Search {
public:
    Search(IMainFormOperations& form, TCalcState& state, const CalcSettings& settings,
           double alpha, double beta)
        : form_(form), state_(state), settings_(settings), alpha_(alpha), beta_(beta),
          population_{state.PopSize, state.Prev, state.Sens, state.Spec, settings},
          // Every value T is compared with; at 1 the printed herd-level
          // sensitivity 1 - T changes sign.
          typeIThresholds_{alpha - Tolerance, alpha, alpha + Tolerance, 1.0L} {}

    void Run() {
        Start();
        DoubleAndBisect();
        if (stopped_) return;
        CloseOnUpperBound();
        int32_t c = CutPointForFinalSize();
        if (state_.Spec < 1.0) {
            SmallerSampleWithSmallerCutPoint(c);
            if (smallerFound_ && n_ != 1) TrimAtFixedCutPoint(c);
        }
        Store();
    }

private:
    CutPoint Cut(int64_t m, int64_t limit) {
        return FindCutPoint(static_cast<int32_t>(m), static_cast<int32_t>(limit), state_.Sens,
                            state_.Spec, beta_, state_.CumProb, settings_.Sums);
    }

    double TypeI(int64_t m, int32_t c) {
        return DiseasedUpTo(population_, static_cast<int32_t>(m), c, state_.CumProb, typeIThresholds_);
    }

    void AppendLine(int64_t n, int32_t c, double T) {
        form_.AppendIterationLine({k_++, static_cast<int32_t>(n), c, T});
    }

    void Stop(const char* warning) {
        form_.ShowMessage(MessageKind::Warning, warning, MessageButtons::Ok, "");
        stopped_ = true;
    }

    void Start() {
        n_ = NumberHelpers::Round((1.0L - state_.Prev) * state_.PopSize);
        if (n_ == 0) n_ = 10;
        n_ = std::min<int64_t>(n_, 50);
        lower_ = 0;
        upper_ = state_.PopSize >= 50 ? 50 : n_;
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
            if (n_ == state_.PopSize) {
                Stop(UnableAtWholePopulationMessage);
                return true;
            }
            if (n_ < settings_.MaxSampleSize) {
                // 64-bit, so that doubling a population near 2^31 cannot wrap.
                n_ = std::min<int64_t>(2 * n_, state_.PopSize);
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
        if (lastT_ > alpha_ + Tolerance && n_ < state_.PopSize) n_ = n_ + 1;
    }

    // Phase 2.
    int32_t CutPointForFinalSize() {
        return state_.Spec < 1.0 ? Cut(n_, n_).Cutpoint : 0;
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

    void Store() {
        TSSResult result;
        result.SampleSize = static_cast<int32_t>(n_);
        result.Cutpoint = recorded_.Cutpoint;
        result.Population = state_.PopSize;
        result.TypeIError = recorded_.TypeIError;
        result.HerdSpecificity = recorded_.HerdSpecificity;
        result.Prevalence = state_.Prev;
        form_.StoreSSResult(result);
        form_.PresentSSResults();
    }

    IMainFormOperations& form_;
    TCalcState& state_;
    const CalcSettings& settings_;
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
    bool stopped_ = false;
    bool smallerFound_ = false;
};

}  // namespace

void SearchSampleSize(IMainFormOperations& form, TCalcState& state, const CalcSettings& settings,
                      double alpha, double beta) {
    Search(form, state, settings, alpha, beta).Run();
}

}  // namespace Absentia
