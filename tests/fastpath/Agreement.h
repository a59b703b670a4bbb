#pragma once
// What "the same result" means between the one-pass sums and the
// term-by-term engine: a relative 1e-12, and the same error at the same term.

#include <cmath>
#include <functional>
#include <string>
#include <typeinfo>

#include "ReactorCounts.h"
#include "SurveyStats.h"

namespace FastPathTest {

inline constexpr long double Tolerance = 1e-12L;

inline long double RelativeDifference(long double a, long double b) {
    if (a == b) return 0.0L;
    return std::fabs(a - b) / std::fmax(std::fabs(a), std::fabs(b));
}

// The kind of error a call raises, or "" when it returns.
inline std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return typeid(e).name();
    }
    return "";
}

// A count the one-pass sums leave to the term-by-term function must be one
// whose probability is exactly 0, or too small to be formed reliably
// (below e^TrustedLnFloor relative to C(n, x)), or one that raises EUnderflow.
template <typename Reference>
bool OnlyTheReferenceCanAnswer(int32_t n, int32_t x, Reference&& reference) {
    try {
        const long double value = reference();
        return value == 0.0L ||
               std::log(value) - SurveyStats::LnCombin(n, x) <= SurveyStats::TrustedLnFloor + 1.0L;
    } catch (const SurveyStats::EUnderflow&) {
        return true;
    }
}

template <typename Error>
std::string NameOf() {
    return typeid(Error).name();
}

}  // namespace FastPathTest
