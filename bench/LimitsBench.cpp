// The costliest inputs the program accepts, through the same search,
// analysis, table and curve the window and absentia-cli run: time, and the
// memory they take. Each case first asks the program's own refusals whether
// its input is accepted, and fails if it is not.
//
// Counters:
//   heap_peak_MiB  the most heap the case held at once above what it held
//                  when it started (every operator new of this program counted)
//   maxrss_MiB     the process's peak resident size so far (getrusage); it
//                  only grows, so it bounds every case run before it too

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "DesignInputChecks.h"
#include "DesignTable.h"
#include "InputLimits.h"
#include "OperatingCharacteristic.h"
#include "ReactorSums.h"
#include "SampleSizeSearch.h"
#include "SurveyAnalysis.h"
#include "TypedSurvey.h"

namespace {

std::atomic<int64_t> liveBytes{0};
std::atomic<int64_t> peakBytes{0};

void CountAllocation(void* block) {
    const int64_t live = liveBytes += static_cast<int64_t>(malloc_usable_size(block));
    int64_t peak = peakBytes.load();
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {}
}

void* CountedNew(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) throw std::bad_alloc();
    CountAllocation(block);
    return block;
}

void CountedDelete(void* block) noexcept {
    if (block == nullptr) return;
    liveBytes -= static_cast<int64_t>(malloc_usable_size(block));
    std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return CountedNew(size); }
void* operator new[](std::size_t size) { return CountedNew(size); }
void operator delete(void* block) noexcept { CountedDelete(block); }
void operator delete[](void* block) noexcept { CountedDelete(block); }
void operator delete(void* block, std::size_t) noexcept { CountedDelete(block); }
void operator delete[](void* block, std::size_t) noexcept { CountedDelete(block); }

namespace {

using namespace Absentia;

constexpr double MiB = 1024.0 * 1024.0;

// Runs `body` for every iteration and reports the memory counters.
template <typename Body>
void Measured(benchmark::State& state, Body&& body) {
    int64_t heapPeak = 0;
    for (auto _ : state) {
        const int64_t before = liveBytes.load();
        peakBytes = before;
        body(state);
        heapPeak = std::max(heapPeak, peakBytes.load() - before);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["heap_peak_MiB"] = static_cast<double>(heapPeak) / MiB;
    state.counters["maxrss_MiB"] = static_cast<double>(usage.ru_maxrss) * 1024.0 / MiB;
}

using Survey = BenchCases::TypedSurvey;
using BenchCases::SettingsOf;

void Search(benchmark::State& state, Survey s, int32_t maxSample) {
    CalcSettings settings = SettingsOf(s);
    settings.MaxSampleSize = maxSample;
    const TypedPercentages typed = ConvertPercentages(s.Sens, s.Spec, s.Prev);
    if (const std::string refusal = SampleSizeInputsRefusal(typed, s.Pop, settings); !refusal.empty())
        return state.SkipWithError(refusal.c_str());
    const SampleSizeInputs inputs = AcceptedSampleSizeInputs(typed, s.Pop, settings);
    Measured(state, [&](benchmark::State& st) {
        int32_t lines = 0;
        const SampleSizeOutcome outcome = SearchSampleSize(inputs, [&lines](const TIterationLine&) { ++lines; });
        if (outcome.Kind == OutcomeKind::Failure) st.SkipWithError(outcome.Message.c_str());
        st.counters["lines"] = lines;
    });
}

void Analysis(benchmark::State& state, Survey s, int32_t sample, int32_t reactors) {
    const CalcSettings settings = SettingsOf(s);
    const TypedPercentages typed = ConvertPercentages(s.Sens, s.Spec, s.Prev);
    if (const std::string refusal = AnalysisInputsRefusal(typed, s.Pop, sample, reactors, settings);
        !refusal.empty())
        return state.SkipWithError(refusal.c_str());
    const AnalysisInputs inputs = AcceptedAnalysisInputs(typed, s.Pop, sample, reactors, settings);
    Measured(state, [&](benchmark::State& st) {
        const AnalysisOutcome outcome = AnalyseSurvey(inputs);
        if (outcome.Kind == OutcomeKind::Failure) st.SkipWithError(outcome.Message.c_str());
        benchmark::DoNotOptimize(outcome.CumProb);
    });
}

void Table(benchmark::State& state, Survey s, CountRange samples, CountRange cutpoints) {
    const CalcSettings settings = SettingsOf(s);
    const TypedPercentages typed = ConvertPercentages(s.Sens, s.Spec, s.Prev);
    if (const std::string refusal = BenchCases::TableInputsRefusal(s, samples, cutpoints); !refusal.empty())
        return state.SkipWithError(refusal.c_str());
    Measured(state, [&](benchmark::State& st) {
        const auto rows = EvaluateTable(AcceptedPopulation(typed, s.Pop, settings), samples, cutpoints,
                                        ConvertedErrorLevels(settings));
        st.counters["rows"] = static_cast<double>(rows.size());
    });
}

void Curve(benchmark::State& state, Survey s, int32_t n, int32_t c, const char* prevalences) {
    const CalcSettings settings = SettingsOf(s);
    const TypedPercentages typed = ConvertPercentages(s.Sens, s.Spec, "");
    const PrevalenceRangeParse points = ParsePrevalenceRange(prevalences);
    std::string refusal = CurveInputsRefusal(typed, s.Pop, settings);
    if (refusal.empty()) refusal = points.Refusal;
    if (refusal.empty()) refusal = DesignRefusal(s.Pop, n, c);
    if (refusal.empty())
        refusal = CurveWorkRefusal(s.Pop, Proportion(typed.Sens), Proportion(typed.Spec), settings, n, {c},
                                   points.Points.size());
    if (!refusal.empty()) return state.SkipWithError(refusal.c_str());
    Measured(state, [&](benchmark::State& st) {
        const auto curve = OperatingCharacteristic(s.Pop, Proportion(typed.Sens), Proportion(typed.Spec),
                                                   settings, n, c, points.Points);
        st.counters["rows"] = static_cast<double>(curve.size());
    });
}

// The disease-free sum of 0, 1, ... reactors among m units at the term at
// which it reaches 1 - beta, as the double the rule holds.
double StoppingPartialSum(int32_t m, double Sens, double Spec, double beta) {
    return FindCutPoint(m, m, Sens, Spec, beta).HerdSpecificity;
}

// The cut-point rule of a candidate above the log-factorial table, with a
// beta that puts 1 - beta exactly on one of its partial sums: the stop is
// decided by a hair and the rule runs again term by term. A beta typed with
// 17 significant digits reaches this in the search.
void NearTieCutPoint(benchmark::State& state, int32_t m, double Spec) {
    const double Sens = 0.9;
    // 1 - S is exact in a double for S near 0.95, so 1 - beta is S itself.
    const double beta = static_cast<double>(1.0L - StoppingPartialSum(m, Sens, Spec, 0.05));
    Measured(state, [&](benchmark::State& st) {
        const CutPoint cut = FindCutPoint(m, m, Sens, Spec, beta);
        st.counters["cutpoint"] = cut.Cutpoint;
        st.counters["near_tie"] = cut.HerdSpecificity == static_cast<double>(1.0L - beta);
    });
}

constexpr FormulaChoice Exact = FormulaChoice::ModHyperExact;
constexpr FormulaChoice Approx = FormulaChoice::ModBinomApprox;
constexpr FormulaChoice Binomial = FormulaChoice::SimpleBinomial;

// The largest finite population, below a threshold just above it.
constexpr int32_t N = InputLimits::MaxFinitePopulation;
constexpr int32_t AboveN = N + 1;

// Searches: the costliest found for each formula, the one that runs to the
// whole population, and the largest maximum the search takes.
BENCHMARK_CAPTURE(Search, Exact_N10000_Se90_Sp50_P5, Survey{"90", "50", "5", N, 500, Exact, AboveN},
                  InputLimits::MaxSearchSampleSize)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, Approx_N10000_Se90_Sp50_P5, Survey{"90", "50", "5", N, 500, Approx, AboveN},
                  InputLimits::MaxSearchSampleSize)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, Exact_N10000_Se55_Sp50_P50,
                  Survey{"55", "50", "50", N, 5000, Exact, AboveN}, InputLimits::MaxSearchSampleSize)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, Exact_WholePopulation_N10000_Se50_5_Sp50_P50,
                  Survey{"50.5", "50", "50", N, 5000, Exact, AboveN}, InputLimits::MaxSearchSampleSize)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, Binomial_TooLarge_Max50000_N1000000_Se50_Sp99_P0_001,
                  Survey{"50", "99", "0.001", 1000000, 10, Binomial, 10000},
                  InputLimits::MaxSearchSampleSize)->Unit(benchmark::kMillisecond);

// Analyses: the most reactor counts of each finite formula, and the largest
// sample with the worst specificity whose sums stay within the extended range.
BENCHMARK_CAPTURE(Analysis, Exact_N10000_n5000_x5000_Se50_Sp50_P50,
                  Survey{"50", "50", "50", N, 5000, Exact, AboveN}, 5000, 5000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Analysis, Approx_N10000_n5000_x5000_Se50_Sp50_P50,
                  Survey{"50", "50", "50", N, 5000, Approx, AboveN}, 5000, 5000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Analysis, Approx_N10000_n8000_x4500_Se50_Sp50_P50,
                  Survey{"50", "50", "50", N, 5000, Approx, AboveN}, 8000, 4500)
    ->Unit(benchmark::kMillisecond);
// Every count of the whole population: 10001 walks.
BENCHMARK_CAPTURE(Analysis, Approx_N10000_n10000_x10000_Se50_Sp50_P50,
                  Survey{"50", "50", "50", N, 5000, Approx, AboveN}, N, N)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Analysis, Binomial_n100000_x26000_Se90_Sp90_P0_5,
                  Survey{"90", "90", "0.5", 1000000, 5000, Binomial, 10000}, 100000, 26000)
    ->Unit(benchmark::kMillisecond);

// Tables and curves at the edge of their work bound. The rows of one n share
// one sweep up to the largest cut-point: the table of the approximation's
// walk (9.5e8 steps), the exact formula with the most diseased units, and
// the binomial above the log-factorial table with one costly sweep per n.
BENCHMARK_CAPTURE(Table, Approx_N9999_n9000to9999_c0to99, Survey{"90", "95", "5", 9999, 500, Approx, 10000},
                  CountRange{9000, 9999, 1}, CountRange{0, 99, 1})
    ->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Table, Exact_N10000_n9001to10000_c0to99_P50,
                  Survey{"50", "50", "50", N, 5000, Exact, AboveN}, CountRange{9001, 10000, 1},
                  CountRange{0, 99, 1})
    ->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Table, Binomial_n50101to100000_c10000,
                  Survey{"90", "90", "0.5", 1000000, 5000, Binomial, 10000},
                  CountRange{50101, 100000, 1}, CountRange{10000, 10000, 1})
    ->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Curve, Exact_N10000_n5000_c2500_79points,
                  Survey{"50", "50", "", N, 0, Exact, AboveN}, 5000, 2500, "0:78")
    ->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Curve, Approx_N10000_n5000_c2500_79points,
                  Survey{"50", "50", "", N, 0, Approx, AboveN}, 5000, 2500, "0:78")
    ->Unit(benchmark::kMillisecond)->Iterations(1);

// The cut-point rule decided again term by term, above the table.
// The largest cut-point above the table whose first term stays within the
// extended range: Sp^m >= e^-11355 allows about 10900 at m = 100000.
BENCHMARK_CAPTURE(NearTieCutPoint, m100000_Sp89_3, 100000, 0.893)
    ->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
