#pragma once

namespace Absentia {

// How the sums of reactor-count probabilities are formed. One pass is the
// program's way; term by term, one engine call per count added in turn, is
// what every sum stands for, and what the one-pass sums fall back on wherever
// their last bits could change a decision or a printed figure.
enum class SumRoute {
    OnePass,
    TermByTerm,
};

}  // namespace Absentia
