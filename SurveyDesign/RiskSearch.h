#pragma once
// The search for a risk-based design: the smallest total n, and for it the
// smallest cut-point c, whose type I error is at most alpha and whose type II
// error is at most beta, exactly (RiskEvaluation.h), n shared out among the
// groups by their sample shares (RiskAllocation.h).
//
// At each total n of the schedule (RiskSchedule.h), in turn from 1:
//   c = CUT(n, n), the sample-size search's cut-point rule: the smallest c
//       whose specificity is at least 1 - beta (the specificity does not
//       depend on the groups);
//   n is the answer when T(n, c) <= alpha. A larger c at the same n only
//       raises T, so no other c can meet alpha where this one does not.
// Every total below the answer is tried, because T at that c is not monotone
// in n: the allocation is not, and each step up of c raises T. A group's probabilities are
// formed again only when its n_g or min(c, n_g) changed, which, as n grows by
// one, is most often a single group, and the convolution only from that
// group on (RiskTypeIErrors.h).
//
// Ends with a stop when every total up to the settings' Maximum Sample Size,
// or every total the finite groups can hold, has been tried; with a failure
// on an engine error, whose reason names the total it arose at. The caller
// has refused what RiskChecks.h refuses, including a search whose work would
// exceed the program's bound (RiskWork.h).

#include <cstdint>
#include <string>

#include "CalculationOutcome.h"
#include "InputChecks.h"
#include "RiskEvaluation.h"
#include "RiskGroups.h"

namespace Absentia {

struct RiskSearchOutcome {
    OutcomeKind Kind = OutcomeKind::Failure;
    std::string Message;  // on a stop or a failure, the reason
    GroupSamples Samples;  // on a result
    RiskFigures Figures;   // on a result
};

RiskSearchOutcome SearchRiskDesign(const RiskPopulation& population, const ErrorLevels& levels);

// "No total sample of up to 3200 units meets both error levels; raise the Maximum Sample Size".
std::string MaximumReachedReason(int64_t maximum);

// "Group 2 holds 40 units, fewer than its share of a total of 201 or more,
// and no smaller total meets both error levels".
std::string GroupExhaustedReason(std::size_t group, int32_t size, int64_t firstTotalBeyond);

}  // namespace Absentia
