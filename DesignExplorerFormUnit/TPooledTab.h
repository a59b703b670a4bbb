#pragma once
// The design explorer's "Pooled samples" tab: how many pools of k units to
// test, and the cut-point, with an imperfect pool test. The pool test, the
// pool size, the largest pool size of the table and the maximum sample size
// are the tab's own; the population, prevalence, threshold, alpha and beta
// the explorer's. It shows the search's design for the pool size, the pools
// needed by pool size (units tested against pools: the cost trade-off), and
// the plot of the design's system sensitivity against the true prevalence
// beside the unpooled design of as many tests. Its figures come after the
// explorer's short pause in typing, off the GUI thread, one computation at a
// time; they are what `absentia-cli pooled` prints, and Copy and the CSV
// export give them as it does. A computation that newer inputs make stale
// stops before its next search.

#include <QWidget>

#include "BackgroundComputation.h"
#include "ExplorerPooled.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TPooledChartView;

class TPooledTab : public QWidget {
    Q_OBJECT

public:
    TPooledTab(int recomputeDelayMs, QWidget* parent = nullptr);

    // The tab's own inputs; filled quietly, then computed after the pause.
    void Fill(const Absentia::PooledTabInputs& inputs);
    Absentia::PooledTabInputs Inputs() const;

    // The explorer's test and settings; a change is computed after the pause.
    void Follow(const Absentia::ExplorerTest& test);
    // Computes for the inputs on show without waiting for the pause.
    void RecomputeNow();

    // Whether figures for the inputs on show are still to come.
    bool Busy() const;
    const Absentia::PooledTabFigures& Figures() const { return FFigures; }

    // The text `absentia-cli pooled` prints, and its --csv, for the figures shown.
    void CopyText();
    bool ExportCsv(const QString& path);

    QLineEdit *PoolSensEdit, *PoolSpecEdit;
    QSpinBox *PoolSizeSpinBox, *MaxPoolSizeSpinBox, *MaxSampleSpinBox;
    QLabel* StatusLabel;
    QTableWidget* AnswerTable;
    QTableWidget* SizeTable;
    TPooledChartView* ChartView;
    QLabel* HoverLabel;
    QAction *CopyAction, *ExportCsvAction;
    QPushButton *CopyButton, *ExportCsvButton;

signals:
    void BusyChanged();

private:
    QWidget* BuildInputs();
    QWidget* BuildAnswer();
    QWidget* BuildSizes();
    void BuildActions();
    QLayout* BuildButtons();
    void ShowInputs(const Absentia::PooledTabInputs& inputs);
    void Schedule();
    void Show(Absentia::PooledTabFigures figures);
    void ShowTables();
    bool Shown() const;

    Absentia::ExplorerTest FTest;
    Absentia::PooledTabFigures FFigures;
    BackgroundComputation<Absentia::PooledTabFigures> FComputation;
};
