// Each benchmark case with the one-pass sums (Fast) beside the same search or
// analysis over the term-by-term sums (TermByTerm). The term-by-term runs take
// seconds to minutes, so they run once per invocation. Last, the cost of the
// term-by-term recompute that a near tie can call for in a simple binomial
// sum above the log-factorial table.

#include <benchmark/benchmark.h>

#include "BinomProbSeries.h"
#include "SearchCases.h"
#include "SurveyStats.h"

namespace {

using namespace BenchCases;
using Absentia::SumRoute;

template <SumRoute route>
void Search(benchmark::State& state, Survey survey) {
    for (auto _ : state) benchmark::DoNotOptimize(Absentia::RunSearch(survey, route));
}

template <double (*Run)(const Survey&, int32_t, int32_t, SumRoute), SumRoute route>
void Sums(benchmark::State& state, Survey survey, int32_t n, int32_t x) {
    for (auto _ : state) benchmark::DoNotOptimize(Run(survey, n, x, route));
}

constexpr auto Fast = Search<SumRoute::OnePass>;
constexpr auto TermByTerm = Search<SumRoute::TermByTerm>;
constexpr auto FastSum = Sums<Absentia::RunTypeISum, SumRoute::OnePass>;
constexpr auto TermByTermSum = Sums<Absentia::RunTypeISum, SumRoute::TermByTerm>;
constexpr auto FastAnalysis = Sums<Absentia::RunAnalysisSums, SumRoute::OnePass>;
constexpr auto TermByTermAnalysis = Sums<Absentia::RunAnalysisSums, SumRoute::TermByTerm>;

BENCHMARK_CAPTURE(Fast, Case1_Search_N5000_Se90_Sp85_P2_Exact, Case1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TermByTerm, Case1_Search_N5000_Se90_Sp85_P2_Exact, Case1)
    ->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_CAPTURE(Fast, Case2_Search_N9999_Se90_Sp85_P5_Exact, Case2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TermByTerm, Case2_Search_N9999_Se90_Sp85_P5_Exact, Case2)
    ->Unit(benchmark::kMillisecond)->Iterations(1);

// Case 3: the whole term-by-term search takes about three minutes, so the
// proxy beside the fast search is its costliest sum, T(4437, 931) of the
// result, each way; the whole search ratio is in the README.
BENCHMARK_CAPTURE(Fast, Case3_Search_N9999_Se70_Sp80_P4_Exact_Max10000, Case3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FastSum, Case3_TypeISum_n4437_c931, Case3, 4437, 931)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TermByTermSum, Case3_TypeISum_n4437_c931, Case3, 4437, 931)
    ->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_CAPTURE(FastAnalysis, Case4_Analysis_n3000_x420, Case4, Case4Sample,
                  Case4Reactors)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TermByTermAnalysis, Case4_Analysis_n3000_x420, Case4,
                  Case4Sample, Case4Reactors)
    ->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_CAPTURE(Fast, Case5_Search_N5000_Se90_Sp85_P2_Approx, Case5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TermByTerm, Case5_Search_N5000_Se90_Sp85_P2_Approx, Case5)
    ->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_CAPTURE(Fast, Case6_Search_N1000000_Se80_Sp90_P1_Binomial_Max100000, Case6)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TermByTerm, Case6_Search_N1000000_Se80_Sp90_P1_Binomial_Max100000, Case6)
    ->Unit(benchmark::kMillisecond)->Iterations(1);

// The disease-free sum of `terms` terms at n = 100000 as a near tie forms it
// again: BinomProb's own bits, by the series with cached logarithms (about
// terms^2 / 2 subtractions), or by BinomProb itself (about terms^2 logarithms).
template <typename NextTerm>
long double SumTerms(int32_t terms, NextTerm&& next) {
    long double sum = 0.0L;
    for (int32_t x = 0; x < terms; ++x) sum += next(x);
    return sum;
}

void NearTieSeries(benchmark::State& state, double Spec, int32_t terms) {
    for (auto _ : state) {
        SurveyStats::BinomProbSeries series(100000, 0.0, 0.9, Spec);
        benchmark::DoNotOptimize(SumTerms(terms, [&](int32_t) { return series.Next(); }));
    }
}

void NearTieBinomProb(benchmark::State& state, double Spec, int32_t terms) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            SumTerms(terms, [&](int32_t x) { return SurveyStats::BinomProb(x, 100000, 0.0, 0.9, Spec); }));
    }
}

// A cut-point of a search at Sp 90 %: about 10 500 terms, both ways.
BENCHMARK_CAPTURE(NearTieSeries, n100000_Sp90_10500Terms, 0.9, 10500)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NearTieBinomProb, n100000_Sp90_10500Terms, 0.9, 10500)
    ->Unit(benchmark::kMillisecond)->Iterations(1);
// The worst of all: at Sp 89.3 % the first term, 0.893^100000, is just above
// the bottom of the extended range, and the terms stay representable up to
// x = 27900; a longer sum raises EUnderflow and is never formed again.
BENCHMARK_CAPTURE(NearTieSeries, n100000_Sp89_3_27900Terms, 0.893, 27900)
    ->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
