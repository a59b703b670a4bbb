#pragma once
// A region's two-stage design as text and CSV: what absentia-cli region
// prints, and what the design explorer's Region tab copies, prints and
// exports. Probabilities in text to 6 decimals and the expected number of
// animals to 1; reals in CSV as full doubles.

#include <string>
#include <vector>

#include "PlainText.h"
#include "RegionDesign.h"

namespace Absentia {

// The headers of the per-class table, and one class's texts under them.
const std::vector<std::string>& RegionClassHeaders();
std::vector<std::string> RegionClassCells(const RegionClassDesign& design);

// The labelled figures below the class table: the herds, the herd test,
// the design across the herds and the region's figures, then the formulas;
// as far as the answer reaches.
LabelledValues RegionFigureLines(const RegionRequest& request, const RegionAnswer& answer);

// The class table, the labelled figures, and on a stop the warning with
// where it came from.
std::string RegionText(const RegionRequest& request, const RegionAnswer& answer);

// A header line and one line per class: size, count, sample_size, cutpoint,
// herd_sensitivity, herd_specificity, then the region's figures repeated on
// every line (herds_to_sample, herd_cutpoint, region_sensitivity,
// region_specificity, expected_region_sensitivity, expected_animals), so that
// one table holds the whole design. Empty fields where the answer has none.
std::string RegionCsv(const RegionAnswer& answer);

}  // namespace Absentia
