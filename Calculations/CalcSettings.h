#pragma once
// What a calculation takes from the Options tab, plus the number of diseased
// units of the Analyse Results tab, and how its sums are formed.

#include <cstdint>
#include <string>

#include "FormulaChoice.h"
#include "SumRoute.h"

namespace Absentia {

struct CalcSettings {
    FormulaChoice Formula = FormulaChoice::ModHyperExact;
    std::string AlphaText = "0.05";       // TypeILevelEdit, as typed
    std::string BetaText = "0.05";        // TypeIILevelEdit, as typed
    int32_t MaxSampleSize = 3200;         // MaxSSSpinEdit
    int32_t InfPopThreshold = 10000;      // InfPopSizeSpinEdit
    int32_t D = 0;                        // DisSpinEdit: number of diseased units
    SumRoute Sums = SumRoute::OnePass;    // no field: tests run both routes
};

}  // namespace Absentia
