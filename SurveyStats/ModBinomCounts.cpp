// ModBinomProb for every reactor count 0..c of one sample at once. Each x
// still has its own walk (ModBinomWalk.h), but
//  - walks with the same lead-in and cycle are one walk up to the cycle at
//    which the shorter ends: it is walked once and copied there;
//  - a step divides once: the units left W cancel from pd / P and pn / P, and
//    the product of the W over a walk is the same for every x;
//  - the step probabilities are multiplied, with the binary exponent kept
//    apart, instead of adding one logarithm per step;
//  - C(n, x) is read once per x.

#include "ReactorCounts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

#include "ModBinomWalk.h"

namespace SurveyStats {

namespace {

// A running product kept as mantissa x 2^twos, so that it neither overflows
// nor underflows over thousands of factors.
struct ScaledProduct {
    Extended mantissa = 1;
    int64_t twos = 0;

    void Multiply(Extended factor) {
        mantissa = mantissa * factor;
        // One factor lies between 2^-64 and 2^32 here, so a check against
        // these bounds after each factor keeps the mantissa in range.
        static const Extended high = TimesPowerOfTwo(1, 8000), low = TimesPowerOfTwo(1, -8000);
        if (mantissa > high || mantissa < low) {
            int exponent = 0;
            mantissa = FractionAndExponent(mantissa, &exponent);
            twos += exponent;
        }
    }
    Extended Ln() const { return SurveyStats::Ln(mantissa) + twos * std::numbers::ln2_v<Extended>; }
};

// The chance that a diseased and a healthy unit show one kind of result.
struct Shows {
    Extended ifDiseased;
    Extended ifHealthy;
};

struct Walker {
    Extended a = 0;  // expected diseased units drawn
    Extended b = 0;  // expected healthy units drawn
    ScaledProduct unscaled;  // prod of P W over the steps taken

    // One step, with the same updates and carries as TakeStep. Q = P W is
    // never 0 here: both chances are above 0 and some unit is left.
    void Step(const WalkPools& pools, const Shows& shows) {
        const Extended diseasedPart = shows.ifDiseased * (pools.Diseased - a);
        const Extended healthyPart = shows.ifHealthy * (pools.Healthy - b);
        const Extended q = diseasedPart + healthyPart;
        const Extended perQ = 1 / q;
        AddDrawnUnit(a, b, diseasedPart * perQ, healthyPart * perQ, pools);
        unscaled.Multiply(q);
    }
};

// The order of one walk: lead^leadIn (R^cycleReactors NR^cycleNon)^cycles
// tail^tailLength. Walks with the same lead-in and cycle share their start.
struct WalkOrder {
    bool leadIsReactor;
    int64_t leadIn;
    int64_t cycleReactors;
    int64_t cycleNon;
    int64_t cycles;
    bool tailIsReactor;
    int64_t tailLength;
};

// The order PlanWalk and ForEachStep give for x of n (0 <= x <= n, n >= 1).
WalkOrder OrderOf(int32_t x, int32_t n) {
    const WalkPlan plan = PlanWalk(x, n);
    int64_t reactorsLeft = x - (plan.leadInIsReactors ? plan.leadIn : 0);
    int64_t nonLeft = int64_t{n} - x - (plan.leadInIsReactors ? 0 : plan.leadIn);
    // Cycles go on while both kinds are left after a cycle; at least one.
    const auto cyclesToUse = [](int64_t left, int64_t perCycle) {
        if (perCycle == 0) return left <= 0 ? int64_t{1} : INT64_MAX;
        return (left + perCycle - 1) / perCycle;
    };
    const int64_t cycles = std::max<int64_t>(
        1, std::min(cyclesToUse(reactorsLeft, plan.reactorsPerCycle),
                    cyclesToUse(nonLeft, plan.nonReactorsPerCycle)));
    reactorsLeft -= cycles * plan.reactorsPerCycle;
    nonLeft -= cycles * plan.nonReactorsPerCycle;
    const bool tailIsReactor = reactorsLeft > 0;
    return {plan.leadInIsReactors, plan.leadIn, plan.reactorsPerCycle, plan.nonReactorsPerCycle,
            cycles, tailIsReactor, tailIsReactor ? reactorsLeft : nonLeft};
}

struct Member {
    int32_t x;
    WalkOrder order;
};

class SharedWalks {
public:
    SharedWalks(int32_t N, int32_t D, double Se, double Sp)
        : pools_(WalkPools::Of(N, D)),
          reactor_{static_cast<Extended>(Se), 1 - static_cast<Extended>(Sp)},
          nonReactor_{1 - static_cast<Extended>(Se), static_cast<Extended>(Sp)} {}

    // Walks members (sorted by cycles) from one start; calls done(x, walker).
    template <typename Done>
    void WalkGroup(const std::vector<Member>& members, Done&& done) const {
        const WalkOrder& shape = members.front().order;
        Walker trunk;
        Take(trunk, shape.leadIsReactor, shape.leadIn);
        int64_t cyclesTaken = 0;
        for (const Member& m : members) {
            for (; cyclesTaken < m.order.cycles; ++cyclesTaken) {
                Take(trunk, true, shape.cycleReactors);
                Take(trunk, false, shape.cycleNon);
            }
            Walker branch = trunk;
            Take(branch, m.order.tailIsReactor, m.order.tailLength);
            done(m.x, branch);
        }
    }

private:
    void Take(Walker& w, bool reactor, int64_t count) const {
        const Shows& shows = reactor ? reactor_ : nonReactor_;
        for (int64_t s = 0; s < count; ++s) w.Step(pools_, shows);
    }

    WalkPools pools_;
    Shows reactor_;
    Shows nonReactor_;
};

// ln of N (N - 1) ... (N - n + 1), the units left at each of the n draws.
Extended LnUnitsLeft(int32_t N, int32_t n) {
    ScaledProduct product;
    for (int64_t k = 1; k <= n; ++k) product.Multiply(static_cast<Extended>(int64_t{N} - k + 1));
    return product.Ln();
}

}  // namespace

ReactorCountProbs ModBinomProbsUpTo(int32_t N, int32_t D, int32_t n, int32_t c, double Se,
                                    double Sp) {
    if (c < 0 || !ModBinomCountsApply(N, D, n, Se, Sp)) return {};
    const int32_t last = std::min(c, n);

    // Walks that start alike, keyed by lead-in and cycle, shortest first.
    std::map<std::tuple<bool, int64_t, int64_t, int64_t>, std::vector<Member>> groups;
    for (int64_t x = 0; x <= last; ++x) {
        const WalkOrder order = OrderOf(static_cast<int32_t>(x), n);
        groups[{order.leadIsReactor, order.leadIn, order.cycleReactors, order.cycleNon}].push_back(
            {static_cast<int32_t>(x), order});
    }

    const Extended lnUnitsLeft = LnUnitsLeft(N, n);
    const SharedWalks walks(N, D, Se, Sp);
    ReactorCountProbs probs(last);
    for (auto& [shape, members] : groups) {
        std::sort(members.begin(), members.end(),
                  [](const Member& l, const Member& r) { return l.order.cycles < r.order.cycles; });
        walks.WalkGroup(members, [&](int32_t x, const Walker& w) {
            const Extended lnProb = LnCombin(n, x) + (w.unscaled.Ln() - lnUnitsLeft);
            // Near the bottom of the range ModBinomProb's own answer is due.
            if (lnProb > TrustedLnFloor) probs.Set(x, Exp(lnProb));
        });
    }
    return probs;
}

}  // namespace SurveyStats
