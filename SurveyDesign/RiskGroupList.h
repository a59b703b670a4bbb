#pragma once
// The risk groups of a risk-based design as typed,
//
//   RR:POP:SAMPLE[,RR:POP:SAMPLE...]
//
// one group after another: its relative risk RR, its percentage POP of the
// population and its percentage SAMPLE of the sample, each read as a typed
// number is (NumberHelpers::ConvertReal), blanks after a comma allowed, and
//
//   RR > 0,   0 < POP <= 100,   0 <= SAMPLE <= 100.
//
// Whether the percentages add up to 100 depends on how they are used (a group
// size or a fixed sample takes the place of a percentage), so the design
// checks that (RiskChecks.h). Beside the groups, the lists of whole numbers
// typed one per group, "N1,N2,...": the group sizes and the fixed samples.

#include <cstdint>
#include <string>
#include <vector>

namespace Absentia {

namespace RiskLabels {
inline constexpr const char* Groups = "Risk groups";
inline constexpr const char* GroupSizes = "Group sizes";
inline constexpr const char* GroupSamples = "Group samples";
}  // namespace RiskLabels

struct RiskGroup {
    double RelativeRisk = 1.0;       // RR
    double PopulationPercent = 0.0;  // POP
    double SamplePercent = 0.0;      // SAMPLE
};

struct RiskGroupsParse {
    std::vector<RiskGroup> Groups;
    std::string Refusal;  // empty when Groups holds the list
    // The text is no list of three numbers a group (rather than one whose
    // numbers are out of range).
    bool Malformed = false;
};

// What is wrong with a group's numbers once read ("has a relative risk that
// is not above 0"), or empty.
std::string RiskGroupFault(const RiskGroup& group);

// The list typed; a refusal names the first bad group (one-based, in the
// order typed), quotes it and says what is wrong with it.
RiskGroupsParse ParseRiskGroups(const std::string& text);

struct GroupCountsParse {
    std::vector<int32_t> Counts;
    std::string Refusal;  // empty when Counts holds the list
    bool Malformed = false;  // an entry is no whole number within 32 bits
};

// "N1,N2,...": whole numbers read as typed whole numbers are (decimal digits
// with an optional sign), blanks after a comma allowed, each at least
// `least`. `label` names the list and `what` an entry in a reason:
// "Group sizes: group 2, \"0\", is a group size below 1".
GroupCountsParse ParseGroupCounts(const std::string& text, const char* label, const char* what,
                                  int32_t least);

// The group sizes N_g, each at least 1.
GroupCountsParse ParseGroupSizes(const std::string& text);

// Fixed samples n_g, each at least 0.
GroupCountsParse ParseGroupSamples(const std::string& text);

}  // namespace Absentia
