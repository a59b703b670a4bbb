#include "RegionClasses.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "InputChecks.h"

namespace Absentia {

namespace {

constexpr int64_t Most32 = std::numeric_limits<int32_t>::max();

// Decimal digits only: no sign, no blank, no "0x"; above Most32 a value stops
// growing, so that a long run of digits cannot wrap.
struct Digits {
    bool WellFormed = false;
    int64_t Value = 0;
};

Digits ReadDigits(const std::string& text) {
    Digits digits{!text.empty(), 0};
    for (const char ch : text) {
        if (ch < '0' || ch > '9') return {};
        digits.Value = std::min<int64_t>(digits.Value * 10 + (ch - '0'), Most32 + 1);
    }
    return digits;
}

// The text cut at each ',', empty parts kept.
std::vector<std::string> Parts(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const std::string::size_type at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? at : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// "class 2, \"200:0\"" or "row 2, \"200\" and \"0\"", then what is wrong.
std::string ClassReason(const std::string& named, const std::string& what) {
    return std::string(HerdClassesLabel) + ": " + named + ", " + what;
}

std::string TotalReason(const char* what, int64_t total) {
    if (total <= MaxRegionTotal) return {};
    return std::string(HerdClassesLabel) + ": more than " + std::to_string(MaxRegionTotal) + " " + what +
           " in all";
}

// Stops growing above MaxRegionTotal, so that no list can wrap it.
int64_t SaturatedSum(const std::vector<HerdClass>& classes, bool animals) {
    int64_t total = 0;
    for (const HerdClass& c : classes) {
        total += animals ? int64_t{c.Size} * c.Count : c.Count;
        if (total > MaxRegionTotal) return MaxRegionTotal + 1;
    }
    return total;
}

// What is wrong with a class beyond its digits, or empty; the class when nothing is.
std::string ClassFault(const Digits& size, const Digits& count, HerdClass& herdClass) {
    if (size.Value > Most32 || count.Value > Most32) return "has a number above " + std::to_string(Most32);
    if (size.Value < 1) return "has a herd size below 1";
    if (count.Value < 1) return "has a number of herds below 1";
    herdClass = {static_cast<int32_t>(size.Value), static_cast<int32_t>(count.Value)};
    return {};
}

// One class of a list, or the reason it is refused.
std::string ReadClass(std::size_t index, const std::string& part, HerdClass& herdClass) {
    const std::string named = "class " + std::to_string(index + 1) + ", " + Quoted(part);
    const std::vector<std::string> numbers = Parts(part, ':');
    const Digits size = numbers.size() == 2 ? ReadDigits(numbers[0]) : Digits{};
    const Digits count = numbers.size() == 2 ? ReadDigits(numbers[1]) : Digits{};
    if (!size.WellFormed || !count.WellFormed)
        return ClassReason(named, "is not SIZE:COUNT in decimal digits");
    const std::string fault = ClassFault(size, count, herdClass);
    return fault.empty() ? fault : ClassReason(named, fault);
}

// One row of a table, or the reason it is refused.
std::string ReadRow(const HerdClassRow& row, HerdClass& herdClass) {
    const std::string named = "row " + std::to_string(row.Row) + ", " + Quoted(row.Size) + " and " + Quoted(row.Count);
    const Digits size = ReadDigits(row.Size);
    const Digits count = ReadDigits(row.Count);
    if (!size.WellFormed || !count.WellFormed)
        return ClassReason(named, "is not a herd size and a number of herds in decimal digits");
    const std::string fault = ClassFault(size, count, herdClass);
    return fault.empty() ? fault : ClassReason(named, fault);
}

// The classes read, then refused as a whole when a total is too large.
HerdClassesParse WithinTotals(std::vector<HerdClass> classes) {
    for (const std::string& reason :
         {TotalReason("herds", TotalHerds(classes)), TotalReason("animals", TotalAnimals(classes))})
        if (!reason.empty()) return {{}, reason};
    return {std::move(classes), {}};
}

}  // namespace

HerdClassesParse ParseHerdClasses(const std::string& text) {
    if (text.empty())
        return {{}, std::string(HerdClassesLabel) + ": none given; type SIZE:COUNT[,SIZE:COUNT...]"};
    const std::vector<std::string> parts = Parts(text, ',');
    std::vector<HerdClass> classes(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (std::string reason = ReadClass(i, parts[i], classes[i]); !reason.empty()) return {{}, reason};
    return WithinTotals(std::move(classes));
}

HerdClassesParse ReadHerdClassRows(const std::vector<HerdClassRow>& rows) {
    if (rows.empty()) return {{}, std::string(HerdClassesLabel) + ": none given; add a row for each herd size"};
    std::vector<HerdClass> classes(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (std::string reason = ReadRow(rows[i], classes[i]); !reason.empty()) return {{}, reason};
    return WithinTotals(std::move(classes));
}

int64_t TotalHerds(const std::vector<HerdClass>& classes) { return SaturatedSum(classes, false); }

int64_t TotalAnimals(const std::vector<HerdClass>& classes) { return SaturatedSum(classes, true); }

}  // namespace Absentia
