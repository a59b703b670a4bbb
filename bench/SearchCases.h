#pragma once
// The six benchmark cases, and entry points that run a search or an analysis
// with the sums formed in one pass or term by term (one engine call per
// count).

#include <cstdint>

#include "FormulaChoice.h"
#include "SumRoute.h"

namespace BenchCases {

struct Survey {
    int32_t PopSize;
    double Sens, Spec, Prev;  // proportions
    int32_t D;                // Round(PopSize x Prev), as the window sets it
    Absentia::FormulaChoice Formula;
    int32_t MaxSampleSize;
};

using Absentia::FormulaChoice;

// 1. The search that asks the long-calculation question.
inline constexpr Survey Case1{5000, 0.90, 0.85, 0.02, 100, FormulaChoice::ModHyperExact, 3200};
inline constexpr Survey Case2{9999, 0.90, 0.85, 0.05, 500, FormulaChoice::ModHyperExact, 3200};
inline constexpr Survey Case3{9999, 0.70, 0.80, 0.04, 400, FormulaChoice::ModHyperExact, 10000};
// 4. Analysis of n = 3000 with x = 420 reactors.
inline constexpr Survey Case4{9999, 0.90, 0.85, 0.05, 500, FormulaChoice::ModHyperExact, 3200};
inline constexpr int32_t Case4Sample = 3000, Case4Reactors = 420;
inline constexpr Survey Case5{5000, 0.90, 0.85, 0.02, 100, FormulaChoice::ModBinomApprox, 3200};
inline constexpr Survey Case6{1000000, 0.80, 0.90, 0.01, 10000, FormulaChoice::SimpleBinomial, 100000};

}  // namespace BenchCases

namespace Absentia {

// The whole sample-size search with alpha = beta = 0.05; returns the number
// of iteration lines (a result the compiler cannot drop).
int32_t RunSearch(const BenchCases::Survey& survey, SumRoute route);

// The analysis sums, CumProb + DisFreeProb.
double RunAnalysisSums(const BenchCases::Survey& survey, int32_t n, int32_t x, SumRoute route);

// One candidate's type I sum T(m, c).
double RunTypeISum(const BenchCases::Survey& survey, int32_t m, int32_t c, SumRoute route);

}  // namespace Absentia
