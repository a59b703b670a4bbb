// The survey plan report as a document, before any page: the decision rule in
// words, whether a search's result meets each level by the rule the search
// uses, and which parts the explorer's report holds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExplorerConfidence.h"
#include "ExplorerRegion.h"
#include "PlanReports.h"
#include "SSResultsWording.h"
#include "SurveyPlanReport.h"

namespace AbsentiaTest {
namespace {

using namespace Absentia;

const ReportDating Dating{"2026-12-16", "9.9.9"};

struct RuleCase {
    int32_t SampleSize, Cutpoint;
    std::string Expected;
};

TEST(SurveyPlanReport, DecisionRuleInWords) {
    const std::vector<RuleCase> cases{
        {398, 27, "Test 398 units; declare the population free when 27 or fewer of them react."},
        {1, 1, "Test 1 unit; declare the population free when 1 or fewer of them react."},
        {60, 0, "Test 60 units; declare the population free when none of them reacts."},
    };
    for (const RuleCase& c : cases) {
        EXPECT_EQ(DecisionRuleText(c.SampleSize, c.Cutpoint), c.Expected);
        const ReportPart design = DesignPart(c.SampleSize, c.Cutpoint, "");
        ASSERT_EQ(design.Blocks.size(), 2u);
        EXPECT_EQ(design.Blocks[1].Sentence, c.Expected);
    }
}

struct MeetCase {
    double TypeIError, HerdSpecificity;
    std::string Alpha, Beta;
    const char *TypeI, *TypeII;  // "met", "met within the tolerance" or "not met" in the rows of each
};

// Alpha is met below alpha + 0.0001, beta at a specificity of 1 - beta or more.
TEST(SurveyPlanReport, SearchErrorsMetAsTheSearchMeetsThem) {
    const std::vector<MeetCase> cases{
        {0.0489, 0.9544, "0.05", "0.05", "met", "met"},
        {0.05009, 0.9544, "0.05", "0.05", "met within the tolerance", "met"},  // above alpha, within the tolerance
        {0.05, 0.9544, "0.05", "0.05", "met", "met"},
        {0.0502, 0.9544, "0.05", "0.05", "not met", "met"},     // beyond it
        {0.0489, 0.9499, "0.05", "0.05", "met", "not met"},
        {0.0099, 0.9901, "0.01", "0.01", "met", "met"},
        {0.0489, 0.9544, "0.01", "0.01", "not met", "not met"},
    };
    for (const MeetCase& c : cases) {
        CalcSettings settings;
        settings.AlphaText = c.Alpha;
        settings.BetaText = c.Beta;
        TSSResult result;
        result.SampleSize = 398;
        result.Cutpoint = 27;
        result.Population = 100000;
        result.TypeIError = c.TypeIError;
        result.HerdSpecificity = c.HerdSpecificity;
        result.Prevalence = 0.05;
        const SSResultsTexts texts = ComposeSSResultsTexts(result, settings, 100000);
        const ReportPart part = ErrorsPart(SearchErrors(result, texts, settings));
        const auto& rows = part.Blocks.front().Table.Rows;
        ASSERT_EQ(rows.size(), 4u);
        SCOPED_TRACE(c.TypeIError);
        // Type I error and herd-level sensitivity, type II error and herd-level specificity.
        EXPECT_EQ(rows[0], (std::vector<std::string>{"Type I error", texts.Ltype1, c.Alpha, c.TypeI}));
        EXPECT_EQ(rows[2][3], c.TypeI);
        EXPECT_EQ(rows[1], (std::vector<std::string>{"Type II error", texts.Ltype2, c.Beta, c.TypeII}));
        EXPECT_EQ(rows[3][3], c.TypeII);
    }
}

std::vector<std::string> Headings(const SurveyPlanReport& report) {
    std::vector<std::string> headings;
    for (const ReportPart& part : report.Parts) headings.push_back(part.Heading);
    return headings;
}

struct PartsCase {
    std::string Name;
    std::string ConfidenceTarget;  // a target above 1 is refused
    std::vector<RegionClassTexts> Classes;
    std::vector<std::string> Expected;
};

TEST(SurveyPlanReport, ExplorerHoldsTheConfidenceAndRegionOnlyWithFigures) {
    const std::vector<std::string> always{"Inputs", "Design", "Error levels", "Operating characteristic"};
    const auto with = [&always](std::vector<std::string> more) {
        std::vector<std::string> headings = always;
        headings.insert(headings.end(), more.begin(), more.end());
        return headings;
    };
    const std::vector<PartsCase> cases{
        {"both", "0.95", {{"100", "20"}}, with({"Confidence of freedom", "Region design"})},
        {"confidence refused", "2", {{"100", "20"}}, with({"Region design"})},
        {"no class typed", "0.95", {}, with({"Confidence of freedom"})},
        {"a blank row only", "0.95", {{"", ""}}, with({"Confidence of freedom"})},
        {"neither", "2", {}, always},
    };
    ExplorerInputs inputs;
    inputs.Test = {"90", "95", "5", 1000};
    inputs.Design = {300, 20};
    inputs.PrevalenceRange = "0:15:1";
    for (const PartsCase& c : cases) {
        ConfidenceTabInputs confidence;
        confidence.TargetText = c.ConfidenceTarget;
        RegionTabInputs region;
        region.Classes = c.Classes;
        const SurveyPlanReport report =
            ExplorerPlanReport(inputs, ComputeConfidence(inputs.Test, inputs.Design, confidence),
                               ComputeRegion(inputs.Test, region), Dating);
        EXPECT_EQ(Headings(report), c.Expected) << c.Name;
    }
}

// A design or a range the figures refuse leaves its part with the reason.
TEST(SurveyPlanReport, ExplorerNamesWhatItCouldNotCompute) {
    ExplorerInputs inputs;
    inputs.Test = {"90", "95", "5", 1000};
    inputs.Design = {30, 40};  // c above n
    inputs.PrevalenceRange = "0:x";
    const SurveyPlanReport report = ExplorerPlanReport(inputs, {}, {}, Dating);
    ASSERT_EQ(report.Parts.size(), 4u);
    const std::string errors = report.Parts[2].Blocks.front().Sentence;
    const std::string curve = report.Parts[3].Blocks.front().Sentence;
    EXPECT_TRUE(errors.starts_with("No figures: ")) << errors;
    EXPECT_TRUE(curve.starts_with("No curve: ")) << curve;
}

}  // namespace
}  // namespace AbsentiaTest
