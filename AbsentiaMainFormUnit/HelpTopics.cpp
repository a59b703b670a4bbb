/*
 * Holds the fixed table of help topics and looks topics up by help-context number or by keyword.
 * The table is a function-local static built on the first call, so the references and pointers
 * handed out stay valid for the rest of the program. Both lookups scan the table in order and
 * return the first match.
 */
#include "HelpTopics.h"

namespace HelpTopics {

const QList<Topic>& All() {
    // Several topics carry context 0. They can be reached only by keyword, since a lookup by
    // number never matches 0.
    static const QList<Topic> topics = {
        {"idh_Contents", "About Absentia", 0, ":/help/idh_Contents.html"},
        {"idh_input", "Calculating a sample size", 19, ":/help/idh_input.html"},
        {"idh_Analysis", "Analysing survey results", 21, ":/help/idh_Analysis.html"},
        {"idh_Sensitivity", "Test sensitivity", 14, ":/help/idh_Sensitivity.html"},
        {"idh_Specificity", "Test specificity", 15, ":/help/idh_Specificity.html"},
        {"idh_Prevalence", "Design prevalence and diseased units", 12, ":/help/idh_Prevalence.html"},
        {"idh_Formula", "The three formulas", 7, ":/help/idh_Formula.html"},
        {"idh_Parameters", "Options: error levels and limits", 11, ":/help/idh_Parameters.html"},
        {"idh_SSResults", "Reading the sample-size results", 0, ":/help/idh_SSResults.html"},
        {"idh_Explorer", "Exploring designs", 0, ":/help/idh_Explorer.html"},
        {"idh_AnalysisResults", "Reading the analysis results", 0, ":/help/idh_AnalysisResults.html"},
        {"idh_Confidence", "Confidence of freedom", 0, ":/help/idh_Confidence.html"},
        {"idh_Region", "Designing a region survey", 0, ":/help/idh_Region.html"},
        {"idh_Risk", "Risk-based designs", 0, ":/help/idh_Risk.html"},
        {"idh_Pooled", "Pooled samples", 0, ":/help/idh_Pooled.html"},
        {"idh_Files", "Saving and opening a calculation", 0, ":/help/idh_Files.html"},
    };
    return topics;
}

QString KeywordOfContext(int helpContext) {
    // A context of 0 always gives an empty keyword, even though topics carry that number. For
    // example, a context of 19 gives idh_input.
    for (const Topic& topic : All())
        if (topic.HelpContext == helpContext && helpContext != 0) return topic.Keyword;
    return {};
}

const Topic* Find(const QString& keyword) {
    // The comparison is QString equality, so it is exact and case-sensitive.
    for (const Topic& topic : All())
        if (topic.Keyword == keyword) return &topic;
    return nullptr;
}

}  // namespace HelpTopics
