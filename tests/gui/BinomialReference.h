#pragma once
// The reference for figures of the simple binomial: P(X <= c) for
// X ~ Binomial(n, q), summed term by term from the probability of 0 in long
// double, independently of the program's sums.

#include <cmath>

namespace GuiTest {

inline long double BinomialUpTo(int n, int c, long double q) {
    long double term = std::pow(1.0L - q, n);
    long double sum = term;
    for (int x = 1; x <= c; ++x) {
        term *= (n - x + 1) / static_cast<long double>(x) * q / (1.0L - q);
        sum += term;
    }
    return sum;
}

}  // namespace GuiTest
