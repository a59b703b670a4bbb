#pragma once
// The design explorer's "Confidence of freedom" tab: what repeating the
// chosen design's survey is worth, period after period, for a prior, a
// probability of introduction, a number of periods and a target, either as
// "declared free" under the design's cut-point or from an exact reactor
// count. It follows the explorer's test and chosen design; its figures come
// after the explorer's short pause in typing, off the GUI thread, one
// computation at a time. A refusal is named in the tab and clears its figures.

#include <QWidget>

#include "CalculationReport.h"
#include "ExplorerConfidence.h"
#include "BackgroundComputation.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class TConfidenceChartView;
class TFiguresOutput;

class TConfidenceTab : public QWidget {
    Q_OBJECT

public:
    TConfidenceTab(int recomputeDelayMs, QWidget* parent = nullptr);

    // The tab's own inputs; filled quietly, then computed after the pause.
    void Fill(const Absentia::ConfidenceTabInputs& inputs);
    Absentia::ConfidenceTabInputs Inputs() const;

    // The explorer's test and chosen design; a change is computed after the pause.
    void Follow(const Absentia::ExplorerTest& test, const Absentia::ExplorerDesign& design);
    // Computes for the inputs on show without waiting for the pause.
    void RecomputeNow();

    // Whether figures for the inputs on show are still to come.
    bool Busy() const;
    // The figures last computed: with a refusal, or before any, no periods.
    const Absentia::ConfidenceFigures& Figures() const { return FFigures; }

    // What Print… prints: the inputs, then the text Copy gives, which is what
    // `absentia-cli confidence` prints for the figures shown.
    Absentia::CalculationReport PrintedReport() const;

    QLineEdit *PriorEdit, *IntroductionEdit, *TargetEdit;
    QSpinBox* PeriodsSpinBox;
    QRadioButton *DeclaredFreeRadioButton, *ReactorsRadioButton;
    QSpinBox* ReactorsSpinBox;
    QLabel* SummaryLabel;
    QLabel* StatusLabel;
    TConfidenceChartView* ChartView;
    QTableWidget* TableView;
    QLabel* HoverLabel;
    // Copy, Export CSV… (the periods as `absentia-cli confidence --csv`
    // writes them) and Print… of the figures shown, as buttons and in the
    // figures' context menu.
    TFiguresOutput* Output;
    QAction *CopyAction, *ExportCsvAction, *PrintAction;

signals:
    void BusyChanged();

private:
    QLayout* BuildInputs();
    QTableWidget* BuildTable();
    void BuildActions();
    void ShowInputs(const Absentia::ConfidenceTabInputs& inputs);
    void Schedule();
    void Show(Absentia::ConfidenceFigures figures);
    void ShowTable();

    Absentia::ExplorerTest FTest;
    Absentia::ExplorerDesign FDesign;
    Absentia::ConfidenceFigures FFigures;
    BackgroundComputation<Absentia::ConfidenceFigures> FComputation;
};
