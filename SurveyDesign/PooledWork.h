#pragma once
// The work of a pooled request, bounded before it starts by the program's
// limit on tables and curves (InputLimits::MaxTableWork), in the same steps
// (about 15 ns of CPU time each on this project's machine):
//
//   a term of a binomial sweep (BinomialCdfSweep.h)  RecurrenceTermWork   1
//   an exponential of log-combinations               BinomProbTermWork    10
//   a multiply-add of the diseased-pool counts       PoolCountStepWork    0.4
//   a coefficient of one Horner step                 HornerStepWork       0.6
//
//   S(m, c):  SpecificityWork(c) = (c + 1) + 10
//   T(m, c):  infinite  (c + 1) + 10
//             finite    the counts of DiseasedPools.h (multiply-adds and
//                       exponentials) + Ymax (min(c, Ymax) + 1) Horner
//                       coefficients + a sweep of c + 1 terms
//
// Both grow with m and with c. A search of pool size k among m = 1..M
// (PooledSearch.h) takes, at most, with C = c*(M) the cut-point of M pools
// and R = C + 1 the number of runs of one cut-point:
//
//   (R + log2 M + 2) T(M, C)                 T at each run's last m, one bisection
//   (2 R log2(M / R + 1) + 4 R + 2) S(M, C)  each run's cut-point, gallop and bisection
//
// (the gallops and bisections of the runs take at most 2 log2 L + 3 sweeps
// for a run of L pools, and the L add up to M), with the sweep that finds C
// and the figures of the design found. That bound holds whether the
// search finds a design early or scans to M: a request is refused on what it
// may take, not on what it usually takes.

#include <cstdint>
#include <string>

#include "PooledErrors.h"
#include "PooledInputChecks.h"
#include "PooledRequest.h"
#include "SurveyStats.h"

namespace Absentia {

namespace PooledWorkSteps {
// Measured against a step of the approximation's walk (InputLimits.h).
inline constexpr SurveyStats::Extended PoolCountStepWork = SurveyStats::Decimal(4, -1);
inline constexpr SurveyStats::Extended HornerStepWork = SurveyStats::Decimal(6, -1);
}  // namespace PooledWorkSteps

SurveyStats::Extended SpecificityWork(int32_t c);
SurveyStats::Extended TypeIErrorWork(const PooledPopulation& population, int32_t poolSize, int32_t m,
                                     int32_t c);

// The bound above for a search of pool size k among m = 1..MaxPools, with
// the figures of the design it finds.
SurveyStats::Extended SearchWork(const PooledInputs& inputs, int32_t poolSize);

// Everything the request asks for: the design's figures or the search, and
// the table.
SurveyStats::Extended PooledRequestWork(const PooledRequest& request, const PooledInputs& inputs);

// The request refused beyond InputLimits::MaxTableWork, the reason naming
// the input that sets the work: the largest pool size of a table, or else the
// Maximum Sample Size of the search.
std::string PooledWorkRefusal(const PooledRequest& request, const PooledInputs& inputs);

}  // namespace Absentia
