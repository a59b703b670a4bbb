// The ranges of arguments the one-pass reactor-count sums take on (see
// ReactorCounts.h), side by side so that they differ only where the methods do.

#include "ReactorCounts.h"
#include "SampleDraw.h"

namespace SurveyStats {

namespace {

bool IsProportionAboveZero(double p) { return p > 0.0 && p <= 1.0; }
bool IsStrictlyInside(double p) { return p > 0.0 && p < 1.0; }

}  // namespace

bool ModHyperCountsApply(int32_t N, int32_t D, int32_t n, double Se, double Sp) {
    const bool test = IsProportionAboveZero(Se) && IsProportionAboveZero(Sp) && !(Se == 1.0 && Sp == 1.0);
    return test && N <= LnFactSize && SampleDraw{N, D, n}.Drawable();
}

bool ModBinomCountsApply(int32_t N, int32_t D, int32_t n, double Se, double Sp) {
    return IsStrictlyInside(Se) && IsStrictlyInside(Sp) && n >= 1 && SampleDraw{N, D, n}.Drawable();
}

}  // namespace SurveyStats
