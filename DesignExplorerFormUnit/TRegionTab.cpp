/*
 * Builds the Region tab's widgets, reads them back as RegionTabInputs and shows the figures that
 * come back. Each input edit, the spin box and any edit of a class cell call Schedule, which hands
 * the request to FComputation. When FComputation asks for a job, the factory takes copies of FTest
 * and Inputs() on the GUI thread and returns a job that runs ComputeRegion with a stop callable.
 * The result arrives in Show, which stores it in FFigures and refills the status, both tables and
 * the output buttons. Copy, CSV and Print read FFigures, so they give the figures on show, not the
 * inputs still being typed.
 */
#include "TRegionTab.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <limits>
#include <set>
#include <utility>

#include "ExplorerControls.h"
#include "TFiguresOutput.h"
#include "InputChecks.h"
#include "RegionWording.h"

namespace {

// Wide enough for a percentage or a level typed with its digits.
constexpr int EditWidth = 90;

// Rows as high as a line of text, so that the figures fit without scrolling
// at the explorer's smallest size.
QTableWidget* NewTable(const QString& name, const QStringList& headers) {
    auto* table = Named(new QTableWidget(0, int(headers.size())), name);
    table->setHorizontalHeaderLabels(headers);
    // Row height is the font's line height plus 4 pixels, so a 15-pixel font gives 19-pixel rows.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
    return table;
}

// Columns as wide as their figures, none stretched, so that on a wide
// window each value stays beside its label or heading.
QTableWidget* NewFiguresTable(const QString& name, const QStringList& headers) {
    QTableWidget* table = NewTable(name, headers);
    // These tables only show computed figures, and nothing reads an edit back from them, so row
    // numbers are hidden and editing is turned off.
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return table;
}

// As large as its rows and columns: every figure shows, without scrolling.
void FitToContents(QTableWidget* table) {
    table->resizeColumnsToContents();
    // frameWidth counts one side, so it is doubled for both edges: a 1-pixel frame adds 2 pixels
    // to each dimension. Without it the last row and column would be clipped, since FiguresTable
    // has its scroll bars turned off.
    const int frame = 2 * table->frameWidth();
    table->setFixedSize(table->horizontalHeader()->length() + frame, table->verticalHeader()->length() + frame);
}

// A cell that has no item reads as empty text, so Inputs never has to check for a null item.
QString CellText(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item != nullptr ? item->text() : QString();
}

}  // namespace

TRegionTab::TRegionTab(int recomputeDelayMs, QWidget* parent)
    : QWidget(parent),
      FComputation(
          recomputeDelayMs,
          [this] {
              // The job holds copies taken when the factory runs, so the worker reads no widget or
              // member while the user keeps typing. The stop callable is passed on so that
              // ComputeRegion can give up once newer inputs make the job stale.
              return [test = FTest, inputs = Inputs()](const std::function<bool()>& stop) {
                  return Absentia::ComputeRegion(test, inputs, stop);
              };
          },
          [this](Absentia::RegionTabFigures figures) { Show(std::move(figures)); },
          [this] { emit BusyChanged(); }) {
    setObjectName("RegionTab");
    auto* page = new QVBoxLayout(this);
    page->addWidget(BuildInputs());
    StatusLabel = Named(new QLabel, "RegionStatusLabel");
    StatusLabel->setWordWrap(true);
    // The status can be selected so that a refusal's reason can be copied.
    StatusLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    page->addWidget(StatusLabel);

    // The classes beside the figures of the herd as a test and of the
    // region, under them the design within each herd, which takes the height
    // left: at the explorer's smallest size every figure shows, and on a wide
    // window none stands far from its label.
    auto* classesAndFigures = new QHBoxLayout;
    classesAndFigures->addWidget(BuildClasses());
    classesAndFigures->addWidget(BuildFigures(), 0, Qt::AlignTop);
    classesAndFigures->addStretch(1);
    page->addLayout(classesAndFigures);
    page->addWidget(BuildHerdDesigns(), 1);
    // The three callables read FFigures when the user asks, so Copy, Export and Print always
    // describe the last figures Show received.
    Output = new TFiguresOutput(
        this, "Region", "Region design", "region-design",
        {[this] { return Absentia::RegionText(FFigures.Request, FFigures.Answer); },
         [this] { return Absentia::RegionCsv(FFigures.Request, FFigures.Answer); }, [this] { return PrintedReport(); }});
    page->addLayout(Output->Buttons());

    // Every keystroke calls Schedule; FComputation's delay turns a burst of typing into one
    // computation.
    for (QLineEdit* edit :
         {WithinPrevEdit, HerdPrevEdit, HerdAlphaEdit, HerdBetaEdit, RegionAlphaEdit, RegionBetaEdit})
        connect(edit, &QLineEdit::textChanged, this, &TRegionTab::Schedule);
    connect(MaxSampleSpinBox, &QSpinBox::valueChanged, this, &TRegionTab::Schedule);
    // itemChanged also fires when code calls setItem, which is why every fill of ClassTable blocks
    // its signals and then schedules once, or not at all.
    connect(ClassTable, &QTableWidget::itemChanged, this, &TRegionTab::Schedule);
    // Fills the widgets from default inputs with signals blocked, so construction schedules
    // nothing. Show then puts the status, the tables and the output buttons in their state for
    // empty figures.
    ShowInputs({});
    Show({});
}

QWidget* TRegionTab::BuildInputs() {
    auto* inputs = Named(new QWidget, "RegionInputs");
    auto* grid = new QGridLayout(inputs);
    grid->setContentsMargins(0, 0, 0, 0);
    WithinPrevEdit = NewEdit("WithinPrevEdit", "PU: the percentage of a diseased herd's animals that are "
                                               "diseased, above 0 and at most 100", EditWidth);
    HerdPrevEdit = NewEdit("HerdPrevEdit", "PH: the percentage of the region's herds that are diseased, "
                                           "above 0 and at most 100", EditWidth);
    HerdAlphaEdit = NewEdit("HerdAlphaEdit", "alphaH: the type I error level of each herd's design", EditWidth);
    HerdBetaEdit = NewEdit("HerdBetaEdit", "betaH: the type II error level of each herd's design", EditWidth);
    RegionAlphaEdit = NewEdit("RegionAlphaEdit", "alpha: the type I error level across the herds", EditWidth);
    RegionBetaEdit = NewEdit("RegionBetaEdit", "beta: the type II error level across the herds", EditWidth);
    MaxSampleSpinBox = Named(new QSpinBox, "MaxSampleSpinBox");
    // Values the search refuses are let through, to be refused with the reason.
    MaxSampleSpinBox->setRange(0, std::numeric_limits<int>::max());
    MaxSampleSpinBox->setToolTip("The largest sample either search doubles up to, in animals or herds");
    MaxSampleSpinBox->setMinimumWidth(80);

    grid->addWidget(new QLabel("Within-herd prevalence PU (%)"), 0, 0);
    grid->addWidget(WithinPrevEdit, 0, 1);
    grid->addWidget(new QLabel("Within herds: alpha"), 0, 2);
    grid->addWidget(HerdAlphaEdit, 0, 3);
    grid->addWidget(new QLabel("beta"), 0, 4);
    grid->addWidget(HerdBetaEdit, 0, 5);
    grid->addWidget(new QLabel("Herd-level prevalence PH (%)"), 1, 0);
    grid->addWidget(HerdPrevEdit, 1, 1);
    grid->addWidget(new QLabel("Region: alpha"), 1, 2);
    grid->addWidget(RegionAlphaEdit, 1, 3);
    grid->addWidget(new QLabel("beta"), 1, 4);
    grid->addWidget(RegionBetaEdit, 1, 5);
    grid->addWidget(new QLabel("Maximum sample size"), 2, 0);
    grid->addWidget(MaxSampleSpinBox, 2, 1);
    auto* test = new QLabel("The test, formula and threshold are the explorer's.");
    test->setWordWrap(true);
    // The note spans columns 2 to 5, under the two alpha and beta pairs.
    grid->addWidget(test, 2, 2, 1, 4);
    // Column 6 takes any extra width, so columns 0 to 5 keep their natural width on a wide window.
    grid->setColumnStretch(6, 1);
    return inputs;
}

QWidget* TRegionTab::BuildClasses() {
    auto* box = Named(new QWidget, "RegionClasses");
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new QLabel("Herd classes"));
    ClassTable = NewTable("RegionClassTable", {"Herd size", "Herds"});
    ClassTable->setToolTip("A herd size (animals) and the number of herds of that size on each row");
    // Both columns share the box's width equally.
    ClassTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The figures beside it need the room more than two whole numbers do.
    box->setMaximumWidth(200);
    column->addWidget(ClassTable, 1);

    AddClassButton = NewButton("AddClassButton", "Add");
    RemoveClassButton = NewButton("RemoveClassButton", "Remove");
    PasteClassesButton = NewButton("PasteClassesButton", "Paste");
    PasteClassesButton->setToolTip("Rows copied from a spreadsheet: herd size, then number of herds");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {AddClassButton, RemoveClassButton, PasteClassesButton}) buttons->addWidget(button);
    column->addLayout(buttons);
    connect(AddClassButton, &QPushButton::clicked, this, &TRegionTab::AddClassRow);
    connect(RemoveClassButton, &QPushButton::clicked, this, &TRegionTab::RemoveClassRows);
    connect(PasteClassesButton, &QPushButton::clicked, this,
            [this] { PasteClassRows(QApplication::clipboard()->text()); });

    auto* paste = Named(new QAction("Paste", ClassTable), "PasteClassesAction");
    paste->setShortcut(QKeySequence::Paste);
    // WidgetWithChildrenShortcut makes the paste key reach this action only while focus is in the
    // class table, so a line edit keeps its own paste.
    paste->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(paste, &QAction::triggered, this, [this] { PasteClassRows(QApplication::clipboard()->text()); });
    ClassTable->addAction(paste);
    return box;
}

QWidget* TRegionTab::BuildFigures() {
    auto* box = Named(new QWidget, "RegionFigures");
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    FiguresTable = NewFiguresTable("RegionFiguresTable", {"Region", ""});
    FiguresTable->horizontalHeader()->hide();
    // FitToContents sizes the table to show every row and column, so scroll bars would only take
    // room.
    FiguresTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FiguresTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(new QLabel("The herd as a test, and across the herds"));
    column->addWidget(FiguresTable);
    return box;
}

QWidget* TRegionTab::BuildHerdDesigns() {
    auto* box = Named(new QWidget, "RegionHerdDesigns");
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    QStringList headers;
    // The headers come in the same order as the cells RegionClassCells returns, which Show writes
    // column by column.
    for (const std::string& header : Absentia::RegionClassHeaders()) headers << QString::fromStdString(header);
    ResultTable = NewFiguresTable("RegionResultTable", headers);
    column->addWidget(new QLabel("Within each herd"));
    column->addWidget(ResultTable, 1);
    return box;
}

// Inputs

void TRegionTab::Fill(const Absentia::RegionTabInputs& inputs) {
    ShowInputs(inputs);
    // ShowInputs blocks every signal, so the single computation for the new inputs is scheduled
    // here.
    Schedule();
}

void TRegionTab::ShowInputs(const Absentia::RegionTabInputs& inputs) {
    // Each blocker lasts until the function returns. Without them, each setText and setItem would
    // call Schedule: six edits, the spin box and two cells per class.
    const QSignalBlocker quiet[] = {QSignalBlocker(WithinPrevEdit),  QSignalBlocker(HerdPrevEdit),
                                    QSignalBlocker(HerdAlphaEdit),   QSignalBlocker(HerdBetaEdit),
                                    QSignalBlocker(RegionAlphaEdit), QSignalBlocker(RegionBetaEdit),
                                    QSignalBlocker(MaxSampleSpinBox), QSignalBlocker(ClassTable)};
    WithinPrevEdit->setText(QString::fromStdString(inputs.WithinPrevText));
    HerdPrevEdit->setText(QString::fromStdString(inputs.HerdPrevText));
    HerdAlphaEdit->setText(QString::fromStdString(inputs.Targets.HerdAlpha));
    HerdBetaEdit->setText(QString::fromStdString(inputs.Targets.HerdBeta));
    RegionAlphaEdit->setText(QString::fromStdString(inputs.Targets.Alpha));
    RegionBetaEdit->setText(QString::fromStdString(inputs.Targets.Beta));
    MaxSampleSpinBox->setValue(inputs.MaxSampleSize);
    // setRowCount shrinks or grows the table, and the loop then gives every row both of its cells,
    // so no row is left without items.
    ClassTable->setRowCount(int(inputs.Classes.size()));
    for (int row = 0; row < int(inputs.Classes.size()); ++row) {
        ClassTable->setItem(row, 0, TableCell(inputs.Classes[std::size_t(row)].first));
        ClassTable->setItem(row, 1, TableCell(inputs.Classes[std::size_t(row)].second));
    }
}

// The texts are read as typed, not parsed. Blank rows and malformed numbers are passed on, so that
// the computation can refuse them with a reason.
Absentia::RegionTabInputs TRegionTab::Inputs() const {
    Absentia::RegionTabInputs inputs;
    for (int row = 0; row < ClassTable->rowCount(); ++row)
        inputs.Classes.push_back(
            {CellText(ClassTable, row, 0).toStdString(), CellText(ClassTable, row, 1).toStdString()});
    inputs.WithinPrevText = WithinPrevEdit->text().toStdString();
    inputs.HerdPrevText = HerdPrevEdit->text().toStdString();
    inputs.Targets = {HerdAlphaEdit->text().toStdString(), HerdBetaEdit->text().toStdString(),
                      RegionAlphaEdit->text().toStdString(), RegionBetaEdit->text().toStdString()};
    inputs.MaxSampleSize = MaxSampleSpinBox->value();
    return inputs;
}

void TRegionTab::Follow(const Absentia::ExplorerTest& test) {
    // An explorer test equal to the one held does not start a recomputation.
    if (test == FTest) return;
    FTest = test;
    Schedule();
}

void TRegionTab::AddClassRow() {
    const int row = ClassTable->rowCount();
    {
        // Blocked so that adding a blank row schedules nothing; the figures are recomputed once
        // one of its cells is edited.
        const QSignalBlocker quiet(ClassTable);
        ClassTable->insertRow(row);
        ClassTable->setItem(row, 0, TableCell(""));
        ClassTable->setItem(row, 1, TableCell(""));
    }
    ClassTable->setCurrentCell(row, 0);
    // The size cell is put into editing at once, so the user can type the new class straight away.
    ClassTable->editItem(ClassTable->item(row, 0));
}

void TRegionTab::RemoveClassRows() {
    // selectedIndexes has one entry per cell, so a whole selected row appears twice; the set keeps
    // each row once. Descending order removes the higher rows first: with rows 1 and 3 chosen, row
    // 3 goes, then row 1. Removing row 1 first would shift old row 3 to index 2, and the wrong row
    // would go.
    std::set<int, std::greater<>> rows;
    for (const QModelIndex& index : ClassTable->selectionModel()->selectedIndexes()) rows.insert(index.row());
    // With nothing selected, the current row is removed, if there is one.
    if (rows.empty() && ClassTable->currentRow() >= 0) rows.insert(ClassTable->currentRow());
    if (rows.empty()) return;
    // Schedule is called once, after all the rows are gone.
    for (const int row : rows) ClassTable->removeRow(row);
    Schedule();
}

void TRegionTab::PasteClassRows(const QString& text) {
    const std::vector<Absentia::RegionClassTexts> pasted = Absentia::PastedClassRows(text.toStdString());
    // Clipboard text that yields no row leaves the table as it was and schedules nothing.
    if (pasted.empty()) return;
    const int first = ClassTable->currentRow() >= 0 ? ClassTable->currentRow() : ClassTable->rowCount();
    {
        const QSignalBlocker quiet(ClassTable);
        // With 3 rows, current row 1 and 4 lines pasted, rows 1 to 4 are written and the count
        // becomes max(3, 5) = 5. A paste into the middle overwrites rows and never shrinks the
        // table.
        ClassTable->setRowCount(std::max(ClassTable->rowCount(), first + int(pasted.size())));
        for (int i = 0; i < int(pasted.size()); ++i) {
            ClassTable->setItem(first + i, 0, TableCell(pasted[std::size_t(i)].first));
            ClassTable->setItem(first + i, 1, TableCell(pasted[std::size_t(i)].second));
        }
    }
    Schedule();
}

// Computing

void TRegionTab::Schedule() { FComputation.Schedule(); }

void TRegionTab::RecomputeNow() { FComputation.RunNow(); }

bool TRegionTab::Busy() const { return FComputation.Busy(); }

void TRegionTab::Show(Absentia::RegionTabFigures figures) {
    // FFigures is replaced first, because the output callables and PrintedReport read it.
    FFigures = std::move(figures);
    const Absentia::RegionAnswer& answer = FFigures.Answer;
    const bool refused = answer.Kind == Absentia::OutcomeKind::Failure;
    StatusLabel->setText(QString::fromStdString(Absentia::RegionStatus(FFigures)));
    QPalette palette = StatusLabel->palette();
    // A failure with a message gets one colour and a stop warning another. Any other outcome gets
    // the application's text colour, which also clears the colour left by an earlier warning.
    palette.setColor(QPalette::WindowText, refused && !answer.Message.empty() ? QColor(0xb0, 0x00, 0x00)
                     : answer.Kind == Absentia::OutcomeKind::StopWarning ? QColor(0xb0, 0x60, 0x00)
                                                                          : QApplication::palette().color(
                                                                                QPalette::WindowText));
    StatusLabel->setPalette(palette);

    // Resizing to the answer's class count drops the rows left over from an earlier, longer
    // answer.
    ResultTable->setRowCount(int(answer.Classes.size()));
    for (int row = 0; row < int(answer.Classes.size()); ++row) {
        const std::vector<std::string> cells = Absentia::RegionClassCells(answer.Classes[std::size_t(row)]);
        for (int column = 0; column < int(cells.size()); ++column)
            ResultTable->setItem(row, column, TableCell(cells[std::size_t(column)]));
    }
    // The decision rules are sentences, and the formulas are the explorer's
    // (on the left): in the table they would make it wider and taller than the
    // tab at its smallest size, so they are the table's tooltip; Copy, Export
    // and Print give them with the figures.
    std::vector<std::pair<std::string, std::string>> lines;
    QStringList rules;
    // On a refusal both lists stay empty, which clears the tooltip and hides the figures table
    // below.
    if (!refused) {
        for (auto& line : Absentia::RegionFigureLines(FFigures.Request, answer)) {
            // A label such as "Herd rule" or one starting "Formula " becomes a tooltip line
            // "label: value"; every other line becomes a table row.
            if (line.first.ends_with(" rule") || line.first.starts_with("Formula "))
                rules << QString::fromStdString(line.first + ": " + line.second);
            else
                lines.push_back(std::move(line));
        }
    }
    FiguresTable->setToolTip(rules.join("\n"));
    FiguresTable->setRowCount(int(lines.size()));
    for (int row = 0; row < int(lines.size()); ++row) {
        FiguresTable->setItem(row, 0, TableCell(lines[std::size_t(row)].first, Qt::AlignLeft | Qt::AlignVCenter));
        FiguresTable->setItem(row, 1, TableCell(lines[std::size_t(row)].second));
    }
    FitToContents(FiguresTable);
    // Hidden when empty, so a refusal shows only the status.
    FiguresTable->setVisible(!lines.empty());
    // The output actions work only when the search did not refuse.
    Output->SetAvailable(!refused);
}

// Print

// The region's text echoes its inputs, so the report is that text alone.
Absentia::CalculationReport TRegionTab::PrintedReport() const {
    return {"Region design", {{"Results", Absentia::RegionText(FFigures.Request, FFigures.Answer)}}};
}
