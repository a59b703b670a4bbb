// Arguments at the ends of the 32-bit range: every engine function answers at
// once (no loop of some 2^31 rounds, no counter that wraps) and answers what
// the arguments call for. Built with -fsanitize=undefined this table also
// shows that no integer arithmetic overflows.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ReactorCounts.h"
#include "SurveyStats.h"

namespace {

using namespace SurveyStats;

constexpr int32_t Max = std::numeric_limits<int32_t>::max();
constexpr int32_t Min = std::numeric_limits<int32_t>::min();

enum class Outcome { Value, Underflow, DivisionError };

struct ExtremeCase {
    const char* call;
    std::function<Extended()> evaluate;
    Outcome outcome;
    Extended value;  // when the outcome is a value
};

Outcome OutcomeOf(const ExtremeCase& c, Extended& value) {
    try {
        value = c.evaluate();
        return Outcome::Value;
    } catch (const EUnderflow&) {
        return Outcome::Underflow;
    } catch (const EZeroDivide&) {
        return Outcome::DivisionError;
    } catch (const EInvalidOp&) {
        return Outcome::DivisionError;  // 0 / 0
    }
}

TEST(ExtremeArguments, EveryFunctionAnswersAtOnce) {
    const std::vector<ExtremeCase> cases = {
        // No admissible pair: more units sampled than exist, a count outside
        // 0..n, or a number of diseased units outside 0..N.
        {"ModHyperProb(1000, 50, 20, Max)", [] { return ModHyperProb(1000, 50, 20, Max, 0.9, 0.95); }, Outcome::Value, 0},
        {"ModHyperProb(1000, 50, Max, 20)", [] { return ModHyperProb(1000, 50, Max, 20, 0.9, 0.95); }, Outcome::Value, 0},
        {"ModHyperProb(1000, 50, Min, 20)", [] { return ModHyperProb(1000, 50, Min, 20, 0.9, 0.95); }, Outcome::Value, 0},
        {"ModHyperProb(1000, Min, 5, 20)", [] { return ModHyperProb(1000, Min, 5, 20, 0.9, 0.95); }, Outcome::Value, 0},
        {"ModHyperProb(1000, Max, 5, 20)", [] { return ModHyperProb(1000, Max, 5, 20, 0.9, 0.95); }, Outcome::Value, 0},
        {"ModHyperProb(Min, 0, 0, 0)", [] { return ModHyperProb(Min, 0, 0, 0, 0.9, 0.95); }, Outcome::Value, 0},
        {"ModHyperProb(Max, 50, 5, Min)", [] { return ModHyperProb(Max, 50, 5, Min, 0.9, 0.95); }, Outcome::Value, 0},
        {"ModHyperProb Se = 1, (1000, 50, 20, Max)", [] { return ModHyperProb(1000, 50, 20, Max, 1.0, 0.95); }, Outcome::Value, 0},
        {"ModHyperProb Sp = 1, (1000, 50, 20, Max)", [] { return ModHyperProb(1000, 50, 20, Max, 0.9, 1.0); }, Outcome::Value, 0},
        // One admissible pair each: the whole population sampled.
        {"ModHyperProb(Max, 0, 0, 0)", [] { return ModHyperProb(Max, 0, 0, 0, 0.9, 0.95); }, Outcome::Value, 1},
        {"ModHyperProb(Max, Max, Max, Max)", [] { return ModHyperProb(Max, Max, Max, Max, 0.9, 0.95); }, Outcome::Underflow, 0},
        {"ModHyperProb(Max, 0, 0, Max)", [] { return ModHyperProb(Max, 0, 0, Max, 0.9, 0.95); }, Outcome::Underflow, 0},
        {"ModHyperProb Se = 1, (Max, Max, Max, Max)", [] { return ModHyperProb(Max, Max, Max, Max, 1.0, 0.95); }, Outcome::Value, 1},
        {"ModBinomProb(1000, 50, Max, 20)", [] { return ModBinomProb(1000, 50, Max, 20, 0.9, 0.95); }, Outcome::Value, 0},
        {"ModBinomProb(1000, 50, Min, 20)", [] { return ModBinomProb(1000, 50, Min, 20, 0.9, 0.95); }, Outcome::Value, 0},
        {"ModBinomProb(1000, 50, 5, Min)", [] { return ModBinomProb(1000, 50, 5, Min, 0.9, 0.95); }, Outcome::Value, 0},
        // The walk reaches unit N + 1 = 11 of Max and divides by zero there.
        {"ModBinomProb(10, 1, 0, Max)", [] { return ModBinomProb(10, 1, 0, Max, 0.9, 0.95); }, Outcome::DivisionError, 0},
        {"ModBinomProb(10, 1, Max, Max)", [] { return ModBinomProb(10, 1, Max, Max, 0.9, 0.95); }, Outcome::DivisionError, 0},
        {"HyperProb(Max, 0, 0, Max)", [] { return HyperProb(Max, 0, 0, Max); }, Outcome::Value, 1},
        {"HyperProb(100, Min, 0, 5)", [] { return HyperProb(100, Min, 0, 5); }, Outcome::Value, 0},
        {"HyperProb(100, 10, Max, Max)", [] { return HyperProb(100, 10, Max, Max); }, Outcome::Value, 0},
        {"HyperZeroProb(100, 10, Max)", [] { return HyperZeroProb(100, 10, Max); }, Outcome::Value, 0},
        {"HyperZeroProb(Min, 0, 5)", [] { return HyperZeroProb(Min, 0, 5); }, Outcome::Value, 0},
        {"BinomProb(Max, 20)", [] { return BinomProb(Max, 20, 0.05, 0.9, 0.95); }, Outcome::Value, 0},
        {"BinomProb(0, Max)", [] { return BinomProb(0, Max, 0.05, 0.9, 0.95); }, Outcome::Underflow, 0},
        {"BinomProb(Max, Max)", [] { return BinomProb(Max, Max, 0.05, 0.9, 0.95); }, Outcome::Underflow, 0},
        {"LnCombin(Max, Max)", [] { return LnCombin(Max, Max); }, Outcome::Value, 0},
        {"LnCombin(Min, 5)", [] { return LnCombin(Min, 5); }, Outcome::Value, 0},
        {"LnCombin(Max, Min)", [] { return LnCombin(Max, Min); }, Outcome::Value, 0},
        // The one-pass sums: outside their range they vouch for nothing; a
        // cut-point far beyond the sample keeps only the sample's counts.
        {"ModHyperProbsUpTo(Max, 50, 20, Max)", [] { return Extended(ModHyperProbsUpTo(Max, 50, 20, Max, 0.9, 0.95).Size()); }, Outcome::Value, 0},
        {"ModHyperProbsUpTo(100, 10, 20, Max)", [] { return Extended(ModHyperProbsUpTo(100, 10, 20, Max, 0.9, 0.95).Size()); }, Outcome::Value, 21},
        {"ModBinomProbsUpTo(Max, 10, 20, Max)", [] { return Extended(ModBinomProbsUpTo(Max, 10, 20, Max, 0.9, 0.95).Size()); }, Outcome::Value, 21},
        {"ModBinomProbsUpTo(100, 10, Max, Max)", [] { return Extended(ModBinomProbsUpTo(100, 10, Max, Max, 0.9, 0.95).Size()); }, Outcome::Value, 0},
        {"BinomialTerms(Max).Next()", [] { return BinomialTerms(Max, 0.05, 0.9, 0.95).Next(); }, Outcome::Underflow, 0},
    };
    for (const ExtremeCase& c : cases) {
        SCOPED_TRACE(c.call);
        Extended value = -1;
        const Outcome outcome = OutcomeOf(c, value);
        EXPECT_EQ(static_cast<int>(outcome), static_cast<int>(c.outcome));
        if (outcome == Outcome::Value && c.outcome == Outcome::Value) {
            EXPECT_EQ(value, c.value);
        }
    }
}

}  // namespace
