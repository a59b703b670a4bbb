#pragma once
// The Calculate button of the Sample Size tab: checks the inputs, stores them
// in the shared state, asks before a long calculation and runs the search.

#include "IMainFormOperations.h"
#include "SumRoute.h"
#include "TCalcState.h"

namespace Absentia {

// `askLongCalc` false skips the long-calculation question (command line);
// `sums` is the route of every sum of the search.
void CalcButtonClick(IMainFormOperations& form, TCalcState& state, bool askLongCalc = true,
                     SumRoute sums = SumRoute::OnePass);

}  // namespace Absentia
