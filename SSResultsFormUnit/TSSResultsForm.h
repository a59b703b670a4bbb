#pragma once
// The sample-size results window: the sample size and cut-point found, the
// achieved error levels and herd-level sensitivity and specificity beside their
// targets, the formula used and a sentence that explains the result. It stays
// in front of the window that owns it (the main window) but is not activated
// when shown; Exit (the default button) and the close box hide it. Its context
// menu copies the results, saves them, prints the search's report and saves
// its survey plan report as a PDF (Report…, Ctrl+R); Ctrl+C copies, F1 asks
// for the window's help topic.

#include <optional>

#include "CalculationReport.h"
#include "PlanReportPdf.h"
#include "SSResultsWording.h"
#include "TOrvantaMasterForm.h"

class QGroupBox;
class QLabel;
class TResultsOutput;

class TSSResultsForm : public TOrvantaMasterForm {
    Q_OBJECT

public:
    explicit TSSResultsForm(QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    QLabel *Label2, *LSampSize, *Label3, *LCutpoint;
    QGroupBox* CalcGroupBox;
    QLabel *Label6, *Label7, *Label8;
    QLabel *Ltype1, *Ltype2, *Lsens, *LSpec;
    QLabel *LTtype1, *LTtype2, *LTSens, *LTSpec;
    QGroupBox* GroupBox2;
    QLabel* LExplanation;
    // Beside Exit: opens the design explorer on this result.
    QPushButton* ExploreButton;

    // Copy, Save as…, Print… and Report… (actions "CopyAction", "SaveAsAction",
    // "PrintAction", "ReportAction"): Report… saves the survey plan report.
    TResultsOutput* Output;

    // The help topic F1 asks for.
    static inline const QString HelpKeyword = "idh_SSResults";

    // Fills every text of the window.
    void FormShow(const Absentia::SSResultsTexts& texts);
    // Fills the texts, keeps the search's report for printing and what
    // makes its survey plan report, shows the
    // window beside its owner without waiting for it and brings it to the
    // front, without taking the activation from the main window.
    void Present(const Absentia::SSResultsTexts& texts, const Absentia::CalculationReport& report,
                 PlanReportMaker planReport);

signals:
    void HelpRequested(const QString& keyword);

private:
    std::optional<Absentia::SSResultsTexts> FTexts;  // once shown
    Absentia::CalculationReport FReport;
    PlanReportMaker FPlanReport;
};

// The window instance, set when the program creates it.
extern TSSResultsForm* SSResultsForm;
