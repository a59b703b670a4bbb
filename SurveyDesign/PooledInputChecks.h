#pragma once
// The checks before a pooled design is evaluated or searched for, each
// returning the reason that follows "Invalid input", naming the field, or an
// empty text; and the request once accepted, as values.
//
//   SeP, SpP              numbers in [0, 100]
//   P* or D               exactly one: P* in (0, 100]; D in [0, N], with a population
//   alpha, beta           as every calculation reads them
//   N                     at least 1; below the threshold at most 10000 (the exact formula)
//   threshold, Maximum Sample Size: as the Options tab takes them
//   k, K                  at least 1 and at most N
//   m, c                  m >= 1, 0 <= c <= m, m k <= N and m k <= 100000 units
//
// The population takes the exact finite formula below the infinite
// population threshold and the infinite one at or above it, or when it has
// no size, as every calculation of the program decides (UsesFiniteFormula).
// D = max(1, Round(N P* / 100)) unless typed; the infinite formula takes P*,
// or D / N when D is typed. A search tests at most min(N, Maximum Sample
// Size) units, as the sample-size search does.

#include <cstdint>
#include <string>

#include "CalcSettings.h"
#include "InputChecks.h"
#include "PooledErrors.h"
#include "PooledRequest.h"

namespace Absentia {

namespace PooledLabels {
inline constexpr const char* PoolSensitivity = "Pool Test Sensitivity";
inline constexpr const char* PoolSpecificity = "Pool Test Specificity";
inline constexpr const char* Diseased = "Number of diseased units";
inline constexpr const char* PoolSize = "Pool Size";
inline constexpr const char* Pools = "Number of Pools";
inline constexpr const char* Cutpoint = "Cut-point";
inline constexpr const char* MaxPoolSize = "Largest Pool Size";
}  // namespace PooledLabels

// The request as values.
struct PooledInputs {
    PooledPopulation Population;
    ErrorLevels Levels;
    int64_t MaxUnits = 0;                   // the most units a search tests
    bool UnitsLimitedByPopulation = false;  // MaxUnits is N rather than the maximum
};

// The pools a search of pool size k may try: as many as MaxUnits holds.
int32_t MaxPools(const PooledInputs& inputs, int32_t poolSize);

// The settings the program's own rules take: the exact formula, the
// threshold, alpha, beta and the Maximum Sample Size as typed.
CalcSettings PooledSettings(const PooledRequest& request);

// The first reason to refuse the request, work aside (PooledWork.h).
std::string PooledRequestRefusal(const PooledRequest& request);

// The request PooledRequestRefusal accepted.
PooledInputs AcceptedPooledInputs(const PooledRequest& request);

}  // namespace Absentia
