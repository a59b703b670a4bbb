/*
 * Turns the explorer's test, its chosen design and the confidence tab's inputs into one
 * ConfidenceRequest, runs CalculateConfidence on it, and words the answer. ComputeConfidence keeps
 * the request beside the answer, so the printout's input lines, the command-line text and CSV, the
 * summary and the plot's labels all read from the same figures. The summary comes from three
 * private helpers: the outcome with what it is worth, what the survey does to the confidence with
 * any note or warning, and when the target is reached.
 */
#include "ExplorerConfidence.h"

#include "ConfidenceInputChecks.h"
#include "ConfidenceWording.h"
#include "FormulaName.h"
#include "NumberHelpers.h"
#include "PlainText.h"

namespace Absentia {

namespace {

// An answer for a design (declared free) gives herd-level sensitivity as the complement of
// IfDiseased and specificity as IfFree, to 6 decimals; an exact count gives both likelihoods to 6
// significant digits instead.
std::string OutcomeSentence(const ConfidenceFigures& f) {
    const std::string count = std::to_string(f.Outcome.Count);
    const std::string among = " among " + std::to_string(f.Design.SampleSize) + ". ";
    const ConfidenceAnswer& a = f.Answer;
    if (a.Design)
        return "Declared free: " + count + " or fewer reactors" + among + "Herd-level sensitivity " +
               ComplementSixDecimalsOrSize(a.Likelihoods.IfDiseased) + ", herd-level specificity " +
               SixDecimalsOrSize(a.Likelihoods.IfFree);
    // The likelihoods of one count can lie far below what 6 decimals show.
    return "Exactly " + count + (f.Outcome.Count == 1 ? " reactor" : " reactors") + among + "P(" + count + " | free) " +
           NumberHelpers::FormatSignificant(a.Likelihoods.IfFree, 6) + ", P(" + count + " | diseased) " +
           NumberHelpers::FormatSignificant(a.Likelihoods.IfDiseased, 6);
}

std::string TargetSentence(const ConfidenceFigures& f) {
    const PeriodsToTarget& toTarget = f.Answer.Course.ToTarget;
    const std::string target = "Target " + f.TargetText + ": ";
    // Reached names its period count, singular for 1; Never has its own sentence.
    switch (toTarget.Reach) {
    case TargetReach::Reached:
        return target + "reached after " + std::to_string(toTarget.Periods) +
               (toTarget.Periods == 1 ? " period." : " periods.");
    case TargetReach::Never: return target + "never reached.";
    case TargetReach::NotWithinSearch: break;
    }
    // Reached through NotWithinSearch (or any value outside the three cases), naming
    // MaxPeriodsToTarget as the limit searched.
    return target + "not reached within " + std::to_string(MaxPeriodsToTarget) + " periods.";
}

const char* EffectOnly(SurveyEffect effect) {
    // Unchanged, and any other value, fall through to the last return.
    switch (effect) {
    case SurveyEffect::Raised: return "the survey raises the confidence.";
    case SurveyEffect::Lowered: return "the survey lowers the confidence.";
    case SurveyEffect::Unchanged: break;
    }
    return "the survey leaves the confidence unchanged.";
}

// What the survey does to the confidence, with the note or warning that applies.
std::string EffectClause(const ConfidenceAnswer& a) {
    std::string clause = EffectOnly(a.Course.Effect);
    // The note and the warning are each appended only when non-empty, so both can appear, the note
    // first.
    if (std::string note = NoInformationNote(a.Likelihoods); !note.empty()) clause += " Note: " + note + ".";
    if (std::string warning = ImprobableOutcomeWarning(a.Likelihoods); !warning.empty())
        clause += " Warning: " + warning + ".";
    return clause;
}

}  // namespace

ConfidenceTabInputs OpeningConfidenceInputs(const ExplorerSeed& seed) {
    ConfidenceTabInputs inputs;
    // Without a found design the tab opens on its defaults: declared free, x = 0.
    if (!seed.Found) return inputs;
    // x starts at the found cut-point, and only an analysed seed switches the basis to an exact
    // count, so otherwise choosing "exactly x" starts at the boundary of declared free.
    inputs.Reactors = seed.Found->Cutpoint;
    if (seed.Analysed) inputs.Basis = OutcomeBasis::ReactorCount;
    return inputs;
}

ConfidenceRequest ConfidenceRequestOf(const ExplorerTest& test, const ExplorerDesign& design,
                                      const ConfidenceTabInputs& inputs) {
    const ResolvedTest resolved = ResolveTest(test);
    ConfidenceRequest request;
    request.Typed = resolved.Typed;
    request.Settings = resolved.Settings;
    request.Population = resolved.Population;
    request.SampleSize = design.SampleSize;
    // Declared free counts the design's cut-point, widened to int64, and ignores the tab's x: with
    // c = 27 and x = 5 the count is 27.
    request.Outcome = {inputs.Basis,
                       inputs.Basis == OutcomeBasis::ReactorCount ? inputs.Reactors : int64_t{design.Cutpoint}};
    request.Confidence = {inputs.PriorText, inputs.IntroductionText, inputs.TargetText, inputs.Periods};
    return request;
}

ConfidenceFigures ComputeConfidence(const ExplorerTest& test, const ExplorerDesign& design,
                                    const ConfidenceTabInputs& inputs) {
    const ConfidenceRequest request = ConfidenceRequestOf(test, design, inputs);
    // Target stays 0.0 unless the answer carries no refusal, so it is meaningful only when
    // Answer.Refusal is empty.
    ConfidenceFigures figures{design, request.Outcome, inputs.TargetText, 0.0,
                              FormulaName(request.Settings, request.Population), CalculateConfidence(request), request};
    // The accepted target is read again from the request's typed texts rather than parsed here, so
    // it matches what the calculation accepted.
    if (figures.Answer.Refusal.empty()) figures.Target = AcceptedConfidenceInputs(request.Confidence).Target;
    return figures;
}

LabelledValues ConfidenceInputLines(const ConfidenceFigures& f) {
    using namespace ConfidenceLabels;
    const ConfidenceRequest& r = f.Request;
    // The order here is the order of the printout's lines; the labels shared with the command line
    // come from ConfidenceLabels.
    return {
        {"Test sensitivity (%)", r.Typed.SensText},
        {"Test specificity (%)", r.Typed.SpecText},
        {"Design prevalence (%)", r.Typed.PrevText},
        {"Population size", std::to_string(r.Population)},
        {"Formula", FormulaOptionName(r.Settings.Formula)},
        {"Infinite population threshold", std::to_string(r.Settings.InfPopThreshold)},
        {"Design n, c", std::to_string(f.Design.SampleSize) + ", " + std::to_string(f.Design.Cutpoint)},
        {"Outcome of each survey", ConfidenceBasis(f.Outcome)},
        {Prior, r.Confidence.PriorText},
        {std::string(Introduction) + " per period", r.Confidence.IntroductionText},
        {Periods, std::to_string(r.Confidence.Periods)},
        {Target, r.Confidence.TargetText},
    };
}

std::string ConfidenceInputsText(const ConfidenceFigures& f) { return LabelledLines(ConfidenceInputLines(f)); }

std::string ConfidenceFiguresText(const ConfidenceFigures& f) {
    return ConfidenceText(f.Answer, f.Outcome, f.TargetText, f.Formula);
}

std::string ConfidenceFiguresCsv(const ConfidenceFigures& f) { return ConfidenceCsv(f.Answer); }

std::string ConfidenceSummary(const ConfidenceFigures& f) {
    // The newline splits the summary into the two lines shown above the plot.
    return OutcomeSentence(f) + "; " + EffectClause(f.Answer) + "\nEquilibrium " +
           SixDecimalsOrSize(f.Answer.Course.Equilibrium) + ". " + TargetSentence(f);
}

std::vector<std::string> ConfidenceRow(const ConfidencePeriod& period) { return ConfidencePeriodCells(period); }

std::string ConfidencePeriodText(const ConfidencePeriod& period) {
    return "period " + std::to_string(period.Period) + ": discounted prior " + SixDecimalsOrSize(period.Prior) +
           ", confidence " + SixDecimalsOrSize(period.Confidence);
}

// The target is labelled with its text as typed, not with the accepted value.
std::string TargetMarkText(const ConfidenceFigures& f) { return "target " + f.TargetText; }

std::string EquilibriumMarkText(const ConfidenceFigures& f) {
    return "equilibrium " + SixDecimalsOrSize(f.Answer.Course.Equilibrium);
}

}  // namespace Absentia
