#pragma once
// The search for a sample size and cut-point that meet both error levels,
// run by the Calculate handler of the Sample Size tab once its input has been
// accepted and stored in the shared state.

#include "CalcSettings.h"
#include "IMainFormOperations.h"
#include "TCalcState.h"

namespace Absentia {

inline constexpr const char* UnableAtWholePopulationMessage =
    "Unable to achieve required accuracy by sampling every unit";
inline constexpr const char* SampleSizeTooLargeMessage =
    "Sample size too large.  Unable to calculate";

// Appends one iteration line per evaluated or accepted candidate. Ends with a
// stop warning, or stores the result and presents the results window.
// alpha and beta are the converted error levels of `settings`.
void SearchSampleSize(IMainFormOperations& form, TCalcState& state, const CalcSettings& settings,
                      double alpha, double beta);

}  // namespace Absentia
