// Each benchmark case with the one-pass sums (Fast) beside the same search or
// analysis over the term-by-term sums (TermByTerm). The term-by-term runs take
// seconds to minutes, so they run once per invocation.

#include <benchmark/benchmark.h>

#include "SearchCases.h"

namespace AbsentiaTermByTerm {
int32_t RunSearch(const BenchCases::Survey& survey);
double RunAnalysisSums(const BenchCases::Survey& survey, int32_t n, int32_t x);
double RunTypeISum(const BenchCases::Survey& survey, int32_t m, int32_t c);
}  // namespace AbsentiaTermByTerm

namespace {

using namespace BenchCases;

template <int32_t (*Run)(const Survey&)>
void Search(benchmark::State& state, Survey survey) {
    for (auto _ : state) benchmark::DoNotOptimize(Run(survey));
}

template <double (*Run)(const Survey&, int32_t, int32_t)>
void Sums(benchmark::State& state, Survey survey, int32_t n, int32_t x) {
    for (auto _ : state) benchmark::DoNotOptimize(Run(survey, n, x));
}

constexpr auto Fast = Search<Absentia::RunSearch>;
constexpr auto TermByTerm = Search<AbsentiaTermByTerm::RunSearch>;
constexpr auto FastSum = Sums<Absentia::RunTypeISum>;
constexpr auto TermByTermSum = Sums<AbsentiaTermByTerm::RunTypeISum>;
constexpr auto FastAnalysis = Sums<Absentia::RunAnalysisSums>;
constexpr auto TermByTermAnalysis = Sums<AbsentiaTermByTerm::RunAnalysisSums>;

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

}  // namespace

BENCHMARK_MAIN();
