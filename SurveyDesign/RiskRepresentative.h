#pragma once
// The representative design of a risk-based design's targets: the sample-size
// search (SampleSizeSearch.h) with the same sensitivity, specificity, design
// prevalence P*, alpha, beta, formula, threshold and Maximum Sample Size, for
// the whole population diseased evenly at P*, so that
//
//   tests saved = n(representative) - n(risk-based).
//
// The population is sum N_g for finite groups, with Round(sum N_g x P*)
// diseased units; infinite groups make an infinite population, which the
// search takes as the simple binomial at P*.

#include <cstdint>
#include <optional>

#include "RiskRequest.h"
#include "SampleSizeSearch.h"

namespace Absentia {

struct RepresentativeDesign {
    // Failure with the reason when the sample-size search refuses the inputs.
    SampleSizeOutcome Outcome;
    // sum N_g; empty for infinite groups.
    std::optional<int64_t> Population;
};

RepresentativeDesign RepresentativeOf(const RiskRequest& request);

}  // namespace Absentia
