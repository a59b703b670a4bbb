#pragma once
// When a design meets the error levels, for the sample-size search and the
// evaluation of any design alike; T is the type I error (c or fewer reactors
// in the population diseased at the design prevalence), SpH the herd-level
// specificity (c or fewer reactors in a disease-free population):
//
//   meets alpha:  T < alpha + SearchTolerance
//   meets beta:   SpH >= 1 - beta
//
// compared in extended precision, as the sums are formed. The search takes a
// candidate at once when T lies within the tolerance of alpha on either side.

#include "ReactorSums.h"

namespace Absentia {

// The only tolerance of the program: a type I sum within it of alpha is as
// good as alpha.
inline constexpr SurveyStats::Extended SearchTolerance = SurveyStats::Decimal(1, -4);

inline bool MeetsAlpha(double typeIError, double alpha) { return typeIError < alpha + SearchTolerance; }

// alpha - SearchTolerance < T < alpha + SearchTolerance.
inline bool WithinToleranceOfAlpha(double typeIError, double alpha) {
    return alpha - SearchTolerance < typeIError && MeetsAlpha(typeIError, alpha);
}

inline bool MeetsBeta(double herdSpecificity, double beta) {
    return herdSpecificity >= 1 - SurveyStats::Extended{beta};
}

// The values a type I sum is compared with, alpha and alpha -/+ the
// tolerance, and the one a herd-level specificity is compared with, 1 - beta:
// a sum that close to one of them is formed term by term (ReactorSums.h).
Thresholds TypeIThresholds(double alpha);
Thresholds HerdSpecificityThresholds(double beta);

}  // namespace Absentia
