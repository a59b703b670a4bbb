/*
 * Checks a pooled-design request one field at a time and, once it passes, turns its typed texts
 * into the values the calculations read. Each check returns the first non-empty reason among its
 * parts through FirstOf. PooledRequestRefusal therefore reports a single reason, taken in a fixed
 * order: the pool test, the diseased units or prevalence, alpha and beta, the population, the
 * settings, the pool sizes, then a given design. PooledSettings builds the settings that both the
 * checks and AcceptedPooledInputs consult. AcceptedPooledInputs expects a request whose refusal
 * came back empty.
 */
#include "PooledInputChecks.h"

#include <algorithm>
#include <initializer_list>

#include "InputLimits.h"
#include "PrevalenceConversion.h"

namespace Absentia {

namespace {

using std::string;

// Every reason in the list is built before the scan starts, so each check runs even when an
// earlier one already refuses. The list order is the order of priority. An empty list gives an
// empty text.
string FirstOf(std::initializer_list<string> reasons) {
    for (const string& reason : reasons)
        if (!reason.empty()) return reason;
    return {};
}

string MustBeAtLeastOne(const char* label, int64_t value) {
    return value >= 1 ? string() : string(label) + ": must be at least 1";
}

// A request with no population, the infinite case, has no upper bound here.
string NotAbovePopulation(const char* label, int64_t value, const PooledRequest& request) {
    if (!request.Population || value <= *request.Population) return {};
    return string(label) + ": must not exceed the population size";
}

string PoolTestRefusal(const PooledRequest& request) {
    return FirstOf({PercentageRefusal(PooledLabels::PoolSpecificity, request.PoolSpecText,
                                      NumberHelpers::ConvertReal(request.PoolSpecText)),
                    PercentageRefusal(PooledLabels::PoolSensitivity, request.PoolSensText,
                                      NumberHelpers::ConvertReal(request.PoolSensText))});
}

// Without a typed D, only the prevalence text is checked. With a typed D, the prevalence must be
// blank, the population must have a size, and D must lie in [0, N].
string DiseasedRefusal(const PooledRequest& request) {
    const string label(PooledLabels::Diseased);
    if (!request.Diseased)
        return PrevalenceRefusal(request.PrevText, NumberHelpers::ConvertReal(request.PrevText));
    if (!request.PrevText.empty()) return label + ": give it or the prevalence, not both";
    // An infinite population has no number of diseased units, only a prevalence.
    if (!request.Population) return label + ": needs the population size";
    if (*request.Diseased >= 0 && *request.Diseased <= *request.Population) return {};
    return label + ": must be between 0 and the population size";
}

// An infinite population has no size to check. A finite one must pass the general population rule,
// then the rule of the finite formula under the pooled settings.
string PopulationSizeRefusal(const PooledRequest& request) {
    if (!request.Population) return {};
    return FirstOf({PopulationRefusal(*request.Population),
                    FinitePopulationRefusal(*request.Population, PooledSettings(request))});
}

string SettingsRefusal(const PooledRequest& request) {
    return FirstOf({NonNegativeRefusal(FieldLabels::InfPopThreshold, request.InfPopThreshold),
                    NonNegativeRefusal(FieldLabels::MaxSampleSize, request.MaxSampleSize),
                    MaxSearchSampleSizeRefusal(request.MaxSampleSize)});
}

string PoolsAndCutpointRefusal(const PooledRequest& request) {
    if (!request.Design) return {};
    const string pools(PooledLabels::Pools);
    const int64_t m = request.Design->Pools, c = request.Design->Cutpoint;
    // The product is taken in 64 bits, so pools times pool size cannot wrap. For example, 100000
    // pools of 100000 units gives 1e10.
    const int64_t units = m * request.PoolSize;
    if (m < 1) return pools + ": must be at least 1";
    if (c < 0) return string(PooledLabels::Cutpoint) + ": must not be negative";
    if (c > m) return string(PooledLabels::Cutpoint) + ": must not exceed the number of pools";
    if (request.Population && units > *request.Population)
        return pools + ": the pools must not hold more units than the population";
    if (units > InputLimits::MaxSampleSize)
        return pools + ": the pools must hold at most " + std::to_string(InputLimits::MaxSampleSize) + " units";
    return {};
}

string PoolSizesRefusal(const PooledRequest& request) {
    string reason = FirstOf({MustBeAtLeastOne(PooledLabels::PoolSize, request.PoolSize),
                             NotAbovePopulation(PooledLabels::PoolSize, request.PoolSize, request)});
    // The largest pool size is checked only once the pool size itself passes.
    if (!reason.empty() || !request.MaxPoolSize) return reason;
    return FirstOf({MustBeAtLeastOne(PooledLabels::MaxPoolSize, *request.MaxPoolSize),
                    NotAbovePopulation(PooledLabels::MaxPoolSize, *request.MaxPoolSize, request)});
}

}  // namespace

// The pool size must be at least 1. Integer division floors: with MaxUnits 3200 and k = 7 the
// result is 457, since 457 × 7 = 3199.
int32_t MaxPools(const PooledInputs& inputs, int32_t poolSize) {
    return static_cast<int32_t>(inputs.MaxUnits / poolSize);
}

// The formula is fixed to the exact one whatever the request says, so the finite-population rules
// are judged as for that formula.
CalcSettings PooledSettings(const PooledRequest& request) {
    CalcSettings settings;
    settings.Formula = FormulaChoice::ModHyperExact;
    settings.AlphaText = request.AlphaText;
    settings.BetaText = request.BetaText;
    settings.MaxSampleSize = request.MaxSampleSize;
    settings.InfPopThreshold = request.InfPopThreshold;
    return settings;
}

string PooledRequestRefusal(const PooledRequest& request) {
    return FirstOf({PoolTestRefusal(request), DiseasedRefusal(request),
                    ErrorLevelsRefusal(PooledSettings(request)), PopulationSizeRefusal(request),
                    SettingsRefusal(request), PoolSizesRefusal(request), PoolsAndCutpointRefusal(request)});
}

PooledInputs AcceptedPooledInputs(const PooledRequest& request) {
    PooledInputs inputs;
    PooledPopulation& population = inputs.Population;
    // Divided by 100 as doubles, as the Calculate handlers do.
    population.PoolSens = Proportion(NumberHelpers::ConvertReal(request.PoolSensText));
    population.PoolSpec = Proportion(NumberHelpers::ConvertReal(request.PoolSpecText));
    inputs.Levels = ConvertedErrorLevels(PooledSettings(request));
    inputs.MaxUnits = request.MaxSampleSize;
    // An infinite population keeps the typed maximum as MaxUnits, and UnitsLimitedByPopulation
    // stays false.
    if (!request.Population) {
        population.Prevalence = Proportion(NumberHelpers::ConvertReal(request.PrevText));
        return inputs;
    }
    const int32_t N = *request.Population;
    population.Population = N;
    // D is taken as typed, or else derived from the prevalence and raised to at least 1. For
    // example, N = 200 with P* = 0.1 rounds to 0 and becomes 1. A prevalence that yields no count
    // also gives 1.
    population.Diseased = request.Diseased.value_or(static_cast<int32_t>(
        std::max<int64_t>(1, DiseasedFromPrevalenceText(request.PrevText, N).value_or(1))));
    // A typed D gives the prevalence D / N. For example, D = 5 of N = 250 gives 0.02.
    population.Prevalence = request.Diseased
                                ? static_cast<SurveyStats::Extended>(*request.Diseased) / N
                                : Proportion(NumberHelpers::ConvertReal(request.PrevText));
    if (UsesFiniteFormula(N, PooledSettings(request))) population.Formula = PooledFormula::FinitePopulation;
    // The flag is set before the clamp, so N equal to the maximum counts as limited. For example,
    // N = 2000 with a maximum of 3200 gives MaxUnits 2000 and the flag true.
    inputs.UnitsLimitedByPopulation = N <= inputs.MaxUnits;
    inputs.MaxUnits = std::min<int64_t>(inputs.MaxUnits, N);
    return inputs;
}

}  // namespace Absentia
