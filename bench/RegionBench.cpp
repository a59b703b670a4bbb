// A region's two-stage design as absentia-cli region and the Region tab run
// it: 10 herd classes, 100000 herds. Ten within-herd searches (the finite
// formulas, herds of 30 to 9000 animals) and one across the herds (the
// binomial, at or above the threshold), with the evaluations of their designs.

#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "RegionDesign.h"

namespace {

using Absentia::FormulaChoice;

const char* const TenClasses =
    "30:20000,50:20000,100:15000,200:12000,500:10000,1000:8000,2000:6000,5000:4000,8000:3000,9000:2000";

Absentia::RegionRequest Region(std::string spec, std::string withinPrev, FormulaChoice formula) {
    Absentia::CalcSettings settings;
    settings.Formula = formula;
    // PH 1%, betaH 0.01; the other targets at their default.
    return {"90", std::move(spec), TenClasses, std::move(withinPrev), "1", {"0.05", "0.01", "0.05", "0.05"},
            settings};
}

void DesignRegion(benchmark::State& state, const Absentia::RegionRequest& request) {
    // A stop or a refusal would time less than the design: fail instead.
    if (Absentia::DesignRegion(request).Kind != Absentia::OutcomeKind::Result) {
        state.SkipWithError("the region has no design");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(Absentia::DesignRegion(request));
}

BENCHMARK_CAPTURE(DesignRegion, Classes10_Herds100000_Se90_Sp99_PU20_PH1_Exact,
                  Region("99", "20", FormulaChoice::ModHyperExact))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DesignRegion, Classes10_Herds100000_Se90_Sp95_PU30_PH1_Exact,
                  Region("95", "30", FormulaChoice::ModHyperExact))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DesignRegion, Classes10_Herds100000_Se90_Sp95_PU20_PH1_Approx,
                  Region("95", "20", FormulaChoice::ModBinomApprox))
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
