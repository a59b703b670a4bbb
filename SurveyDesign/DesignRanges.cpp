/*
 * Parses FROM:TO[:STEP] text into ranges of whole-number counts and of prevalence percentages.
 * Both parsers split the text with RangeParts, convert each part, check the bounds, the step and
 * the length, and only then build the values. Each prevalence point carries its printed text and
 * the value read back from that text, so what is printed and what is computed agree.
 * WholeUnitPrevalences maps parsed points onto whole numbers of diseased units and merges
 * neighbours that land on the same count.
 */
#include "DesignRanges.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "InputChecks.h"
#include "NumberHelpers.h"
#include "PrevalenceConversion.h"

namespace Absentia {

namespace {

// The text cut at each ':'; empty when there are more than three parts.
std::vector<std::string> RangeParts(const std::string& text) {
    // "5" gives ["5"], "" gives [""], and "1::" gives ["1", "", ""]; an empty part later fails
    // conversion as malformed.
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const std::string::size_type colon = text.find(':', start);
        // At the last part, npos as the length takes the rest of the text.
        parts.push_back(text.substr(start, colon == std::string::npos ? colon : colon - start));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    // Four or more parts leave nothing, which the callers report as malformed.
    if (parts.size() > 3) parts.clear();
    return parts;
}

std::string Malformed(const char* label, const std::string& text, const char* numbers) {
    return std::string(label) + ": " + Quoted(text) + " is not FROM:TO[:STEP] with " + numbers;
}

std::string TooLong(const char* label) {
    return std::string(label) + ": more than " + std::to_string(MaxRangeRows) + " values";
}

// A minus sign on any part, "-0" included: every count is at least 0.
bool AnyMinus(const std::vector<std::string>& parts) {
    // The minus sign is tested on the text, because "-0" converts to 0 and loses its sign.
    return std::any_of(parts.begin(), parts.end(),
                       [](const std::string& part) { return part.rfind('-', 0) == 0; });
}

// Empty when the bounds and the step make a range of acceptable length.
std::string CountRangeRefusal(const char* label, bool minus, int64_t from, int64_t to, int64_t step) {
    const std::string name(label);
    if (minus) return name + ": must not be negative";
    // The bounds are held to int32 here, before ParseCountRange narrows them.
    constexpr int64_t largest = std::numeric_limits<int32_t>::max();
    if (from > largest || to > largest || step > largest)
        return name + ": beyond the largest whole number, 2147483647";
    if (from > to) return name + ": FROM must not exceed TO";
    if (step < 1) return name + ": STEP must be at least 1";
    // For 0:100000, (100000 - 0) / 1 + 1 = 100001 values, one more than MaxRangeRows.
    if ((to - from) / step + 1 > MaxRangeRows) return TooLong(label);
    return {};
}

std::optional<double> PercentBound(const std::string& part) {
    const NumberHelpers::RealConversion converted = NumberHelpers::ConvertReal(part);
    // An empty part is rejected explicitly, as is any part with a reported error position or
    // overflow.
    if (part.empty() || converted.ErrorPos != 0 || converted.OutOfRange) return std::nullopt;
    return converted.Value;
}

std::string PrevalenceBoundsRefusal(double from, double to, double step) {
    const std::string name(RangeLabels::Prevalence);
    // The comparisons are negated so that a NaN bound fails them too.
    if (!(from >= 0.0 && to <= 100.0)) return name + ": must be between 0 and 100";
    if (from > to) return name + ": FROM must not exceed TO";
    // A step of 0, a negative step or a NaN step is refused here.
    if (!(step > 0.0)) return name + ": STEP must be above 0";
    return {};
}

}  // namespace

std::vector<int32_t> CountRange::Values() const {
    std::vector<int32_t> values;
    values.reserve(static_cast<std::size_t>(Size()));
    // The loop runs in int64, so adding Step after a To near the int32 maximum cannot overflow.
    for (int64_t value = From; value <= To; value += Step) values.push_back(static_cast<int32_t>(value));
    return values;
}

std::optional<std::vector<int64_t>> CountRangeNumbers(const std::string& text) {
    const std::vector<std::string> parts = RangeParts(text);
    if (parts.empty()) return std::nullopt;
    std::vector<int64_t> numbers;
    for (const std::string& part : parts) {
        const std::optional<int64_t> number = NumberHelpers::ConvertWholeNumber(part);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

CountRangeParse ParseCountRange(const std::string& text, const char* label) {
    const std::optional<std::vector<int64_t>> numbers = CountRangeNumbers(text);
    // Any part that is not a whole number makes the whole text malformed.
    if (!numbers) return {std::nullopt, Malformed(label, text, "whole numbers")};
    const int64_t from = (*numbers)[0];
    // A single number is a one-value range, and the step defaults to 1.
    const int64_t to = numbers->size() > 1 ? (*numbers)[1] : from;
    const int64_t step = numbers->size() > 2 ? (*numbers)[2] : 1;
    if (std::string refusal = CountRangeRefusal(label, AnyMinus(RangeParts(text)), from, to, step);
        !refusal.empty())
        return {std::nullopt, refusal};
    return {CountRange{static_cast<int32_t>(from), static_cast<int32_t>(to), static_cast<int32_t>(step)},
            {}};
}

PrevalenceRangeParse ParsePrevalenceRange(const std::string& text) {
    const std::vector<std::string> parts = RangeParts(text);
    std::vector<double> numbers;
    for (const std::string& part : parts) {
        const std::optional<double> number = PercentBound(part);
        if (!number) break;
        numbers.push_back(*number);
    }
    // The first part that fails to convert stops the loop, so the count mismatch marks the text
    // malformed.
    if (parts.empty() || numbers.size() != parts.size())
        return {{}, Malformed(RangeLabels::Prevalence, text, "percentages")};
    const double from = numbers[0];
    const double to = numbers.size() > 1 ? numbers[1] : from;
    const double step = numbers.size() > 2 ? numbers[2] : 1.0;
    if (std::string refusal = PrevalenceBoundsRefusal(from, to, step); !refusal.empty())
        return {{}, refusal};

    // The length is tested before the floor and the int64 cast, so an enormous quotient is never
    // narrowed.
    const SurveyStats::Extended steps = (static_cast<SurveyStats::Extended>(to) - from) / step;
    if (steps > MaxRangeRows) return {{}, TooLong(RangeLabels::Prevalence)};
    // The small tolerance keeps To when rounding leaves the quotient just short; for example,
    // 9.9999999995 floors to 10.
    const int64_t lastStep = static_cast<int64_t>(SurveyStats::Floor(steps + SurveyStats::Decimal(1, -9)));
    // The tolerance can lift the quotient to the next whole number, so the row count is tested
    // again.
    if (lastStep + 1 > MaxRangeRows) return {{}, TooLong(RangeLabels::Prevalence)};

    PrevalenceRangeParse parsed;
    parsed.Points.reserve(static_cast<std::size_t>(lastStep + 1));
    for (int64_t i = 0; i <= lastStep; ++i) {
        // Each value from From afresh, so no rounding error builds up over the steps.
        SurveyStats::Extended value = from + i * static_cast<SurveyStats::Extended>(step);
        // Clamped so that the last point never overshoots To.
        if (value > to) value = to;
        const std::string written = NumberHelpers::FormatSignificant(value, 15);
        // Rows that print alike would be the same row repeated.
        if (!parsed.Points.empty() && parsed.Points.back().Text == written)
            return {{}, std::string(RangeLabels::Prevalence) +
                            ": STEP too small: the values must differ when written with 15 "
                            "significant digits, and " + written + " repeats"};
        // Percent is read back from the written text, so it is the value the text shows.
        parsed.Points.push_back({written, NumberHelpers::ConvertReal(written).Value});
    }
    return parsed;
}

std::vector<PrevalencePoint> WholeUnitPrevalences(const std::vector<PrevalencePoint>& points, int32_t population) {
    std::vector<PrevalencePoint> whole;
    std::optional<int64_t> last;
    for (const PrevalencePoint& p : points) {
        // A prevalence that yields no count is taken as 0 diseased units.
        const int64_t diseased = DiseasedFromPrevalenceText(p.Text, population).value_or(0);
        // `last` starts empty, so the first point is always kept; after that, only a run of
        // neighbours with the same count collapses to its first point.
        if (diseased == last) continue;
        last = diseased;
        // The point is written at the exact share 100 x D / N, computed in Extended; for N = 10
        // and D = 1 this is 10.
        const std::string written = NumberHelpers::FormatSignificant(SurveyStats::Extended{100} * diseased / population, 15);
        whole.push_back({written, NumberHelpers::ConvertReal(written).Value});
    }
    return whole;
}

}  // namespace Absentia
