#pragma once
// The probability engine: the probability of exactly x positive reactors in a
// sample of n units under each of the program's formulas.
//
//   BinomProb     C(n,x) AP^x (1-AP)^(n-x),  AP = P Se + (1-P)(1-Sp)
//   HyperProb     C(D,x) C(N-D,n-x) / C(N,n)
//   HyperZeroProb C(N-D,n) / C(N,n), as a product of n ratios
//   ModHyperProb  sum over diseased sampled i and true positives j of the
//                 hypergeometric draw times the test outcomes (exact)
//   ModBinomProb  one representative walk of x reactor and n-x non-reactor
//                 steps through the expected make-up of the population
//
// Every product is formed as a sum of natural logarithms in 80-bit extended
// precision and turned back into a probability once, by SafeExp.

#include <cstdint>

#include "Extended.h"
#include "MathErrors.h"

namespace SurveyStats {

// Natural logarithm below which a plain sum of exponentials is no longer
// trusted: its terms come near the denormal range (e^-11355), where they lose
// precision or vanish, so a sum that ends below it is formed again shifted.
inline constexpr Extended PlainSumLnFloor = Extended{-11300};

// Largest index of the log-factorial table.
inline constexpr int32_t LnFactSize = 10000;

// LnFact[i] = ln(i!) for i = 1..10000, each entry the previous plus ln i.
// Index 0 exists only to keep the indices natural and is never read.
extern Extended LnFact[LnFactSize + 1];

// The message SafeExp's underflow carries (113 characters, a bare carriage
// return between its two lines).
extern const char* const SafeExpUnderflowMessage;

// ln C(n, k); 0 for k <= 0 or k >= n.
Extended LnCombin(int32_t n, int32_t k);

// e^x; raises EUnderflow when the result is exactly 0, EOverflow above range.
Extended SafeExp(Extended x);

// Natural logarithm that raises EZeroDivide for 0 and EInvalidOp below 0.
Extended CheckedLn(Extended x);

// e^x that lets a result too small for extended precision come out as 0 and
// raises EOverflow above range; the building block of SafeExp and of sums
// whose single terms may vanish without harm.
Extended CheckedExp(Extended x);

// dividend / divisor that raises EZeroDivide for a zero divisor, or
// EInvalidOp when the dividend is zero as well (0/0).
Extended CheckedDivide(Extended dividend, Extended divisor);

Extended BinomProb(int32_t x, int32_t n, double P, double Se, double Sp);
Extended HyperProb(int32_t N, int32_t D, int32_t x, int32_t n);
Extended HyperZeroProb(int32_t N, int32_t D, int32_t n);
Extended ModHyperProb(int32_t N, int32_t D, int32_t x, int32_t n, double Se, double Sp);
Extended ModBinomProb(int32_t N, int32_t D, int32_t x, int32_t n, double Se, double Sp);

}  // namespace SurveyStats
