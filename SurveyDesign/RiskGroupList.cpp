/*
 * Reads the typed lists of a risk-based design: the RR:POP:SAMPLE groups and the one-per-group
 * lists of whole numbers. Text is cut at commas, with the blanks that open later entries dropped.
 * Each entry is then cut at colons and converted, and a group's numbers are range-checked only
 * once all three have been read. The first faulty entry ends the parse with a reason that gives
 * its one-based place and the quoted entry. Malformed separates a text of the wrong shape from
 * numbers out of range.
 */
#include "RiskGroupList.h"

#include <limits>
#include <optional>

#include "InputChecks.h"
#include "NumberHelpers.h"

namespace Absentia {

namespace {

// The text cut at each separator, empty parts kept.
std::vector<std::string> Cut(const std::string& text, char separator) {
    // Every separator ends a part, so "a,,b" gives "a", "", "b", an empty text gives one empty
    // part, and a trailing separator gives a trailing empty part.
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (std::string::size_type at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

// The entries of a list, with the blanks that open an entry after a comma
// dropped ("5:10:50, 1:90:50").
std::vector<std::string> Entries(const std::string& text) {
    std::vector<std::string> entries = Cut(text, ',');
    // Only leading spaces are dropped, and not from the first entry; an entry of spaces only
    // becomes empty, since erase(0, npos) removes it all.
    for (std::size_t i = 1; i < entries.size(); ++i) entries[i].erase(0, entries[i].find_first_not_of(' '));
    return entries;
}

// "Risk groups: group 2, \"3:x:30\", " then what is wrong with it.
std::string EntryReason(const char* label, std::size_t index, const std::string& entry,
                        const std::string& what) {
    // index is zero-based and printed one-based.
    return std::string(label) + ": group " + std::to_string(index + 1) + ", " + Quoted(entry) + ", " + what;
}

// Why a field is no usable number, or empty; "has a relative risk that is not a number".
std::string NumberFault(const char* field, const NumberHelpers::RealConversion& converted) {
    // A nonzero ErrorPos is tested first, so an entry that is not a number is reported as such
    // even when it is also out of range.
    if (converted.ErrorPos != 0) return std::string("has ") + field + " that is not a number";
    if (converted.OutOfRange) return std::string("has ") + field + " beyond the range of a number";
    return {};
}

// One group, or what is wrong with it; `malformed` when it is no three numbers.
std::string ReadGroup(const std::string& entry, RiskGroup& group, bool& malformed) {
    // Set first so that each early return below reports a shape fault; it is cleared only once all
    // three numbers have been read.
    malformed = true;
    const std::vector<std::string> fields = Cut(entry, ':');
    // "1:2" and "1:2:3:4" fail here; an empty entry, as from "1:2:3,", gives one field and fails
    // too.
    if (fields.size() != 3) return "is not RR:POP:SAMPLE";
    const char* const names[] = {"a relative risk", "a population percentage", "a sample percentage"};
    double values[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        const NumberHelpers::RealConversion converted = NumberHelpers::ConvertReal(fields[i]);
        if (std::string fault = NumberFault(names[i], converted); !fault.empty()) return fault;
        values[i] = converted.Value;
    }
    malformed = false;
    // group is written only after all three fields convert, so a failed read leaves it as it was.
    group = {values[0], values[1], values[2]};
    return RiskGroupFault(group);
}

}  // namespace

std::string RiskGroupFault(const RiskGroup& group) {
    // The conditions are negated so that a NaN fails each test: !(NaN > 0) holds.
    if (!(group.RelativeRisk > 0.0)) return "has a relative risk that is not above 0";
    if (!(group.PopulationPercent > 0.0 && group.PopulationPercent <= 100.0))
        return "has a population percentage that is not above 0 and at most 100";
    if (!(group.SamplePercent >= 0.0 && group.SamplePercent <= 100.0))
        return "has a sample percentage that is not between 0 and 100";
    return {};
}

RiskGroupsParse ParseRiskGroups(const std::string& text) {
    if (text.empty())
        return {{}, std::string(RiskLabels::Groups) + ": none given; type RR:POP:SAMPLE[,RR:POP:SAMPLE...]", true};
    const std::vector<std::string> entries = Entries(text);
    // One slot per entry; a refusal returns no groups, even those read before the fault.
    std::vector<RiskGroup> groups(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        bool malformed = false;
        if (std::string fault = ReadGroup(entries[i], groups[i], malformed); !fault.empty())
            return {{}, EntryReason(RiskLabels::Groups, i, entries[i], fault), malformed};
    }
    return {groups, {}, false};
}

GroupCountsParse ParseGroupCounts(const std::string& text, const char* label, const char* what,
                                  int32_t least) {
    if (text.empty()) return {{}, std::string(label) + ": none given; type one whole number a group", true};
    const std::vector<std::string> entries = Entries(text);
    std::vector<int32_t> counts;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::optional<int64_t> value = NumberHelpers::ConvertWholeNumber(entries[i]);
        const auto reason = [&](const std::string& fault) { return EntryReason(label, i, entries[i], fault); };
        // A non-number and a value above the 32-bit limit are both malformed.
        if (!value) return {{}, reason("is not a whole number in decimal digits"), true};
        if (*value > std::numeric_limits<int32_t>::max())
            return {{}, reason("is above " + std::to_string(std::numeric_limits<int32_t>::max())), true};
        // Below least is a range fault, not a shape fault, and this also catches values under the
        // 32-bit minimum: -5000000000 gives "is a group size below 1".
        if (*value < least) return {{}, reason("is " + std::string(what) + " below " + std::to_string(least)), false};
        counts.push_back(static_cast<int32_t>(*value));
    }
    return {counts, {}, false};
}

GroupCountsParse ParseGroupSizes(const std::string& text) {
    return ParseGroupCounts(text, RiskLabels::GroupSizes, "a group size", 1);
}

GroupCountsParse ParseGroupSamples(const std::string& text) {
    return ParseGroupCounts(text, RiskLabels::GroupSamples, "a sample size", 0);
}

}  // namespace Absentia
