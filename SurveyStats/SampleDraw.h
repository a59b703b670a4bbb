#pragma once
// A sample of n units drawn without replacement from N units of which D are
// diseased: the counts every finite-population formula starts from.
//
//   healthy units  N - D
//   diseased units the sample can hold  max(0, n - (N - D)) .. min(n, D)
//
// 64-bit throughout, so that no count or difference of counts can wrap for
// any 32-bit argument.

#include <algorithm>
#include <cstdint>

namespace SurveyStats {

struct SampleDraw {
    int64_t N;  // population size
    int64_t D;  // diseased units in it
    int64_t n;  // sample size

    int64_t Healthy() const { return N - D; }
    // At least this many sampled units are diseased: the healthy ones run out.
    int64_t FewestDiseased() const { return std::max<int64_t>(0, n - Healthy()); }
    int64_t MostDiseased() const { return std::min(n, D); }
    // D within the population and a sample the population can give.
    bool Drawable() const { return D >= 0 && D <= N && n >= 0 && n <= N; }
};

}  // namespace SurveyStats
