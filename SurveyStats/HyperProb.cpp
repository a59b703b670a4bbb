// Hypergeometric probabilities of a sample of n drawn without replacement
// from N units of which D are diseased:
//
//   HyperProb     = C(D, x) C(N - D, n - x) / C(N, n)
//   HyperZeroProb = C(N - D, n) / C(N, n)
//                 = prod_{i=1..n} (N - D - i + 1) / (N - i + 1)

#include <cstdint>

#include "SurveyStats.h"

namespace SurveyStats {

Extended HyperProb(int32_t N, int32_t D, int32_t x, int32_t n) {
    const int64_t healthy = int64_t{N} - D;
    // x diseased units cannot be drawn, or the n - x healthy ones cannot.
    if (x > D || int64_t{n} - x > healthy || x > n) return 0;
    const Extended drawn = LnCombin(D, x) + LnCombin(static_cast<int32_t>(healthy), static_cast<int32_t>(int64_t{n} - x));
    return SafeExp(drawn - LnCombin(N, n));
}

Extended HyperZeroProb(int32_t N, int32_t D, int32_t n) {
    const int64_t healthy = int64_t{N} - D;
    // More units sampled than healthy ones exist: a diseased one is certain.
    if (n > healthy) return 0;
    Extended s = 0;
    for (int64_t i = 1; i <= n; ++i) {
        const Extended ratio = CheckedDivide(static_cast<Extended>(healthy - i + 1),
                                             static_cast<Extended>(int64_t{N} - i + 1));
        s = s + CheckedLn(ratio);
    }
    return SafeExp(s);
}

}  // namespace SurveyStats
