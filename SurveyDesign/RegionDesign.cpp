/*
 * Designs a two-stage regional survey. DesignRegion first runs RegionRefusal, then searches one
 * within-herd design for each distinct herd size. It folds the class designs into a herd test of
 * bounds and count-weighted means, then searches and evaluates the across-herds design under that
 * test. Every step writes into one RegionAnswer; a step that fails or stops returns false with its
 * reason in Kind and Message, so later steps never run. The stop callback is asked before each
 * search, and a true answer resets the whole RegionAnswer.
 */
#include "RegionDesign.h"

#include <algorithm>
#include <exception>
#include <map>
#include <optional>

#include "ClampedProbability.h"
#include "InputChecks.h"
#include "PrevalenceConversion.h"

namespace Absentia {

namespace {

// The singular is used only for exactly 1: Counted(1, ...) gives "1 animal", Counted(40, ...)
// gives "40 animals".
std::string Counted(int64_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string InContext(const std::string& context, const std::string& reason) {
    return context + ": " + reason;
}

// Starts from the request's shared settings and overrides only the error-level texts and the
// diseased units, so both stages share everything else.
CalcSettings SearchSettings(const RegionRequest& request, const std::string& alpha,
                            const std::string& beta, int32_t diseased) {
    CalcSettings settings = request.Settings;
    settings.AlphaText = alpha;
    settings.BetaText = beta;
    settings.D = diseased;
    return settings;
}

SampleSizeInputs WithinHerdInputs(const RegionRequest& request, int32_t size) {
    return AcceptedSampleSizeInputs(
        ConvertPercentages(request.SensText, request.SpecText, request.WithinPrevText), size,
        WithinHerdSettings(request, size));
}

// Whether the design is to end before its next search; its answer so far is dropped.
bool Stopped(const std::function<bool()>& stop, RegionAnswer& answer) {
    // An empty stop function never stops. Resetting to defaults leaves Kind Failure, an empty
    // Message, no classes, and Herds and DiseasedHerds at 0.
    if (!stop || !stop()) return false;
    answer = {};
    return true;
}

// How a search that did not find a design ends the region's design.
void EndAt(const std::string& context, OutcomeKind kind, const std::string& message,
           RegionAnswer& answer) {
    answer.Kind = kind;
    answer.Message = InContext(context, message);
}

// The figures of (n, c); an engine error ends the design as a failure, as one
// in a search does.
std::optional<DesignFigures> Evaluated(const std::string& context, const SampleSizeInputs& inputs,
                                       int32_t n, int32_t c, RegionAnswer& answer) {
    // Any std::exception from EvaluateDesign becomes a Failure whose message carries the context,
    // and the caller gets nullopt; other thrown types are not caught here.
    try {
        return EvaluateDesign(inputs, n, c, {inputs.Alpha, inputs.Beta});
    } catch (const std::exception& error) {
        EndAt(context, OutcomeKind::Failure, ExceptionReason(error), answer);
    }
    return std::nullopt;
}

// Step 1 for one herd size: the design, or false when the search stopped or
// failed (answer then says why).
bool DesignWithinHerds(const RegionRequest& request, int32_t size, RegionClassDesign& design,
                       RegionAnswer& answer) {
    const std::string context = WithinHerdsContext(size);
    const SampleSizeInputs inputs = WithinHerdInputs(request, size);
    const SampleSizeOutcome outcome = SearchSampleSize(inputs, [](const TIterationLine&) {});
    // Any kind other than Result, a failure or a stop warning, is passed on unchanged with the
    // context put in front.
    if (outcome.Kind != OutcomeKind::Result) {
        EndAt(context, outcome.Kind, outcome.Message, answer);
        return false;
    }
    // The search's (n, c) is evaluated again to get the herd sensitivity and specificity at the
    // inputs' own alpha and beta.
    const std::optional<DesignFigures> figures =
        Evaluated(context, inputs, outcome.Result.SampleSize, outcome.Result.Cutpoint, answer);
    if (!figures) return false;
    // Class is left unset here; DesignEveryClass fills it in for each class, since one design
    // serves every class of this size.
    design.Diseased = inputs.Settings.D;
    design.SampleSize = figures->SampleSize;
    design.Cutpoint = figures->Cutpoint;
    design.HerdSensitivity = ClampedProbability(figures->HerdSensitivity);
    design.HerdSpecificity = ClampedProbability(figures->HerdSpecificity);
    return true;
}

// sum(count_s x ns_s), sum(count_s x SeHs) and sum(count_s x SpHs), exact
// in the animals for any accepted region: the first is below 2^62, within the
// 64 bits of an extended mantissa.
struct ClassSums {
    SurveyStats::Extended Animals = 0;
    SurveyStats::Extended Sensitivity = 0;
    SurveyStats::Extended Specificity = 0;
};

ClassSums SumsOver(const std::vector<RegionClassDesign>& classes) {
    ClassSums sums;
    for (const RegionClassDesign& d : classes) {
        // Converting the count first keeps each product in the extended type, so count x
        // SampleSize cannot overflow 32 bits.
        const auto count = static_cast<SurveyStats::Extended>(d.Class.Count);
        sums.Animals += count * d.SampleSize;
        sums.Sensitivity += count * d.HerdSensitivity;
        sums.Specificity += count * d.HerdSpecificity;
    }
    return sums;
}

// Step 2: the bounds and the means of the classes' herd tests.
HerdTest HerdTestOf(const std::vector<RegionClassDesign>& classes, int32_t herds) {
    // The minimums start at 1 and the maximum at 0, so the first class sets all three; the means
    // are filled in below.
    HerdTest herd{1.0, 1.0, 0.0, 0.0, 0.0};
    for (const RegionClassDesign& design : classes) {
        herd.Sensitivity = std::min(herd.Sensitivity, design.HerdSensitivity);
        herd.Specificity = std::min(herd.Specificity, design.HerdSpecificity);
        herd.LargestSpecificity = std::max(herd.LargestSpecificity, design.HerdSpecificity);
    }
    const ClassSums sums = SumsOver(classes);
    // The extended sums are divided by H before rounding to double: 5 herds at SeHs 0.9 and 15 at
    // 0.7 give (4.5 + 10.5) / 20 = 0.75.
    herd.MeanSensitivity = ClampedProbability(static_cast<double>(sums.Sensitivity / herds));
    herd.MeanSpecificity = ClampedProbability(static_cast<double>(sums.Specificity / herds));
    return herd;
}

// Steps 1 and 2; false when a class ended the design.
bool DesignEveryClass(const RegionRequest& request, const std::vector<HerdClass>& classes,
                      const std::function<bool()>& stop, RegionAnswer& answer) {
    // With 40:3,40:5 the size 40 is searched only once, and both classes copy the same figures.
    std::map<int32_t, RegionClassDesign> bySize;  // a size is searched once
    for (const HerdClass& herdClass : classes) {
        auto found = bySize.find(herdClass.Size);
        if (found == bySize.end()) {
            RegionClassDesign design;
            // The stop check runs only before a new size's search. If that search fails, the
            // classes pushed so far stay in answer.
            if (Stopped(stop, answer) || !DesignWithinHerds(request, herdClass.Size, design, answer)) return false;
            found = bySize.emplace(herdClass.Size, design).first;
        }
        RegionClassDesign design = found->second;
        design.Class = herdClass;
        answer.Classes.push_back(design);
    }
    // answer.Herds was set by DesignRegion before this call, and HerdTestOf divides by it.
    answer.Herd = HerdTestOf(answer.Classes, answer.Herds);
    return true;
}

// Steps 3 and 4; false when the search across the herds stopped or failed.
bool DesignAcrossHerds(const RegionRequest& request, const std::function<bool()>& stop, RegionAnswer& answer) {
    if (Stopped(stop, answer)) return false;
    const std::string context = AcrossHerdsContext(answer.Herds);
    // Dereferencing Herd relies on DesignEveryClass having succeeded first, which the && in
    // DesignRegion ensures.
    SampleSizeInputs inputs = AcrossHerdsInputs(request, answer.Herds, *answer.Herd);
    const SampleSizeOutcome outcome = SearchSampleSize(inputs, [](const TIterationLine&) {});
    if (outcome.Kind != OutcomeKind::Result) {
        EndAt(context, outcome.Kind, outcome.Message, answer);
        return false;
    }
    const int32_t m = outcome.Result.SampleSize;
    const int32_t k = outcome.Result.Cutpoint;
    // The first evaluation uses the bounds: SeH, and SpH- with SpH+ on the diseased side, giving
    // the guaranteed region figures.
    const std::optional<DesignFigures> bounds = Evaluated(context, inputs, m, k, answer);
    const HerdTest& herd = *answer.Herd;
    // The second evaluation keeps the same (m, k) but swaps in the count-weighted means and drops
    // SpDiseased, so both sides use SpH~.
    inputs.Sens = herd.MeanSensitivity;
    inputs.Spec = herd.MeanSpecificity;
    inputs.SpDiseased.reset();
    const std::optional<DesignFigures> expected =
        bounds ? Evaluated(context, inputs, m, k, answer) : std::nullopt;
    if (!expected) return false;

    RegionFigures region;
    region.HerdsToSample = m;
    region.HerdCutpoint = k;
    region.Sensitivity = ClampedProbability(bounds->HerdSensitivity);
    region.Specificity = ClampedProbability(bounds->HerdSpecificity);
    region.ExpectedSensitivity = ClampedProbability(expected->HerdSensitivity);
    region.ExpectedSpecificity = ClampedProbability(expected->HerdSpecificity);
    // The extended sum times m, divided by H: m = 5, with 5 herds at ns 20 and 5 at ns 25, gives 5
    // x 225 / 10 = 112.5.
    region.ExpectedAnimals = static_cast<double>(m * SumsOver(answer.Classes).Animals / answer.Herds);
    answer.Region = region;
    return true;
}

}  // namespace

std::string WithinHerdsContext(int32_t size) { return "Within herds of " + Counted(size, "animal", "animals"); }

std::string AcrossHerdsContext(int32_t herds) { return "Across the " + Counted(herds, "herd", "herds"); }

int32_t RegionDiseased(const std::string& percentText, int32_t population) {
    // An infected herd holds at least one diseased animal, an infected region
    // at least one infected herd: Round(3 x 10 / 100) would be none.
    const int64_t rounded = DiseasedFromPrevalenceText(percentText, population).value_or(0);
    // A refused text yields no value; it is read as 0 and lifted to 1, as any rounding to zero is.
    return static_cast<int32_t>(std::max<int64_t>(1, rounded));
}

CalcSettings WithinHerdSettings(const RegionRequest& request, int32_t size) {
    return SearchSettings(request, request.Targets.HerdAlpha, request.Targets.HerdBeta,
                          RegionDiseased(request.WithinPrevText, size));
}

CalcSettings AcrossHerdsSettings(const RegionRequest& request, int32_t herds) {
    return SearchSettings(request, request.Targets.Alpha, request.Targets.Beta,
                          RegionDiseased(request.HerdPrevText, herds));
}

SampleSizeInputs AcrossHerdsInputs(const RegionRequest& request, int32_t herds, const HerdTest& test) {
    SampleSizeInputs inputs = AcceptedSampleSizeInputs(
        ConvertPercentages(request.SensText, request.SpecText, request.HerdPrevText), herds,
        AcrossHerdsSettings(request, herds));
    // The accepted inputs are built from the typed texts, then overwritten with the herd test's
    // proportions: SeH and SpH- for the free side, SpH+ for the diseased side.
    inputs.Sens = test.Sensitivity;
    inputs.Spec = test.Specificity;
    inputs.SpDiseased = test.LargestSpecificity;
    return inputs;
}

std::string RegionRefusal(const RegionRequest& request) {
    const HerdClassesParse parsed = ParseHerdClasses(request.ClassesText);
    if (!parsed.Refusal.empty()) return parsed.Refusal;
    // Every class is checked in the order typed, a repeated size again each time, and the first
    // reason wins.
    for (const HerdClass& herdClass : parsed.Classes) {
        const int32_t size = herdClass.Size;
        const std::string reason = SampleSizeInputsRefusal(
            ConvertPercentages(request.SensText, request.SpecText, request.WithinPrevText), size,
            WithinHerdSettings(request, size));
        if (!reason.empty()) return InContext(WithinHerdsContext(size), reason);
    }
    // The test's texts were accepted within the herds; across them the
    // prevalence is PH and the error levels alpha and beta.
    const auto herds = static_cast<int32_t>(TotalHerds(parsed.Classes));
    const std::string reason = SampleSizeInputsRefusal(
        ConvertPercentages(request.SensText, request.SpecText, request.HerdPrevText), herds,
        AcrossHerdsSettings(request, herds));
    if (!reason.empty()) return InContext(AcrossHerdsContext(herds), reason);
    return {};
}

RegionAnswer DesignRegion(const RegionRequest& request, const std::function<bool()>& stop) {
    RegionAnswer answer;
    answer.Message = RegionRefusal(request);
    if (!answer.Message.empty()) return answer;
    const std::vector<HerdClass> classes = ParseHerdClasses(request.ClassesText).Classes;
    answer.Herds = static_cast<int32_t>(TotalHerds(classes));
    // Herds and DiseasedHerds are filled in before the searches, so a failure or stop warning from
    // a search still reports them.
    answer.DiseasedHerds = AcrossHerdsSettings(request, answer.Herds).D;
    // The && keeps the across-herds step from running after a class failed. Kind becomes Result
    // only when both steps succeed; otherwise it stays as EndAt or the default left it.
    if (DesignEveryClass(request, classes, stop, answer) && DesignAcrossHerds(request, stop, answer))
        answer.Kind = OutcomeKind::Result;
    return answer;
}

}  // namespace Absentia
