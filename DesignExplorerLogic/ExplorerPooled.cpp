/*
 * Turns the explorer's test and the Pooled tab's inputs into a pooled request, runs the pooled
 * design search, and, when a design is found, evaluates two system-sensitivity curves over
 * prevalences taken from the design prevalence. ComputePooled follows that path: PooledRequestOf
 * builds the request, DesignPooled answers it, and CurvesOf either refuses the plot by the work
 * bound or computes both curves. The same stop callback goes to the search and to each curve.
 * PooledStatus then picks the line to show from the answer's kind and the curves' refusal, and the
 * name and point helpers word the plot.
 */
#include "ExplorerPooled.h"

#include <algorithm>

#include "InputLimits.h"
#include "NumberHelpers.h"
#include "PlainText.h"

namespace Absentia {

namespace {

std::vector<PrevalencePoint> CurvePrevalences(const PooledPopulation& population) {
    // The negated test below also turns away a NaN prevalence, not only zero.
    const double p = 100 * static_cast<double>(population.Prevalence);
    // A typed D of 0 has no design prevalence to scale the curves by.
    if (!(p > 0)) return {};
    // Bounds written as they are read back, with 15 significant digits.
    const auto bound = [](double value) { return NumberHelpers::FormatSignificant(value, 15); };
    // Example: with p = 2 the range text is "0:6:0.1", so 0 to 6 in steps of 0.1; with p = 50 the
    // top is min(150, 100) = 100 and the step 2.5.
    return ParsePrevalenceRange("0:" + bound(std::min(3 * p, 100.0)) + ":" + bound(p / 20)).Points;
}

std::string Units(int64_t count, const char* one, const char* many) {
    // Only a count of exactly 1 takes the singular, so 0 reads "0 pools".
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

PooledCurves CurvesOf(const PooledPopulation& population, const PooledFigures& design,
                      const std::function<bool()>& stop) {
    PooledCurves curves;
    const std::vector<PrevalencePoint> prevalences = CurvePrevalences(population);
    const PoolsAndCutpoint pools{design.Pools, design.Cutpoint};
    // The work of both curves is summed and checked before either is computed, so the plot is
    // refused whole rather than drawn with one curve; pool size 1 gives the unpooled design with
    // the same pools count and cut-point.
    const SurveyStats::Extended work = PooledCurveWork(population, design.PoolSize, pools, prevalences) +
                                       PooledCurveWork(population, 1, pools, prevalences);
    if (work > InputLimits::MaxTableWork) {
        curves.Refusal = "The plot would take more than " +
                         NumberHelpers::FormatFixed(InputLimits::MaxTableWork, 0, 0) +
                         " terms to evaluate; it is left out.";
        return curves;
    }
    curves.Pooled = PooledSensitivityCurve(population, design.PoolSize, pools, prevalences, stop);
    // Keeping design.Pools as the number of single units makes both curves spend the same number
    // of tests.
    curves.Unpooled = PooledSensitivityCurve(population, 1, pools, prevalences, stop);
    return curves;
}

}  // namespace

// Only the pool test is taken from the seed; prevalence, population and targets are read from the
// explorer's test each time PooledRequestOf runs.
PooledTabInputs OpeningPooledInputs(const ExplorerSeed& seed) {
    PooledTabInputs inputs;
    inputs.PoolSensText = seed.Test.SensText;
    inputs.PoolSpecText = seed.Test.SpecText;
    // A population below 1 keeps the default largest pool size; population 4 caps it at 4.
    if (seed.Test.Population >= 1) inputs.MaxPoolSize = std::min(inputs.MaxPoolSize, seed.Test.Population);
    return inputs;
}

PooledRequest PooledRequestOf(const ExplorerTest& test, const PooledTabInputs& inputs) {
    PooledRequest request;
    request.PoolSensText = inputs.PoolSensText;
    request.PoolSpecText = inputs.PoolSpecText;
    // Exactly one of Diseased and PrevText is filled, following which field was typed; the other
    // stays as the request was constructed.
    if (test.DiseasedTyped) request.Diseased = test.Diseased;
    else request.PrevText = test.PrevText;
    request.Population = test.Population;
    request.PoolSize = inputs.PoolSize;
    request.MaxPoolSize = inputs.MaxPoolSize;
    request.AlphaText = test.AlphaText;
    request.BetaText = test.BetaText;
    request.MaxSampleSize = inputs.MaxSampleSize;
    request.InfPopThreshold = test.InfPopThreshold;
    return request;
}

PooledTabFigures ComputePooled(const ExplorerTest& test, const PooledTabInputs& inputs,
                               const std::function<bool()>& stop) {
    // The request is kept with the figures so the tab can show what was asked even when it is
    // refused.
    PooledTabFigures figures{PooledRequestOf(test, inputs), {}, {}};
    figures.Answer = DesignPooled(figures.Request, stop);
    if (figures.Answer.Design) {
        // Only the curves are guarded: an exception there becomes the curves' refusal while the
        // design found is kept; exceptions from DesignPooled are not caught here.
        try {
            figures.Curves = CurvesOf(figures.Answer.Population, *figures.Answer.Design, stop);
        } catch (const std::exception& error) {
            figures.Curves = {{}, {}, "The plot: " + ExceptionReason(error)};
        }
    }
    return figures;
}

std::string PooledStatus(const PooledTabFigures& figures) {
    const PooledAnswer& answer = figures.Answer;
    switch (answer.Kind) {
    // For a result the line is the curves' refusal, empty when the plot was drawn.
    case OutcomeKind::Result: return figures.Curves.Refusal;
    case OutcomeKind::StopWarning: return answer.Message;
    default: break;
    }
    // A failure with no message, a stopped search, gives an empty line.
    return answer.Message.empty() ? std::string() : std::string(InvalidInputMessage) + ": " + answer.Message;
}

std::string PooledCurveName(const PooledFigures& d) {
    return Units(d.Pools, "pool", "pools") + " of " + std::to_string(d.PoolSize);
}

std::string UnpooledCurveName(const PooledFigures& d) { return Units(d.Pools, "single unit", "single units"); }

std::string PooledPointText(const PooledCurvePoint& point) {
    return "prevalence " + point.Prevalence.Text + "%: system sensitivity " +
           SixDecimals(static_cast<double>(point.SystemSensitivity));
}

}  // namespace Absentia
