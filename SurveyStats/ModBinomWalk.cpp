// Schedule and single step of the walk behind ModBinomProb (see
// ModBinomWalk.h for the step's formulas).

#include "ModBinomWalk.h"

namespace SurveyStats {

namespace {

// r / 2 to the nearest integer, a half going to the even neighbour.
int64_t HalfRoundedToEven(int64_t r) {
    int64_t half = r / 2;
    if (r % 2 != 0 && half % 2 != 0) half += r > 0 ? 1 : -1;
    return half;
}

}  // namespace

WalkPlan PlanWalk(int32_t x, int32_t n) {
    const int64_t reactors = x;
    const int64_t nonReactors = int64_t{n} - x;
    WalkPlan plan{};
    plan.leadInIsReactors = nonReactors < reactors;
    if (x == 0) {
        plan.reactorsPerCycle = 0;
        plan.nonReactorsPerCycle = n;
    } else if (x == n) {
        plan.reactorsPerCycle = n;
        plan.nonReactorsPerCycle = 0;
    } else if (plan.leadInIsReactors) {
        // The smaller kind gets one step per cycle; nonReactors >= 1 here.
        plan.reactorsPerCycle = reactors / nonReactors;
        plan.nonReactorsPerCycle = 1;
    } else {
        plan.reactorsPerCycle = 1;
        plan.nonReactorsPerCycle = nonReactors / reactors;
    }
    const int64_t cycle = plan.reactorsPerCycle + plan.nonReactorsPerCycle;
    if (cycle == 0) throw EDivByZero();  // n = 0: no cycle to take n mod
    plan.leadIn = HalfRoundedToEven(n % cycle);
    return plan;
}

void TakeStep(WalkState& state, const WalkPopulation& population, bool reactor) {
    const Extended unitsLeft = static_cast<Extended>(int64_t{population.N} - state.k + 1);
    const WalkPools pools = WalkPools::Of(population.N, population.D);
    const Extended showsIfDiseased = reactor ? population.Se : 1 - population.Se;
    const Extended showsIfHealthy = reactor ? 1 - population.Sp : population.Sp;

    const Extended pd = CheckedDivide(showsIfDiseased * (pools.Diseased - state.a), unitsLeft);
    const Extended pn = CheckedDivide(showsIfHealthy * (pools.Healthy - state.b), unitsLeft);
    const Extended p = pd + pn;

    // A result impossible under the expected make-up moves nothing.
    if (p != 0) AddDrawnUnit(state.a, state.b, CheckedDivide(pd, p), CheckedDivide(pn, p), pools);
    state.k = state.k + 1;
    if (p == 0) {
        state.impossible = true;  // the walk's probability is 0; ln 0 is not taken
    } else {
        state.lnProb = state.lnProb + CheckedLn(p);
    }
}

}  // namespace SurveyStats
