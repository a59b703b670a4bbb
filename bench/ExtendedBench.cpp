// The engine's extended precision: the x87's long double against SoftExtended.
//
// Operation_*: one operation of each type in a dependent chain, side by side
// in one program (long double only where it is the x87 format).
// Engine_*: the engine's heavy paths with whichever type this build's
// Extended is; run the program from a build with ABSENTIA_PORTABLE_EXTENDED
// OFF and from one with it ON and compare:
//
//   cmake -S . -B build-bench -DABSENTIA_GUI=OFF -DABSENTIA_TESTS=OFF -DABSENTIA_BENCH=ON
//   cmake -S . -B build-bench-portable -DABSENTIA_GUI=OFF -DABSENTIA_TESTS=OFF -DABSENTIA_BENCH=ON
//         -DABSENTIA_PORTABLE_EXTENDED=ON
//   cmake --build build-bench --target absentia_extended_bench    (and build-bench-portable)
//   build-bench/bench/absentia_extended_bench; build-bench-portable/bench/absentia_extended_bench

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "BinomProbSeries.h"
#include "ReactorCounts.h"
#include "SoftExtended.h"
#include "SurveyStats.h"

namespace {

using SurveyStats::SoftExtended;

// The operands cycle through 64 values so that the chain does not settle on
// one; the result feeds the next step so that steps cannot overlap.
template <typename T, typename Step>
void Chain(benchmark::State& state, Step step) {
    T values[64];
    for (int i = 0; i < 64; ++i) values[i] = T(1) + T(i) / T(97);
    T x = values[0];
    int i = 0;
    for (auto _ : state) {
        x = step(x, values[i]);
        i = (i + 1) & 63;
        benchmark::DoNotOptimize(x);
    }
}

// Two additions per step.
template <typename T>
void Operation_AddTwice(benchmark::State& state) {
    Chain<T>(state, [](T x, T v) { return (x + v) - v; });
}
template <typename T>
void Operation_MultiplyAdd(benchmark::State& state) {
    Chain<T>(state, [](T x, T v) { return x * T(0.5) + v; });
}
template <typename T>
void Operation_Divide(benchmark::State& state) {
    Chain<T>(state, [](T x, T v) { return v / x + T(1); });
}
template <typename T>
void Operation_Compare(benchmark::State& state) {
    Chain<T>(state, [](T x, T v) { return x < v ? v : x; });
}
template <typename T>
void Operation_Exp(benchmark::State& state) {
    using std::exp;
    Chain<T>(state, [](T x, T v) { return exp(-x * v); });
}
template <typename T>
void Operation_Log(benchmark::State& state) {
    using std::log;
    Chain<T>(state, [](T x, T v) { return log(x * v + T(2)); });
}
template <typename T>
void Operation_LnGamma(benchmark::State& state) {
    using std::lgamma;
    Chain<T>(state, [](T x, T v) { return lgamma(v * T(1000) + x * T(1e-9)); });
}
template <typename T>
void Operation_ToDouble(benchmark::State& state) {
    Chain<T>(state, [](T x, T v) { return T(static_cast<double>(x * v)) / v; });
}

#define BOTH_TYPES(Benchmark)                        \
    BENCHMARK_TEMPLATE(Benchmark, SoftExtended);     \
    BENCHMARK_TEMPLATE(Benchmark, long double)

#if __LDBL_MANT_DIG__ == 64 && __LDBL_MAX_EXP__ == 16384
BOTH_TYPES(Operation_AddTwice);
BOTH_TYPES(Operation_MultiplyAdd);
BOTH_TYPES(Operation_Divide);
BOTH_TYPES(Operation_Compare);
BOTH_TYPES(Operation_Exp);
BOTH_TYPES(Operation_Log);
BOTH_TYPES(Operation_LnGamma);
BOTH_TYPES(Operation_ToDouble);
#else
BENCHMARK_TEMPLATE(Operation_AddTwice, SoftExtended);
BENCHMARK_TEMPLATE(Operation_MultiplyAdd, SoftExtended);
BENCHMARK_TEMPLATE(Operation_Divide, SoftExtended);
BENCHMARK_TEMPLATE(Operation_Compare, SoftExtended);
BENCHMARK_TEMPLATE(Operation_Exp, SoftExtended);
BENCHMARK_TEMPLATE(Operation_Log, SoftExtended);
BENCHMARK_TEMPLATE(Operation_LnGamma, SoftExtended);
BENCHMARK_TEMPLATE(Operation_ToDouble, SoftExtended);
#endif

// The exact formula's probabilities of 0..c reactors in one pass (Horner
// scheme: multiplications and additions), at the top of the population range.
void Engine_ModHyperProbsUpTo_N9999_n9500_c1900(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SurveyStats::ModHyperProbsUpTo(9999, 500, 9500, 1900, 0.9, 0.85));
}
BENCHMARK(Engine_ModHyperProbsUpTo_N9999_n9500_c1900)->Unit(benchmark::kMillisecond);

// The same formula term by term (one exponential per term) for one count.
void Engine_ModHyperProb_N9999_n3200_x420(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SurveyStats::ModHyperProb(9999, 500, 420, 3200, 0.9, 0.85));
}
BENCHMARK(Engine_ModHyperProb_N9999_n3200_x420)->Unit(benchmark::kMillisecond);

// The approximation's walks (a division per step) for 0..c reactors.
void Engine_ModBinomProbsUpTo_N5000_n1600_c264(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SurveyStats::ModBinomProbsUpTo(5000, 100, 1600, 264, 0.9, 0.85));
}
BENCHMARK(Engine_ModBinomProbsUpTo_N5000_n1600_c264)->Unit(benchmark::kMillisecond);

// One walk of the approximation, step by step with a logarithm per step.
void Engine_ModBinomProb_N5000_n1600_x264(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SurveyStats::ModBinomProb(5000, 100, 264, 1600, 0.9, 0.85));
}
BENCHMARK(Engine_ModBinomProb_N5000_n1600_x264)->Unit(benchmark::kMillisecond);

// 2000 simple binomial terms of n = 100000, above the log-factorial table.
template <typename Series>
void Engine_BinomialTerms(benchmark::State& state) {
    for (auto _ : state) {
        Series series(100000, 0.0, 0.8, 0.9);
        SurveyStats::Extended sum = 0;
        for (int x = 0; x < 2000; ++x) sum = sum + series.Next();
        benchmark::DoNotOptimize(sum);
    }
}
// To the bit of BinomProb: a logarithm and an exponential per term.
BENCHMARK_TEMPLATE(Engine_BinomialTerms, SurveyStats::BinomProbSeries)->Unit(benchmark::kMillisecond);
// By the ratio recurrence: multiplications and divisions.
BENCHMARK_TEMPLATE(Engine_BinomialTerms, SurveyStats::BinomialTerms)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
