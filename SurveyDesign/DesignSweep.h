#pragma once
// The figures of several designs of one sample size n, (n, c1), (n, c2), ...,
// at the cost of the largest cut-point alone: the probabilities of 0..last
// reactors among n units, of the population diseased at the design prevalence
// and of a disease-free one, are formed once (ReactorSweep), and each design's
// type I error and herd-level specificity are running sums over them.
//
//   DesignSweep(population, n, last, levels).Evaluate(c)
//       == EvaluateDesign(population, n, c, levels)   for 0 <= c <= last
//
// to the last bit, near ties and engine errors included: an error that the
// design (n, c) alone would raise, Evaluate(c) raises, and no other.
//
// Built for the rows of one n of a design table; reusable wherever several
// cut-points of one sample size are evaluated (the designs of one class of a
// region, for one). Cut-points may come in any order; the sums of every count
// up to the largest asked are kept, 16 bytes a count.

#include <cstdint>

#include "DesignEvaluation.h"

namespace Absentia {

class DesignSweep {
public:
    DesignSweep(const DiseasedPopulation& population, int32_t n, int32_t lastCutpoint,
                const ErrorLevels& levels);

    DesignFigures Evaluate(int32_t c);

private:
    int32_t n_;
    ErrorLevels levels_;
    Thresholds typeIThresholds_;
    Thresholds herdSpecificityThresholds_;
    ReactorSweep diseased_;
    ReactorSweep diseaseFree_;
};

}  // namespace Absentia
