#pragma once
// How the plain texts write what they list: probabilities to six decimals,
// and labelled values one a line, each value two blanks after the longest
// label so that the values stand in one column.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "Extended.h"

namespace Absentia {

// "0.048925": six decimals, at least one digit before the point.
std::string SixDecimals(double probability);

// Six decimals, except for a probability that would print as 0.000000 or
// 1.000000 without being 0 or 1: its size shows, "1.87e-07" or "1 - 3.2e-09",
// to 3 significant digits.
std::string SixDecimalsOrSize(SurveyStats::Extended probability);

// The same for 1 - q, from q itself, so that a q below what 1 - q can hold
// still shows: "1 - 1e-400".
std::string ComplementSixDecimalsOrSize(SurveyStats::Extended q);

// A label and its value, one a line.
using LabelledValues = std::vector<std::pair<std::string, std::string>>;

// The length of the longest label.
std::size_t LabelWidth(const LabelledValues& lines);

// Each label, then its value two blanks after `width`; each line ended by a
// line break. Blocks written with one width line up with each other.
std::string LabelledLines(const LabelledValues& lines, std::size_t width);

// The same lined up on the longest label of `lines`.
std::string LabelledLines(const LabelledValues& lines);

}  // namespace Absentia
