/*
 * Builds the analysis results window at fixed positions through the control factory and fills it
 * from the calculation's texts. Present stores the report and the plan-report maker, then calls
 * FormShow, which writes every label and keeps a copy in FTexts. The results output reads these
 * members through lambdas at the moment an action runs. Copy or Save before any texts were shown
 * therefore gives an empty string.
 */
#include "TAnalysisResultsForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include "ControlFactory.h"
#include "OrvantaFonts.h"
#include "TResultsOutput.h"

using namespace ControlFactory;

TAnalysisResultsForm* AnalysisResultsForm = nullptr;

namespace {

// Fixes the label's text colour at black, whatever palette it would inherit.
void Black(QLabel* label) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
}

// Both p values stand at the same place in their group boxes.
QLabel* PValueLabel(QWidget* parent, const QString& name) {
    return ValueLabel(parent, name, QRect(88, 24, 105, 25));
}

QLabel* SentenceLabel(QWidget* parent, const QString& name) {
    return FixedLabel(parent, name, name, QRect(8, 64, 225, 57), Qt::AlignHCenter | Qt::AlignTop, true);
}

}  // namespace

TAnalysisResultsForm::TAnalysisResultsForm(QWidget* parent) : TOrvantaMasterForm(parent) {
    namespace Labels = Absentia::AnalysisResultsLabels;
    setObjectName("AnalysisResultsForm");
    setWindowTitle(Labels::Caption);
    // Qt leaves this window out when it decides whether closing the last window quits the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Blanks the title label inherited from the master form.
    ProgramTitleLabel->setText("");
    SetClientSize(523, 394);

    GroupBox1 = GroupBox(this, "GroupBox1", Labels::GroupBox1, QRect(8, 48, 241, 129));
    Label2 = AutoSizeLabel(GroupBox1, "Label2", Labels::PValue, 48, 24);
    NullValue = PValueLabel(GroupBox1, "NullValue");
    NullText = SentenceLabel(GroupBox1, "NullText");

    GroupBox2 = GroupBox(this, "GroupBox2", Labels::GroupBox2, QRect(264, 48, 241, 129));
    Label3 = AutoSizeLabel(GroupBox2, "Label3", Labels::PValue, 56, 24);
    AltValue = PValueLabel(GroupBox2, "AltValue");
    AltText = SentenceLabel(GroupBox2, "AltText");

    // The label shows its own name until FormShow replaces the text.
    CalculationMethod = FixedLabel(this, "CalculationMethod", "CalculationMethod", QRect(8, 192, 497, 17),
                                   Qt::AlignHCenter | Qt::AlignTop, false);
    Black(CalculationMethod);

    GroupBox3 = GroupBox(this, "GroupBox3", Labels::GroupBox3, QRect(16, 216, 489, 81));
    ConcLabel = FixedLabel(GroupBox3, "ConcLabel", "ConcLabel", QRect(16, 24, 449, 49),
                           Qt::AlignLeft | Qt::AlignTop, true);
    CentreOnScreen();

    // Each lambda captures this and reads the members when it is called, so the actions always use
    // what the latest Present stored. WindowShortcut limits the shortcuts to this window while it
    // is active.
    Output = new TResultsOutput(
        this, "", "analysis",
        {[this] { return FTexts ? AnalysisResultsPlainText(*FTexts) : std::string(); },
         {},
         [this] { return FReport; },
         [this](const Absentia::ReportDating& dating) { return FPlanReport(dating); }},
        Qt::WindowShortcut);
    // F1 is handled here rather than by the owner, and it emits the window's own help keyword.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            [this] { emit HelpRequested(HelpKeyword); });
}

void TAnalysisResultsForm::FormShow(const Absentia::AnalysisResultsTexts& texts) {
    // Kept so that the plain-text copy and save can rebuild the same texts later.
    FTexts = texts;
    NullValue->setText(QString::fromStdString(texts.NullValue));
    AltValue->setText(QString::fromStdString(texts.AltValue));
    NullText->setText(QString::fromStdString(texts.NullText));
    AltText->setText(QString::fromStdString(texts.AltText));
    CalculationMethod->setText(QString::fromStdString(texts.CalculationMethod));
    ConcLabel->setText(QString::fromStdString(texts.ConcLabel));
}

void TAnalysisResultsForm::Present(const Absentia::AnalysisResultsTexts& texts,
                                   const Absentia::CalculationReport& report,
                                   PlanReportMaker planReport) {
    // Stored before the window is shown, so an action run at once uses this analysis, not the
    // previous one.
    FReport = report;
    FPlanReport = std::move(planReport);
    FormShow(texts);
    // Placed before show() so the window appears in place. raise() and activateWindow() bring it
    // forward even when it was already visible.
    PlaceBesideOwner();
    show();
    raise();
    activateWindow();
}
