/*
 * Assembles the survey plan documents as ordered lists of parts, each starting from the same
 * title, date and version. The search report turns its recorded inputs into an explorer test so
 * its operating characteristic is computed as the explorer's is, over the default prevalence
 * range. The explorer report resolves its test, evaluates the one chosen design through
 * ComputeTable for its error levels, draws its curve over the tab's range, and adds the confidence
 * and region parts only when those tabs have figures.
 */
#include "PlanReports.h"

#include <algorithm>

#include "CurvesOfDesigns.h"
#include "ExplorerDefaults.h"
#include "ExplorerFigures.h"
#include "FormulaName.h"
#include "SSResultsWording.h"

namespace Absentia {

namespace {

SurveyPlanReport Dated(const ReportDating& dating) { return {SurveyPlanTitle, dating.Date, dating.Version, {}}; }

// The test of a calculation as the explorer takes it, the prevalence as typed.
ExplorerTest TestOf(const RecordedInputs& inputs) {
    // DiseasedTyped stays false, so ResolveTest derives the diseased units from the prevalence
    // text and ignores the Diseased copied below.
    ExplorerTest test;
    test.SensText = inputs.SensText;
    test.SpecText = inputs.SpecText;
    test.PrevText = inputs.PrevText;
    test.Population = inputs.Population;
    test.Diseased = inputs.Settings.D;
    test.Formula = inputs.Settings.Formula;
    test.InfPopThreshold = inputs.Settings.InfPopThreshold;
    test.AlphaText = inputs.Settings.AlphaText;
    test.BetaText = inputs.Settings.BetaText;
    return test;
}

// The explorer's fields in the words of the main window's report; the
// explorer has no maximum sample size.
LabelledValues ExplorerInputLines(const ExplorerTest& test) {
    const ResolvedTest resolved = ResolveTest(test);
    LabelledValues lines =
        InputLines({test.SensText, test.SpecText, resolved.PrevText, test.Population, resolved.Settings, {}});
    // The line is found by its label with a colon appended, so the label must match what
    // InputLines writes exactly.
    std::erase_if(lines, [](const auto& line) { return line.first == std::string(FieldLabels::MaxSampleSize) + ':'; });
    return lines;
}

// The curve `absentia-cli curve` prints for the design over `prevalenceRange`,
// with the marks of the targets when the test is accepted; its refusal in
// words when it is not.
ReportPart OperatingCharacteristicPart(const ExplorerTest& test, const ExplorerDesign& design,
                                       const std::string& prevalenceRange) {
    const ResolvedTest resolved = ResolveTest(test);
    // The percentages are converted with an empty prevalence text, the curve running over the
    // range rather than P*; the resolved settings still carry D.
    const CurveAnswer answer = CalculateCurves(
        {ConvertPercentages(test.SensText, test.SpecText, ""), resolved.Settings, test.Population, {design}, prevalenceRange});
    // A refused curve keeps the part's title, with the refusal as a sentence.
    if (!answer.Refusal.empty()) return {"Operating characteristic", {SentenceBlock("No curve: " + answer.Refusal)}};
    // One design is passed, so the answer's first curve is its curve.
    return CurvePart(design, answer.Curves.front().Points, FormulaName(resolved.Settings, resolved.Population),
                     TargetMarks(test));
}

}  // namespace

SurveyPlanReport SearchPlanReport(const RecordedInputs& inputs, const std::vector<TIterationLine>& lines,
                                  const TSSResult& result, const ReportDating& dating) {
    const SSResultsTexts texts = ComposeSSResultsTexts(result, inputs.Settings, inputs.Population);
    const ExplorerTest test = TestOf(inputs);
    SurveyPlanReport report = Dated(dating);
    report.Parts = {InputsPart(InputLines(inputs), texts.CalcGroupBoxCaption),
                    DesignPart(result.SampleSize, result.Cutpoint, texts.LExplanation),
                    ErrorsPart(SearchErrors(result, texts, inputs.Settings)),
                    OperatingCharacteristicPart(test, {result.SampleSize, result.Cutpoint}, DefaultPrevalenceRange(test)),
                    IterationsPart(lines)};
    return report;
}

SurveyPlanReport AnalysisPlanReport(const RecordedInputs& inputs, const AnalysisResultsTexts& texts,
                                    const ReportDating& dating) {
    SurveyPlanReport report = Dated(dating);
    // An analysis report has no curve or error part, only its inputs and figures.
    report.Parts = {InputsPart(InputLines(inputs), texts.CalculationMethod), AnalysisPart(texts)};
    return report;
}

SurveyPlanReport ExplorerPlanReport(const ExplorerInputs& inputs, const ConfidenceFigures& confidence,
                                    const RegionTabFigures& region, const ReportDating& dating) {
    const ExplorerTest& test = inputs.Test;
    const ExplorerDesign& design = inputs.Design;
    const std::string n = std::to_string(design.SampleSize), c = std::to_string(design.Cutpoint);
    // The one design's row of `absentia-cli table`, which is `evaluate`'s.
    const TableFigures table = ComputeTable(test, n, c, {});
    SurveyPlanReport report = Dated(dating);
    const ResolvedTest resolved = ResolveTest(test);
    report.Parts.push_back(InputsPart(ExplorerInputLines(test), CalculatedUsingText(resolved.Settings, resolved.Population)));
    report.Parts.push_back(DesignPart(design.SampleSize, design.Cutpoint, ""));
    // Without a design's row the error part keeps its title and states the table's refusal.
    if (table.Refusal.empty() && !table.Designs.empty())
        report.Parts.push_back(ErrorsPart(DesignErrors(table.Designs.front(), table.Targets)));
    else
        report.Parts.push_back({"Error levels", {SentenceBlock("No figures: " + table.Refusal)}});
    report.Parts.push_back(OperatingCharacteristicPart(test, design, inputs.PrevalenceRange));
    // The confidence part needs an accepted answer with at least one period.
    if (confidence.Answer.Refusal.empty() && !confidence.Answer.Course.Periods.empty())
        report.Parts.push_back(ConfidencePart(ConfidenceInputLines(confidence), confidence.Answer, confidence.Outcome,
                                              confidence.TargetText, confidence.Formula));
    // A stop warning still counts as figures here; only a failure or an empty class list leaves
    // the region part out.
    if (region.Answer.Kind != OutcomeKind::Failure && !region.Answer.Classes.empty())
        report.Parts.push_back(RegionPart(region.Request, region.Answer));
    return report;
}

}  // namespace Absentia
