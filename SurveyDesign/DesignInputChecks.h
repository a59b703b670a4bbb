#pragma once
// The checks before a design is evaluated: the inputs the sample-size search
// refuses, refused alike, and the designs that cannot be surveyed. Each
// returns the reason, or an empty text when the input is accepted.

#include <cstddef>
#include <cstdint>
#include <string>

#include "CalcSettings.h"
#include "DesignEvaluation.h"
#include "DesignRanges.h"
#include "InputChecks.h"
#include "ReactorSums.h"

namespace Absentia {

// As the search checks them: the three percentages, alpha and beta, the
// population; then the number of diseased units of the settings, a negative
// threshold, and the population the settings would send to a
// finite-population formula.
std::string DesignInputsRefusal(const TypedPercentages& typed, const CalcSettings& settings,
                                int32_t population);

// An operating characteristic has no design prevalence: the test and the
// population, a negative threshold, and the population the settings would
// send to a finite-population formula.
std::string CurveInputsRefusal(const TypedPercentages& typed, int32_t population,
                               const CalcSettings& settings);

// 0 <= n <= population, n <= InputLimits::MaxSampleSize and 0 <= c <= n.
std::string DesignRefusal(int32_t population, int64_t n, int64_t c);

// Every sample size of the range at most the population and at most
// InputLimits::MaxSampleSize; at least one and at most MaxRangeRows designs
// (n, c) with c <= n, whose DesignWork adds up to at most
// InputLimits::MaxTableWork.
std::string TableRefusal(int32_t population, const CalcSettings& settings, const CountRange& samples,
                         const CountRange& cutpoints);

// A curve of `prevalences` points of the design (n, c), each at most the
// DesignWork of (n, c), within InputLimits::MaxTableWork. The caller has
// refused the design itself with DesignRefusal.
std::string CurveWorkRefusal(int32_t population, const CalcSettings& settings, int32_t n, int32_t c,
                             std::size_t prevalences);

// The accepted percentages as proportions, with the population and settings.
DiseasedPopulation AcceptedPopulation(const TypedPercentages& typed, int32_t population,
                                      const CalcSettings& settings);

}  // namespace Absentia
