#pragma once
// A risk-based design, request in and answer out: the request checked
// (RiskChecks.h), the groups' model (RiskGroups.h), then the search
// (RiskSearch.h) or the evaluation of the design asked (RiskEvaluation.h).
// Never throws: a refusal or an engine error is a failure with its reason,
// a search that found nothing a stop with its reason.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CalculationOutcome.h"
#include "RiskEvaluation.h"
#include "RiskRequest.h"

namespace Absentia {

// One group's figures, as proportions.
struct RiskGroupAnswer {
    RiskGroup Typed;
    double PopulationShare = 0.0;      // PP_g
    double SampleShare = 0.0;          // SS_g
    double AdjustedRisk = 0.0;         // AR_g
    double EffectivePrevalence = 0.0;  // EPI_g
    std::optional<int32_t> Size;       // N_g, finite groups
    std::optional<int32_t> Diseased;   // D_g, finite groups
    int32_t SampleSize = 0;            // n_g, on a result
};

struct RiskAnswer {
    // Failure: refused, or an engine error; StopWarning: the search found no
    // design. Message holds the reason of either.
    OutcomeKind Kind = OutcomeKind::Failure;
    std::string Message;
    std::vector<RiskGroupAnswer> Groups;  // once the inputs are accepted
    std::optional<RiskFigures> Design;    // on a result
};

RiskAnswer DesignRiskBased(const RiskRequest& request);

}  // namespace Absentia
