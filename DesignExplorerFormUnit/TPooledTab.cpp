/*
 * The tab reads the pool test's accuracy and three counts, adds the explorer's test it follows,
 * and hands a snapshot of these to FComputation. The figures come back to Show, which keeps them
 * in FFigures and fills the status line, the design table, the pool-size table and the chart from
 * them. Copy and CSV export work from FFigures rather than from the widgets, and only while Shown
 * holds, that is, while the answer is not a Failure. Fill and ShowInputs set the widgets with
 * signals blocked, and Fill then schedules once. The constructor ends by showing default inputs
 * and figures, so every widget starts in step with FFigures.
 */
#include "TPooledTab.h"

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
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

#include "ExplorerControls.h"
#include "FileWriter.h"
#include "PooledWording.h"
#include "TPooledChartView.h"

namespace {

// Wide enough for a percentage typed with its digits.
constexpr int EditWidth = 90;

// The table starts with no rows and one column for each header.
QTableWidget* NewFiguresTable(const QString& name, const QStringList& headers) {
    auto* table = Named(new QTableWidget(0, int(headers.size())), name);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    // Each row is the font's line height plus 6 pixels.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

QSpinBox* NewCountSpinBox(const QString& name, const QString& help) {
    QSpinBox* spin = NewSpinBox(name);
    spin->setToolTip(help);
    return spin;
}

// A label above a table, as one widget.
QWidget* Titled(const QString& name, const QString& title, QTableWidget* table) {
    auto* box = Named(new QWidget, name);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new QLabel(title));
    column->addWidget(table, 1);
    return box;
}

}  // namespace

TPooledTab::TPooledTab(int recomputeDelayMs, QWidget* parent)
    : QWidget(parent),
      FComputation(
          recomputeDelayMs,
          [this] {
              // The init-captures copy the test and the inputs, so the job reads no widget while
              // it runs; the stop check is passed straight on to ComputePooled.
              return [test = FTest, inputs = Inputs()](const std::function<bool()>& stop) {
                  return Absentia::ComputePooled(test, inputs, stop);
              };
          },
          [this](Absentia::PooledTabFigures figures) { Show(std::move(figures)); },
          [this] { emit BusyChanged(); }) {
    setObjectName("PooledTab");
    auto* page = new QVBoxLayout(this);
    page->addWidget(BuildInputs());
    StatusLabel = Named(new QLabel, "PooledStatusLabel");
    StatusLabel->setWordWrap(true);
    StatusLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    page->addWidget(StatusLabel);

    // The design beside its plot; the pools by pool size below, as wide as
    // the tab, since its six columns are the widest.
    auto* top = Named(new QSplitter(Qt::Horizontal), "PooledSplitter");
    top->setChildrenCollapsible(false);
    top->addWidget(BuildAnswer());
    ChartView = new TPooledChartView;
    // Tall enough for the sensitivity axis's labels at the window's smallest size.
    ChartView->setMinimumHeight(200);
    top->addWidget(ChartView);
    // Extra width goes to the chart, while the answer table keeps its own width.
    top->setStretchFactor(0, 0);
    top->setStretchFactor(1, 1);
    auto* split = Named(new QSplitter(Qt::Vertical), "PooledTablesSplitter");
    split->setChildrenCollapsible(false);
    split->addWidget(top);
    split->addWidget(BuildSizes());
    // Height is shared 3 to 2 between the answer-and-plot row and the pool-size table.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    page->addWidget(split, 1);
    // BuildActions needs AnswerTable, SizeTable and ChartView to exist. BuildButtons must run
    // after it, because its buttons trigger CopyAction and ExportCsvAction.
    BuildActions();
    HoverLabel = Named(new QLabel(" "), "PooledHoverLabel");
    page->addWidget(HoverLabel);
    page->addLayout(BuildButtons());

    // Any change to an edit or a count schedules a computation; the pause is left to FComputation.
    for (QLineEdit* edit : {PoolSensEdit, PoolSpecEdit})
        connect(edit, &QLineEdit::textChanged, this, &TPooledTab::Schedule);
    for (QSpinBox* spin : {PoolSizeSpinBox, MaxPoolSizeSpinBox, MaxSampleSpinBox})
        connect(spin, &QSpinBox::valueChanged, this, &TPooledTab::Schedule);
    connect(ChartView, &TPooledChartView::PointHovered, this,
            [this](const QString& text) { HoverLabel->setText(text.isEmpty() ? " " : text); });
    // Default inputs are set without signals, and default figures are passed through Show, so the
    // status line, the tables, the chart and the enabled state of copy and export all start from
    // one set of figures.
    ShowInputs({});
    Show({});
}

QWidget* TPooledTab::BuildInputs() {
    auto* inputs = Named(new QWidget, "PooledInputs");
    auto* grid = new QGridLayout(inputs);
    grid->setContentsMargins(0, 0, 0, 0);
    PoolSensEdit = NewEdit("PoolSensEdit", "The chance that a pool holding at least one diseased unit tests "
                                           "positive, 0 to 100", EditWidth);
    PoolSpecEdit = NewEdit("PoolSpecEdit", "The chance that a pool with no diseased unit tests negative, "
                                           "0 to 100", EditWidth);
    PoolSizeSpinBox = NewCountSpinBox("PoolSizeSpinBox", "k: the units in each pool of the design searched for");
    MaxPoolSizeSpinBox = NewCountSpinBox("MaxPoolSizeSpinBox",
                                         "The table searches every pool size from 1 to this one");
    MaxSampleSpinBox = NewCountSpinBox("PooledMaxSampleSpinBox",
                                       "The most units a search tests, in all its pools");

    // Two pairs a row, so that the labels keep their text at the window's
    // smallest width.
    for (QLineEdit* edit : {PoolSensEdit, PoolSpecEdit}) edit->setMinimumWidth(70);
    grid->addWidget(new QLabel("Pool test sensitivity (%)"), 0, 0);
    grid->addWidget(PoolSensEdit, 0, 1);
    grid->addWidget(new QLabel("Pool size k"), 0, 2);
    grid->addWidget(PoolSizeSpinBox, 0, 3);
    grid->addWidget(new QLabel("Pool test specificity (%)"), 1, 0);
    grid->addWidget(PoolSpecEdit, 1, 1);
    grid->addWidget(new QLabel("Table up to pool size"), 1, 2);
    grid->addWidget(MaxPoolSizeSpinBox, 1, 3);
    grid->addWidget(new QLabel("Maximum sample size"), 2, 0);
    grid->addWidget(MaxSampleSpinBox, 2, 1);
    auto* note = Named(new QLabel("The population, prevalence, threshold, alpha and beta are the explorer's. "
                                  "The pool test's accuracy is taken as the same for every pool size, though "
                                  "a larger pool usually dilutes a single positive unit."),
                       "PooledNoteLabel");
    note->setWordWrap(true);
    grid->addWidget(note, 3, 0, 1, 5);
    grid->setColumnStretch(4, 1);
    return inputs;
}

QWidget* TPooledTab::BuildAnswer() {
    AnswerTable = NewFiguresTable("PooledAnswerTable", {"Design", ""});
    AnswerTable->horizontalHeader()->hide();
    // Wide enough for the labels and a probability, the plot taking the rest.
    AnswerTable->setMinimumWidth(230);
    return Titled("PooledAnswer", "The search's design", AnswerTable);
}

QWidget* TPooledTab::BuildSizes() {
    QStringList headers;
    for (const std::string& header : Absentia::PoolSizeHeaders()) headers << QString::fromStdString(header);
    SizeTable = NewFiguresTable("PoolSizeTable", headers);
    return Titled("PooledSizes", "Pools needed by pool size", SizeTable);
}

void TPooledTab::BuildActions() {
    CopyAction = NewAction(this, "CopyPooledAction", "Copy", QKeySequence::Copy);
    ExportCsvAction = NewAction(this, "ExportPooledCsvAction", "Export as CSV…");
    connect(CopyAction, &QAction::triggered, this, &TPooledTab::CopyText);
    connect(ExportCsvAction, &QAction::triggered, this, [this] {
        const QString path = AskSavePath(this, "Export the pools needed by pool size as CSV", "pooled-design.csv",
                                         "CSV files (*.csv)");
        if (!path.isEmpty()) ExportCsv(path);
    });
    // The explicit initializer_list gives the mixed pointer types a common type; a bare braced
    // list could not deduce one.
    for (QWidget* figures : std::initializer_list<QWidget*>{AnswerTable, SizeTable, ChartView}) {
        figures->addActions({CopyAction, ExportCsvAction});
        figures->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
}

QLayout* TPooledTab::BuildButtons() {
    CopyButton = NewButton("CopyPooledButton", "Copy");
    ExportCsvButton = NewButton("ExportPooledCsvButton", "Export CSV…");
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(CopyButton);
    row->addWidget(ExportCsvButton);
    // The buttons only trigger the actions, so a button and its context menu entry run the same
    // handler.
    connect(CopyButton, &QPushButton::clicked, CopyAction, &QAction::trigger);
    connect(ExportCsvButton, &QPushButton::clicked, ExportCsvAction, &QAction::trigger);
    return row;
}

// Inputs

void TPooledTab::Fill(const Absentia::PooledTabInputs& inputs) {
    ShowInputs(inputs);
    Schedule();
}

void TPooledTab::ShowInputs(const Absentia::PooledTabInputs& inputs) {
    // The array keeps all five widgets quiet until the function returns, so setting five values
    // schedules nothing; Fill schedules once afterwards.
    const QSignalBlocker quiet[] = {QSignalBlocker(PoolSensEdit), QSignalBlocker(PoolSpecEdit),
                                    QSignalBlocker(PoolSizeSpinBox), QSignalBlocker(MaxPoolSizeSpinBox),
                                    QSignalBlocker(MaxSampleSpinBox)};
    PoolSensEdit->setText(QString::fromStdString(inputs.PoolSensText));
    PoolSpecEdit->setText(QString::fromStdString(inputs.PoolSpecText));
    PoolSizeSpinBox->setValue(inputs.PoolSize);
    MaxPoolSizeSpinBox->setValue(inputs.MaxPoolSize);
    MaxSampleSpinBox->setValue(inputs.MaxSampleSize);
}

// The percentages are passed as typed text, not parsed here.
Absentia::PooledTabInputs TPooledTab::Inputs() const {
    Absentia::PooledTabInputs inputs;
    inputs.PoolSensText = PoolSensEdit->text().toStdString();
    inputs.PoolSpecText = PoolSpecEdit->text().toStdString();
    inputs.PoolSize = PoolSizeSpinBox->value();
    inputs.MaxPoolSize = MaxPoolSizeSpinBox->value();
    inputs.MaxSampleSize = MaxSampleSpinBox->value();
    return inputs;
}

void TPooledTab::Follow(const Absentia::ExplorerTest& test) {
    // The same test starts no new computation.
    if (test == FTest) return;
    FTest = test;
    Schedule();
}

// Computing

void TPooledTab::Schedule() { FComputation.Schedule(); }

void TPooledTab::RecomputeNow() { FComputation.RunNow(); }

bool TPooledTab::Busy() const { return FComputation.Busy(); }

// A design found or a stop: the answer the command line prints.
bool TPooledTab::Shown() const { return FFigures.Answer.Kind != Absentia::OutcomeKind::Failure; }

void TPooledTab::Show(Absentia::PooledTabFigures figures) {
    FFigures = std::move(figures);
    const Absentia::PooledAnswer& answer = FFigures.Answer;
    StatusLabel->setText(QString::fromStdString(Absentia::PooledStatus(FFigures)));
    QPalette palette = StatusLabel->palette();
    // Failure is shown in red and a stop warning in amber. Anything else takes the application's
    // text colour again, because this label's palette keeps the last colour set on it.
    palette.setColor(QPalette::WindowText, answer.Kind == Absentia::OutcomeKind::Failure ? QColor(0xb0, 0x00, 0x00)
                                           : answer.Kind == Absentia::OutcomeKind::StopWarning
                                               ? QColor(0xb0, 0x60, 0x00)
                                               : QApplication::palette().color(QPalette::WindowText));
    StatusLabel->setPalette(palette);
    ShowTables();
    // The chart clears itself and stays empty when the answer has no design.
    ChartView->ShowCurves(FFigures);
    HoverLabel->setText(" ");
    // Copy and export are enabled only when Shown holds, for the actions and the buttons alike.
    for (QAction* action : {CopyAction, ExportCsvAction}) action->setEnabled(Shown());
    for (QPushButton* button : {CopyButton, ExportCsvButton}) button->setEnabled(Shown());
}

void TPooledTab::ShowTables() {
    const Absentia::PooledAnswer& answer = FFigures.Answer;
    // Lines exist only with a design; otherwise the table gets zero rows, which removes the rows
    // of earlier figures.
    const Absentia::LabelledValues lines =
        answer.Design ? Absentia::PooledDesignLines(*answer.Design, {FFigures.Request.AlphaText, FFigures.Request.BetaText})
                      : Absentia::LabelledValues{};
    AnswerTable->setRowCount(int(lines.size()));
    for (int row = 0; row < int(lines.size()); ++row) {
        AnswerTable->setItem(row, 0, TableCell(lines[std::size_t(row)].first, Qt::AlignLeft | Qt::AlignVCenter));
        AnswerTable->setItem(row, 1, TableCell(lines[std::size_t(row)].second));
    }
    // There is one row for each pool size in the answer's table, and setRowCount drops any rows
    // left from earlier figures.
    SizeTable->setRowCount(int(answer.Table.size()));
    for (int row = 0; row < int(answer.Table.size()); ++row) {
        const Absentia::PoolSizeRow& size = answer.Table[std::size_t(row)];
        const std::vector<std::string> cells = Absentia::PoolSizeCells(size);
        for (int column = 0; column < int(cells.size()); ++column) {
            QTableWidgetItem* cell = TableCell(cells[std::size_t(column)]);
            // A pool size with no design carries its message as the tooltip of every one of its
            // cells.
            if (!size.Design) cell->setToolTip(QString::fromStdString(size.Message));
            SizeTable->setItem(row, column, cell);
        }
    }
}

// Copy and export

void TPooledTab::CopyText() {
    // While nothing is shown the clipboard is left untouched.
    if (!Shown()) return;
    QApplication::clipboard()->setText(QString::fromStdString(Absentia::PooledText(FFigures.Request, FFigures.Answer)));
}

bool TPooledTab::ExportCsv(const QString& path) {
    // While nothing is shown, no file is written and no error is reported; the result is false.
    if (!Shown()) return false;
    return WriteFileOrReport(window(), path, Absentia::PooledCsv(FFigures.Request, FFigures.Answer));
}
