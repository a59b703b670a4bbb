#pragma once
// The design explorer's "Region" tab: how many herds of a region to sample
// and how many animals to test in each, with the explorer's test at both
// levels. The herd classes are an editable table (rows added, removed, or
// pasted from a spreadsheet as SIZE<TAB>COUNT lines); the prevalences, the
// targets and the maximum sample size are the tab's own. Its figures come
// after the explorer's short pause in typing, off the GUI thread, one
// computation at a time; they are what `absentia-cli region` prints, and
// Copy, CSV export and Print give them as it does. A computation that newer
// inputs make stale stops before its next search.

#include <QWidget>

#include "CalculationReport.h"
#include "ExplorerRegion.h"
#include "BackgroundComputation.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TFiguresOutput;

class TRegionTab : public QWidget {
    Q_OBJECT

public:
    TRegionTab(int recomputeDelayMs, QWidget* parent = nullptr);

    // The tab's own inputs; filled quietly, then computed after the pause.
    void Fill(const Absentia::RegionTabInputs& inputs);
    Absentia::RegionTabInputs Inputs() const;

    // The explorer's test and settings; a change is computed after the pause.
    void Follow(const Absentia::ExplorerTest& test);
    // Computes for the inputs on show without waiting for the pause.
    void RecomputeNow();

    // Whether figures for the inputs on show are still to come.
    bool Busy() const;
    const Absentia::RegionTabFigures& Figures() const { return FFigures; }

    // An empty row at the end, its size cell being edited.
    void AddClassRow();
    // The selected rows, or the current one.
    void RemoveClassRows();
    // Spreadsheet lines from the current row down (after the last row when
    // none is current), the table growing as needed.
    void PasteClassRows(const QString& text);

    // What Print… prints: the inputs, then the text Copy gives, which is what
    // `absentia-cli region` prints for the figures shown.
    Absentia::CalculationReport PrintedReport() const;

    QTableWidget* ClassTable;
    QPushButton *AddClassButton, *RemoveClassButton, *PasteClassesButton;
    QLineEdit *WithinPrevEdit, *HerdPrevEdit;
    QLineEdit *HerdAlphaEdit, *HerdBetaEdit, *RegionAlphaEdit, *RegionBetaEdit;
    QSpinBox* MaxSampleSpinBox;
    QLabel* StatusLabel;
    QTableWidget* ResultTable;
    QTableWidget* FiguresTable;
    // Copy, Export CSV… (one line per class) and Print… of the figures shown.
    TFiguresOutput* Output;

signals:
    void BusyChanged();

private:
    QWidget* BuildInputs();
    QWidget* BuildClasses();
    QWidget* BuildFigures();
    QWidget* BuildHerdDesigns();
    void ShowInputs(const Absentia::RegionTabInputs& inputs);
    void Schedule();
    void Show(Absentia::RegionTabFigures figures);

    Absentia::ExplorerTest FTest;
    Absentia::RegionTabFigures FFigures;
    BackgroundComputation<Absentia::RegionTabFigures> FComputation;
};
