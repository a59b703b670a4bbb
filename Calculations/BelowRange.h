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

}  // namespace Absentia
