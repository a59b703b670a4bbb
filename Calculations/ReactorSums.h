#pragma once
// The sums over reactor counts that the calculations form: each is the sum
// of the probabilities of 0, 1, ..., c reactors in a sample of n units, the
// cut-point c included, 0 for c < 0 and exactly 1 for c >= n (every count).
// A term below the extended range counts 0 (BelowRange.h), so that a sum far
// in a tail is formed, 0 or 1 to every bit its terms leave; FindCutPoint
// alone keeps the engine's error. Every sum starts at 0 and is rounded
// to a double after each term. The search and the analysis only ask for sums
// here; how they are formed can change without touching them.
//
// `partial`, when a caller gives it, follows a sum as it is formed: once the
// sum returns it holds the sum, and once a term raises, the sum of the terms
// before it. The search and the analysis keep their shared sums (CumProb,
// DisFreeProb) so, as they stood however the calculation ended.
//
// A sum stands for its term-by-term value: one engine call per count, added
// in turn. The one-pass sums agree with it to a relative 1e-12 but not to the
// last bit, so a one-pass sum that comes within that of a value its caller
// compares it with, or of a rounding edge of a printed figure, is formed
// again term by term. The edges are those of the sum, its complement 1 - S
// and its percentage rounded to 4, 5 or 6 decimals of the proportion: the
// points (k + 1/2) 10^-d. Decisions and printed figures are then those of the
// term-by-term sums; only the last bits of a sum can differ.

#include <cstdint>
#include <memory>
#include <vector>

#include "CalcSettings.h"
#include "DiseasedPopulation.h"
#include "Extended.h"

namespace Absentia {

struct CutPoint {
    int32_t Cutpoint = 0;
    double HerdSpecificity = 0.0;  // the disease-free sum of 0..Cutpoint reactors
};

// The values a caller compares a sum with. A caller that prints the
// complement 1 - S of a sum it does not clamp lists 1: there the sign of the
// printed complement changes.
using Thresholds = std::vector<SurveyStats::Extended>;

// The cut-point rule CUT(m, limit): add the disease-free probabilities of
// 0, 1, 2, ... reactors in a sample of m units and stop after the term at which
// the sum meets beta (ErrorLevelRules.h), or at `limit`. No term beyond m adds
// anything, so the rule also stops at m. Its sum is printed with its
// complement.
CutPoint FindCutPoint(int32_t m, int32_t limit, double Sens, double Spec, double beta,
                      SumRoute route = SumRoute::OnePass, double* partial = nullptr);

// The diseased-population probabilities of 0..c reactors in a sample of n
// units: the search's type I sum T(n, c) and the analysis's null p value.
// The units that are not diseased are tested with the population's
// SpDiseased when it is set (DiseasedPopulation.h).
double DiseasedUpTo(const DiseasedPopulation& population, int32_t n, int32_t c,
                    const Thresholds& thresholds = {}, double* partial = nullptr);

// The disease-free probabilities of 0..c reactors in a sample of n units: the
// herd-level specificity of the design (n, c).
double DiseaseFreeUpTo(int32_t n, int32_t c, double Sens, double Spec, const Thresholds& thresholds = {},
                       SumRoute route = SumRoute::OnePass, double* partial = nullptr);

// The sums of one sample for many cut-points at once: the sweeps of design
// tables and operating characteristics, and any caller that evaluates several
// cut-points of one sample size (the designs of one class of a region, say).
//
//   ReactorSweep::Diseased(p, n, last).UpTo(c, thresholds)
//       == DiseasedUpTo(p, n, c, thresholds)
//   ReactorSweep::DiseaseFree(n, Se, Sp, route).UpTo(c, thresholds)
//       == DiseaseFreeUpTo(n, c, Se, Sp, thresholds, route)
//
// to the last bit, errors included, for every c: the probabilities of 0, 1,
// 2, ... reactors are formed once, in one pass up to `last` where the single
// sums take that route, and the sum up to c is their running sum, added in
// the same order and rounding. A sum near a threshold or a printed rounding
// edge is the term-by-term sum, as for a single sum; the term-by-term
// probabilities too are formed once, as far as such a sum asks. An error
// raised by the probability of x reactors is raised again by every sum up to
// c >= x, and by no sum below.
//
// Cost: about that of one sum up to the largest c asked, plus one addition
// per count and one comparison per cut-point; the sum of every count up to it
// is kept (a double each). Cut-points may be asked in any order. A diseased
// sum beyond `last` is formed by single engine calls beyond it (correct, but
// at their cost).
class ReactorSweep {
public:
    static ReactorSweep Diseased(const DiseasedPopulation& population, int32_t m, int32_t lastCutpoint);
    static ReactorSweep DiseaseFree(int32_t n, double Sens, double Spec,
                                    SumRoute route = SumRoute::OnePass);

    ~ReactorSweep();
    ReactorSweep(ReactorSweep&&) noexcept;
    ReactorSweep& operator=(ReactorSweep&&) noexcept;

    // The sum of the probabilities of 0..c reactors; 0 for c < 0.
    double UpTo(int32_t c, const Thresholds& thresholds = {});

    struct Sums;  // how one distribution's sums are formed and kept

private:
    explicit ReactorSweep(std::unique_ptr<Sums> sums);
    std::unique_ptr<Sums> sums_;
};

}  // namespace Absentia
