/*
 * Shows how the confidence of freedom develops over repeated surveys of the followed design. It
 * reads the prior, the introduction chance, the target, the number of periods and the survey
 * outcome. A BackgroundComputation runs ComputeConfidence a pause after each change and shows the
 * result as a summary, a plot, a table and Copy, Export and Print. The test and design come from
 * Follow; the field texts are read when a run starts, so a later edit drops that run's figures and
 * starts another. ShowInputs fills the fields with their signals blocked, and Fill then schedules
 * once.
 */
#include "TConfidenceTab.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>


#include "ConfidenceInputChecks.h"
#include "ExplorerControls.h"
#include "TFiguresOutput.h"
#include "InputChecks.h"
#include "TConfidenceChartView.h"

namespace {

// Wide enough for a probability typed with its digits.
constexpr int EditWidth = 100;

}  // namespace

// BackgroundComputation takes the job on the GUI thread, so the test, the design and the field
// values are copied into the lambda there; the worker thread uses only those copies and never
// reads the widgets.
TConfidenceTab::TConfidenceTab(int recomputeDelayMs, QWidget* parent)
    : QWidget(parent),
      FComputation(
          recomputeDelayMs,
          [this] {
              // Short enough to run to its end: the stop check goes unasked.
              return [test = FTest, design = FDesign, inputs = Inputs()](const std::function<bool()>&) {
                  return Absentia::ComputeConfidence(test, design, inputs);
              };
          },
          [this](Absentia::ConfidenceFigures figures) { Show(std::move(figures)); },
          [this] { emit BusyChanged(); }) {
    setObjectName("ConfidenceTab");
    auto* page = new QVBoxLayout(this);
    page->addLayout(BuildInputs());

    // The summary and the status can be selected with the mouse, so their text can be copied.
    SummaryLabel = Named(new QLabel, "ConfidenceSummaryLabel");
    SummaryLabel->setWordWrap(true);
    SummaryLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    page->addWidget(SummaryLabel);
    StatusLabel = Named(new QLabel, "ConfidenceStatusLabel");
    StatusLabel->setWordWrap(true);
    StatusLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The status line is always red: Show fills it only with a refusal and hides it when there is
    // none.
    QPalette warning = StatusLabel->palette();
    warning.setColor(QPalette::WindowText, QColor(0xb0, 0x00, 0x00));
    StatusLabel->setPalette(warning);
    StatusLabel->hide();
    page->addWidget(StatusLabel);

    // Neither pane can be dragged down to nothing. The plot takes any added width, while the table
    // keeps the fixed width BuildTable gives it.
    auto* figures = Named(new QSplitter(Qt::Horizontal), "ConfidenceSplitter");
    figures->setChildrenCollapsible(false);
    ChartView = new TConfidenceChartView;
    figures->addWidget(ChartView);
    figures->addWidget(BuildTable());
    figures->setStretchFactor(0, 1);
    figures->setStretchFactor(1, 0);
    page->addWidget(figures, 1);
    // The hover line holds a single space rather than nothing, so the label keeps a line's height
    // and the layout below the plot does not jump.
    HoverLabel = Named(new QLabel(" "), "ConfidenceHoverLabel");
    page->addWidget(HoverLabel);
    // The three callbacks read FFigures when they are called, so they give the figures last shown.
    Output = new TFiguresOutput(this, "Confidence", "Confidence of freedom", "confidence-of-freedom",
                                {[this] { return Absentia::ConfidenceFiguresText(FFigures); },
                                 [this] { return Absentia::ConfidenceFiguresCsv(FFigures); },
                                 [this] { return PrintedReport(); }});
    page->addLayout(Output->Buttons());
    // BuildActions connects to Output and adds actions to TableView and ChartView, so it has to
    // run after all three exist.
    BuildActions();

    // Every edit schedules a recomputation after the pause; ShowInputs blocks these signals so
    // that filling the fields does not.
    for (QLineEdit* edit : {PriorEdit, IntroductionEdit, TargetEdit})
        connect(edit, &QLineEdit::textChanged, this, &TConfidenceTab::Schedule);
    for (QSpinBox* spin : {PeriodsSpinBox, ReactorsSpinBox})
        connect(spin, &QSpinBox::valueChanged, this, &TConfidenceTab::Schedule);
    // toggled fires both when this button is chosen and when the other one is, so this one
    // connection covers either choice.
    connect(ReactorsRadioButton, &QRadioButton::toggled, this, [this](bool exact) {
        ReactorsSpinBox->setEnabled(exact);
        Schedule();
    });
    connect(ChartView, &TConfidenceChartView::PointHovered, this, [this](const QString& text) {
        HoverLabel->setText(text.isEmpty() ? " " : text);
    });
    // Default inputs fill the fields with their signals blocked, so constructing the tab starts no
    // computation.
    ShowInputs({});
}

QLayout* TConfidenceTab::BuildInputs() {
    using namespace Absentia::ConfidenceLabels;
    auto* grid = new QGridLayout;
    PriorEdit = NewEdit("PriorEdit", "How sure you are that the population is free before the first "
                                     "survey, above 0 and below 1", EditWidth);
    IntroductionEdit = NewEdit("IntroductionEdit", "The chance that the disease enters the population "
                                                   "between two surveys, from 0 to below 1", EditWidth);
    TargetEdit = NewEdit("TargetEdit", "The confidence to reach, above 0 and below 1", EditWidth);
    // The spin box accepts any whole number; the tool tip states the allowed range, and the
    // calculation refuses numbers outside it.
    PeriodsSpinBox = NewSpinBox("PeriodsSpinBox");
    PeriodsSpinBox->setToolTip(QString("Surveys, one a period: 1 to %1").arg(Absentia::MaxConfidencePeriods));
    grid->addWidget(new QLabel(Prior), 0, 0);
    grid->addWidget(PriorEdit, 0, 1);
    grid->addWidget(new QLabel(Periods), 0, 2);
    grid->addWidget(PeriodsSpinBox, 0, 3);
    grid->addWidget(new QLabel(QString(Introduction) + " per period"), 1, 0);
    grid->addWidget(IntroductionEdit, 1, 1);
    grid->addWidget(new QLabel(Target), 1, 2);
    grid->addWidget(TargetEdit, 1, 3);

    DeclaredFreeRadioButton = Named(new QRadioButton, "DeclaredFreeRadioButton");
    DeclaredFreeRadioButton->setToolTip("Every survey found the design's cut-point c or fewer reactors");
    ReactorsRadioButton = Named(new QRadioButton("Exactly x reactors, x"), "ReactorsRadioButton");
    ReactorsRadioButton->setToolTip("Every survey found exactly x reactors among its n units");
    ReactorsSpinBox = NewSpinBox("ReactorsSpinBox");
    auto* outcome = new QHBoxLayout;
    outcome->addWidget(DeclaredFreeRadioButton);
    outcome->addSpacing(12);
    outcome->addWidget(ReactorsRadioButton);
    outcome->addWidget(ReactorsSpinBox);
    outcome->addStretch(1);
    // The outcome row spans all five columns, and the empty column 4 takes the spare width, so the
    // fields stay at the left.
    grid->addLayout(outcome, 2, 0, 1, 5);
    grid->setColumnStretch(4, 1);
    return grid;
}

// The columns as wide as their headers, which are wider than the figures.
QTableWidget* TConfidenceTab::BuildTable() {
    TableView = Named(new QTableWidget(0, 3), "ConfidenceTableView");
    TableView->setHorizontalHeaderLabels({"period", "discounted prior", "confidence"});
    TableView->verticalHeader()->hide();
    TableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    QHeaderView* header = TableView->horizontalHeader();
    // The width is the frame on both sides, plus the room of a vertical scroll bar, plus every
    // column at its header's size hint, so all three columns show without a horizontal scroll bar.
    int width = 2 * TableView->frameWidth() + TableView->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int column = 0; column < TableView->columnCount(); ++column) {
        header->resizeSection(column, header->sectionSizeHint(column));
        width += header->sectionSize(column);
    }
    // The room kept for a scroll bar goes to the last column while there is none.
    header->setStretchLastSection(true);
    TableView->setFixedWidth(width);
    return TableView;
}

void TConfidenceTab::BuildActions() {
    // Copy answers the platform's copy key only while focus is in the table or the plot, the
    // widgets it is added to below.
    CopyAction = Named(new QAction("Copy", this), "CopyConfidenceAction");
    CopyAction->setShortcut(QKeySequence::Copy);
    CopyAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    ExportCsvAction = Named(new QAction("Export as CSV…", this), "ExportConfidenceCsvAction");
    PrintAction = Named(new QAction("Print…", this), "PrintConfidenceAction");
    connect(CopyAction, &QAction::triggered, Output, &TFiguresOutput::Copy);
    connect(ExportCsvAction, &QAction::triggered, Output, &TFiguresOutput::AskExportCsv);
    connect(PrintAction, &QAction::triggered, Output, &TFiguresOutput::Print);
    // The three actions become the right-click menu of both the table and the plot.
    for (QWidget* figures : {static_cast<QWidget*>(TableView), static_cast<QWidget*>(ChartView)}) {
        figures->addActions({CopyAction, ExportCsvAction, PrintAction});
        figures->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
}

// Inputs

void TConfidenceTab::Fill(const Absentia::ConfidenceTabInputs& inputs) {
    ShowInputs(inputs);
    // One Schedule after the blocked fill, rather than one for each changed field.
    Schedule();
}

void TConfidenceTab::ShowInputs(const Absentia::ConfidenceTabInputs& inputs) {
    // One blocker for each control, held for the whole function, so no change made here reaches
    // Schedule.
    const QSignalBlocker quiet[] = {QSignalBlocker(PriorEdit),       QSignalBlocker(IntroductionEdit),
                                    QSignalBlocker(TargetEdit),      QSignalBlocker(PeriodsSpinBox),
                                    QSignalBlocker(ReactorsSpinBox), QSignalBlocker(ReactorsRadioButton),
                                    QSignalBlocker(DeclaredFreeRadioButton)};
    PriorEdit->setText(QString::fromStdString(inputs.PriorText));
    IntroductionEdit->setText(QString::fromStdString(inputs.IntroductionText));
    TargetEdit->setText(QString::fromStdString(inputs.TargetText));
    PeriodsSpinBox->setValue(int(inputs.Periods));
    ReactorsSpinBox->setValue(int(inputs.Reactors));
    const bool exact = inputs.Basis == Absentia::OutcomeBasis::ReactorCount;
    (exact ? ReactorsRadioButton : DeclaredFreeRadioButton)->setChecked(true);
    // The count is enabled here by hand because the toggled signal that would do it is blocked.
    ReactorsSpinBox->setEnabled(exact);
}

Absentia::ConfidenceTabInputs TConfidenceTab::Inputs() const {
    Absentia::ConfidenceTabInputs inputs;
    inputs.PriorText = PriorEdit->text().toStdString();
    inputs.IntroductionText = IntroductionEdit->text().toStdString();
    inputs.TargetText = TargetEdit->text().toStdString();
    inputs.Periods = PeriodsSpinBox->value();
    inputs.Basis = ReactorsRadioButton->isChecked() ? Absentia::OutcomeBasis::ReactorCount
                                                    : Absentia::OutcomeBasis::DeclaredFree;
    // The count is passed even under DeclaredFree, where its field is disabled.
    inputs.Reactors = ReactorsSpinBox->value();
    return inputs;
}

void TConfidenceTab::Follow(const Absentia::ExplorerTest& test, const Absentia::ExplorerDesign& design) {
    // The label is set before the check for a change, so it shows the cut-point even on a first
    // call whose design equals the default one.
    DeclaredFreeRadioButton->setText(QString("Declared free: %1 or fewer reactors").arg(design.Cutpoint));
    // An unchanged test and design start no computation.
    if (test == FTest && design == FDesign) return;
    FTest = test;
    FDesign = design;
    Schedule();
}

// Computing

void TConfidenceTab::Schedule() { FComputation.Schedule(); }

// Skips the pause; a run already under way is left to end before the current inputs start.
void TConfidenceTab::RecomputeNow() { FComputation.RunNow(); }

bool TConfidenceTab::Busy() const { return FComputation.Busy(); }

void TConfidenceTab::Show(Absentia::ConfidenceFigures figures) {
    FFigures = std::move(figures);
    const std::string& refusal = FFigures.Answer.Refusal;
    // A refusal is shown as the invalid-input message followed by its reason.
    StatusLabel->setText(refusal.empty() ? QString()
                                         : QString("%1: %2").arg(Absentia::InvalidInputMessage,
                                                                 QString::fromStdString(refusal)));
    StatusLabel->setVisible(!refusal.empty());
    // A refused answer's course is emptied, so the table, the actions and the outputs below all
    // see no periods.
    if (!refusal.empty()) FFigures.Answer.Course = {};
    SummaryLabel->setText(refusal.empty() ? QString::fromStdString(Absentia::ConfidenceSummary(FFigures)) : "");
    if (refusal.empty()) ChartView->ShowCourse(FFigures);
    else ChartView->Clear();
    // The hover text is cleared because the curve it described has been replaced.
    HoverLabel->setText(" ");
    ShowTable();
    // The outputs are enabled only when there are periods to give, so an answer without a refusal
    // but with no periods also disables them.
    const bool shown = !FFigures.Answer.Course.Periods.empty();
    for (QAction* action : {CopyAction, ExportCsvAction, PrintAction}) action->setEnabled(shown);
    Output->SetAvailable(shown);
}

void TConfidenceTab::ShowTable() {
    const auto& periods = FFigures.Answer.Course.Periods;
    // setRowCount drops the rows of a longer earlier course, and every row kept has its cells
    // replaced.
    TableView->setRowCount(int(periods.size()));
    for (int row = 0; row < int(periods.size()); ++row) {
        const std::vector<std::string> texts = Absentia::ConfidenceRow(periods[std::size_t(row)]);
        for (int column = 0; column < int(texts.size()); ++column)
            TableView->setItem(row, column, TableCell(texts[std::size_t(column)]));
    }
}

// Print

Absentia::CalculationReport TConfidenceTab::PrintedReport() const {
    // The printed report has two sections, the inputs and then the results, both written from
    // FFigures.
    return {"Confidence of freedom",
            {{"Inputs", Absentia::ConfidenceInputsText(FFigures)},
             {"Results", Absentia::ConfidenceFiguresText(FFigures)}}};
}
