/*
 * Builds the Designs tab as a table view over a filter proxy over the design table model, and
 * keeps it in step with the explorer. Typing in either range edit, Fill, or a new test through
 * Follow leads to Schedule, which names any refusal at once and asks FComputation for figures
 * after the pause. The finished TableFigures arrive in Show, which loads or clears the model,
 * rewrites the note and reselects the chosen design. Choosing a row emits DesignChosen, and the
 * menu and actions copy or export the rows in their shown, filtered order.
 */
#include "TDesignsTab.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include "ExplorerControls.h"
#include "FileWriter.h"
#include "TDesignFilterModel.h"
#include "TDesignTableModel.h"

TDesignsTab::TDesignsTab(int recomputeDelayMs, QWidget* parent)
    : QWidget(parent),
      FComputation(
          recomputeDelayMs,
          [this] {
              // The job is built when the computation asks for it and captures the test and both
              // range texts by value, so it reads no widget while it runs; the stale check is
              // passed through to ComputeTable.
              return [test = FTest, samples = SampleRange(), cutpoints = CutpointRange()](
                         const Absentia::StaleCheck& stale) {
                  return Absentia::ComputeTable(test, samples, cutpoints, stale);
              };
          },
          [this](Absentia::TableFigures table) { Show(std::move(table)); },
          [this] {
              ShowNote();
              emit BusyChanged();
          }) {
    setObjectName("DesignsTab");
    auto* page = new QVBoxLayout(this);
    auto* ranges = new QHBoxLayout;
    ranges->addWidget(new QLabel("Sample sizes n"));
    ranges->addWidget(SampleRangeEdit =
                          NewRangeEdit("SampleRangeEdit", "Sample sizes FROM:TO:STEP; STEP defaults to 1"));
    ranges->addWidget(new QLabel("Cut-points c"));
    ranges->addWidget(CutpointRangeEdit =
                          NewRangeEdit("CutpointRangeEdit", "Cut-points FROM:TO:STEP; STEP defaults to 1"));
    ranges->addStretch(1);
    page->addLayout(ranges);
    SmallestOnlyCheckBox =
        Named(new QCheckBox("Smallest n that meets both for each c"), "SmallestOnlyCheckBox");
    SmallestOnlyCheckBox->setToolTip("Show, for each cut-point, only the smallest sample size that "
                                     "meets both alpha and beta");
    page->addWidget(SmallestOnlyCheckBox);

    TableModel = Named(new TDesignTableModel(this), "TableModel");
    TableFilter = Named(new TDesignFilterModel(this), "TableFilter");
    // The view shows the proxy, so its indexes must pass through mapToSource or mapFromSource
    // before they reach TableModel.
    TableFilter->setSourceModel(TableModel);
    DesignTableView = Named(new QTableView, "DesignTableView");
    DesignTableView->setModel(TableFilter);
    DesignTableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    DesignTableView->setSelectionMode(QAbstractItemView::SingleSelection);
    DesignTableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DesignTableView->verticalHeader()->hide();
    DesignTableView->verticalHeader()->setDefaultSectionSize(DesignTableView->fontMetrics().height() + 6);
    DesignTableView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Unsorted until a header is clicked: n ascending, c ascending within n,
    // as absentia-cli lists the designs.
    DesignTableView->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Sorting is enabled only after the indicator is set to -1, so the first show keeps the source
    // order instead of sorting by a column.
    DesignTableView->setSortingEnabled(true);
    // After the view's own sort: the chosen design stays in sight.
    connect(DesignTableView->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, [this] {
        // When the chosen design is not among the rows shown, the view starts from the top
        // instead.
        if (!SelectDesignRow()) DesignTableView->scrollToTop();
    });
    page->addWidget(DesignTableView, 1);

    TableNoteLabel = Named(new QLabel, "TableNoteLabel");
    TableNoteLabel->setWordWrap(true);
    page->addWidget(TableNoteLabel);
    BuildMenu();

    for (QLineEdit* edit : {SampleRangeEdit, CutpointRangeEdit})
        connect(edit, &QLineEdit::textChanged, this, &TDesignsTab::Schedule);
    // Changes of the current row reach RowChosen, whether the user made them or SelectDesignRow
    // did.
    connect(DesignTableView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TDesignsTab::RowChosen);
    connect(SmallestOnlyCheckBox, &QCheckBox::toggled, this, [this](bool smallestOnly) {
        // The filter changes first, so SelectDesignRow maps the chosen design into the new set of
        // rows and clears the selection if the filter hides it.
        TableFilter->SetSmallestOnly(smallestOnly);
        SelectDesignRow();
    });
}

void TDesignsTab::BuildMenu() {
    QAction* copy = NewAction(DesignTableView, "CopyTableAction", "Copy", QKeySequence::Copy);
    QAction* exportCsv = NewAction(DesignTableView, "ExportCsvAction", "Export as CSV…", QKeySequence::Save);
    connect(copy, &QAction::triggered, this, &TDesignsTab::CopyTable);
    connect(exportCsv, &QAction::triggered, this, [this] {
        const QString path = AskSavePath(this, "Export the designs as CSV", "designs.csv", "CSV files (*.csv)");
        if (!path.isEmpty()) ExportCsv(path);
    });
    DesignTableView->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is built anew for each request and lives only while exec runs; the copy and
    // exportCsv actions are captured by value.
    connect(DesignTableView, &QWidget::customContextMenuRequested, this, [=, this](const QPoint& place) {
        QMenu menu(this);
        menu.addAction(copy);
        const QModelIndex index = DesignTableView->indexAt(place);
        if (index.isValid()) {
            // The design is copied out now, so the menu's lambdas hold the figures themselves
            // rather than a row of a table that may be replaced.
            const Absentia::DesignFigures design = TableModel->Design(TableFilter->mapToSource(index).row());
            menu.addAction("Copy this design", this, [this, design] {
                QApplication::clipboard()->setText(
                    QString::fromStdString(Absentia::DesignText(design, TableModel->Table())));
            });
            menu.addAction("Compare on the curve", this, [this, design] {
                emit CompareAsked({design.SampleSize, design.Cutpoint});
            })->setEnabled(FComparing);
        }
        menu.addSeparator();
        menu.addAction(exportCsv);
        menu.exec(DesignTableView->viewport()->mapToGlobal(place));
    });
}

// Inputs

void TDesignsTab::Fill(const std::string& sampleRange, const std::string& cutpointRange) {
    {
        // Both edits are silenced while they are filled, so textChanged does not schedule twice,
        // once with half-updated ranges. The one Schedule below runs after the blockers are
        // released at the end of this scope.
        const QSignalBlocker quiet[] = {QSignalBlocker(SampleRangeEdit), QSignalBlocker(CutpointRangeEdit)};
        SampleRangeEdit->setText(QString::fromStdString(sampleRange));
        CutpointRangeEdit->setText(QString::fromStdString(cutpointRange));
    }
    Schedule();
}

std::string TDesignsTab::SampleRange() const { return SampleRangeEdit->text().toStdString(); }

std::string TDesignsTab::CutpointRange() const { return CutpointRangeEdit->text().toStdString(); }

void TDesignsTab::Follow(const Absentia::ExplorerTest& test, const Absentia::ExplorerDesign& design) {
    // A new design only moves the selection; only a new test recomputes.
    if (design != FDesign) {
        FDesign = design;
        SelectDesignRow();
    }
    if (test == FTest) return;
    FTest = test;
    Schedule();
}

// The chosen design and the table's selection

bool TDesignsTab::SelectDesignRow() {
    QItemSelectionModel* selection = DesignTableView->selectionModel();
    const std::optional<int> row = TableModel->RowOf(FDesign);
    // mapFromSource gives an invalid index when the filter hides the row, which is handled like a
    // design the table lacks.
    const QModelIndex shown = row ? TableFilter->mapFromSource(TableModel->index(*row, 0)) : QModelIndex();
    if (!shown.isValid()) {
        // Clearing also drops the current index, so RowChosen receives an invalid index and emits
        // nothing.
        selection->clear();
        return false;
    }
    selection->setCurrentIndex(shown, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    DesignTableView->scrollTo(shown, QAbstractItemView::PositionAtCenter);
    return true;
}

void TDesignsTab::RowChosen(const QModelIndex& current) {
    // An invalid current index comes from a cleared selection or an emptied table, so there is no
    // design to report.
    if (!current.isValid()) return;
    const Absentia::DesignFigures& design = TableModel->Design(TableFilter->mapToSource(current).row());
    emit DesignChosen({design.SampleSize, design.Cutpoint});
}

std::vector<Absentia::DesignFigures> TDesignsTab::ShownDesigns() const {
    std::vector<Absentia::DesignFigures> designs;
    for (int row = 0; row < TableFilter->rowCount(); ++row)
        designs.push_back(TableModel->Design(TableFilter->mapToSource(TableFilter->index(row, 0)).row()));
    return designs;
}

// Computing

void TDesignsTab::RecomputeNow() { FComputation.RunNow(); }

bool TDesignsTab::Busy() const { return FComputation.Busy(); }

void TDesignsTab::Schedule() {
    // The refusal is worked out synchronously from the inputs, so a bad range is named at once,
    // before any computation.
    FRefusal = Absentia::TableRefusalOf(FTest, SampleRange(), CutpointRange());
    emit FiguresShown();
    FComputation.Schedule();
}

void TDesignsTab::Show(Absentia::TableFigures table) {
    FRefusal = table.Refusal;
    if (table.Refusal.empty()) {
        // The note is built before the table is moved into the model below, while the table's
        // targets and formula can still be read.
        FNote = QString("Shaded rows meet both alpha %1 and beta %2.   Formula: %3")
                    .arg(QString::fromStdString(table.Targets.Alpha), QString::fromStdString(table.Targets.Beta),
                         QString::fromStdString(table.Formula));
        TableModel->SetTable(std::move(table));
    } else {
        // A refused table leaves an empty model and no note.
        FNote.clear();
        TableModel->Clear();
    }
    ShowNote();
    // Reselecting after the load restores the chosen design's row, or clears the selection if the
    // new table lacks it.
    SelectDesignRow();
    emit FiguresShown();
}

void TDesignsTab::ShowNote() {
    // An empty table is never greyed, so the out-of-date prefix appears only above rows of older
    // inputs.
    const bool outOfDate = Busy() && TableModel->rowCount() > 0;
    TableModel->SetOutOfDate(outOfDate);
    TableNoteLabel->setText(outOfDate ? "Out of date: the table of the inputs on show is being computed. " + FNote
                                      : FNote);
}

// Copy and export

void TDesignsTab::CopyTable() {
    // An empty table copies nothing and leaves the clipboard as it was.
    if (TableModel->rowCount() == 0) return;
    QApplication::clipboard()->setText(
        QString::fromStdString(Absentia::TableText(ShownDesigns(), TableModel->Table())));
}

bool TDesignsTab::ExportCsv(const QString& path) {
    // Returns false, with nothing written, when there are no rows.
    if (TableModel->rowCount() == 0) return false;
    return WriteFileOrReport(window(), path, Absentia::TableCsv(ShownDesigns(), TableModel->Table()));
}
