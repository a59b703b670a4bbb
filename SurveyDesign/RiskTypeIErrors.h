#pragma once
// The type I errors of one design after another, as a search tries them:
// a group's probabilities are formed again only when its n_g or
// min(c, n_g) changed, and the convolution only from the first group, in
// its order (ConvolutionOrder), that changed; all of it again when c did.
//
//   RiskTypeIErrors(population).Formed(samples, c)
//       == FormedTypeIError(population, GroupsReactorProbs(population, samples, c, route), c)
//
// to the last bit, whatever designs came before: the same probabilities
// (a count's probability does not depend on how many counts are formed with
// it) and the same products added in the same order.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "ReactorConvolution.h"
#include "RiskEvaluation.h"

namespace Absentia {

class RiskTypeIErrors {
public:
    // The population must outlive this.
    explicit RiskTypeIErrors(const RiskPopulation& population);

    // T formed for (samples, c) by the population's route; engine errors
    // pass through.
    SurveyStats::Extended Formed(const GroupSamples& samples, int32_t c);

private:
    const RiskPopulation& population_;
    const std::vector<std::size_t> order_;
    std::vector<ReactorProbs> probs_;
    std::vector<std::pair<int32_t, int32_t>> formedFor_;  // (n_g, min(c, n_g)) of probs_
    int32_t lastCutpoint_ = -1;
    ReactorConvolution convolution_;
};

}  // namespace Absentia
