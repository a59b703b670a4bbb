// Modified binomial approximation: the probability of x reactors among n
// units drawn without replacement from N units of which D are diseased, along
// one representative order of the results (ModBinomWalk.h):
//
//   ModBinomProb = C(n, x) * prod over the n steps of P_step

#include "ModBinomWalk.h"
#include "SurveyStats.h"

namespace SurveyStats {

Extended ModBinomProb(int32_t N, int32_t D, int32_t x, int32_t n, double Se, double Sp) {
    // A count outside 0..n is impossible, and answered before anything (a
    // negative one would otherwise walk some 2^31 steps).
    if (x < 0 || x > n) return 0;
    const WalkPopulation population{N, D, Se, Sp};
    WalkState state;
    ForEachStep(x, n, [&](bool reactor) { TakeStep(state, population, reactor); });
    // One impossible step makes the whole order impossible.
    if (state.impossible) return 0;
    // S = 0 (every step certain) needs no special case: C(n, x) e^0.
    return SafeExp(LnCombin(n, x) + state.lnProb);
}

}  // namespace SurveyStats
