#pragma once
// The ranges of the design tables and curves, typed as FROM:TO[:STEP]. A
// single number is a range of one value; STEP defaults to 1. A range is
// refused with a reason when it is malformed, runs backwards, has a step that
// is not above 0, or holds more than MaxRangeRows values.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Absentia {

inline constexpr int64_t MaxRangeRows = 100000;

namespace RangeLabels {
inline constexpr const char* SampleSize = "Sample size";
inline constexpr const char* Cutpoint = "Cut-point";
inline constexpr const char* Prevalence = "Prevalence";
}  // namespace RangeLabels

// Whole numbers From, From + Step, ... up to To, all at least 0.
struct CountRange {
    int32_t From = 0;
    int32_t To = 0;
    int32_t Step = 1;

    int64_t Size() const { return (static_cast<int64_t>(To) - From) / Step + 1; }
    std::vector<int32_t> Values() const;
};

struct CountRangeParse {
    std::optional<CountRange> Range;
    std::string Refusal;  // empty when Range holds the range
};

// The numbers of FROM[:TO[:STEP]], each read as a typed whole number is
// (NumberHelpers::ConvertWholeNumber: decimal digits with an optional sign);
// nothing when the text is not of that form. Their bounds are not checked.
std::optional<std::vector<int64_t>> CountRangeNumbers(const std::string& text);

// `label` names the option in the reason.
CountRangeParse ParseCountRange(const std::string& text, const char* label);

// One prevalence of a curve, in percent. The text is the value written with
// at most 15 significant digits, so that 0:1:0.1 gives 0.3 and not
// 0.30000000000000004; Percent is that text converted.
struct PrevalencePoint {
    std::string Text;
    double Percent = 0.0;
};

struct PrevalenceRangeParse {
    std::vector<PrevalencePoint> Points;
    std::string Refusal;  // empty when Points holds the range
};

// Percentages in [0, 100], each bound converted as a typed percentage is.
// The last value is To when the steps reach it to within a billionth of a
// step, so that rounding in the step does not drop it. A step too small for
// consecutive values to differ as written is refused.
PrevalenceRangeParse ParsePrevalenceRange(const std::string& text);

// The prevalences of a population of N units at whole numbers of diseased
// units, where its finite-population formulas are defined: each prevalence p
// of `points` gives D = Round(N x p / 100) units, as a curve takes them, and
// stands at 100 x D / N, written with 15 significant digits (which gives D
// back); prevalences of one D, neighbours in an ascending range, make one
// point. For N of at least 1.
std::vector<PrevalencePoint> WholeUnitPrevalences(const std::vector<PrevalencePoint>& points, int32_t population);

}  // namespace Absentia
