// Absentia::ParsePrevalenceRange on any text:
//  - points or a reason, never both, and the reason names the option;
//  - an accepted text has one to three parts, each a number as a typed
//    percentage is read;
//  - at most MaxRangeRows points, each within [0, 100] and, up to its
//    rounding to 15 significant digits, within [FROM, TO] of the text;
//    strictly ascending, the first FROM so rounded;
//  - each point's text has at most 15 significant digits and converts to the
//    point's value.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "DesignRanges.h"
#include "FuzzCheck.h"
#include "NumberHelpers.h"

namespace {

using AbsentiaFuzz::Check;

std::vector<std::string> Parts(const std::string& text) { return AbsentiaFuzz::Split(text, ':'); }

int SignificantDigits(const std::string& written) {
    const std::string mantissa = written.substr(0, written.find_first_of("eE"));
    std::string digits;
    for (const char c : mantissa)
        if (c >= '0' && c <= '9') digits += c;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    return static_cast<int>(digits.size() - first);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size > 200) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Absentia::PrevalenceRangeParse parsed = Absentia::ParsePrevalenceRange(text);
    Check(parsed.Points.empty() != parsed.Refusal.empty(), "points or a reason", text);
    if (parsed.Points.empty()) {
        Check(parsed.Refusal.rfind("Prevalence: ", 0) == 0, "the reason names the option", text);
        return 0;
    }

    const std::vector<std::string> parts = Parts(text);
    Check(parts.size() <= 3, "one to three parts", text);
    std::vector<double> bounds;
    for (const std::string& part : parts) {
        const NumberHelpers::RealConversion converted = NumberHelpers::ConvertReal(part);
        Check(!part.empty() && converted.ErrorPos == 0 && !converted.OutOfRange,
              "each part a number", text);
        bounds.push_back(converted.Value);
    }
    const double from = bounds[0];
    const double to = bounds.size() > 1 ? bounds[1] : from;

    const std::vector<Absentia::PrevalencePoint>& points = parsed.Points;
    Check(static_cast<int64_t>(points.size()) <= Absentia::MaxRangeRows, "at most MaxRangeRows points", text);
    // Half a unit in the 15th significant digit, relative.
    const auto near = [](double a, double b) { return std::fabs(a - b) <= 5e-15 * std::fabs(b); };
    Check(near(points.front().Percent, from), "the first point is FROM", text);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Absentia::PrevalencePoint& p = points[i];
        Check(p.Percent >= 0.0 && p.Percent <= 100.0, "within [0, 100]", text);
        Check((p.Percent >= from || near(p.Percent, from)) && (p.Percent <= to || near(p.Percent, to)),
              "within [FROM, TO]", text);
        Check(i == 0 || p.Percent > points[i - 1].Percent, "strictly ascending", text);
        Check(SignificantDigits(p.Text) <= 15, "at most 15 significant digits", text);
        const NumberHelpers::RealConversion converted = NumberHelpers::ConvertReal(p.Text);
        Check(converted.ErrorPos == 0 && converted.Value == p.Percent, "the text converts to the value", text);
    }
    return 0;
}
