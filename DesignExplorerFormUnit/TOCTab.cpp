/*
 * The tab collects a prevalence range and a list of compared designs, and follows the test and
 * chosen design it is given; it hands a snapshot of all of them to FComputation, whose result the
 * chart view draws. Every change of input passes through Schedule, which names any refusal at once
 * and asks for a new run. Show then receives the figures, draws them or clears the chart, and
 * resets the compare buttons. FCompared changes only through SetCompared, which emits
 * ComparedChanged before scheduling. The chart's context menu holds copy, the PNG and SVG exports,
 * and one entry for each compared design to stop comparing it.
 */
#include "TOCTab.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include "ExplorerControls.h"
#include "FileWriter.h"
#include "TOCChartView.h"

using Absentia::ExplorerDesign;

TOCTab::TOCTab(int recomputeDelayMs, QWidget* parent)
    : QWidget(parent),
      FComputation(
          recomputeDelayMs,
          [this] {
              // The init-captures copy the test, the plotted designs and the range text into the
              // job, so the job reads no member of the tab while it runs; the stale check is
              // passed straight on to ComputeCurves.
              return [test = FTest, designs = PlottedDesigns(), prevalences = PrevalenceRange()](
                         const Absentia::StaleCheck& stale) {
                  return Absentia::ComputeCurves(test, designs, prevalences, stale);
              };
          },
          [this](Absentia::CurveFigures curves) { Show(std::move(curves)); }, [this] { emit BusyChanged(); }) {
    setObjectName("OCTab");
    auto* page = new QVBoxLayout(this);
    auto* prevalences = new QHBoxLayout;
    prevalences->addWidget(new QLabel("True prevalences (%)"));
    prevalences->addWidget(PrevalenceRangeEdit = NewRangeEdit(
                               "PrevalenceRangeEdit", "True prevalences in percent, FROM:TO:STEP, 0 to 100"));
    prevalences->addStretch(1);
    page->addLayout(prevalences);
    auto* controls = new QHBoxLayout;
    controls->addWidget(new QLabel("Compare with the design n"));
    controls->addWidget(CompareSampleSpinBox = NewSpinBox("CompareSampleSpinBox"));
    controls->addWidget(new QLabel("c"));
    controls->addWidget(CompareCutpointSpinBox = NewSpinBox("CompareCutpointSpinBox"));
    controls->addWidget(AddCompareButton = NewButton("AddCompareButton", "Add"));
    controls->addWidget(ClearCompareButton = NewButton("ClearCompareButton", "Clear"));
    AddCompareButton->setToolTip(QString("Add the design to the plot (up to %1)").arg(Absentia::MaxComparedDesigns));
    ClearCompareButton->setToolTip("Remove the compared designs from the plot");
    controls->addStretch(1);
    page->addLayout(controls);

    OCChartView = new TOCChartView;
    page->addWidget(OCChartView, 1);
    HoverLabel = Named(new QLabel(" "), "HoverLabel");
    HoverLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    page->addWidget(HoverLabel);
    // This must come after OCChartView is created, because the menu's actions are made on the
    // chart view and its context menu is connected to it.
    BuildMenu();

    // Each keystroke reaches Schedule; any waiting is left to FComputation.
    connect(PrevalenceRangeEdit, &QLineEdit::textChanged, this, &TOCTab::Schedule);
    connect(AddCompareButton, &QPushButton::clicked, this, [this] {
        // The false result of CompareDesign is dropped here, so a duplicate, the chosen design
        // itself or a full list simply changes nothing.
        CompareDesign({CompareSampleSpinBox->value(), CompareCutpointSpinBox->value()});
    });
    connect(ClearCompareButton, &QPushButton::clicked, this, [this] { SetCompared({}); });
    connect(OCChartView, &TOCChartView::PointHovered, this, [this](const QString& text) {
        HoverLabel->setText(text.isEmpty() ? " " : text);
    });
}

void TOCTab::BuildMenu() {
    QAction* copy = NewAction(OCChartView, "CopyChartAction", "Copy", QKeySequence::Copy);
    QAction* savePng = NewAction(OCChartView, "SavePngAction", "Save as PNG…", QKeySequence::Save);
    QAction* saveSvg = NewAction(OCChartView, "SaveSvgAction", "Save as SVG…");
    connect(copy, &QAction::triggered, this, &TOCTab::CopyChart);
    connect(savePng, &QAction::triggered, this, [this] {
        const QString path = AskSavePath(this, "Save the plot as PNG", "operating-characteristic.png",
                                         "PNG images (*.png)");
        if (!path.isEmpty()) ExportPng(path);
    });
    connect(saveSvg, &QAction::triggered, this, [this] {
        const QString path = AskSavePath(this, "Save the plot as SVG", "operating-characteristic.svg",
                                         "SVG images (*.svg)");
        if (!path.isEmpty()) ExportSvg(path);
    });
    OCChartView->setContextMenuPolicy(Qt::CustomContextMenu);
    // The three action pointers are copied into the lambda by [=]. The menu is rebuilt on every
    // request, so its stop entries list FCompared as it is at that moment.
    connect(OCChartView, &QWidget::customContextMenuRequested, this, [=, this](const QPoint& place) {
        QMenu menu(this);
        menu.addActions({copy, savePng, saveSvg});
        // A separator is added only when stop entries will follow it.
        if (!FCompared.empty()) menu.addSeparator();
        for (const ExplorerDesign& design : FCompared)
            menu.addAction(QString("Stop comparing %1").arg(QString::fromStdString(Absentia::DesignName(design))),
                           this, [this, design] { StopComparing(design); });
        menu.exec(OCChartView->mapToGlobal(place));
    });
}

// Inputs

void TOCTab::Fill(const std::string& prevalenceRange, const std::vector<ExplorerDesign>& compared,
                  const ExplorerDesign& design) {
    {
        // Blocking keeps setText from emitting textChanged and scheduling on its own. The spin
        // boxes have no connections in this tab, so they need no blocker. SetCompared then
        // schedules once for everything filled.
        const QSignalBlocker quiet(PrevalenceRangeEdit);
        PrevalenceRangeEdit->setText(QString::fromStdString(prevalenceRange));
    }
    CompareSampleSpinBox->setValue(design.SampleSize);
    CompareCutpointSpinBox->setValue(design.Cutpoint);
    SetCompared(compared);
}

std::string TOCTab::PrevalenceRange() const { return PrevalenceRangeEdit->text().toStdString(); }

void TOCTab::Follow(const Absentia::ExplorerTest& test, const ExplorerDesign& design) {
    // Inputs that have not changed start no new computation.
    if (test == FTest && design == FDesign) return;
    FTest = test;
    FDesign = design;
    Schedule();
}

std::vector<ExplorerDesign> TOCTab::PlottedDesigns() const {
    // The chosen design always comes first, so curve 0 is the chosen one and the compared designs
    // follow in the order they were added.
    std::vector<ExplorerDesign> designs{FDesign};
    designs.insert(designs.end(), FCompared.begin(), FCompared.end());
    return designs;
}

bool TOCTab::CompareDesign(const ExplorerDesign& design) {
    // This refuses when the list is full, when the design is the chosen one, or when it is already
    // compared. For example, with FDesign at n 30, c 1, adding 30, 1 returns false and FCompared
    // is left as it was.
    if (!CanCompareMore() || design == FDesign ||
        std::find(FCompared.begin(), FCompared.end(), design) != FCompared.end())
        return false;
    // The change is made on a copy and routed through SetCompared, so that the signal and the
    // scheduling both happen.
    std::vector<ExplorerDesign> compared = FCompared;
    compared.push_back(design);
    SetCompared(std::move(compared));
    return true;
}

void TOCTab::StopComparing(const ExplorerDesign& design) {
    std::vector<ExplorerDesign> compared = FCompared;
    // std::erase removes every equal entry. If the design is not in the list, SetCompared still
    // runs and schedules.
    std::erase(compared, design);
    SetCompared(std::move(compared));
}

void TOCTab::SetCompared(std::vector<ExplorerDesign> compared) {
    FCompared = std::move(compared);
    emit ComparedChanged();
    Schedule();
}

void TOCTab::Schedule() {
    // The refusal is worked out here, without waiting, from the inputs as they are now, so
    // listeners of FiguresShown see it before any figures arrive. An empty refusal clears one left
    // from older inputs.
    FRefusal = Absentia::CurvesRefusalOf(FTest, PlottedDesigns(), PrevalenceRange());
    emit FiguresShown();
    FComputation.Schedule();
}

// Computing

void TOCTab::RecomputeNow() { FComputation.RunNow(); }

bool TOCTab::Busy() const { return FComputation.Busy(); }

void TOCTab::Show(Absentia::CurveFigures curves) {
    FRefusal = curves.Refusal;
    // When the figures are refused, the chart is cleared rather than left showing curves of older
    // inputs.
    if (curves.Refusal.empty()) OCChartView->ShowCurves(curves);
    else OCChartView->Clear();
    HoverLabel->setText(" ");
    // The buttons follow FCompared as it stands when the figures arrive.
    AddCompareButton->setEnabled(CanCompareMore());
    ClearCompareButton->setEnabled(!FCompared.empty());
    emit FiguresShown();
}

// Copy and export

void TOCTab::CopyChart() { QApplication::clipboard()->setImage(OCChartView->Image()); }
bool TOCTab::ExportPng(const QString& path) { return WriteFileOrReport(window(), path, OCChartView->PngBytes()); }
bool TOCTab::ExportSvg(const QString& path) { return WriteFileOrReport(window(), path, OCChartView->SvgBytes()); }
