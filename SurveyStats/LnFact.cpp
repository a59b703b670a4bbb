// ln(i!) table, ln C(n, k), and the guarded logarithm, exponential and
// division every formula of the engine is built from.
//
//   LnFact[i]    = ln 1 + ln 2 + ... + ln i, successive partial sums
//   LnCombin(n,k) = ln n! - ln k! - ln (n-k)!   (table, n <= 10000)
//                = sum ln(n..n-k+1) - sum ln(1..k)   (loops, n > 10000)
//   SafeExp(x)   = e^x, refusing a result that is exactly 0
//
// The table's filler lives in this file, beside LnCombin, so that any program
// that uses LnCombin links this object and with it the initialiser.

#include <cmath>

#include "SurveyStats.h"

namespace SurveyStats {

Extended LnFact[LnFactSize + 1];

const char* const SafeExpUnderflowMessage =
    "Gosh. You have managed to exceed the computational capabilities\r"
    "of this computer.  Better use a different formula";

namespace {

// Each entry adds ln i to the previous one, rounded once per step, so the
// table is the same partial-sum sequence on every run.
void FillLnFact() {
    Extended s = 0;
    LnFact[0] = 0;  // never read: LnCombin only asks for 1..n
    for (int32_t i = 1; i <= LnFactSize; ++i) {
        s = s + Ln(static_cast<Extended>(i));
        LnFact[i] = s;
    }
}

// Filled during static initialisation, ahead of ordinary initialisers of
// other objects, so the table is complete before anything can read it.
struct LnFactFiller {
    LnFactFiller() { FillLnFact(); }
};
__attribute__((init_priority(101))) const LnFactFiller lnFactFiller;

// Beyond the table: k falling factors from n downwards, then k divisors.
Extended LnCombinByLoops(int32_t n, int32_t k) {
    Extended s = 0;
    for (int32_t i = n; i >= n - k + 1; --i) s = s + Ln(static_cast<Extended>(i));
    for (int32_t i = 1; i <= k; ++i) s = s - Ln(static_cast<Extended>(i));
    return s;
}

}  // namespace

Extended LnCombin(int32_t n, int32_t k) {
    // C(n, 0) = C(n, n) = 1; k outside 0..n is answered the same way.
    if (k >= n || k <= 0) return 0;
    // 0 < k < n here, so n <= 10000 keeps all three indices in the table.
    if (n <= LnFactSize) return LnFact[n] - LnFact[k] - LnFact[n - k];
    return LnCombinByLoops(n, k);
}

Extended CheckedLn(Extended x) {
    if (IsNaN(x) || x < 0) throw EInvalidOp();
    if (x == 0) throw EZeroDivide();
    // ln(+inf) would carry an infinity into the sums.
    if (IsInfinite(x)) throw EOverflow();
    return Ln(x);
}

Extended CheckedExp(Extended x) {
    if (IsNaN(x)) throw EInvalidOp();
    const Extended y = Exp(x);
    if (IsInfinite(y)) throw EOverflow();
    return y;  // may be denormal, or 0 below half the smallest denormal
}

Extended SafeExp(Extended x) {
    const Extended y = CheckedExp(x);
    // A probability that is exactly 0 in extended precision is not an answer.
    if (y == 0) throw EUnderflow(SafeExpUnderflowMessage);
    return y;
}

Extended CheckedDivide(Extended dividend, Extended divisor) {
    if (IsNaN(dividend) || IsNaN(divisor)) throw EInvalidOp();
    if (divisor == 0) {
        if (dividend == 0) throw EInvalidOp();
        throw EZeroDivide();
    }
    const Extended quotient = dividend / divisor;
    if (IsInfinite(quotient)) throw EOverflow();
    return quotient;
}

}  // namespace SurveyStats
