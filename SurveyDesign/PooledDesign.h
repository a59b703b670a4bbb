#pragma once
// A pooled design from the request as typed (PooledRequest.h):
//
//   - refused, with the reason (PooledInputChecks.h, then the work, PooledWork.h);
//   - the figures of the given design (m, c) of pool size k, or else the
//     design the search finds for k (PooledSearch.h), or a stop with the
//     reason when no m up to the limit meets both error levels;
//   - with a largest pool size K, also the search for every k = 1..K: the
//     pools needed by pool size, each row with its design or its stop.
//
// The figures of (m, c) (PooledErrors.h), each in extended precision and in
// [0, 1]: the type I error T(m, c), the system sensitivity 1 - T, the system
// specificity S(m, c) and the type II error 1 - S. A design meets alpha when
// T <= alpha and beta when S >= 1 - beta, with no tolerance.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CalculationOutcome.h"
#include "InputChecks.h"
#include "PooledErrors.h"
#include "PooledInputChecks.h"
#include "PooledRequest.h"
#include "SurveyStats.h"

namespace Absentia {

struct PooledFigures {
    int32_t PoolSize = 0;     // k
    int32_t Pools = 0;        // m
    int32_t Cutpoint = 0;     // c
    int64_t UnitsTested = 0;  // m k
    SurveyStats::Extended TypeIError = 0;
    SurveyStats::Extended SystemSensitivity = 0;
    SurveyStats::Extended SystemSpecificity = 0;
    SurveyStats::Extended TypeIIError = 0;
    bool MeetsAlpha = false;
    bool MeetsBeta = false;
};

// One pool size of the table: the search's design, or why there is none.
struct PoolSizeRow {
    int32_t PoolSize = 0;
    std::optional<PooledFigures> Design;
    std::string Message;  // when Design is empty
};

struct PooledAnswer {
    // Failure: refused, or an engine error; Message is the reason.
    // StopWarning: the search for k found no design; Message says why.
    OutcomeKind Kind = OutcomeKind::Failure;
    std::string Message;
    // Once accepted: the formula, N and D or P*, the pool test.
    PooledPopulation Population;
    std::optional<PooledFigures> Design;
    std::vector<PoolSizeRow> Table;  // k = 1..K, when asked for
};

// The figures of m pools with cut-point c.
PooledFigures PooledFiguresOf(const PooledErrors& errors, int32_t m, int32_t c, const ErrorLevels& levels);

// Why a search of pool size k found no design among the pools MaxPools allows.
std::string NoPooledDesignMessage(const PooledInputs& inputs, int32_t poolSize);

// Never throws. `stop`, when given, is asked before each search and each row
// of the table: once it answers true the answer is dropped, and it ends with
// no message (Kind Failure).
PooledAnswer DesignPooled(const PooledRequest& request, const std::function<bool()>& stop = {});

}  // namespace Absentia
