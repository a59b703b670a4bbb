// Absentia::ParseHerdClasses on any text:
//  - classes or a reason, never both, and the reason names the herd classes;
//  - an accepted list has one class per comma-separated part, each size and
//    count at least 1 and the totals within MaxRegionTotal, and written back
//    as SIZE:COUNT,... it reads as the same classes;
//  - a malformed list names its first bad class: the part it names is
//    refused alone, and every part before it is no malformed class.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "RegionClasses.h"

namespace {

using AbsentiaFuzz::Check;

// The parts between commas, blanks after a comma dropped as the list reads them.
std::vector<std::string> Parts(const std::string& text) {
    std::vector<std::string> parts = AbsentiaFuzz::Split(text, ',');
    for (std::size_t i = 1; i < parts.size(); ++i) parts[i].erase(0, parts[i].find_first_not_of(' '));
    return parts;
}

std::string Written(const std::vector<Absentia::HerdClass>& classes) {
    std::string text;
    for (const Absentia::HerdClass& c : classes)
        text += (text.empty() ? "" : ",") + std::to_string(c.Size) + ":" + std::to_string(c.Count);
    return text;
}

bool SameClasses(const std::vector<Absentia::HerdClass>& a, const std::vector<Absentia::HerdClass>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].Size != b[i].Size || a[i].Count != b[i].Count) return false;
    return true;
}

// The class number a reason names ("class 3, ..."), or 0.
std::size_t NamedClass(const std::string& reason) {
    const std::string prefix = std::string(Absentia::HerdClassesLabel) + ": class ";
    if (reason.rfind(prefix, 0) != 0) return 0;
    std::size_t number = 0;
    for (std::size_t i = prefix.size(); i < reason.size() && reason[i] >= '0' && reason[i] <= '9'; ++i)
        number = number * 10 + static_cast<std::size_t>(reason[i] - '0');
    return number;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size > 200) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Absentia::HerdClassesParse parsed = Absentia::ParseHerdClasses(text);
    Check(parsed.Classes.empty() != parsed.Refusal.empty(), "classes or a reason", text);
    if (!parsed.Refusal.empty()) {
        Check(parsed.Refusal.rfind(std::string(Absentia::HerdClassesLabel) + ": ", 0) == 0,
              "the reason names the herd classes", text);
        if (!parsed.Malformed || text.empty()) return 0;
        const std::vector<std::string> parts = Parts(text);
        const std::size_t named = NamedClass(parsed.Refusal);
        Check(named >= 1 && named <= parts.size(), "a malformed list names a class", text);
        Check(Absentia::ParseHerdClasses(parts[named - 1]).Malformed, "the class named is malformed alone", text);
        for (std::size_t i = 0; i + 1 < named; ++i)
            Check(!Absentia::ParseHerdClasses(parts[i]).Malformed, "no malformed class before it", text);
        return 0;
    }
    Check(parsed.Classes.size() == Parts(text).size(), "one class per part", text);
    for (const Absentia::HerdClass& c : parsed.Classes)
        Check(c.Size >= 1 && c.Count >= 1, "sizes and counts at least 1", text);
    Check(Absentia::TotalHerds(parsed.Classes) <= Absentia::MaxRegionTotal &&
              Absentia::TotalAnimals(parsed.Classes) <= Absentia::MaxRegionTotal,
          "totals within the bound", text);
    const Absentia::HerdClassesParse again = Absentia::ParseHerdClasses(Written(parsed.Classes));
    Check(again.Refusal.empty() && SameClasses(again.Classes, parsed.Classes), "read back the same", text);
    return 0;
}
