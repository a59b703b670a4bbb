#pragma once
// The Calculate button of the Analyse Results tab: the null-hypothesis and
// alternative p values of a finished survey.

#include "IMainFormOperations.h"
#include "TCalcState.h"

namespace Absentia {

void AnalyseCalcButtonClick(IMainFormOperations& form, TCalcState& state);

}  // namespace Absentia
