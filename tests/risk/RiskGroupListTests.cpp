// The risk groups as typed, and the lists of group sizes and samples: what
// is read, and every reason a list is refused, naming its first bad group.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NumberHelpers.h"
#include "RiskGroupList.h"

namespace AbsentiaTest {
namespace {

using namespace Absentia;

// One typed risk-group list and what its parse should give; refused cases expect no groups at all,
// even when earlier groups were good, as in FirstBadGroupNamed.
struct GroupsCase {
    const char* Name;
    std::string Text;
    // Each accepted group's three numbers as typed, read back one by one.
    std::vector<std::vector<std::string>> Typed;
    const char* Reason;  // empty when accepted
    // Set only where the text's form fails (empty list, wrong count of numbers, a number that
    // cannot be read or is beyond range); a readable number outside its range, such as a risk of
    // 0, leaves it false.
    bool Malformed = false;
};

// Gives gtest the case name to print instead of a byte dump of the struct.
void PrintTo(const GroupsCase& k, std::ostream* out) { *out << k.Name; }

class RiskGroupsParsing : public ::testing::TestWithParam<GroupsCase> {};

// The expected values come from the same real-number conversion, compared exactly, so the parser
// must read each number just as that conversion does: the Exponent case expects "1e1" to equal the
// value of "10".
double Typed(const std::string& text) { return NumberHelpers::ConvertReal(text).Value; }

TEST_P(RiskGroupsParsing, ReadsEveryNumberAsTypedOrRefusesNamingTheGroup) {
    const GroupsCase& k = GetParam();
    const RiskGroupsParse parsed = ParseRiskGroups(k.Text);
    // Accepted cases expect an empty refusal, so any message at all on a good list fails here.
    EXPECT_EQ(parsed.Refusal, k.Reason);
    EXPECT_EQ(parsed.Malformed, k.Malformed);
    // ASSERT rather than EXPECT: a count mismatch would send the indexed loop below past the
    // parsed groups.
    ASSERT_EQ(parsed.Groups.size(), k.Typed.size());
    for (std::size_t g = 0; g < k.Typed.size(); ++g) {
        // The streamed g is the zero-based group index, shown on failure.
        EXPECT_EQ(parsed.Groups[g].RelativeRisk, Typed(k.Typed[g][0])) << g;
        EXPECT_EQ(parsed.Groups[g].PopulationPercent, Typed(k.Typed[g][1])) << g;
        EXPECT_EQ(parsed.Groups[g].SamplePercent, Typed(k.Typed[g][2])) << g;
    }
}

// Blanks after a comma are skipped, but a blank before one stays in the sample number and is
// refused; each refusal numbers groups from 1 and quotes the group as typed, so a trailing comma
// names group 2 as "".
INSTANTIATE_TEST_SUITE_P(
    EveryForm, RiskGroupsParsing,
    ::testing::Values(
        GroupsCase{"ThreeGroups", "5:10:50,3:10:30,1:80:20", {{"5", "10", "50"}, {"3", "10", "30"}, {"1", "80", "20"}}, ""},
        GroupsCase{"BlanksAfterCommas", "5:10:50,  3:10:30, 1:80:20",
                   {{"5", "10", "50"}, {"3", "10", "30"}, {"1", "80", "20"}}, ""},
        GroupsCase{"Fractions", "2.5:33.3333:0,.5:66.6667:100", {{"2.5", "33.3333", "0"}, {".5", "66.6667", "100"}}, ""},
        GroupsCase{"Exponent", "1e1:1e2:1E2", {{"10", "100", "100"}}, ""},
        GroupsCase{"OneGroup", "1:100:100", {{"1", "100", "100"}}, ""},
        GroupsCase{"Empty", "", {}, "Risk groups: none given; type RR:POP:SAMPLE[,RR:POP:SAMPLE...]", true},
        GroupsCase{"TrailingComma", "5:10:50,", {}, "Risk groups: group 2, \"\", is not RR:POP:SAMPLE", true},
        GroupsCase{"TwoNumbers", "5:10:50,3:10", {}, "Risk groups: group 2, \"3:10\", is not RR:POP:SAMPLE", true},
        GroupsCase{"FourNumbers", "5:10:50:1", {}, "Risk groups: group 1, \"5:10:50:1\", is not RR:POP:SAMPLE", true},
        GroupsCase{"Semicolons", "5:10:50;1:90:50", {}, "Risk groups: group 1, \"5:10:50;1:90:50\", is not RR:POP:SAMPLE", true},
        GroupsCase{"BlankBeforeComma", "5:10:50 ,1:90:50", {},
                   "Risk groups: group 1, \"5:10:50 \", has a sample percentage that is not a number", true},
        GroupsCase{"NotANumber", "5:10:50,x:90:50", {},
                   "Risk groups: group 2, \"x:90:50\", has a relative risk that is not a number", true},
        GroupsCase{"PercentSign", "5:10%:50", {},
                   "Risk groups: group 1, \"5:10%:50\", has a population percentage that is not a number", true},
        GroupsCase{"BeyondRange", "1e999:10:50", {},
                   "Risk groups: group 1, \"1e999:10:50\", has a relative risk beyond the range of a number", true},
        // The first bad group is named, not a later one.
        GroupsCase{"FirstBadGroupNamed", "5:10:50,0:10:30,x:80:20", {},
                   "Risk groups: group 2, \"0:10:30\", has a relative risk that is not above 0"},
        GroupsCase{"NegativeRisk", "-1:10:50", {}, "Risk groups: group 1, \"-1:10:50\", has a relative risk that is not above 0"},
        GroupsCase{"NoPopulation", "5:0:50", {},
                   "Risk groups: group 1, \"5:0:50\", has a population percentage that is not above 0 and at most 100"},
        GroupsCase{"PopulationAbove100", "5:100.5:50", {},
                   "Risk groups: group 1, \"5:100.5:50\", has a population percentage that is not above 0 and at most 100"},
        GroupsCase{"NegativeSample", "5:10:-1", {},
                   "Risk groups: group 1, \"5:10:-1\", has a sample percentage that is not between 0 and 100"},
        GroupsCase{"SampleAbove100", "5:10:101", {},
                   "Risk groups: group 1, \"5:10:101\", has a sample percentage that is not between 0 and 100"}),
    [](const auto& info) { return std::string(info.param.Name); });

// One typed list of counts, read either as group sizes or as fixed samples; Counts is empty
// whenever the list is refused.
struct CountsCase {
    const char* Name;
    std::string Text;
    // Sizes must be at least 1 and samples at least 0: "0" is refused in SizeZero but read in
    // SampleOfNone.
    bool Sizes;  // group sizes, else fixed samples
    std::vector<int32_t> Counts;
    const char* Reason;
    bool Malformed = false;
};

void PrintTo(const CountsCase& k, std::ostream* out) { *out << k.Name; }

class GroupCountsParsing : public ::testing::TestWithParam<CountsCase> {};

TEST_P(GroupCountsParsing, ReadsOrRefusesNamingTheGroup) {
    const CountsCase& k = GetParam();
    // Both lists share one result type, so one test checks either parser.
    const GroupCountsParse parsed = k.Sizes ? ParseGroupSizes(k.Text) : ParseGroupSamples(k.Text);
    EXPECT_EQ(parsed.Refusal, k.Reason);
    EXPECT_EQ(parsed.Malformed, k.Malformed);
    // Comparing whole vectors checks count and order together; a refused list must yield no
    // counts, even ones read before the bad group.
    EXPECT_EQ(parsed.Counts, k.Counts);
}

// Leading zeros and a plus sign are read; 2147483647 is the largest count read, and 2147483648 is
// refused as malformed, the same as a fraction or an empty entry after a trailing comma.
INSTANTIATE_TEST_SUITE_P(
    EveryForm, GroupCountsParsing,
    ::testing::Values(
        CountsCase{"Sizes", "100,2000, 30", true, {100, 2000, 30}, ""},
        CountsCase{"LeadingZerosAndSign", "010,+5", true, {10, 5}, ""},
        CountsCase{"SampleOfNone", "0,12", false, {0, 12}, ""},
        CountsCase{"AtThe32BitBound", "2147483647", true, {2147483647}, ""},
        CountsCase{"EmptySizes", "", true, {}, "Group sizes: none given; type one whole number a group", true},
        CountsCase{"SizeZero", "100,0", true, {}, "Group sizes: group 2, \"0\", is a group size below 1"},
        CountsCase{"NegativeSample", "3,-1", false, {}, "Group samples: group 2, \"-1\", is a sample size below 0"},
        CountsCase{"Fraction", "100,2.5", true, {}, "Group sizes: group 2, \"2.5\", is not a whole number in decimal digits", true},
        CountsCase{"TrailingComma", "100,", true, {}, "Group sizes: group 2, \"\", is not a whole number in decimal digits", true},
        CountsCase{"Beyond32Bits", "2147483648", false, {}, "Group samples: group 1, \"2147483648\", is above 2147483647", true}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace AbsentiaTest
