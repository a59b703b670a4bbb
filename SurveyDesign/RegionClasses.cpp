#include "RegionClasses.h"

#include <limits>
#include <optional>
#include <utility>

#include "InputChecks.h"
#include "NumberHelpers.h"

namespace Absentia {

namespace {

constexpr int64_t Most32 = std::numeric_limits<int32_t>::max();
constexpr int64_t Least32 = std::numeric_limits<int32_t>::min();

// Read as every typed whole number is: decimal digits with an optional sign,
// no blank, no "0x"; beyond 64 bits the value saturates, so that a long run
// of digits cannot wrap.
struct Digits {
    bool WellFormed = false;
    int64_t Value = 0;
};

Digits ReadDigits(const std::string& text) {
    const std::optional<int64_t> value = NumberHelpers::ConvertWholeNumber(text);
    return value ? Digits{true, *value} : Digits{};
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

// What is wrong with a class beyond its digits, or empty; the class when
// nothing is. `malformed` when a number lies beyond 32 bits, where no whole
// number of the program does.
std::string ClassFault(const Digits& size, const Digits& count, HerdClass& herdClass, bool& malformed) {
    malformed = true;
    if (size.Value > Most32 || count.Value > Most32) return "has a number above " + std::to_string(Most32);
    if (size.Value < Least32 || count.Value < Least32) return "has a number below " + std::to_string(Least32);
    malformed = false;
    if (size.Value < 1) return "has a herd size below 1";
    if (count.Value < 1) return "has a number of herds below 1";
    herdClass = {static_cast<int32_t>(size.Value), static_cast<int32_t>(count.Value)};
    return {};
}

// One class of a list, or the reason it is refused; `malformed` when the
// text is no pair of whole numbers within 32 bits.
std::string ReadClass(std::size_t index, const std::string& part, HerdClass& herdClass, bool& malformed) {
    const std::string named = "class " + std::to_string(index + 1) + ", " + Quoted(part);
    const std::vector<std::string> numbers = Parts(part, ':');
    const Digits size = numbers.size() == 2 ? ReadDigits(numbers[0]) : Digits{};
    const Digits count = numbers.size() == 2 ? ReadDigits(numbers[1]) : Digits{};
    malformed = true;
    if (!size.WellFormed || !count.WellFormed)
        return ClassReason(named, "is not SIZE:COUNT in decimal digits");
    const std::string fault = ClassFault(size, count, herdClass, malformed);
    return fault.empty() ? fault : ClassReason(named, fault);
}

// One row of a table, or the reason it is refused; `malformed` as for a class.
std::string ReadRow(const HerdClassRow& row, HerdClass& herdClass, bool& malformed) {
    const std::string named = "row " + std::to_string(row.Row) + ", " + Quoted(row.Size) + " and " + Quoted(row.Count);
    const Digits size = ReadDigits(row.Size);
    const Digits count = ReadDigits(row.Count);
    malformed = true;
    if (!size.WellFormed || !count.WellFormed)
        return ClassReason(named, "is not a herd size and a number of herds in decimal digits");
    const std::string fault = ClassFault(size, count, herdClass, malformed);
    return fault.empty() ? fault : ClassReason(named, fault);
}

// The classes read, then refused as a whole when a total is too large.
HerdClassesParse WithinTotals(std::vector<HerdClass> classes) {
    std::string refusal =
        FirstRefusal({TotalReason("herds", TotalHerds(classes)), TotalReason("animals", TotalAnimals(classes))});
    if (!refusal.empty()) return {{}, std::move(refusal)};
    return {std::move(classes), {}};
}

}  // namespace

HerdClassesParse ParseHerdClasses(const std::string& text) {
    if (text.empty())
        return {{}, std::string(HerdClassesLabel) + ": none given; type SIZE:COUNT[,SIZE:COUNT...]", true};
    std::vector<std::string> parts = Parts(text, ',');
    // "40:50, 200:300" reads as a list is written in prose.
    for (std::size_t i = 1; i < parts.size(); ++i) parts[i].erase(0, parts[i].find_first_not_of(' '));
    std::vector<HerdClass> classes(parts.size());
    bool malformed = false;
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (std::string reason = ReadClass(i, parts[i], classes[i], malformed); !reason.empty())
            return {{}, reason, malformed};
    return WithinTotals(std::move(classes));
}

HerdClassesParse ReadHerdClassRows(const std::vector<HerdClassRow>& rows) {
    if (rows.empty())
        return {{}, std::string(HerdClassesLabel) + ": none given; add a row for each herd size", true};
    std::vector<HerdClass> classes(rows.size());
    bool malformed = false;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (std::string reason = ReadRow(rows[i], classes[i], malformed); !reason.empty())
            return {{}, reason, malformed};
    return WithinTotals(std::move(classes));
}

int64_t TotalHerds(const std::vector<HerdClass>& classes) { return SaturatedSum(classes, false); }

int64_t TotalAnimals(const std::vector<HerdClass>& classes) { return SaturatedSum(classes, true); }

}  // namespace Absentia
