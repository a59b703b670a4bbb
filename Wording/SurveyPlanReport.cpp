/*
 * Builds the parts of a printed survey plan report from blocks of four kinds: sentences, labelled
 * lines, tables and a plot. Each Block helper sets the block's kind together with the one payload
 * that kind uses. The Part functions arrange those blocks under a heading for the inputs, the
 * design, the error levels against their targets, the operating characteristic, the iterations, an
 * analysis, the confidence of freedom and a region design. SearchErrors and DesignErrors build the
 * ErrorAgainstTarget rows that ErrorsPart takes.
 */
#include "SurveyPlanReport.h"

#include <utility>

#include "ErrorLevelRules.h"
#include "InputChecks.h"
#include "IterationList.h"
#include "NumberHelpers.h"
#include "RegionWording.h"
#include "ConfidenceWording.h"

namespace Absentia {

namespace {

const char* MetText(const ErrorAgainstTarget& row) {
    // Three outcomes: not met, met only through the tolerance, and met outright.
    if (!row.Met) return "not met";
    return row.WithinTolerance ? "met within the tolerance" : "met";
}

// What "met" means: the search takes a type I error within its tolerance of
// alpha as meeting alpha, so a figure a hair above alpha can be met.
std::string MeetingRule() {
    return "Alpha is met by a type I error below alpha + " +
           NumberHelpers::FormatSignificant(SearchTolerance, 6) +
           " (the search's tolerance), beta by a type II error at or below beta.";
}

}  // namespace

// The version and the date come from the report as stored: "Absentia " + version + ", " + date.
std::string ReportStamp(const SurveyPlanReport& report) { return "Absentia " + report.Version + ", " + report.Date; }

ReportBlock SentenceBlock(std::string sentence) {
    ReportBlock block;
    block.Kind = BlockKind::Sentence;
    block.Sentence = std::move(sentence);
    return block;
}

ReportBlock LabelledBlock(LabelledValues lines) {
    ReportBlock block;
    block.Kind = BlockKind::Labelled;
    block.Labelled = std::move(lines);
    return block;
}

ReportBlock TableBlock(std::vector<std::string> headers, std::vector<std::vector<std::string>> rows) {
    ReportBlock block;
    block.Kind = BlockKind::Table;
    block.Table = {std::move(headers), std::move(rows)};
    return block;
}

ReportPart InputsPart(const LabelledValues& inputs, const std::string& formulaSentence) {
    return {"Inputs", {LabelledBlock(inputs), SentenceBlock(formulaSentence)}};
}

ReportPart DesignPart(int32_t sampleSize, int32_t cutpoint, const std::string& explanation) {
    ReportPart part{"Design",
                    {LabelledBlock({{"Sample size n", std::to_string(sampleSize)}, {"Cut-point c", std::to_string(cutpoint)}}),
                     SentenceBlock(DecisionRuleText(sampleSize, cutpoint))}};
    // An empty explanation is left out, leaving the figures and the decision rule.
    if (!explanation.empty()) part.Blocks.push_back(SentenceBlock(explanation));
    return part;
}

ReportPart ErrorsPart(const std::vector<ErrorAgainstTarget>& rows) {
    std::vector<std::vector<std::string>> cells;
    for (const ErrorAgainstTarget& row : rows) cells.push_back({row.Name, row.Achieved, row.Target, MetText(row)});
    // The table is followed by the rule that says what "met" means.
    return {"Error levels", {TableBlock({"figure", "achieved", "target", "met"}, std::move(cells)), SentenceBlock(MeetingRule())}};
}

std::vector<ErrorAgainstTarget> SearchErrors(const TSSResult& result, const SSResultsTexts& texts,
                                             const CalcSettings& settings) {
    const ErrorLevels levels = ConvertedErrorLevels(settings);
    const bool alpha = MeetsAlpha(result.TypeIError, levels.Alpha);
    const bool tolerated = alpha && result.TypeIError > levels.Alpha;
    const bool beta = MeetsBeta(result.HerdSpecificity, levels.Beta);
    return {{"Type I error", texts.Ltype1, texts.LTtype1, alpha, tolerated},
            {"Type II error", texts.Ltype2, texts.LTtype2, beta},
            {"Herd-level sensitivity", texts.Lsens, texts.LTSens, alpha, tolerated},
            {"Herd-level specificity", texts.LSpec, texts.LTSpec, beta}};
}

std::vector<ErrorAgainstTarget> DesignErrors(const DesignFigures& d, const TargetTexts& targets) {
    // Alpha is read from its text here to decide tolerance; a text that is not a number gives the
    // partial value the conversion returns.
    const double alpha = NumberHelpers::ConvertReal(targets.Alpha).Value;
    const bool tolerated = d.MeetsAlpha && d.TypeIError > alpha;
    return {{"Type I error", SixDecimals(d.TypeIError), targets.Alpha, d.MeetsAlpha, tolerated},
            {"Type II error", SixDecimals(d.TypeIIError), targets.Beta, d.MeetsBeta},
            {"Herd-level sensitivity", SixDecimals(d.HerdSensitivity), "1 \u2212 " + targets.Alpha, d.MeetsAlpha,
             tolerated},
            {"Herd-level specificity", SixDecimals(d.HerdSpecificity), "1 \u2212 " + targets.Beta, d.MeetsBeta}};
}

ReportPart CurvePart(const SampleDesign& design, const std::vector<OperatingPoint>& curve,
                     const std::string& formula, const CurveMarks& marks) {
    ReportPlot plot;
    plot.XLabel = "True prevalence (%)";
    plot.YLabel = "P(declared free)";
    plot.CurveLabel = DesignName(design);
    // Each curve point is plotted as its prevalence in percent against its probability of being
    // declared free; the same points also fill the table below the plot.
    for (const OperatingPoint& point : curve) plot.Points.emplace_back(point.Prevalence.Percent, point.PDeclaredFree);
    if (marks.DesignPrevalence)
        plot.DesignPrevalence = PlotMark{marks.DesignPrevalence->Percent, DesignPrevalenceMarkText(marks.DesignPrevalence->Text)};
    if (marks.Levels) {
        // The specificity target is drawn at 1 − beta, computed in Extended before narrowing to
        // double. The sensitivity target is drawn at alpha itself, since the y axis is the
        // probability of being declared free.
        const double specificityTarget = static_cast<double>(SurveyStats::Extended{1} - marks.Levels->Beta);
        plot.Levels.push_back({specificityTarget, SpecificityTargetMarkText(marks.Targets.Beta)});
        plot.Levels.push_back({marks.Levels->Alpha, SensitivityTargetMarkText(marks.Targets.Alpha)});
    }
    ReportBlock plotBlock;
    plotBlock.Kind = BlockKind::Plot;
    plotBlock.Plot = std::move(plot);
    std::vector<std::vector<std::string>> rows;
    for (const OperatingPoint& point : curve) rows.push_back(CurveCells(point));
    return {"Operating characteristic",
            {std::move(plotBlock), TableBlock(CurveHeaders(), std::move(rows)), SentenceBlock("Formula: " + formula)}};
}

ReportPart IterationsPart(const std::vector<TIterationLine>& lines) {
    std::vector<std::vector<std::string>> rows;
    // The cells are the iteration list's own, so the report shows the figures as the list does.
    for (const TIterationLine& line : lines) rows.push_back(IterationLineCells(line));
    return {"Iterations", {TableBlock(IterationListHeaders(), std::move(rows))}};
}

ReportPart AnalysisPart(const AnalysisResultsTexts& t) {
    namespace Labels = AnalysisResultsLabels;
    return {"Analysis",
            {LabelledBlock({{std::string(Labels::GroupBox1) + ":", Labels::PValue + t.NullValue}}), SentenceBlock(t.NullText),
             LabelledBlock({{std::string(Labels::GroupBox2) + ":", Labels::PValue + t.AltValue}}), SentenceBlock(t.AltText),
             SentenceBlock(t.CalculationMethod),
             LabelledBlock({{std::string(Labels::GroupBox3) + ":", t.ConcLabel}})}};
}

ReportPart ConfidencePart(const LabelledValues& inputs, const ConfidenceAnswer& answer, const SurveyOutcome& outcome,
                          const std::string& targetText, const std::string& formula) {
    std::vector<std::vector<std::string>> rows;
    for (const ConfidencePeriod& period : answer.Course.Periods) rows.push_back(ConfidencePeriodCells(period));
    return {"Confidence of freedom",
            {LabelledBlock(inputs), LabelledBlock(ConfidenceHeadLines(answer, outcome)),
             TableBlock(ConfidencePeriodHeaders(), std::move(rows)),
             LabelledBlock(ConfidenceTailLines(answer, targetText, formula))}};
}

ReportPart RegionPart(const RegionRequest& request, const RegionAnswer& answer) {
    // Mirrors RegionText as blocks: the inputs, the class table only when classes exist, the
    // figures, and the warning on a stop.
    ReportPart part{"Region design", {LabelledBlock(RegionInputLines(request))}};
    if (!answer.Classes.empty()) {
        std::vector<std::vector<std::string>> rows;
        for (const RegionClassDesign& d : answer.Classes) rows.push_back(RegionClassCells(d));
        part.Blocks.push_back(TableBlock(RegionClassHeaders(), std::move(rows)));
    }
    part.Blocks.push_back(LabelledBlock(RegionFigureLines(request, answer)));
    if (answer.Kind == OutcomeKind::StopWarning) part.Blocks.push_back(SentenceBlock(answer.Message));
    return part;
}

}  // namespace Absentia
