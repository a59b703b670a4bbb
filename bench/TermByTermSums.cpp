// The reactor-count sums as the search and the analysis formed them before
// the one-pass methods: one engine call per reactor count. Compiled with the
// namespace Absentia renamed (see CMakeLists.txt), so that the benchmarks run
// the very same search and analysis code over these sums beside the fast ones.

#include "ReactorSums.h"

#include "GetProb.h"
#include "SurveyStats.h"

namespace Absentia {

namespace {

// One addition as the calculations make it: in extended precision, the sum
// then stored as a double.
double AddTerm(double sum, long double term) {
    return static_cast<double>(static_cast<long double>(sum) + term);
}

long double DiseaseFreeProb(int64_t x, int32_t m, double Sens, double Spec) {
    return SurveyStats::BinomProb(static_cast<int32_t>(x), m, 0.0, Sens, Spec);
}

}  // namespace

CutPoint FindCutPoint(int32_t m, int32_t limit, double Sens, double Spec, double beta,
                      double& running) {
    const long double target = 1.0L - beta;
    running = 0.0;
    for (int64_t x = 0;; ++x) {
        running = AddTerm(running, DiseaseFreeProb(x, m, Sens, Spec));
        if (!(running < target) || x == limit || x >= m)
            return {static_cast<int32_t>(x), running};
    }
}

double DiseasedUpTo(const DiseasedPopulation& p, int32_t m, int32_t c, double& running) {
    running = 0.0;
    for (int64_t x = 0; x <= c; ++x)
        running = AddTerm(running, GetProb(p.PopSize, static_cast<int32_t>(x), p.Prev, m, p.Sens,
                                           p.Spec, p.Settings));
    return running;
}

double DiseaseFreeBelow(int32_t x, int32_t n, double Sens, double Spec, double& running) {
    running = 0.0;
    for (int64_t i = 0; i < x; ++i) running = AddTerm(running, DiseaseFreeProb(i, n, Sens, Spec));
    return running;
}

}  // namespace Absentia
