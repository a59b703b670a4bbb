#include "RiskGroups.h"

#include <cstddef>

#include "NumberHelpers.h"

namespace Absentia {

namespace {

using SurveyStats::Extended;

// Each value over the sum of all; 0 each when they add up to 0.
std::vector<Extended> Proportions(const std::vector<Extended>& values) {
    Extended sum = 0;
    for (const Extended v : values) sum += v;
    std::vector<Extended> proportions(values.size(), Extended{0});
    if (sum > Extended{0})
        for (std::size_t g = 0; g < values.size(); ++g) proportions[g] = values[g] / sum;
    return proportions;
}

std::vector<Extended> PopulationShares(const std::vector<RiskGroup>& groups, const std::vector<int32_t>& sizes) {
    std::vector<Extended> weights;
    for (std::size_t g = 0; g < groups.size(); ++g)
        weights.push_back(sizes.empty() ? static_cast<Extended>(groups[g].PopulationPercent) : static_cast<Extended>(sizes[g]));
    return Proportions(weights);
}

// N_g EPI_g as the program turns a typed prevalence into diseased units:
// N x (percent typed) / 100 in extended precision, here with AR_g as a
// factor, so that a single group (AR = 1) has the D of a single population.
Extended ExpectedDiseased(int32_t size, double prevalencePercent, Extended adjustedRisk) {
    return static_cast<Extended>(size) * prevalencePercent * adjustedRisk / Extended{100};
}

// D_g for every finite group, at least one in all.
void SetDiseased(std::vector<RiskGroupModel>& groups, double prevalencePercent) {
    int64_t total = 0;
    std::size_t likeliest = 0;
    Extended mostExpected = -1;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const Extended expected = ExpectedDiseased(*groups[g].Size, prevalencePercent, groups[g].AdjustedRisk);
        groups[g].Diseased = static_cast<int32_t>(NumberHelpers::Round(expected));
        total += *groups[g].Diseased;
        if (expected > mostExpected) {
            mostExpected = expected;
            likeliest = g;
        }
    }
    if (total == 0) groups[likeliest].Diseased = 1;
}

DiseasedPopulation GroupPopulation(const RiskGroupModel& group, double Sens, double Spec,
                                   CalcSettings settings) {
    settings.D = group.Diseased.value_or(0);
    // An infinite group has no size a finite-population formula could use.
    if (!group.Size) settings.Formula = FormulaChoice::SimpleBinomial;
    return {group.Size.value_or(0), static_cast<double>(group.EffectivePrevalence), Sens, Spec, settings};
}

}  // namespace

RiskPopulation ModelRiskGroups(const std::vector<RiskGroup>& groups, const std::vector<int32_t>& sizes,
                               const TypedPercentages& typed, const CalcSettings& settings) {
    RiskPopulation population;
    // Divided by 100 as doubles, as every calculation takes its percentages.
    population.Sens = Proportion(typed.Sens);
    population.Spec = Proportion(typed.Spec);
    population.Settings = settings;
    const double prevalence = Proportion(typed.Prev);

    const std::vector<Extended> populationShares = PopulationShares(groups, sizes);
    std::vector<Extended> samplePercents;
    Extended riskSum = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        samplePercents.push_back(groups[g].SamplePercent);
        riskSum += groups[g].RelativeRisk * populationShares[g];
    }
    const std::vector<Extended> sampleShares = Proportions(samplePercents);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        RiskGroupModel model;
        model.Typed = groups[g];
        model.PopulationShare = populationShares[g];
        model.SampleShare = sampleShares[g];
        model.AdjustedRisk = groups[g].RelativeRisk / riskSum;
        model.EffectivePrevalence = prevalence * model.AdjustedRisk;
        if (!sizes.empty()) model.Size = sizes[g];
        population.Groups.push_back(model);
    }
    if (!sizes.empty()) SetDiseased(population.Groups, typed.Prev.Value);
    for (RiskGroupModel& group : population.Groups)
        group.Population = GroupPopulation(group, population.Sens, population.Spec, settings);
    return population;
}

std::vector<Extended> SampleShares(const RiskPopulation& population) {
    std::vector<Extended> shares;
    for (const RiskGroupModel& group : population.Groups) shares.push_back(group.SampleShare);
    return shares;
}

std::vector<int32_t> GroupSizes(const RiskPopulation& population) {
    std::vector<int32_t> sizes;
    for (const RiskGroupModel& group : population.Groups)
        if (group.Size) sizes.push_back(*group.Size);
    return sizes;
}

}  // namespace Absentia
