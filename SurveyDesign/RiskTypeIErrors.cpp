#include "RiskTypeIErrors.h"

#include <algorithm>

namespace Absentia {

RiskTypeIErrors::RiskTypeIErrors(const RiskPopulation& population)
    : population_(population), order_(ConvolutionOrder(population)), probs_(population.Groups.size()),
      formedFor_(population.Groups.size(), {-1, -1}) {}

SurveyStats::Extended RiskTypeIErrors::Formed(const GroupSamples& samples, int32_t c) {
    // Another c cuts every partial sum elsewhere. Until they agree with the
    // probabilities again, an engine error must leave them all to be formed.
    std::size_t firstChanged = c == lastCutpoint_ ? order_.size() : 0;
    lastCutpoint_ = -1;
    for (std::size_t k = 0; k < order_.size(); ++k) {
        const std::size_t g = order_[k];
        const std::pair<int32_t, int32_t> key{samples[g], std::min(c, samples[g])};
        if (formedFor_[g] == key) continue;
        probs_[g] = GroupReactorProbs(population_.Groups[g].Population, samples[g], c, population_.Settings.Sums);
        formedFor_[g] = key;
        firstChanged = std::min(firstChanged, k);
    }
    const SurveyStats::Extended formed = convolution_.AtMost(probs_, order_, c, firstChanged);
    lastCutpoint_ = c;
    return formed;
}

}  // namespace Absentia
