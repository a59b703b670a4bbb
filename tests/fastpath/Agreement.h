#pragma once
// What "the same result" means between the one-pass sums and the
// term-by-term engine: a relative 1e-12, and the same error at the same term.

#include <algorithm>
#include <functional>
#include <string>
#include <typeinfo>

#include "ReactorCounts.h"
#include "SurveyStats.h"

namespace FastPathTest {

using SurveyStats::Extended;

inline constexpr double Tolerance = 1e-12;

inline Extended RelativeDifference(Extended a, Extended b) {
    if (a == b) return 0;
    return SurveyStats::Abs(a - b) / std::max(SurveyStats::Abs(a), SurveyStats::Abs(b));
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
        const Extended value = reference();
        return value == 0 || SurveyStats::Ln(value) - SurveyStats::LnCombin(n, x) <= SurveyStats::TrustedLnFloor + 1;
    } catch (const SurveyStats::EUnderflow&) {
        return true;
    }
}

template <typename Error>
std::string NameOf() {
    return typeid(Error).name();
}

}  // namespace FastPathTest
