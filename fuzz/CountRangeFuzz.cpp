// Absentia::ParseCountRange on any text:
//  - a range or a reason, never both, and the reason names the option;
//  - an accepted text is FROM[:TO[:STEP]] in decimal digits, each part with
//    an optional "+" (read as the whole-number options are), and the
//    range holds those numbers (read independently), TO defaulting to FROM
//    and STEP to 1;
//  - 0 <= FROM <= TO, STEP >= 1, at most MaxRangeRows values, and the values
//    run from FROM upwards by STEP, the last within STEP of TO.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "DesignRanges.h"
#include "FuzzCheck.h"

namespace {

using AbsentiaFuzz::Check;

constexpr const char* Label = "Sample size";

std::vector<long long> Numbers(const std::string& text) {
    std::vector<long long> numbers;
    std::size_t start = 0;
    while (true) {
        const std::size_t colon = text.find(':', start);
        numbers.push_back(std::strtoll(text.substr(start, colon - start).c_str(), nullptr, 10));
        if (colon == std::string::npos) return numbers;
        start = colon + 1;
    }
}

void CheckValues(const Absentia::CountRange& range, const std::string& text) {
    Check(range.From >= 0 && range.From <= range.To && range.Step >= 1, "0 <= FROM <= TO, STEP >= 1", text);
    Check(range.Size() >= 1 && range.Size() <= Absentia::MaxRangeRows, "at most MaxRangeRows values", text);
    const std::vector<int32_t> values = range.Values();
    Check(static_cast<int64_t>(values.size()) == range.Size(), "Size() values", text);
    Check(values.front() == range.From, "starts at FROM", text);
    for (std::size_t i = 1; i < values.size(); ++i)
        Check(int64_t{values[i]} - values[i - 1] == range.Step, "ascending by STEP", text);
    Check(values.back() <= range.To && int64_t{values.back()} + range.Step > range.To,
          "the last value within STEP of TO", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size > 200) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Absentia::CountRangeParse parsed = Absentia::ParseCountRange(text, Label);
    Check(parsed.Range.has_value() == parsed.Refusal.empty(), "a range or a reason", text);
    if (!parsed.Range) {
        Check(parsed.Refusal.rfind(std::string(Label) + ": ", 0) == 0, "the reason names the option", text);
        return 0;
    }
    static const std::regex accepted(R"(\+?[0-9]+(:\+?[0-9]+){0,2})");
    Check(std::regex_match(text, accepted), "FROM[:TO[:STEP]] in decimal digits", text);
    const std::vector<long long> numbers = Numbers(text);
    const Absentia::CountRange& range = *parsed.Range;
    Check(range.From == numbers[0], "FROM as typed", text);
    Check(range.To == (numbers.size() > 1 ? numbers[1] : numbers[0]), "TO as typed, else FROM", text);
    Check(range.Step == (numbers.size() > 2 ? numbers[2] : 1), "STEP as typed, else 1", text);
    CheckValues(range, text);
    return 0;
}
