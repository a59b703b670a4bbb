#pragma once
// The analysis results window: the null-hypothesis and alternative p values of
// a finished survey, each with the sentence that says what it is, the formula
// used and the conclusion. Modeless, in front of the window that owns it
// (the main window); Exit and the close box hide it. Its context menu copies
// the texts, saves them, prints the analysis's report and saves its survey
// plan report as a PDF (Report…, Ctrl+R); Ctrl+C copies, F1 asks for the
// window's help topic.

#include <optional>

#include "AnalysisResultsWording.h"
#include "CalculationReport.h"
#include "PlanReportPdf.h"
#include "TOrvantaMasterForm.h"

class QGroupBox;
class QLabel;
class TResultsOutput;

class TAnalysisResultsForm : public TOrvantaMasterForm {
    Q_OBJECT

public:
    explicit TAnalysisResultsForm(QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    QLabel *Label2, *NullValue, *NullText;
    QGroupBox* GroupBox2;
    QLabel *Label3, *AltValue, *AltText;
    QLabel* CalculationMethod;
    QGroupBox* GroupBox3;
    QLabel* ConcLabel;

    // Copy, Save as…, Print… and Report… (actions "CopyAction", "SaveAsAction",
    // "PrintAction", "ReportAction"): Report… saves the survey plan report.
    TResultsOutput* Output;

    // The help topic F1 asks for.
    static inline const QString HelpKeyword = "idh_AnalysisResults";

    // Fills every text of the window.
    void FormShow(const Absentia::AnalysisResultsTexts& texts);
    // Fills the texts, keeps the analysis's report for printing and what
    // makes its survey plan report, shows the
    // window beside its owner without waiting for it and brings it to the front.
    void Present(const Absentia::AnalysisResultsTexts& texts, const Absentia::CalculationReport& report,
                 PlanReportMaker planReport);

signals:
    void HelpRequested(const QString& keyword);

private:
    std::optional<Absentia::AnalysisResultsTexts> FTexts;  // once shown
    Absentia::CalculationReport FReport;
    PlanReportMaker FPlanReport;
};

// The window instance, set when the program creates it.
extern TAnalysisResultsForm* AnalysisResultsForm;
