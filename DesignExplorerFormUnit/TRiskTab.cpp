/*
 * Builds the Risk tab, whose own inputs are a maximum sample size and an editable table of risk
 * groups; the test, P*, alpha and beta arrive through Follow. An edit of a group cell, a change of
 * the spin box, a paste or a removal calls Schedule. When FComputation asks for a job, the factory
 * takes copies of FTest and Inputs(), and the job runs ComputeRisk to its end. Show stores the
 * result in FFigures and refills the status, the per-group table, whose columns depend on whether
 * the groups are finite, the design figures, the model note and the comparison with the
 * representative design. Copy, CSV export and Print each read FFigures and do nothing when it is a
 * failure.
 */
#include "TRiskTab.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>
#include <utility>

#include "DesignTabOutput.h"
#include "ExplorerControls.h"
#include "FileWriter.h"
#include "ExplorerTables.h"
#include "RiskWording.h"
#include "TResultsOutput.h"

namespace {

// The group table's columns, in the order of RiskGroupTexts: relative risk,
// percentage of the population and of the sample, group size.
const QStringList GroupColumns{"RR", "Pop. %", "Sample %", "Size"};

// One row of strings per group, in GroupColumns order. It is used both to show given inputs and to
// paste parsed rows, so the two write the same columns.
std::vector<std::vector<std::string>> Cells(const std::vector<Absentia::RiskGroupTexts>& groups) {
    std::vector<std::vector<std::string>> rows;
    for (const Absentia::RiskGroupTexts& g : groups)
        rows.push_back({g.RelativeRisk, g.PopulationPercent, g.SamplePercent, g.Size});
    return rows;
}

}  // namespace

TRiskTab::TRiskTab(int recomputeDelayMs, QWidget* parent)
    : QWidget(parent),
      FComputation(
          recomputeDelayMs,
          [this] {
              // The search's work is bounded before it starts (RiskWork.h), so it runs to its end.
              return [test = FTest, inputs = Inputs()](const std::function<bool()>&) {
                  // The copies are taken on the GUI thread when the job is made, so the
                  // computation reads no widget.
                  return Absentia::ComputeRisk(test, inputs);
              };
          },
          [this](Absentia::RiskTabFigures figures) { Show(std::move(figures)); },
          [this] { emit BusyChanged(); }) {
    setObjectName("RiskTab");
    auto* page = new QVBoxLayout(this);
    page->addWidget(BuildInputs());
    StatusLabel = Named(new QLabel, "RiskStatusLabel");
    StatusLabel->setWordWrap(true);
    StatusLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    page->addWidget(StatusLabel);

    auto* split = Named(new QSplitter(Qt::Horizontal), "RiskSplitter");
    // Neither pane can be dragged down to nothing. The results pane, with stretch factor 1, takes
    // any extra width, and the groups pane keeps its own.
    split->setChildrenCollapsible(false);
    split->addWidget(BuildGroups());
    split->addWidget(BuildResults());
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    page->addWidget(split, 1);
    page->addLayout(BuildButtons());

    // Only these two widgets belong to the tab. The rest of the inputs reach it through Follow.
    connect(MaxSampleSpinBox, &QSpinBox::valueChanged, this, &TRiskTab::Schedule);
    connect(GroupTable, &QTableWidget::itemChanged, this, &TRiskTab::Schedule);
    // Default inputs are filled without scheduling anything, and default figures set the status,
    // the tables and the buttons before any computation.
    ShowInputs({});
    Show({});
}

QWidget* TRiskTab::BuildInputs() {
    auto* inputs = Named(new QWidget, "RiskInputs");
    auto* row = new QHBoxLayout(inputs);
    row->setContentsMargins(0, 0, 0, 0);
    MaxSampleSpinBox = NewSpinBox("RiskMaxSampleSpinBox");
    MaxSampleSpinBox->setToolTip("The largest total sample the search tries");
    MaxSampleSpinBox->setMinimumWidth(80);
    row->addWidget(new QLabel("Maximum sample size"));
    row->addWidget(MaxSampleSpinBox);
    auto* test = new QLabel("The test, the design prevalence P*, alpha, beta, the formula and the threshold are "
                            "the explorer's.");
    test->setWordWrap(true);
    row->addWidget(test, 1);
    return inputs;
}

QWidget* TRiskTab::BuildGroups() {
    auto* box = Named(new QWidget, "RiskGroups");
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new QLabel("Risk groups"));
    GroupTable = NewTable("RiskGroupTable", GroupColumns);
    GroupTable->setToolTip("On each row a group's relative risk, its percentage of the population and of the "
                           "sample, and for finite groups its size (leave every size empty for infinite groups)");
    GroupTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Four short numbers a row; the figures beside need the room more.
    box->setMaximumWidth(GroupTable->fontMetrics().horizontalAdvance(GroupColumns.join("    ")) + 60);
    column->addWidget(GroupTable, 1);

    AddGroupButton = NewButton("AddGroupButton", "Add");
    RemoveGroupButton = NewButton("RemoveGroupButton", "Remove");
    PasteGroupsButton = NewButton("PasteGroupsButton", "Paste");
    PasteGroupsButton->setToolTip("Rows copied from a spreadsheet: relative risk, population %, sample %, and "
                                  "group size when the groups are finite");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {AddGroupButton, RemoveGroupButton, PasteGroupsButton}) buttons->addWidget(button);
    column->addLayout(buttons);
    connect(AddGroupButton, &QPushButton::clicked, this, &TRiskTab::AddGroupRow);
    connect(RemoveGroupButton, &QPushButton::clicked, this, &TRiskTab::RemoveGroupRows);
    const auto paste = [this] { PasteGroupRows(QApplication::clipboard()->text()); };
    connect(PasteGroupsButton, &QPushButton::clicked, this, paste);
    // The paste key and the button share the same lambda, so both parse the clipboard in the same
    // way.
    connect(NewAction(GroupTable, "PasteGroupsAction", "Paste", QKeySequence::Paste), &QAction::triggered, this,
            paste);
    return box;
}

QWidget* TRiskTab::BuildResults() {
    auto* box = Named(new QWidget, "RiskResults");
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    // The table starts with the headers for infinite groups; Show replaces them to suit each
    // answer.
    ResultTable = NewFiguresTable("RiskResultTable", Headers(Absentia::RiskGroupHeaders(false)));
    FiguresTable = NewFiguresTable("RiskFiguresTable", {"Design", ""});
    FiguresTable->horizontalHeader()->hide();
    ComparisonTable = NewFiguresTable("RiskComparisonTable", {"Comparison", ""});
    ComparisonTable->horizontalHeader()->hide();
    // Newlines become spaces so that the label wraps to the pane's width instead of breaking where
    // the note does.
    ModelLabel = Named(new QLabel(QString::fromStdString(Absentia::RiskModelNote()).replace('\n', ' ')),
                       "RiskModelLabel");
    ModelLabel->setWordWrap(true);
    column->addWidget(new QLabel("The search's answer per group"));
    // Stretch factors 3, 5 and 2 share the pane's spare height among the three tables.
    column->addWidget(ResultTable, 3);
    column->addWidget(new QLabel("The risk-based design"));
    column->addWidget(FiguresTable, 5);
    column->addWidget(ModelLabel);
    column->addWidget(new QLabel("Against the representative design of the same targets"));
    column->addWidget(ComparisonTable, 2);
    return box;
}

QLayout* TRiskTab::BuildButtons() {
    auto* row = new QHBoxLayout;
    const OutputButtons buttons = AddOutputButtons(
        this, row, "Risk", "Export the risk-based design as CSV", "risk-design.csv", [this] { CopyText(); },
        [this](const QString& path) { return ExportCsv(path); }, [this] { Print(); });
    CopyButton = buttons.Copy;
    ExportCsvButton = buttons.ExportCsv;
    PrintButton = buttons.Print;
    return row;
}

// Inputs

void TRiskTab::Fill(const Absentia::RiskTabInputs& inputs) {
    ShowInputs(inputs);
    Schedule();
}

void TRiskTab::ShowInputs(const Absentia::RiskTabInputs& inputs) {
    const QSignalBlocker quiet(MaxSampleSpinBox);
    MaxSampleSpinBox->setValue(inputs.MaxSampleSize);
    // The table is emptied first, so no row of the previous inputs is kept.
    GroupTable->setRowCount(0);
    PasteRows(GroupTable, Cells(inputs.Groups));
}

Absentia::RiskTabInputs TRiskTab::Inputs() const {
    Absentia::RiskTabInputs inputs;
    // Four cells a row, in the order of GroupColumns and Cells; a blank row is passed on as four
    // empty texts.
    for (int row = 0; row < GroupTable->rowCount(); ++row)
        inputs.Groups.push_back({CellText(GroupTable, row, 0).toStdString(), CellText(GroupTable, row, 1).toStdString(),
                                 CellText(GroupTable, row, 2).toStdString(), CellText(GroupTable, row, 3).toStdString()});
    inputs.MaxSampleSize = MaxSampleSpinBox->value();
    return inputs;
}

void TRiskTab::Follow(const Absentia::ExplorerTest& test) {
    // An equal test leaves the figures as they are.
    if (test == FTest) return;
    FTest = test;
    Schedule();
}

void TRiskTab::AddGroupRow() { AddBlankRow(GroupTable); }

void TRiskTab::RemoveGroupRows() {
    // A recomputation is scheduled only when a row was actually removed.
    if (RemoveChosenRows(GroupTable)) Schedule();
}

void TRiskTab::PasteGroupRows(const QString& text) {
    const std::vector<Absentia::RiskGroupTexts> pasted = Absentia::PastedRiskRows(text.toStdString());
    // Text that yields no group leaves the table as it was and schedules nothing.
    if (pasted.empty()) return;
    PasteRows(GroupTable, Cells(pasted));
    Schedule();
}

// Computing

void TRiskTab::Schedule() { FComputation.Schedule(); }

void TRiskTab::RecomputeNow() { FComputation.RunNow(); }

bool TRiskTab::Busy() const { return FComputation.Busy(); }

void TRiskTab::Show(Absentia::RiskTabFigures figures) {
    FFigures = std::move(figures);
    const Absentia::RiskAnswer& answer = FFigures.Answer;
    const bool refused = answer.Kind == Absentia::OutcomeKind::Failure;
    ShowStatus(StatusLabel, Absentia::RiskStatus(FFigures), answer.Kind);

    // The column count and the headers are set on every Show, so switching between finite and
    // infinite groups changes the table's columns.
    const bool finite = Absentia::FiniteGroups(answer);
    const QStringList headers = Headers(Absentia::RiskGroupHeaders(finite));
    ResultTable->setColumnCount(int(headers.size()));
    ResultTable->setHorizontalHeaderLabels(headers);
    std::vector<std::vector<std::string>> rows;
    for (std::size_t g = 0; g < answer.Groups.size(); ++g) {
        // The first cell numbers the groups from 1: the group at index 0 shows as "1".
        rows.push_back({std::to_string(g + 1)});
        const std::vector<std::string> cells =
            Absentia::RiskGroupCells(answer.Groups[g], finite, answer.Design.has_value());
        rows.back().insert(rows.back().end(), cells.begin(), cells.end());
    }
    ShowRows(ResultTable, rows);
    // A refusal empties the design figures; the comparison is shown only when a representative
    // design came with the figures.
    ShowLabelledRows(FiguresTable, refused ? Absentia::LabelledValues{}
                                           : Absentia::RiskFigureLines(FFigures.Request, answer));
    // The model note is shown only beside a design it applies to.
    ModelLabel->setVisible(answer.Design.has_value());
    ShowLabelledRows(ComparisonTable, FFigures.Representative
                                          ? Absentia::RiskComparisonLines(answer, *FFigures.Representative)
                                          : Absentia::LabelledValues{});
    // The buttons are disabled on a refusal. The three functions below check for a failure again,
    // so a direct call does nothing either.
    for (QPushButton* button : {CopyButton, ExportCsvButton, PrintButton}) button->setEnabled(!refused);
}

// Copy, export and print

void TRiskTab::CopyText() {
    if (FFigures.Answer.Kind == Absentia::OutcomeKind::Failure) return;
    QApplication::clipboard()->setText(QString::fromStdString(Absentia::RiskTabText(FFigures)));
}

bool TRiskTab::ExportCsv(const QString& path) {
    if (FFigures.Answer.Kind == Absentia::OutcomeKind::Failure) return false;
    // The CSV is written through WriteFileOrReport with the window as parent, and its result is
    // returned.
    return WriteFileOrReport(window(), path, Absentia::RiskCsv(FFigures.Request, FFigures.Answer));
}

QString TRiskTab::PrintedText() const {
    // The printout is a title, the inputs' text, a blank line, then the same text Copy puts on the
    // clipboard.
    return QString::fromStdString("Risk-based design\n\n" +
                                  Absentia::RiskInputsText(FFigures) + "\n" +
                                  Absentia::RiskTabText(FFigures));
}

bool TRiskTab::PrintTo(QPrinter& printer) const { return PrintPlainText(printer, PrintedText()); }

void TRiskTab::Print() {
    if (FFigures.Answer.Kind == Absentia::OutcomeKind::Failure) return;
    // The dialog gets a callable that prints PrintedText when the user confirms.
    PrintThroughDialog(window(), "Risk-based design", "risk", [this](QPrinter& printer) { return PrintTo(printer); });
}
