#pragma once
// The Calculate button of the Analyse Results tab: the null-hypothesis and
// alternative p values of a finished survey.

#include "IMainFormOperations.h"
#include "SumRoute.h"
#include "TCalcState.h"

namespace Absentia {

// `sums` is the route of the two sums.
void AnalyseCalcButtonClick(IMainFormOperations& form, TCalcState& state,
                            SumRoute sums = SumRoute::OnePass);

}  // namespace Absentia
