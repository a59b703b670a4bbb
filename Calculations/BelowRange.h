#pragma once
// A probability the engine cannot form because it lies below the extended
// range, about 1e-4951 (EUnderflow: the probability itself, never a part of
// it), is 0 to every double: a sum it enters keeps its bits, and a sum of
// such terms is 0. The reactor sums of designs, tables, curves and analyses
// take it so; the sample-size search's cut-point rule keeps the error.

#include "MathErrors.h"

namespace Absentia {

// term(), or 0 where it raises EUnderflow; `below`, when given, is set then.
template <typename Term>
auto BelowRangeAsZero(Term&& term, bool* below = nullptr) -> decltype(term()) {
    try {
        return term();
    } catch (const SurveyStats::EUnderflow&) {
        if (below != nullptr) *below = true;
        return decltype(term())(0);
    }
}

// The terms x = 0, 1, 2, ... of a sum over reactor counts, each 0 where it
// lies below the extended range. The distributions are unimodal, so a term
// below the range that follows one within it lies past the mode, and so do
// all the terms after it: they are 0 without being formed (the engine would
// take longer over each than over the sum before it, and raise).
class TermsBelowRangeAsZero {
public:
    template <typename Term>
    auto Next(Term&& term) -> decltype(term()) {
        using Value = decltype(term());
        if (pastTheMode_) return Value(0);
        bool below = false;
        const Value value = BelowRangeAsZero(term, &below);
        if (below && seenWithin_) pastTheMode_ = true;
        if (value > Value(0)) seenWithin_ = true;
        return value;
    }

private:
    bool seenWithin_ = false;
    bool pastTheMode_ = false;
};

}  // namespace Absentia
