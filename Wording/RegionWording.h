#pragma once
// A region's two-stage design as text and CSV: what absentia-cli region
// prints, and what the design explorer's Region tab copies, prints and
// exports. Probabilities in text to 6 decimals and the expected number of
// animals to 1; reals in CSV as full doubles. Both echo the inputs the design
// rests on and state its two decision rules in words; the figures say what
// they are: "at least" for the bounds, "with the classes' mix" for the
// expected figures (RegionDesign.h).

#include <string>
#include <vector>

#include "PlainText.h"
#include "RegionDesign.h"

namespace Absentia {

// The decision rules, in the words of the output.
inline constexpr const char* HerdRuleText = "A herd is positive when more than cs of its ns animals react";
inline constexpr const char* RegionRuleText =
    "The region is declared free when k or fewer of the m herds sampled are positive";

// The inputs as typed: the test, the classes, PU and PH, the four error
// levels, the formula option, the threshold and the maximum sample size.
LabelledValues RegionInputLines(const RegionRequest& request);

// The headers of the per-class table, and one class's texts under them.
const std::vector<std::string>& RegionClassHeaders();
std::vector<std::string> RegionClassCells(const RegionClassDesign& design);

// The labelled figures below the class table: the herd rule, the herd test,
// the herds, the design across the herds, the region rule and the region's
// figures, then the formulas; as far as the answer reaches.
LabelledValues RegionFigureLines(const RegionRequest& request, const RegionAnswer& answer);

// The inputs, the class table, the labelled figures, and on a stop the
// warning with where it came from.
std::string RegionText(const RegionRequest& request, const RegionAnswer& answer);

// A header line and one line per class: size, count, diseased, sample_size,
// cutpoint, herd_sensitivity, herd_specificity, then the region's figures
// (herds, diseased_herds, herds_to_sample, herd_cutpoint,
// region_sensitivity, region_specificity, expected_region_sensitivity,
// expected_region_specificity, expected_animals), the inputs
// (within_prev_percent, herd_prev_percent, herd_alpha, herd_beta, alpha,
// beta, formula, threshold) and the rules (herd_rule, region_rule) repeated
// on every line, so that one table holds the whole design. Empty fields
// where the answer has none.
std::string RegionCsv(const RegionRequest& request, const RegionAnswer& answer);

}  // namespace Absentia
