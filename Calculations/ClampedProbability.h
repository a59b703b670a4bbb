#pragma once
// max(0, min(1, p)): a sum of probabilities that rounding carried a hair past
// 1 (1.0000000000000002) has the complement 0, not a negative one that prints
// as "-0.000000"; a value that is not a number counts as 0.

namespace Absentia {

template <typename Real>
Real ClampedProbability(Real probability) {
    if (!(probability >= Real(0))) return Real(0);
    return probability > Real(1) ? Real(1) : probability;
}

}  // namespace Absentia
