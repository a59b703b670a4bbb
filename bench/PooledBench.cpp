// The search for a pooled design, as a request runs it (DesignPooled): a
// finite population of 10000 units (exact formula, threshold 10001) and an
// infinite one; P* 1 %, a pool test of 90 % sensitivity and 99 % specificity,
// alpha and beta 0.05. Then the table by pool size, and searches that find
// nothing and so scan to their limit, the case the bound on the work
// (PooledWork.h) is made for: each reports the steps of that bound, so that
// the time a step takes can be read off.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <utility>

#include "PooledDesign.h"
#include "PooledWork.h"

namespace {

using Absentia::PooledRequest;

// Alpha and beta 0.05; the threshold above 10000, so that a population of
// 10000 units takes the exact formula.
PooledRequest Request(std::string sens, std::string spec, std::string prev, std::optional<int32_t> population,
                      int32_t poolSize, int32_t maxSampleSize, std::optional<int32_t> maxPoolSize = {}) {
    return {std::move(sens), std::move(spec), std::move(prev), std::nullopt, population, poolSize, std::nullopt,
            maxPoolSize, "0.05", "0.05", maxSampleSize, 10001};
}

PooledRequest Search(std::optional<int32_t> population, int32_t poolSize, int32_t maxSampleSize) {
    return Request("90", "99", "1", population, poolSize, maxSampleSize);
}

PooledRequest Table(std::optional<int32_t> population, int32_t largest) {
    return Request("90", "99", "1", population, largest, 10000, largest);
}

// A pool test no likelier positive on a diseased pool than on a free one
// (sensitivity 100 - specificity): the search scans to its limit.
PooledRequest Scan(std::string prev, std::string spec, std::string sens, std::optional<int32_t> population,
                   int32_t poolSize, int32_t maxSampleSize) {
    return Request(std::move(sens), std::move(spec), std::move(prev), population, poolSize, maxSampleSize);
}

void DesignPooled(benchmark::State& state, const PooledRequest& request, Absentia::OutcomeKind expected) {
    const Absentia::PooledAnswer first = Absentia::DesignPooled(request);
    // A refusal would time less than the design: fail instead.
    if (first.Kind != expected) {
        state.SkipWithError(("unexpected answer: " + first.Message).c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(Absentia::DesignPooled(request));
    if (first.Design) {
        state.counters["pools"] = first.Design->Pools;
        state.counters["cutpoint"] = first.Design->Cutpoint;
    }
    state.counters["work_bound_steps"] = static_cast<double>(
        Absentia::PooledRequestWork(request, Absentia::AcceptedPooledInputs(request)));
}

using Absentia::OutcomeKind;
const OutcomeKind Found = OutcomeKind::Result;
const OutcomeKind NoneFound = OutcomeKind::StopWarning;

BENCHMARK_CAPTURE(DesignPooled, Search_N10000_Pool5_Max3200, Search(10000, 5, 3200), Found)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DesignPooled, Search_N10000_Pool1_Max10000, Search(10000, 1, 10000), Found)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DesignPooled, Search_N10000_Pool20_Max10000, Search(10000, 20, 10000), Found)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DesignPooled, Search_Infinite_Pool5_Max3200, Search(std::nullopt, 5, 3200), Found)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DesignPooled, Search_Infinite_Pool1_Max50000, Search(std::nullopt, 1, 50000), Found)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DesignPooled, Table_N10000_Pools1to20, Table(10000, 20), Found)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DesignPooled, Table_Infinite_Pools1to20, Table(std::nullopt, 20), Found)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DesignPooled, ScanToLimit_N10000_P1_Sp99_Pool5, Scan("1", "99", "1", 10000, 5, 10000),
                  NoneFound)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DesignPooled, ScanToLimit_N10000_P50_Sp99_Pool2_Max5000,
                  Scan("50", "99", "1", 10000, 2, 5000), NoneFound)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DesignPooled, ScanToLimit_N10000_P50_Sp90_Pool1_Max3200,
                  Scan("50", "90", "10", 10000, 1, 3200), NoneFound)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DesignPooled, ScanToLimit_Infinite_Sp90_Pool1_Max50000,
                  Scan("1", "90", "10", std::nullopt, 1, 50000), NoneFound)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
