#include "PooledErrors.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "BinomialCdfSweep.h"
#include "ClampedProbability.h"
#include "DiseasedPools.h"

namespace Absentia {

using SurveyStats::Extended;

namespace {

// p(z) times a + b z, keeping the coefficients of z^0..z^top; those above
// `top` are 0 before.
void MultiplyByLinear(std::vector<Extended>& p, size_t top, Extended a, Extended b) {
    // Runs from the top down so each p[i - 1] read is still the old coefficient; the product's
    // term above top is dropped, truncating at z^top.
    for (size_t i = top; i > 0; --i) p[i] = p[i] * a + p[i - 1] * b;
    p[0] *= a;
}

}  // namespace

Extended PositivePoolProbability(Extended prevalence, int32_t poolSize, double poolSens, double poolSpec) {
    // ln(1 - P*) has no value at P* = 1, where no pool is free.
    Extended free = 0, holdsDiseased = 1;
    if (prevalence < 1) {
        const Extended lnFree = static_cast<Extended>(poolSize) * SurveyStats::LnOnePlus(-prevalence);
        free = SurveyStats::Exp(lnFree);
        holdsDiseased = -SurveyStats::ExpMinusOne(lnFree);  // 1 - q without cancellation for a small P*
    }
    const Extended sens = poolSens, spec = poolSpec;
    return ClampedProbability(sens * holdsDiseased + (1 - spec) * free);
}

PooledErrors::PooledErrors(const PooledPopulation& population, int32_t poolSize)
    : population_(population), poolSize_(poolSize), falsePositive_(1 - Extended(population.PoolSpec)) {
    if (population.Formula == PooledFormula::InfinitePopulation)
        positivePool_ = Absentia::PositivePoolProbability(population.Prevalence, poolSize, population.PoolSens,
                                                          population.PoolSpec);
}

Extended PooledErrors::TypeIError(int32_t m, int32_t c) const {
    if (population_.Formula == PooledFormula::FinitePopulation) return FiniteTypeIError(m, c);
    return BinomialCdf(m, positivePool_, c);
}

Extended PooledErrors::SystemSpecificity(int32_t m, int32_t c) const {
    return BinomialCdf(m, falsePositive_, c);
}

int32_t PooledErrors::SmallestCutpointReaching(int32_t m, Extended level) const {
    return static_cast<int32_t>(SmallestCountReaching(m, falsePositive_, level));
}

Extended PooledErrors::FiniteTypeIError(int32_t m, int32_t c) const {
    const std::vector<Extended> diseasedPools =
        DiseasedPoolProbabilities(population_.Population, population_.Diseased, m, poolSize_);
    const auto ymax = static_cast<int32_t>(diseasedPools.size()) - 1;
    // Coefficients above z^c never reach the CDF at c, so the polynomials keep only min(c, Ymax) +
    // 1 of them.
    const auto degree = static_cast<size_t>(std::min(c, ymax));
    const Extended sens = population_.PoolSens, spec = population_.PoolSpec;
    std::vector<Extended> U(degree + 1, 0), R(degree + 1, 0);
    U[0] = 1;
    R[0] = diseasedPools[0];
    for (int32_t l = 1; l <= ymax; ++l) {
        const size_t top = std::min(static_cast<size_t>(l), degree);
        MultiplyByLinear(U, top, 1 - sens, sens);
        MultiplyByLinear(R, top, spec, falsePositive_);
        // Multiplying R by F, then adding P(Y = l) U_l, is the Horner step; after l = Ymax, R
        // holds the truncated sum over every y.
        for (size_t a = 0; a <= top; ++a) R[a] += diseasedPools[l] * U[a];
    }
    // The pools beyond Ymax are free in every sample: F(z)^(m - Ymax).
    const std::vector<Extended> freeCdfs = BinomialCdfs(m - ymax, falsePositive_, c);
    Extended total = 0;
    // a positives among the first Ymax pools leave c - a for the free ones: with c = 2, R[0] pairs
    // with CDF(2), R[1] with CDF(1), R[2] with CDF(0).
    for (size_t a = 0; a <= degree; ++a) total += R[a] * freeCdfs[static_cast<size_t>(c) - a];
    return ClampedProbability(total);
}

}  // namespace Absentia
