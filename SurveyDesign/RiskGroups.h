#pragma once
// The groups of a risk-based design as the calculation sees them, from the
// groups typed (RiskGroupList.h), their sizes when the groups are finite, the
// test and the design prevalence P*:
//
//   PP_g  = POP_g / sum POP                    infinite groups
//         = N_g / sum N                        finite groups
//   SS_g  = SAMPLE_g / sum SAMPLE              (sum SAMPLE = 0: every SS_g 0)
//   AR_g  = RR_g / sum_h RR_h PP_h             adjusted risk, so sum_g PP_g AR_g = 1
//   EPI_g = P* AR_g                            effective prevalence
//   D_g   = Round(N_g EPI_g)                   diseased units of a finite group,
//
// in extended precision, the shares as proportions of their own sum (the
// checks have made that sum 100 to within 1e-9). A diseased population holds
// at least one diseased unit: when every D_g rounds to 0, the group of largest
// N_g EPI_g (the first listed of equals) holds one. N_g EPI_g is the expected
// number of diseased units of the group, so that is where a single diseased
// unit most probably is, and the same largest-remainder rounding that shares
// out the sample (RiskAllocation.h) would put it there.
//
// Each group is then a population of its own diseased at EPI_g, and its
// reactors follow the program's rule for it (ProbabilityRule.h): a finite
// group of N_g units with D_g diseased under the formula and threshold of the
// settings; an infinite group the simple binomial at EPI_g.

#include <cstdint>
#include <optional>
#include <vector>

#include "CalcSettings.h"
#include "DiseasedPopulation.h"
#include "InputChecks.h"
#include "RiskGroupList.h"
#include "SurveyStats.h"

namespace Absentia {

struct RiskGroupModel {
    RiskGroup Typed;
    SurveyStats::Extended PopulationShare = 0;      // PP_g
    SurveyStats::Extended SampleShare = 0;          // SS_g
    SurveyStats::Extended AdjustedRisk = 0;         // AR_g
    SurveyStats::Extended EffectivePrevalence = 0;  // EPI_g
    std::optional<int32_t> Size;                        // N_g, for a finite group
    std::optional<int32_t> Diseased;                    // D_g, for a finite group
    // The group as GetProb sees it: its size (0 for an infinite group), EPI_g
    // as a double, the test, and the settings with D_g diseased units (the
    // simple binomial for an infinite group).
    DiseasedPopulation Population;
};

struct RiskPopulation {
    std::vector<RiskGroupModel> Groups;
    double Sens = 0.0;  // proportions
    double Spec = 0.0;
    CalcSettings Settings;
};

// The groups' figures; `sizes` empty for infinite groups, else one per group.
// The percentages are those ConvertPercentages read; the caller has refused
// what RiskChecks.h refuses, except that an EPI_g above 1 is formed as it is
// (the checks refuse it from this model).
RiskPopulation ModelRiskGroups(const std::vector<RiskGroup>& groups, const std::vector<int32_t>& sizes,
                               const TypedPercentages& typed, const CalcSettings& settings);

// The sample shares SS_g, in the order listed.
std::vector<SurveyStats::Extended> SampleShares(const RiskPopulation& population);

// The group sizes N_g, in the order listed; empty for infinite groups.
std::vector<int32_t> GroupSizes(const RiskPopulation& population);

}  // namespace Absentia
