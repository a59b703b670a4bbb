#include "RiskRepresentative.h"

#include <limits>
#include <numeric>

#include "PrevalenceConversion.h"

namespace Absentia {

namespace {

// Beyond any sample the search may try, and at or above any threshold: the
// simple binomial, and no candidate held back by the population's size.
constexpr int32_t InfinitePopulation = std::numeric_limits<int32_t>::max();

}  // namespace

RepresentativeDesign RepresentativeOf(const RiskRequest& request) {
    RepresentativeDesign design;
    if (!request.GroupSizes.empty())
        design.Population = std::accumulate(request.GroupSizes.begin(), request.GroupSizes.end(), int64_t{0});
    // Finite groups too large for one population's size are as good as infinite.
    const bool infinite = !design.Population || *design.Population > InfinitePopulation;
    const auto population = infinite ? InfinitePopulation : static_cast<int32_t>(*design.Population);
    CalcSettings settings = request.Settings;
    if (infinite) settings.Formula = FormulaChoice::SimpleBinomial;
    settings.D = static_cast<int32_t>(DiseasedFromPrevalenceText(request.Typed.PrevText, population).value_or(0));
    const TypedPercentages& typed = request.Typed;
    if (std::string refusal = SampleSizeInputsRefusal(typed, population, settings); !refusal.empty()) {
        design.Outcome.Message = std::move(refusal);
        return design;
    }
    design.Outcome = SearchSampleSize(AcceptedSampleSizeInputs(typed, population, settings), [](const TIterationLine&) {});
    return design;
}

}  // namespace Absentia
