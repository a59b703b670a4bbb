#pragma once
// The probabilities of what one survey saw, in a disease-free population (F)
// and in one diseased at the design prevalence (D):
//
//   declared free (c or fewer reactors):  F = SpH = sum_{x <= c} P(x | free)
//                                         D = 1 - SeH = sum_{x <= c} P(x | diseased)
//   exactly x reactors:                   F = BinomProb(x, n, 0, Se, Sp)
//                                         D = GetProb(N, x, P*, n, Se, Sp, settings)
//
// The confidence of freedom depends on their ratio alone. They are kept in
// extended precision: an exact count far from what either population gives
// can have both below the smallest double and still a clear ratio.

#include <cstdint>

#include "ClampedProbability.h"
#include "DesignEvaluation.h"
#include "ReactorSums.h"
#include "SurveyStats.h"

namespace Absentia {

struct SurveyLikelihoods {
    SurveyStats::Extended IfFree = 1;      // F
    SurveyStats::Extended IfDiseased = 1;  // D
    // A probability of an exact count lay below the extended range and was
    // taken as 0.
    bool BelowRange = false;
};

// What every period's survey saw: the population declared free under the
// design's cut-point, or an exact number of reactors.
enum class OutcomeBasis { DeclaredFree, ReactorCount };

struct SurveyOutcome {
    OutcomeBasis Basis = OutcomeBasis::DeclaredFree;
    int64_t Count = 0;  // the cut-point c, or the reactors x
};

// From the design's figures, each clamped to [0, 1]. D is the type I error
// itself rather than 1 - SeH, into which a type I error below 6e-17 vanishes.
SurveyLikelihoods DeclaredFreeLikelihoods(const DesignFigures& design);

// Declared free under the cut-point c, both sums formed in extended
// precision: for a design whose two double sums both lie below the least
// normal double, where they have lost the ratio the confidence needs (a
// sample of 20000 at 95% specificity: F = 0.95^20000, about 1e-446, for
// c = 0). The terms are added from x = c down; below the mode each is smaller
// than the one above by a ratio r that only falls further (both
// distributions are log-concave), so the rest adds at most term x r / (1 - r)
// and the sum stops once that is below 2^-64 of it. Engine errors pass
// through; the caller has refused c outside 0..n.
SurveyLikelihoods ExtendedDeclaredFreeLikelihoods(const DiseasedPopulation& population, int32_t n,
                                                  int32_t c);

// Exactly x of n units react; a probability below the extended range is 0,
// with BelowRange set; other engine errors pass through. The caller has
// refused x outside 0..n.
SurveyLikelihoods ReactorCountLikelihoods(const DiseasedPopulation& population, int32_t n,
                                          int32_t x);

}  // namespace Absentia
