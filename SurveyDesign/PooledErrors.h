#pragma once
// The error probabilities of a pooled design: m pools of k units each, a pool
// test of sensitivity SeP and specificity SpP, and the population declared
// free when c or fewer pools test positive. A pool with at least one diseased
// unit is positive with probability SeP, one with none with 1 - SpP.
//
//   type I error        T(m, c) = P(c or fewer positive pools | D diseased)
//   system specificity  S(m, c) = P(c or fewer positive pools | free) = BinCDF(c; m, 1 - SpP)
//
// Finite population, exact: Y diseased pools (DiseasedPools.h), and given
// Y = y the positive pools are Binomial(y, SeP) + Binomial(m - y, 1 - SpP):
//
//   sum_x P(x positive pools) z^x = sum_y P(Y = y) Tp(z)^y F(z)^(m - y),
//   Tp(z) = (1 - SeP) + SeP z,   F(z) = SpP + (1 - SpP) z,
//
// by a Horner scheme over y = 0..Ymax = min(m, D) that keeps only the
// coefficients of z^0..z^c,
//
//   U_0 = 1, R_0 = P(Y = 0);   U_l = U_(l-1) Tp,   R_l = R_(l-1) F + P(Y = l) U_l,
//
// and then the m - Ymax pools that can only be free:
//
//   T(m, c) = sum_{a = 0..c} [z^a] R_Ymax  BinCDF(c - a; m - Ymax, 1 - SpP).
//
// Every coefficient is a sum of positive terms, so nothing cancels.
//
// Infinite population: each pool holds a diseased unit with probability
// 1 - (1 - P*)^k, so
//
//   T(m, c) = BinCDF(c; m, SeP (1 - (1 - P*)^k) + (1 - SpP)(1 - P*)^k).
//
// Every figure is in extended precision (BinomialCdfSweep.h) and clamped to
// [0, 1].

#include <cstdint>

#include "SurveyStats.h"

namespace Absentia {

enum class PooledFormula { FinitePopulation, InfinitePopulation };

// The population and the pool test, as proportions.
struct PooledPopulation {
    PooledFormula Formula = PooledFormula::InfinitePopulation;
    int32_t Population = 0;                // N, for the finite population
    int32_t Diseased = 0;                  // D, for the finite population
    SurveyStats::Extended Prevalence = 0;  // P*, for the infinite population
    double PoolSens = 1.0;                 // SeP
    double PoolSpec = 1.0;                 // SpP
};

class PooledErrors {
public:
    // The caller has checked the population: for the finite formula
    // 0 <= D <= N <= 10000, and every m it asks for has m k <= N.
    PooledErrors(const PooledPopulation& population, int32_t poolSize);

    int32_t PoolSize() const { return poolSize_; }

    SurveyStats::Extended TypeIError(int32_t m, int32_t c) const;
    SurveyStats::Extended SystemSpecificity(int32_t m, int32_t c) const;

    // The smallest c with S(m, c) >= level; at most m, where S is 1.
    int32_t SmallestCutpointReaching(int32_t m, SurveyStats::Extended level) const;

    // For the infinite population: the probability that a pool tests positive.
    SurveyStats::Extended PositivePoolProbability() const { return positivePool_; }

private:
    SurveyStats::Extended FiniteTypeIError(int32_t m, int32_t c) const;

    PooledPopulation population_;
    int32_t poolSize_;
    SurveyStats::Extended falsePositive_;  // 1 - SpP
    SurveyStats::Extended positivePool_ = 0;
};

// For the infinite population: SeP (1 - q) + (1 - SpP) q with q = (1 - P*)^k,
// the chance that a pool holds no diseased unit.
SurveyStats::Extended PositivePoolProbability(SurveyStats::Extended prevalence, int32_t poolSize,
                                              double poolSens, double poolSpec);

}  // namespace Absentia
