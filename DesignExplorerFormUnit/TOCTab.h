#pragma once
// The design explorer's "Operating characteristic" tab: P(declared free)
// against the true prevalence for the chosen design and up to
// MaxComparedDesigns others, the points of `absentia-cli curve`, with the
// design prevalence, 1 - beta and alpha marked; hovering over a curve shows
// its nearest point. It follows the explorer's test and chosen design; its
// figures come after the explorer's short pause in typing, off the GUI
// thread, one computation at a time.

#include <QWidget>

#include <string>
#include <vector>

#include "BackgroundComputation.h"
#include "ExplorerFigures.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TOCChartView;

class TOCTab : public QWidget {
    Q_OBJECT

public:
    TOCTab(int recomputeDelayMs, QWidget* parent = nullptr);

    // The prevalences, FROM:TO:STEP, and the designs compared, the fields of
    // a design to compare at `design`; filled quietly, then computed after
    // the pause.
    void Fill(const std::string& prevalenceRange, const std::vector<Absentia::ExplorerDesign>& compared,
              const Absentia::ExplorerDesign& design);
    std::string PrevalenceRange() const;
    const std::vector<Absentia::ExplorerDesign>& Compared() const { return FCompared; }

    // The explorer's test and chosen design; a change is computed after the pause.
    void Follow(const Absentia::ExplorerTest& test, const Absentia::ExplorerDesign& design);
    // Computes for the inputs on show without waiting for the pause.
    void RecomputeNow();

    // Whether figures for the inputs on show are still to come.
    bool Busy() const;
    // Why the last figures were refused; empty when they were not.
    const std::string& Refusal() const { return FRefusal; }

    // Adds a design to the plot, beside the chosen one; false when it is
    // there already or MaxComparedDesigns are.
    bool CompareDesign(const Absentia::ExplorerDesign& design);
    void StopComparing(const Absentia::ExplorerDesign& design);
    bool CanCompareMore() const { return FCompared.size() < Absentia::MaxComparedDesigns; }

    // The plot copied as an image, or saved as PNG or SVG; a file that cannot
    // be written is reported.
    void CopyChart();
    bool ExportPng(const QString& path);
    bool ExportSvg(const QString& path);

    QLineEdit* PrevalenceRangeEdit;
    QSpinBox *CompareSampleSpinBox, *CompareCutpointSpinBox;
    QPushButton *AddCompareButton, *ClearCompareButton;
    TOCChartView* OCChartView;
    QLabel* HoverLabel;

signals:
    void BusyChanged();
    // New figures, or a new refusal, are shown.
    void FiguresShown();
    // A design was added to the plot or taken from it.
    void ComparedChanged();

private:
    void BuildMenu();
    void SetCompared(std::vector<Absentia::ExplorerDesign> compared);
    std::vector<Absentia::ExplorerDesign> PlottedDesigns() const;
    // The inputs changed: their refusal named at once (or a refusal of older
    // inputs cleared), their figures after the pause.
    void Schedule();
    void Show(Absentia::CurveFigures curves);

    Absentia::ExplorerTest FTest;
    Absentia::ExplorerDesign FDesign;
    std::vector<Absentia::ExplorerDesign> FCompared;
    std::string FRefusal;
    BackgroundComputation<Absentia::CurveFigures> FComputation;
};
