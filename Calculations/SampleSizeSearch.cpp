#include "SampleSizeSearch.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "InputLimits.h"
#include "NumberHelpers.h"
#include "ProbabilityRule.h"
#include "ReactorSums.h"

namespace Absentia {

namespace {

// Every value a type I sum of the search is compared with; at 1 the printed
// herd-level sensitivity 1 - T changes sign.
Thresholds SearchThresholds(double alpha) {
    Thresholds thresholds = TypeIThresholds(alpha);
    thresholds.push_back(1);
    return thresholds;
}

// The candidate the search will report, with its own values.
struct Recorded {
    int64_t SampleSize = 0;
    int32_t Cutpoint = 0;
    double TypeIError = 0.0;
    double HerdSpecificity = 0.0;
};

class Search {
public:
    Search(const SampleSizeInputs& inputs, const IterationSink& lines)
        : inputs_(inputs), lines_(lines), alpha_(inputs.Alpha), beta_(inputs.Beta),
          population_(inputs),
          typeIThresholds_(SearchThresholds(alpha_)) {}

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
        // The bisection may end on a too-small n one below the upper bound:
        // the answer is the last candidate that was large enough.
        n_ = recorded_.SampleSize;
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
                            inputs_.Spec, beta_, inputs_.Settings.Sums, cumProb_);
    }

    double TypeI(int64_t m, int32_t c) {
        return DiseasedUpTo(population_, static_cast<int32_t>(m), c, typeIThresholds_, cumProb_);
    }

    void AppendLine(int64_t n, int32_t c, double T) {
        lines_({k_++, static_cast<int32_t>(n), c, T});
    }

    void Stop(const char* warning) {
        stopWarning_ = warning;
        stopped_ = true;
    }

    // A prevalence that leaves no healthy unit starts at 10, but never above
    // the population: a sample cannot hold more units than there are.
    void Start() {
        n_ = NumberHelpers::Round((1 - SurveyStats::Extended{inputs_.Prev}) * inputs_.PopSize);
        if (n_ == 0) n_ = 10;
        n_ = std::min<int64_t>({n_, 50, inputs_.PopSize});
        lower_ = 0;
        upper_ = inputs_.PopSize >= 50 ? 50 : n_;
        // An upper bound of 50 above the start value has not been evaluated
        // yet; the bisection must not close on it without evaluating it.
        upperEvaluated_ = upper_ == n_;
    }

    int64_t Midpoint() const {
        return NumberHelpers::Round(lower_ + static_cast<SurveyStats::Extended>(upper_ - lower_) / 2);
    }

    // Phase 1: double n until it is large enough, then halve the bracket.
    void DoubleAndBisect() {
        bool done = false;
        while (!done) {
            const CutPoint cut = Cut(n_, n_);
            const double T = TypeI(n_, cut.Cutpoint);
            AppendLine(n_, cut.Cutpoint, T);
            if (WithinToleranceOfAlpha(T, alpha_)) {
                recorded_ = {n_, cut.Cutpoint, T, cut.HerdSpecificity};
                done = true;
            } else if (T > alpha_) {
                done = TooSmall();
            } else {
                upper_ = n_;
                upperEvaluated_ = true;
                recorded_ = {n_, cut.Cutpoint, T, cut.HerdSpecificity};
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

    // Phase 2.
    int32_t CutPointForFinalSize() {
        return inputs_.Spec < 1.0 ? Cut(n_, n_).Cutpoint : 0;
    }

    // Phase 3: a smaller sample whose own cut-point is below the current one.
    // Never below one unit: a survey of no units is no answer, though an
    // alpha near 1 would accept it.
    void SmallerSampleWithSmallerCutPoint(int32_t& c) {
        while (n_ > 1) {
            int64_t m = n_;
            CutPoint cut;
            do {
                --m;
                cut = Cut(m, m - 1);
            } while (!(cut.Cutpoint < c || cut.Cutpoint == 0 || m == 1));
            const double T = TypeI(m, cut.Cutpoint);
            if (!MeetsAlpha(T, alpha_)) return;
            n_ = m;
            c = cut.Cutpoint;
            recorded_ = {m, c, T, cut.HerdSpecificity};
            smallerFound_ = true;
            AppendLine(n_, c, T);
        }
    }

    // Phase 4: fewer units at the same cut-point while the type I sum allows,
    // down to one unit. The herd-level specificity stays that of the
    // cut-point's sample size.
    void TrimAtFixedCutPoint(int32_t c) {
        for (int64_t m = n_ - 1; m >= 1; --m) {
            const double T = TypeI(m, c);
            if (!MeetsAlpha(T, alpha_)) return;
            n_ = m;
            recorded_.SampleSize = m;
            recorded_.TypeIError = T;
            AppendLine(n_, c, T);
        }
    }

    TSSResult Result() const {
        TSSResult result;
        result.SampleSize = static_cast<int32_t>(recorded_.SampleSize);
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
    Recorded recorded_;
    double* cumProb_ = nullptr;
    bool stopped_ = false;
    const char* stopWarning_ = "";
    bool smallerFound_ = false;
};

}  // namespace

std::string SampleSizeInputsRefusal(const TypedPercentages& typed, int32_t population,
                                    const CalcSettings& settings) {
    return FirstRefusal({
        PercentagesRefusal(typed),
        ErrorLevelsRefusal(settings),
        PopulationRefusal(population),
        NonNegativeRefusal(FieldLabels::MaxSampleSize, settings.MaxSampleSize),
        MaxSearchSampleSizeRefusal(settings.MaxSampleSize),
        NonNegativeRefusal(FieldLabels::InfPopThreshold, settings.InfPopThreshold),
        FinitePopulationRefusal(population, settings),
    });
}

bool IsLongCalculation(const SampleSizeInputs& inputs) {
    return !AtInfinitePopulation(inputs.PopSize, inputs.Settings) && inputs.PopSize > 30 &&
           inputs.Spec < 0.9 && inputs.Prev < 0.05 &&
           inputs.Settings.Formula == FormulaChoice::ModHyperExact;
}

SampleSizeOutcome SearchSampleSize(const SampleSizeInputs& inputs, const IterationSink& lines) {
    SampleSizeOutcome outcome;
    try {
        Search(inputs, lines).Run(outcome);
    } catch (const std::exception& error) {
        outcome.Kind = OutcomeKind::Failure;
        outcome.Message = ExceptionReason(error, inputs.Sens, inputs.Spec);
    } catch (...) {
        outcome.Kind = OutcomeKind::Failure;
        outcome.Message = CalculationFailedReason;
    }
    return outcome;
}

}  // namespace Absentia
