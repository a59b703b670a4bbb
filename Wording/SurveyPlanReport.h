#pragma once
// A survey plan report as a document a renderer lays out on pages: a title
// block (title, date, the program's version), then parts, each a heading over
// blocks: sentences, labelled values, tables (whose header a renderer repeats
// on every page a table reaches) and the operating characteristic plot. Every
// figure in it is written by the function that writes it for absentia-cli,
// so that the report's figures are the command line's to the digit; the parts
// here word figures already computed.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AnalysisResultsWording.h"
#include "ConfidenceOfDesign.h"
#include "DesignEvaluation.h"
#include "DesignWording.h"
#include "OperatingCharacteristic.h"
#include "PlainText.h"
#include "RecordedInputs.h"
#include "RegionDesign.h"
#include "SSResultsWording.h"
#include "SampleDesign.h"
#include "TIterationLine.h"

namespace Absentia {

struct ReportTable {
    std::vector<std::string> Headers;
    std::vector<std::vector<std::string>> Rows;  // one text per header
};

// A line across the plot at `Value`, named by `Label`.
struct PlotMark {
    double Value = 0.0;
    std::string Label;
};

// P(declared free) against the true prevalence in percent.
struct ReportPlot {
    std::string XLabel, YLabel, CurveLabel;
    std::vector<std::pair<double, double>> Points;
    std::optional<PlotMark> DesignPrevalence;  // upright, at a prevalence
    std::vector<PlotMark> Levels;              // level, at a probability
};

enum class BlockKind { Sentence, Labelled, Table, Plot };

struct ReportBlock {
    BlockKind Kind = BlockKind::Sentence;
    std::string Sentence;
    LabelledValues Labelled;
    ReportTable Table;
    ReportPlot Plot;
};

struct ReportPart {
    std::string Heading;
    std::vector<ReportBlock> Blocks;
};

struct SurveyPlanReport {
    std::string Title;
    std::string Date;     // given by the caller, as it is to be printed
    std::string Version;  // the program's
    std::vector<ReportPart> Parts;
};

inline constexpr const char* SurveyPlanTitle = "Survey plan report";

// What a report is stamped with: the date as it is to be printed and the
// program's version.
struct ReportDating {
    std::string Date;
    std::string Version;
};

// "Absentia 2.1.0, 2026-12-16": the program, its version and the date, as
// the title block and every page's foot name them.
std::string ReportStamp(const SurveyPlanReport& report);

// A block of each kind but the plot.
ReportBlock SentenceBlock(std::string sentence);
ReportBlock LabelledBlock(LabelledValues lines);
ReportBlock TableBlock(std::vector<std::string> headers, std::vector<std::vector<std::string>> rows);

// "Inputs": the fields as typed, the formula option among them, and the
// sentence naming the formula the calculation used.
ReportPart InputsPart(const LabelledValues& inputs, const std::string& formulaSentence);

// "Design": n and c, the decision rule in words, and what follows from it
// (the results window's explanation, for a search; none when empty).
ReportPart DesignPart(int32_t sampleSize, int32_t cutpoint, const std::string& explanation);

// A figure beside its target and whether the design meets it; a type I
// error above alpha meets it only by the search's tolerance, and says so.
struct ErrorAgainstTarget {
    std::string Name;
    std::string Achieved;
    std::string Target;
    bool Met = false;
    bool WithinTolerance = false;
};
// "Error levels": a row each, "met", "met within the tolerance" or "not
// met", and what meeting means.
ReportPart ErrorsPart(const std::vector<ErrorAgainstTarget>& rows);
// The rows of a search's result, its figures as the results window (and
// `absentia-cli sample-size`) writes them, met by the rule for meeting alpha
// and beta (ErrorLevelRules.h) against the levels as typed.
std::vector<ErrorAgainstTarget> SearchErrors(const TSSResult& result, const SSResultsTexts& texts,
                                             const CalcSettings& settings);
// The rows of any design, as `absentia-cli evaluate` writes its figures.
std::vector<ErrorAgainstTarget> DesignErrors(const DesignFigures& design, const TargetTexts& targets);

// What the operating characteristic plot marks, each as typed: the design
// prevalence in percent, and the levels.
struct CurveMarks {
    std::optional<PrevalencePoint> DesignPrevalence;
    std::optional<ErrorLevels> Levels;
    TargetTexts Targets;
};
// "Operating characteristic": the plot of the curve with its marks, then its
// points as `absentia-cli curve` prints them, then the formula.
ReportPart CurvePart(const SampleDesign& design, const std::vector<OperatingPoint>& curve,
                     const std::string& formula, const CurveMarks& marks);

// "Iterations": the search's candidates, as the list writes them.
ReportPart IterationsPart(const std::vector<TIterationLine>& lines);

// "Analysis": the two p values with their sentences, the formula and the
// conclusion, as the results window words them.
ReportPart AnalysisPart(const AnalysisResultsTexts& texts);

// "Confidence of freedom": its inputs, the outcome and what it is worth, the
// periods, then the equilibrium and the periods to the target.
ReportPart ConfidencePart(const LabelledValues& inputs, const ConfidenceAnswer& answer, const SurveyOutcome& outcome,
                          const std::string& targetText, const std::string& formula);

// "Region design": its inputs, the classes' table and the region's figures,
// the warning of a stop after them.
ReportPart RegionPart(const RegionRequest& request, const RegionAnswer& answer);

}  // namespace Absentia
