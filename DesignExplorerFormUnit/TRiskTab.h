#pragma once
// The design explorer's "Risk groups" tab: a risk-based design for the
// explorer's test, its design prevalence P* and its error levels, the groups
// an editable table (rows added, removed, or pasted from a spreadsheet as
// RR<TAB>POP<TAB>SAMPLE[<TAB>SIZE] lines), beside the representative design
// of the same targets and the tests the risk-based one saves. Its figures
// come after the explorer's short pause in typing, off the GUI thread, one
// computation at a time; they are what `absentia-cli risk` prints, and Copy,
// CSV export and Print give them as it does.

#include <QWidget>

#include "BackgroundComputation.h"
#include "ExplorerRisk.h"

class QLabel;
class QPrinter;
class QPushButton;
class QSpinBox;
class QTableWidget;

class TRiskTab : public QWidget {
    Q_OBJECT

public:
    TRiskTab(int recomputeDelayMs, QWidget* parent = nullptr);

    // The tab's own inputs; filled quietly, then computed after the pause.
    void Fill(const Absentia::RiskTabInputs& inputs);
    Absentia::RiskTabInputs Inputs() const;

    // The explorer's test, P*, levels and settings; a change is computed after the pause.
    void Follow(const Absentia::ExplorerTest& test);
    // Computes for the inputs on show without waiting for the pause.
    void RecomputeNow();

    // Whether figures for the inputs on show are still to come.
    bool Busy() const;
    const Absentia::RiskTabFigures& Figures() const { return FFigures; }

    // An empty row at the end, its first cell being edited.
    void AddGroupRow();
    // The selected rows, or the current one.
    void RemoveGroupRows();
    // Spreadsheet lines from the current row down (after the last row when
    // none is current), the table growing as needed.
    void PasteGroupRows(const QString& text);

    // The figures as text, and their CSV, as absentia-cli risk gives them.
    void CopyText();
    bool ExportCsv(const QString& path);
    // What Print prints, in a fixed-pitch font: the inputs, then the text
    // Copy gives.
    QString PrintedText() const;
    // false when the printer could not start.
    bool PrintTo(QPrinter& printer) const;

    QTableWidget* GroupTable;
    QPushButton *AddGroupButton, *RemoveGroupButton, *PasteGroupsButton;
    QSpinBox* MaxSampleSpinBox;
    QLabel* StatusLabel;
    QTableWidget* ResultTable;
    QTableWidget* FiguresTable;
    QTableWidget* ComparisonTable;
    QLabel* ModelLabel;
    QPushButton *CopyButton, *ExportCsvButton, *PrintButton;

signals:
    void BusyChanged();

private:
    QWidget* BuildInputs();
    QWidget* BuildGroups();
    QWidget* BuildResults();
    QLayout* BuildButtons();
    void ShowInputs(const Absentia::RiskTabInputs& inputs);
    void Schedule();
    void Show(Absentia::RiskTabFigures figures);
    void Print();

    Absentia::ExplorerTest FTest;
    Absentia::RiskTabFigures FFigures;
    BackgroundComputation<Absentia::RiskTabFigures> FComputation;
};
