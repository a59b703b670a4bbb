// Risk-based designs as absentia-cli risk and the Risk groups tab will run
// them: the search with five groups of 10000 units each, under each formula,
// and the convolution step that RiskLimits::ConvolutionStepWork is measured
// against. Each case first asks the design's own refusals whether its input
// is accepted, and fails if it is not.
//
// Counters:
//   work        the bound on the search's work the refusals compare with
//               InputLimits::MaxTableWork (RiskWork.h), in walk steps
//   work_rate   that bound over the CPU time: at least about 67M/s (15 ns a
//               step) when the bound holds, as the core's limits measure work
//   n, c        the design found (0 when the search stops)

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ReactorConvolution.h"
#include "RiskChecks.h"
#include "RiskDesign.h"
#include "RiskWork.h"

namespace {

using namespace Absentia;

// Five groups of 10000 units, risks 8, 4, 2, 1, 1, the riskiest sampled most.
RiskRequest FiveGroups(const char* spec, const char* prev, FormulaChoice formula, int32_t threshold) {
    RiskRequest request;
    request.Typed = ConvertPercentages("90", spec, prev);
    request.Groups = ParseRiskGroups("8:20:35,4:20:25,2:20:20,1:20:10,1:20:10").Groups;
    request.GroupSizes = {10000, 10000, 10000, 10000, 10000};
    request.Settings.Formula = formula;
    request.Settings.InfPopThreshold = threshold;
    return request;
}

// Times the search; `expected` is how it must end, so that a refusal or an
// unexpected stop, which take less time than the search, fails the case.
void Run(benchmark::State& state, const RiskRequest& request, OutcomeKind expected) {
    const RiskAnswer first = DesignRiskBased(request);
    if (first.Kind != expected) {
        state.SkipWithError(("ended otherwise: " + first.Message).c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(DesignRiskBased(request));
    const RiskPopulation population = RiskPopulationOf(request);
    const auto work = static_cast<double>(SearchWorkOf(population, ConvertedErrorLevels(request.Settings)).Work);
    state.counters["work"] = work;
    state.counters["work_rate"] = benchmark::Counter(work, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["n"] = first.Design ? first.Design->SampleSize : 0;
    state.counters["c"] = first.Design ? first.Design->Cutpoint : 0;
}

void Search(benchmark::State& state, const RiskRequest& request) { Run(state, request, OutcomeKind::Result); }

// The costliest searches: every total up to the largest Maximum Sample Size
// whose work is within the bound, none meeting the levels.
RiskRequest AtTheWorkBound(RiskRequest request) {
    request.Settings.MaxSampleSize = 50000;
    request.Settings.MaxSampleSize = static_cast<int32_t>(
        SearchWorkOf(RiskPopulationOf(request), ConvertedErrorLevels(request.Settings)).LargestMaximumWithin);
    return request;
}

void SearchToTheBound(benchmark::State& state, const RiskRequest& request) {
    state.counters["max"] = request.Settings.MaxSampleSize;
    Run(state, request, OutcomeKind::StopWarning);
}

// At the threshold of 10000 every group takes the simple binomial; above it,
// the formula chosen.
BENCHMARK_CAPTURE(Search, Groups5_N10000_Se90_Sp98_P1_Binomial,
                  FiveGroups("98", "1", FormulaChoice::ModHyperExact, 10000))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, Groups5_N10000_Se90_Sp98_P1_Exact, FiveGroups("98", "1", FormulaChoice::ModHyperExact, 10001))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, Groups5_N10000_Se90_Sp98_P1_Approx,
                  FiveGroups("98", "1", FormulaChoice::ModBinomApprox, 10001))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, Groups5_N10000_Se90_Sp100_P1_Exact,
                  FiveGroups("100", "1", FormulaChoice::ModHyperExact, 10001))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchToTheBound, Groups5_N10000_Se90_Sp95_P0.1_Binomial,
                  AtTheWorkBound(FiveGroups("95", "0.1", FormulaChoice::ModHyperExact, 10000)))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(SearchToTheBound, Groups5_N10000_Se90_Sp95_P0.1_Exact,
                  AtTheWorkBound(FiveGroups("95", "0.1", FormulaChoice::ModHyperExact, 10001)))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(SearchToTheBound, Groups5_N10000_Se90_Sp95_P0.1_Approx,
                  AtTheWorkBound(FiveGroups("95", "0.1", FormulaChoice::ModBinomApprox, 10001)))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// One type I error of five groups cut at c: about 3 (c + 1)(c + 2) / 2 + 2 (c + 1)
// products and additions (the first partial sum is a copy); step_rate is
// their number over the CPU time, against the walk step of 15 ns (67M/s).
void Convolution(benchmark::State& state) {
    const auto c = static_cast<int32_t>(state.range(0));
    std::vector<ReactorProbs> groups(5, ReactorProbs(static_cast<std::size_t>(c) + 1, 1.0L / (c + 1)));
    for (auto _ : state) benchmark::DoNotOptimize(AtMostOfSum(groups, c));
    const double steps = 3.0 * (c + 1.0) * (c + 2.0) / 2.0 + 2.0 * (c + 1.0);
    state.counters["step_rate"] = benchmark::Counter(steps, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(Convolution)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
