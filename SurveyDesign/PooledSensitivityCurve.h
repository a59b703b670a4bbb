#pragma once
// The system sensitivity of a pooled design, m pools of k units declared free
// with c or fewer positive pools, as the true prevalence p varies:
//
//   1 - T(m, c) at each p (PooledErrors.h), where the population holds
//     finite:   D = Round(N p / 100) diseased units, rounded as the window
//               rounds a typed prevalence (halves to even)
//     infinite: the prevalence p itself
//
// At p = 0 (or a D of 0) no unit is diseased, and the point is 1 - S(m, c),
// the chance of a false alarm. Every point is in [0, 1].

#include <cstdint>
#include <functional>
#include <vector>

#include "DesignRanges.h"
#include "PooledErrors.h"
#include "PooledRequest.h"
#include "SurveyStats.h"

namespace Absentia {

struct PooledCurvePoint {
    PrevalencePoint Prevalence;  // in percent
    int32_t Diseased = 0;        // D, for the finite population
    SurveyStats::Extended SystemSensitivity = 0;
};

// The caller has checked the population and the design (m k <= N for the
// finite one). `stop`, when given, is asked before each point: once it
// answers true the curve ends where it is.
std::vector<PooledCurvePoint> PooledSensitivityCurve(const PooledPopulation& population, int32_t poolSize,
                                                     const PoolsAndCutpoint& design,
                                                     const std::vector<PrevalencePoint>& prevalences,
                                                     const std::function<bool()>& stop = {});

// Its work, in the steps of PooledWork.h: a type I error at each point.
SurveyStats::Extended PooledCurveWork(const PooledPopulation& population, int32_t poolSize,
                                      const PoolsAndCutpoint& design,
                                      const std::vector<PrevalencePoint>& prevalences);

}  // namespace Absentia
