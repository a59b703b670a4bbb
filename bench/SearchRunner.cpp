// Drives the search and the analysis sums of the calculation core for the
// benchmarks, counting the lines the search lists.

#include "SearchCases.h"

#include "CalcSettings.h"
#include "ReactorSums.h"
#include "SampleSizeSearch.h"

namespace Absentia {

namespace {

// Fills only the sum route, formula, largest sample size and D; every other setting keeps its
// default, so the two routes of one case differ only in Sums.
CalcSettings SettingsOf(const BenchCases::Survey& s, SumRoute route) {
    CalcSettings settings;
    settings.Sums = route;
    settings.Formula = s.Formula;
    settings.MaxSampleSize = s.MaxSampleSize;
    settings.D = s.D;
    return settings;
}

// The population takes prevalence before sensitivity and specificity, an order unlike the survey's
// own fields.
DiseasedPopulation PopulationOf(const BenchCases::Survey& s, SumRoute route) {
    return {s.PopSize, s.Prev, s.Sens, s.Spec, SettingsOf(s, route)};
}

}  // namespace

int32_t RunSearch(const BenchCases::Survey& s, SumRoute route) {
    SampleSizeInputs inputs;
    inputs.PopSize = s.PopSize;
    inputs.Sens = s.Sens;
    inputs.Spec = s.Spec;
    inputs.Prev = s.Prev;
    inputs.Settings = SettingsOf(s, route);
    int32_t lines = 0;
    // The callback takes each listed line by reference and only counts it.
    SearchSampleSize(inputs, [&lines](const TIterationLine&) { ++lines; });
    return lines;
}

// The disease-free sum stops one count short of x: for Case4's x = 420 it runs to 419.
double RunAnalysisSums(const BenchCases::Survey& s, int32_t n, int32_t x, SumRoute route) {
    return DiseasedUpTo(PopulationOf(s, route), n, x, {0.05L}) +
           DiseaseFreeUpTo(n, x - 1, s.Sens, s.Spec, {0.95L}, route);
}

// Called without error levels.
double RunTypeISum(const BenchCases::Survey& s, int32_t m, int32_t c, SumRoute route) {
    return DiseasedUpTo(PopulationOf(s, route), m, c);
}

}  // namespace Absentia
