#pragma once
// The checks before a design is evaluated: the inputs the sample-size search
// refuses, refused alike, and the designs that cannot be surveyed. Each
// returns the reason, or an empty text when the input is accepted.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "CalcSettings.h"
#include "DesignEvaluation.h"
#include "DesignRanges.h"
#include "Extended.h"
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
// (n, c) with c <= n, whose sweeps, one per sample size (SweepWork), add up
// to at most InputLimits::MaxTableWork. Sens and Spec are proportions.
std::string TableRefusal(int32_t population, double Sens, double Spec, const CalcSettings& settings,
                         const CountRange& samples, const CountRange& cutpoints);

// The work of the curves of the designs (n, c), one for each c of
// `cutpoints`, over `prevalences` points, which share one sweep a prevalence:
// prevalences x SweepWork.
SurveyStats::Extended CurvesWork(int32_t population, double Sens, double Spec, const CalcSettings& settings, int32_t n,
                       const std::vector<int32_t>& cutpoints, std::size_t prevalences);

// Curves computed together whose CurvesWork adds up to `work`, refused
// beyond InputLimits::MaxTableWork.
std::string CurveWorkRefusal(SurveyStats::Extended work);

// Those curves within InputLimits::MaxTableWork. The caller has refused each
// design itself with DesignRefusal.
std::string CurveWorkRefusal(int32_t population, double Sens, double Spec, const CalcSettings& settings,
                             int32_t n, const std::vector<int32_t>& cutpoints, std::size_t prevalences);

}  // namespace Absentia
