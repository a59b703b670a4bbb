#pragma once
// The design explorer's "Designs" tab: every design (n, c) over a range of
// sample sizes and of cut-points in a table, with the columns and figures of
// `absentia-cli table`. Rows that meet both alpha and beta are shaded, a
// click on a header sorts (the chosen design kept in view), a table of older
// inputs is greyed while the new one is computed, and one tick keeps only the
// smallest n that meets both for each c. It follows the explorer's test; its
// figures come after the explorer's short pause in typing, off the GUI
// thread, one computation at a time. A row chosen in the table is the
// explorer's chosen design.

#include <QWidget>

#include <string>
#include <vector>

#include "BackgroundComputation.h"
#include "ExplorerFigures.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QTableView;
class TDesignFilterModel;
class TDesignTableModel;

class TDesignsTab : public QWidget {
    Q_OBJECT

public:
    TDesignsTab(int recomputeDelayMs, QWidget* parent = nullptr);

    // The ranges, FROM:TO:STEP; filled quietly, then computed after the pause.
    void Fill(const std::string& sampleRange, const std::string& cutpointRange);
    std::string SampleRange() const;
    std::string CutpointRange() const;

    // The explorer's test: a change is computed after the pause. The chosen
    // design: its row is selected, when the table shows it.
    void Follow(const Absentia::ExplorerTest& test, const Absentia::ExplorerDesign& design);
    // Computes for the inputs on show without waiting for the pause.
    void RecomputeNow();

    // Whether figures for the inputs on show are still to come.
    bool Busy() const;
    // Why the last figures were refused; empty when they were not.
    const std::string& Refusal() const { return FRefusal; }

    // The designs as the table shows them: filtered and in its order.
    std::vector<Absentia::DesignFigures> ShownDesigns() const;

    // Whether "Compare on the curve" is offered for a row.
    void AllowComparing(bool allowed) { FComparing = allowed; }

    // Copied as `absentia-cli table` prints them and exported as `absentia-cli
    // table --csv` writes them, with the rows shown; a file that cannot be
    // written is reported.
    void CopyTable();
    bool ExportCsv(const QString& path);

    QLineEdit *SampleRangeEdit, *CutpointRangeEdit;
    QCheckBox* SmallestOnlyCheckBox;
    QTableView* DesignTableView;
    QLabel* TableNoteLabel;
    TDesignTableModel* TableModel;
    TDesignFilterModel* TableFilter;

signals:
    void BusyChanged();
    // New figures, or a new refusal, are shown.
    void FiguresShown();
    // A row was chosen: the explorer's design is to be that design.
    void DesignChosen(const Absentia::ExplorerDesign& design);
    // "Compare on the curve" was asked for a row.
    void CompareAsked(const Absentia::ExplorerDesign& design);

private:
    void BuildMenu();
    // The chosen design's row selected and scrolled into view; false when
    // the table does not show it.
    bool SelectDesignRow();
    void RowChosen(const QModelIndex& current);
    // The inputs changed: their refusal named at once (or a refusal of older
    // inputs cleared), their figures after the pause.
    void Schedule();
    void Show(Absentia::TableFigures table);
    // While the table of newer inputs is being computed, the one shown is
    // marked out of date.
    void ShowNote();

    Absentia::ExplorerTest FTest;
    Absentia::ExplorerDesign FDesign;
    std::string FRefusal;
    QString FNote;  // the targets and formula of the table shown
    bool FComparing = true;
    BackgroundComputation<Absentia::TableFigures> FComputation;
};
