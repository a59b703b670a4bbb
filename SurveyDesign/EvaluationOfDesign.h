#pragma once
// The herd-level accuracy of one design from the inputs as typed: checked as
// the sample-size search checks its inputs, then the design itself, and
// evaluated (DesignEvaluation.h). What `absentia-cli evaluate` prints.

#include <cstdint>
#include <string>

#include "CalcSettings.h"
#include "DesignEvaluation.h"
#include "InputChecks.h"
#include "SampleDesign.h"

namespace Absentia {

struct DesignRequest {
    TypedPercentages Typed;  // sensitivity, specificity, design prevalence
    CalcSettings Settings;   // formula, threshold, alpha, beta, diseased units
    int32_t Population = 0;
    SampleDesign Design;
};

struct DesignAnswer {
    std::string Refusal;  // empty when Figures holds the answer
    DesignFigures Figures;
};

// Refuses what DesignInputsRefusal refuses, then the design as DesignRefusal
// does; an engine error is a refusal with its reason.
DesignAnswer CalculateDesign(const DesignRequest& request);

}  // namespace Absentia
