#pragma once
// The sums over reactor counts that the two calculations form. Every sum is
// accumulated into a caller-given double (the shared CumProb or DisFreeProb),
// set to 0 first and rounded to a double after each term, so that it holds
// the partial sum should a term raise. The search and the analysis only ask
// for sums here; how they are formed can change without touching them.

#include <cstdint>

#include "CalcSettings.h"

namespace Absentia {

// The population diseased at the design prevalence, as GetProb sees it.
struct DiseasedPopulation {
    int32_t PopSize = 0;
    double Prev = 0.0;
    double Sens = 0.0;
    double Spec = 0.0;
    CalcSettings Settings;
};

struct CutPoint {
    int32_t Cutpoint = 0;
    double HerdSpecificity = 0.0;  // the disease-free sum of 0..Cutpoint reactors
};

// The cut-point rule CUT(m, limit): add the disease-free probabilities of
// 0, 1, 2, ... reactors in a sample of m units and stop after the term at which
// the sum is no longer below 1 - beta, or at `limit`. No term beyond m adds
// anything, so the rule also stops at m.
CutPoint FindCutPoint(int32_t m, int32_t limit, double Sens, double Spec, double beta,
                      double& running);

// The diseased-population probabilities of 0..c reactors in a sample of m
// units: the search's type I sum T(m, c) and the analysis's null p value.
double DiseasedUpTo(const DiseasedPopulation& population, int32_t m, int32_t c, double& running);

// The disease-free probabilities of 0..x-1 reactors in a sample of n units;
// 0 when x <= 0.
double DiseaseFreeBelow(int32_t x, int32_t n, double Sens, double Spec, double& running);

}  // namespace Absentia
