/*
 * Turns a curve request into one operating-characteristic curve per design, or into one refusal.
 * CurveRequestRefusal and CalculateCurves build the same accepted test and parsed prevalences and
 * pass them to RefusalOf, so the early check gives exactly the refusal the calculation would.
 * RefusalOf checks the inputs, the prevalences and each design, then adds up the work one sample
 * size at a time. CalculateCurves computes the curves of all cut-points of a sample size together,
 * keyed by that size, and then picks each design's curve by its cut-point.
 */
#include "CurvesOfDesigns.h"

#include <algorithm>
#include <map>

#include "DesignInputChecks.h"
#include "DesignRanges.h"
#include "ProbabilityRule.h"

namespace Absentia {

namespace {

// The cut-points of the designs of sample size n, in their order.
std::vector<int32_t> CutpointsOf(const std::vector<SampleDesign>& designs, int32_t n) {
    // Duplicate cut-points are kept, so designs repeated in the request count once each here.
    std::vector<int32_t> cutpoints;
    for (const SampleDesign& d : designs)
        if (d.SampleSize == n) cutpoints.push_back(d.Cutpoint);
    return cutpoints;
}

// True when no earlier design has the same sample size; for sizes {120, 60, 120} this gives true,
// true, false.
bool FirstOfItsSampleSize(const std::vector<SampleDesign>& designs, std::size_t i) {
    return std::none_of(designs.begin(), designs.begin() + static_cast<std::ptrdiff_t>(i),
                        [&](const SampleDesign& d) { return d.SampleSize == designs[i].SampleSize; });
}

std::string RefusalOf(const CurveRequest& request, const DiseasedPopulation& test,
                      const PrevalenceRangeParse& prevalences) {
    const std::vector<SampleDesign>& designs = request.Designs;
    std::string refusal = CurveInputsRefusal(request.Typed, request.Population, request.Settings);
    if (refusal.empty()) refusal = prevalences.Refusal;
    // Only designs after the first are named, and an empty reason stays empty so the loops below
    // keep going.
    const auto named = [&](std::size_t i, const std::string& reason) {
        return i == 0 || reason.empty() ? reason : "Compared design " + DesignName(designs[i]) + ": " + reason;
    };
    for (std::size_t i = 0; i < designs.size() && refusal.empty(); ++i)
        refusal = named(i, DesignRefusal(request.Population, designs[i].SampleSize, designs[i].Cutpoint));
    // The work of the curves adds up one sample size at a time.
    SurveyStats::Extended work = 0;
    // The running total is tested after each new sample size, so the refusal names the first
    // design of the size that carries the total past the bound.
    for (std::size_t i = 0; i < designs.size() && refusal.empty(); ++i) {
        if (!FirstOfItsSampleSize(designs, i)) continue;
        const int32_t n = designs[i].SampleSize;
        // The count of points is taken after any whole-unit collapse, so the work counts the
        // prevalences that will actually be computed.
        work += CurvesWork(request.Population, test.Sens, test.Spec, request.Settings, n, CutpointsOf(designs, n),
                           prevalences.Points.size());
        refusal = named(i, CurveWorkRefusal(work));
    }
    return refusal;
}

PrevalenceRangeParse PrevalencesOf(const CurveRequest& request) {
    PrevalenceRangeParse prevalences = ParsePrevalenceRange(request.PrevalenceRange);
    // Snapping is skipped on a refused parse, on a population of 0 (WholeUnitPrevalences divides
    // by it), and when the settings take the simple binomial.
    if (request.AtWholeDiseasedUnits && prevalences.Refusal.empty() && request.Population > 0 &&
        !TakesSimpleBinomial(request.Population, request.Settings))
        prevalences.Points = WholeUnitPrevalences(prevalences.Points, request.Population);
    return prevalences;
}

}  // namespace

std::string CurveRequestRefusal(const CurveRequest& request) {
    return RefusalOf(request, AcceptedPopulation(request.Typed, request.Population, request.Settings),
                     PrevalencesOf(request));
}

CurveAnswer CalculateCurves(const CurveRequest& request, const std::function<bool()>& stop) {
    const PrevalenceRangeParse prevalences = PrevalencesOf(request);
    const DiseasedPopulation test = AcceptedPopulation(request.Typed, request.Population, request.Settings);
    CurveAnswer answer;
    // The refusal uses the same prevalences and test that the curves below are computed from.
    answer.Refusal = RefusalOf(request, test, prevalences);
    if (!answer.Refusal.empty()) return answer;

    // One group of curves a sample size, computed when its first design
    // comes, so that the curves fail at the first design in order that fails
    // on its own.
    std::map<int32_t, std::vector<OperatingCurve>> bySampleSize;
    for (const SampleDesign& design : request.Designs) {
        auto group = bySampleSize.find(design.SampleSize);
        if (group == bySampleSize.end()) {
            // Built only at the first design of a size, with every cut-point of that size, so
            // later designs of the size find their curve in this group.
            group = bySampleSize
                        .emplace(design.SampleSize,
                                 OperatingCharacteristics(request.Population, test.Sens, test.Spec, request.Settings,
                                                          design.SampleSize, CutpointsOf(request.Designs, design.SampleSize),
                                                          prevalences.Points, stop))
                        .first;
        }
        // A stop gives an empty answer: neither curves nor a refusal.
        if (stop && stop()) return {};
        // The find always succeeds, because the group was built from CutpointsOf, which includes
        // this design's cut-point.
        const auto curve = std::find_if(group->second.begin(), group->second.end(),
                                        [&](const OperatingCurve& c) { return c.Cutpoint == design.Cutpoint; });
        // An engine failure becomes the refusal and drops the curves gathered so far.
        if (!curve->Failure.empty()) return {curve->Failure, {}};
        answer.Curves.push_back({design, curve->Points});
    }
    return answer;
}

}  // namespace Absentia
