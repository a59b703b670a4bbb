#include "RegionClasses.h"

#include <limits>
#include <optional>

#include "InputChecks.h"
#include "NumberHelpers.h"

namespace Absentia {

namespace {

constexpr int64_t Most32 = std::numeric_limits<int32_t>::max();
constexpr int64_t Least32 = std::numeric_limits<int32_t>::min();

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

std::string ClassReason(std::size_t index, const std::string& part, const std::string& what) {
    return std::string(HerdClassesLabel) + ": class " + std::to_string(index + 1) + ", " + Quoted(part) +
           ", " + what;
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

// One class, or the reason it is refused; `malformed` when the text is no
// pair of whole numbers within 32 bits, as a typed whole number is read.
std::string ReadClass(std::size_t index, const std::string& part, HerdClass& herdClass,
                      bool& malformed) {
    const std::vector<std::string> numbers = Parts(part, ':');
    const auto read = [&](std::size_t i) {
        return numbers.size() == 2 ? NumberHelpers::ConvertWholeNumber(numbers[i]) : std::nullopt;
    };
    const std::optional<int64_t> size = read(0), count = read(1);
    malformed = true;
    if (!size || !count) return ClassReason(index, part, "is not SIZE:COUNT in decimal digits");
    if (*size > Most32 || *count > Most32)
        return ClassReason(index, part, "has a number above " + std::to_string(Most32));
    if (*size < Least32 || *count < Least32)
        return ClassReason(index, part, "has a number below " + std::to_string(Least32));
    malformed = false;
    if (*size < 1) return ClassReason(index, part, "has a herd size below 1");
    if (*count < 1) return ClassReason(index, part, "has a number of herds below 1");
    herdClass = {static_cast<int32_t>(*size), static_cast<int32_t>(*count)};
    return {};
}

}  // namespace

HerdClassesParse ParseHerdClasses(const std::string& text) {
    HerdClassesParse parsed;
    if (text.empty())
        return {{}, std::string(HerdClassesLabel) + ": none given; type SIZE:COUNT[,SIZE:COUNT...]",
                true};
    const std::vector<std::string> parts = Parts(text, ',');
    for (std::size_t i = 0; i < parts.size(); ++i) {
        HerdClass herdClass;
        bool malformed = false;
        if (std::string reason = ReadClass(i, parts[i], herdClass, malformed); !reason.empty())
            return {{}, reason, malformed};
        parsed.Classes.push_back(herdClass);
    }
    for (const std::string& reason : {TotalReason("herds", TotalHerds(parsed.Classes)),
                                      TotalReason("animals", TotalAnimals(parsed.Classes))})
        if (!reason.empty()) return {{}, reason};
    return parsed;
}

int64_t TotalHerds(const std::vector<HerdClass>& classes) { return SaturatedSum(classes, false); }

int64_t TotalAnimals(const std::vector<HerdClass>& classes) { return SaturatedSum(classes, true); }

}  // namespace Absentia
