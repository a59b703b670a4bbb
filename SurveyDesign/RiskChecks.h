#pragma once
// The checks before a risk-based design is searched for or evaluated, in
// this order, each reason naming the input (and the group) to change:
//
//   the three percentages, alpha and beta, the Maximum Sample Size and the
//     threshold, as the sample-size search checks them
//   at least one group, each RR > 0, 0 < POP <= 100, 0 <= SAMPLE <= 100
//   one size per group when sizes are given, each at least 1 and, below the
//     threshold, within the finite-population formulas
//   the population percentages: infinite groups, adding up to 100 within a
//     billionth of the whole (1e-7 %); finite groups, where the sizes give
//     the shares, each within half a percentage point of its size's, so that a
//     percentage rounded to a whole number passes and a mistyped one does not
//   the sample percentages adding up to 100 within a billionth, when a total is
//     shared out by them
//   every EPI_g at most 1
//   the task: for a search, its work (RiskWork.h); for an evaluation, the
//     samples (0 <= n <= the program's largest sample size, n_g <= N_g, one
//     sample per group when they are given) and 0 <= c <= n, then its work.
//
// Each returns the reason, or an empty text when the request is accepted.

#include <string>

#include "RiskAllocation.h"
#include "RiskGroups.h"
#include "RiskRequest.h"

namespace Absentia {

// Percentages of a whole are taken to add up to 100 within this, as a proportion.
inline constexpr double ShareSumTolerance = 1e-9;
// A finite group's population percentage against its size's, in percent.
inline constexpr double SizeShareTolerance = 0.5;

// Everything up to and including the EPI_g; the task is not checked.
std::string RiskInputsRefusal(const RiskRequest& request);

// The task's samples, cut-point and work; the caller has accepted the
// inputs and built `population` from them.
std::string RiskTaskRefusal(const RiskRequest& request, const RiskPopulation& population);

// The groups' model as the design uses it: ModelRiskGroups of the request.
RiskPopulation RiskPopulationOf(const RiskRequest& request);

// The samples of an evaluation: the total shared out, or the groups' own.
GroupSamples EvaluatedSamples(const RiskRequest& request, const RiskPopulation& population);

}  // namespace Absentia
