/*
 * Turns a finished calculation state and its settings into the wording of the analysis results.
 * ComposeAnalysisResultsTexts formats the figures once into Pieces and fills AnalysisResultsTexts:
 * the two p-values with their explanations, the calculation-method line and a conclusion. The
 * conclusion is chosen by comparing CumProb with alpha and 1 - DisFreeProb with beta.
 * AnalysisResultsPlainText joins those texts under their labels, and AnalysisReport sets that text
 * beside the inputs section under the results caption.
 */
#include "AnalysisResultsWording.h"

#include <cmath>

#include "FormulaName.h"
#include "NumberHelpers.h"

namespace Absentia {

namespace {

using NumberHelpers::FormatInt;

// True when no digit 1 to 9 appears, so "-0.000" and an empty text both count as zero.
bool WritesZero(const std::string& text) {
    return text.find_first_of("123456789") == std::string::npos;
}

// The pieces the sentences are made of, each in its own format.
struct Pieces {
    std::string x, n, prevalence, confidence, diseasedConfidence;
};

// Prevalence and both confidences are fractions times 100; the confidence is 1 - CumProb, so a
// CumProb of 0.0312 gives 96.88 before formatting.
Pieces ComposePieces(const TCalcState& s) {
    return {FormatInt(s.NumReactors, 1), FormatInt(s.SamSize, 1),
            FormatFigure(static_cast<SurveyStats::Extended>(s.Prev) * 100, 4, 2),
            FormatFigure((SurveyStats::Extended{1} - s.CumProb) * 100, 3, 2),
            FormatFigure(static_cast<SurveyStats::Extended>(s.DisFreeProb) * 100, 3, 2)};
}

// The null hypothesis is rejected when CumProb < alpha; the comparisons with
// beta are strict in the rejected branch and not in the other.
std::string Conclusion(const TCalcState& s, const Pieces& p, double alpha, double beta) {
    // The same value AltValue shows; it is compared with beta in both branches.
    const SurveyStats::Extended alternativeP = SurveyStats::Extended{1} - s.DisFreeProb;
    if (s.CumProb < alpha) {
        if (alternativeP > beta)
            return "These results are adequate to reject the null hypothesis and conclude that the "
                   "population is free from disease (at the expected minimum prevalence of " +
                   p.prevalence + "%) at the " + p.confidence + "% " + "confidence level.";
        // Reached when alternativeP <= beta, so equality lands here.
        return "These results are adequate to reject the null hypothesis but not to accept the "
               "alternate hypothesis.  We may conclude that the population is not free from "
               "disease, but that the prevalence is less than " +
               p.prevalence + "%.";
    }
    // alternativeP equal to beta falls through to the sample-too-small text.
    if (alternativeP < beta)
        return "These results are not adequate to conclude that the population is free from "
               "disease (at the expected minimum prevalence of " +
               p.prevalence + "%).  " + "The confidence level is only " + p.confidence +
               "%.  We may conclude that " + "the population is diseased at a confidence level of " +
               p.diseasedConfidence + "%.";
    return "These results are not adequate to reject the null hypothesis and conclude that the "
           "population is free from disease.  The sample size was too small to distinguish a "
           "population with prevalence of " +
           p.prevalence + "% from a disease free population.";
}

}  // namespace

// NaN and infinities keep their formatted text. Only a finite negative value whose text has no
// nonzero digit, such as -0.0000004 at 6 decimals, is redone as 0.
std::string FormatFigure(SurveyStats::Extended value, int decimals, int width) {
    const std::string text = NumberHelpers::FormatFixed(value, decimals, width);
    // A rounding below zero carries no meaning a reader could use: "-0.000%".
    if (!SurveyStats::IsNaN(value) && !SurveyStats::IsInfinite(value) && value < 0 && WritesZero(text))
        return NumberHelpers::FormatFixed(SurveyStats::Extended{0}, decimals, width);
    return text;
}

AnalysisResultsTexts ComposeAnalysisResultsTexts(const TCalcState& state,
                                                 const CalcSettings& settings) {
    // Read as typed; a text that is not a number gives the conversion's
    // partial value (the Calculate handler refuses such levels beforehand).
    const double alpha = NumberHelpers::ConvertReal(settings.AlphaText).Value;
    // alpha and beta are read on every call, so the conclusion follows the settings' current
    // texts, not the state.
    const double beta = NumberHelpers::ConvertReal(settings.BetaText).Value;
    const Pieces p = ComposePieces(state);

    AnalysisResultsTexts texts;
    // NullValue and AltValue are plain probabilities at 6 decimals, not percentages like the
    // sentence pieces.
    texts.NullValue = FormatFigure(state.CumProb, 6, 2);
    texts.AltValue = FormatFigure(SurveyStats::Extended{1} - state.DisFreeProb, 6, 2);
    texts.NullText = "This is the probability of observing " + p.x + " reactors or fewer in a sample" +
                     " of " + p.n + " animals from a population with a disease prevalence" + " of " +
                     p.prevalence + "%.";
    texts.AltText = "This is the probability of observing " + p.x + " reactors or more in a sample" +
                    " of " + p.n + " animals from a disease free population.";
    texts.CalculationMethod = CalculatedUsingText(settings, state.PopSize);
    texts.ConcLabel = Conclusion(state, p, alpha, beta);
    return texts;
}

std::string AnalysisResultsPlainText(const AnalysisResultsTexts& t) {
    namespace Labels = AnalysisResultsLabels;
    // Each group is one labelled line followed by its explanation; the calculation-method line
    // sits between the second and third groups, and every line ends with '\n'.
    return std::string(Labels::GroupBox1) + ": " + Labels::PValue + t.NullValue + '\n' + t.NullText + '\n' +
           Labels::GroupBox2 + ": " + Labels::PValue + t.AltValue + '\n' + t.AltText + '\n' +
           t.CalculationMethod + '\n' + Labels::GroupBox3 + ": " + t.ConcLabel + '\n';
}

// Two sections: the recorded inputs first, then "Results" holding the plain text above.
CalculationReport AnalysisReport(const RecordedInputs& inputs, const AnalysisResultsTexts& results) {
    return {AnalysisResultsLabels::Caption,
            {InputsSection(inputs), {"Results", AnalysisResultsPlainText(results)}}};
}

}  // namespace Absentia
