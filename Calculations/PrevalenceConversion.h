#pragma once
// The two conversions between a typed prevalence and a number of diseased
// units that the main window runs when its fields are left or changed.

#include <cstdint>
#include <optional>
#include <string>

namespace Absentia {

// Prevalence text (percent) to number of diseased units: Round(population x v / 100)
// in extended precision. Empty when the text does not convert or lies outside
// [0, 100]: the window then shows "Invalid prevalence".
std::optional<int64_t> DiseasedFromPrevalenceText(const std::string& prevalenceText,
                                                  int32_t population);

// Number of diseased units to prevalence text: 100 x d / p rounded to a double,
// written with 3 decimals, minimum width 1. Empty when the population is 0, in
// which case no prevalence is written.
std::optional<std::string> PrevalenceTextFromDiseased(int64_t diseased, int32_t population);

}  // namespace Absentia
