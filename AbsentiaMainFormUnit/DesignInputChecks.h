#pragma once
// The checks before a design is evaluated: the inputs the sample-size search
// refuses, refused alike, and the designs that cannot be surveyed. Each
// returns the reason, or an empty text when the input is accepted.

#include <cstdint>
#include <string>

#include "CalcSettings.h"
#include "DesignEvaluation.h"
#include "DesignRanges.h"
#include "InputChecks.h"
#include "ReactorSums.h"

namespace Absentia {

// As the search checks them: the three percentages, alpha and beta, the
// population; then the number of diseased units of the settings.
std::string DesignInputsRefusal(const TypedPercentages& typed, const CalcSettings& settings,
                                int32_t population);

// An operating characteristic has no design prevalence: the test and the
// population only.
std::string CurveInputsRefusal(const TypedPercentages& typed, int32_t population);

// 0 <= n <= population and 0 <= c <= n. A cut-point of 2147483647 is refused
// too: the disease-free sum runs over c + 1 counts, which must be a 32-bit count.
std::string DesignRefusal(int32_t population, int64_t n, int64_t c);

// Every sample size of the range at most the population, and at least one and
// at most MaxRangeRows designs (n, c) with c <= n.
std::string TableRefusal(int32_t population, const CountRange& samples, const CountRange& cutpoints);

// The accepted percentages as proportions, with the population and settings.
DiseasedPopulation AcceptedPopulation(const TypedPercentages& typed, int32_t population,
                                      const CalcSettings& settings);

// alpha and beta of settings that ErrorLevelsRefusal accepted.
ErrorLevels AcceptedErrorLevels(const CalcSettings& settings);

}  // namespace Absentia
