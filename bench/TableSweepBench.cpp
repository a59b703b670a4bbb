// A design table against the same sample sizes with only its largest
// cut-point: the rows of one sample size share their sums, so the full table
// should cost about what its largest cut-point costs alone, not the sum over
// its cut-points. Each case first asks the program's own refusals whether
// its input is accepted (as `absentia-cli table` does), and fails if not.

#include <benchmark/benchmark.h>

#include <string>

#include "DesignTable.h"
#include "TypedSurvey.h"

namespace {

using namespace Absentia;
using BenchCases::TypedSurvey;

void Table(benchmark::State& state, TypedSurvey s, CountRange samples, CountRange cutpoints) {
    if (const std::string refusal = BenchCases::TableInputsRefusal(s, samples, cutpoints); !refusal.empty())
        return state.SkipWithError(refusal.c_str());
    const CalcSettings settings = BenchCases::SettingsOf(s);
    const DiseasedPopulation population =
        AcceptedPopulation(ConvertPercentages(s.Sens, s.Spec, s.Prev), s.Pop, settings);
    const ErrorLevels levels = ConvertedErrorLevels(settings);
    size_t rows = 0;
    for (auto _ : state) {
        const auto designs = EvaluateTable(population, samples, cutpoints, levels);
        rows = designs.size();
        benchmark::DoNotOptimize(designs.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
}

constexpr FormulaChoice Exact = FormulaChoice::ModHyperExact;
constexpr FormulaChoice Approx = FormulaChoice::ModBinomApprox;

// Se 90, Sp 95, prevalence 5 % (500 of 9999 diseased, as absentia-cli
// derives it), n 9000..9999, c 0..99 (100000 designs), beside c 99 alone
// (1000 designs). The binomial takes the same ranges with the population at
// its threshold.
constexpr CountRange Samples{9000, 9999, 1};
constexpr CountRange AllCutpoints{0, 99, 1};
constexpr CountRange LargestCutpoint{99, 99, 1};
constexpr TypedSurvey ExactSurvey{"90", "95", "5", 9999, 500, Exact, 10000};
constexpr TypedSurvey ApproxSurvey{"90", "95", "5", 9999, 500, Approx, 10000};
constexpr TypedSurvey BinomialSurvey{"90", "95", "5", 9999, 500, Exact, 9999};

BENCHMARK_CAPTURE(Table, Exact_n9000to9999_c0to99, ExactSurvey, Samples, AllCutpoints)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Table, Exact_n9000to9999_c99, ExactSurvey, Samples, LargestCutpoint)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Table, Approx_n9000to9999_c0to99, ApproxSurvey, Samples, AllCutpoints)
    ->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Table, Approx_n9000to9999_c99, ApproxSurvey, Samples, LargestCutpoint)
    ->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Table, Binomial_n9000to9999_c0to99, BinomialSurvey, Samples, AllCutpoints)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Table, Binomial_n9000to9999_c99, BinomialSurvey, Samples, LargestCutpoint)
    ->Unit(benchmark::kMillisecond);

// The binomial above the log-factorial table, where its terms come from a
// ratio recurrence instead of BinomProb, and the table the explorer found
// slow before the sums were shared (6.4 s).
constexpr TypedSurvey LargeBinomial{"90", "95", "5", 1000000, 50000, Exact, 10000};
BENCHMARK_CAPTURE(Table, Binomial_n99001to100000_c0to99, LargeBinomial, CountRange{99001, 100000, 1},
                  AllCutpoints)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Table, Binomial_n99001to100000_c99, LargeBinomial, CountRange{99001, 100000, 1},
                  LargestCutpoint)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Table, Binomial_N100000_Se90_Sp85_P2_n1000to1300_c0to320,
                  (TypedSurvey{"90", "85", "2", 100000, 2000, Exact, 10000}), CountRange{1000, 1300, 1},
                  CountRange{0, 320, 1})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
