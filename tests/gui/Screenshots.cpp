// Saves pictures of the three tabs (the Sample Size tab also with a list
// long enough for its scrollbar), both results windows and the five tabs of
// the design explorer (also at its minimum size, the Region tab also at the
// size of the screen, the operating characteristic also of a population of
// 400) after real calculations, for
// looking over the layout; with them the results windows' context menu open
// and the printed reports of a search, a long search and an analysis as PDF
// files:
//   xvfb-run -a -s "-screen 0 1024x768x24" build/tests/gui/absentia-screenshots DIR
// Each window is saved on its own (its contents as drawn), and the whole
// screen once with `import -window root` when ImageMagick is there. The main
// window with the results window beside it, and the explorer opened from the
// results window in front of both, are saved as the screen shows them: under
// a window manager, on a screen wide enough for both side by side, they have
// their frames and their places (the pictures of the README):
//   SCREEN_SIZE=1920x1080 tests/gui/UnderWindowManager.sh build/tests/gui/absentia-screenshots DIR

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "GuiTestSupport.h"
#include "TAbsentiaApplication.h"
#include "TAbsentiaMainForm.h"
#include "TAnalysisResultsForm.h"
#include "TDesignExplorerForm.h"
#include "TOCTab.h"
#include "TRegionTab.h"
#include "TRiskTab.h"
#include "THelpWindow.h"
#include "TResultsOutput.h"
#include "TSSResultsForm.h"

using namespace GuiTest;

namespace {

void Save(QWidget* window, const QString& path) {
    QTest::qWait(200);
    window->grab().save(path);
}

void SaveExplorer(const QString& stem, const QDir& out) {
    auto* tabs = Find<QTabWidget>(DesignExplorerForm, "ExplorerTabs");
    for (int wait = 0; wait < 200 && DesignExplorerForm->Busy(); ++wait) QTest::qWait(100);
    tabs->setCurrentIndex(0);
    Save(DesignExplorerForm, out.filePath(stem + "designs.png"));
    tabs->setCurrentIndex(1);
    Save(DesignExplorerForm, out.filePath(stem + "oc.png"));
    tabs->setCurrentIndex(2);
    Save(DesignExplorerForm, out.filePath(stem + "confidence.png"));
    tabs->setCurrentIndex(3);
    Save(DesignExplorerForm, out.filePath(stem + "region.png"));
    tabs->setCurrentIndex(4);
    Save(DesignExplorerForm, out.filePath(stem + "pooled.png"));
    tabs->setCurrentIndex(5);
    Save(DesignExplorerForm, out.filePath(stem + "risk.png"));
}

// The part of the screen that `area` covers, with a margin.
void SaveScreenArea(QScreen* screen, const QRect& area, const QString& path) {
    const QRect shown = area.adjusted(-8, -8, 8, 8) & screen->geometry();
    screen->grabWindow(0, shown.x(), shown.y(), shown.width(), shown.height()).save(path);
}

// The windows as the screen shows them together, frames and all.
void SaveScreenOf(const QList<QWidget*>& windows, const QString& path) {
    QRect covered;
    for (QWidget* window : windows) {
        if (!QTest::qWaitForWindowExposed(window)) qWarning("%s not shown", qPrintable(window->objectName()));
        covered |= window->frameGeometry();
    }
    QTest::qWait(300);  // the window manager's frames drawn
    SaveScreenArea(windows.front()->screen(), covered, path);
}

// The explorer opened on the search's result, two designs compared with it,
// the confidence of freedom from a prior of 0.2 with introductions, a region
// of three herd classes, pools of 5 with a pool test of 99% specificity and
// the README's three risk groups; first the smallest n that meets both for
// each c (the pictures of the README), then every design at the window's
// minimum size.
void ShowExplorer(const QDir& out) {
    Find<QPushButton>(SSResultsForm, "ExploreButton")->click();
    for (int wait = 0; wait < 200 && DesignExplorerForm->Busy(); ++wait) QTest::qWait(100);
    SaveScreenOf({AbsentiaMainForm, SSResultsForm, DesignExplorerForm}, out.filePath("explorer-from-results.png"));
    SSResultsForm->hide();
    DesignExplorerForm->OCTab->CompareDesign({250, 17});
    DesignExplorerForm->OCTab->CompareDesign({450, 31});
    Find<QLineEdit>(DesignExplorerForm, "PriorEdit")->setText("0.2");
    Find<QLineEdit>(DesignExplorerForm, "IntroductionEdit")->setText("0.05");
    DesignExplorerForm->RegionTab->PasteClassRows("40\t50\n200\t300\n1000\t20\n");
    Find<QLineEdit>(DesignExplorerForm, "HerdPrevEdit")->setText("5");
    Find<QLineEdit>(DesignExplorerForm, "HerdBetaEdit")->setText("0.01");
    Find<QLineEdit>(DesignExplorerForm, "PoolSpecEdit")->setText("99");
    DesignExplorerForm->RiskTab->PasteGroupRows("5\t10\t50\n3\t10\t30\n1\t80\t20\n");
    DesignExplorerForm->resize(1000, 680);
    auto* smallestOnly = Find<QCheckBox>(DesignExplorerForm, "SmallestOnlyCheckBox");
    smallestOnly->setChecked(true);
    SaveExplorer("explorer-", out);
    QProcess::execute("import", {"-window", "root", out.filePath("screen_explorer.png")});
    smallestOnly->setChecked(false);
    DesignExplorerForm->resize(DesignExplorerForm->minimumSize());
    SaveExplorer("explorer-minimum-", out);
    // The Region tab at the size of the screen, where its values must stay
    // near their labels.
    DesignExplorerForm->setGeometry(DesignExplorerForm->screen()->availableGeometry());
    Find<QTabWidget>(DesignExplorerForm, "ExplorerTabs")->setCurrentWidget(DesignExplorerForm->RegionTab);
    Save(DesignExplorerForm, out.filePath("explorer-full-region.png"));
    DesignExplorerForm->hide();
}

// The operating characteristic of the search's example at N 400, below the
// threshold: one point for each whole number of diseased units.
void ShowSmallPopulationCurve(TAbsentiaMainForm* form, const QDir& out) {
    TypeInto(Find<QLineEdit>(form, "ssPopSpinEdit"), "400");
    MoveFocusTo(Find<QLineEdit>(form, "ssSensEdit"));
    Find<QPushButton>(form, "CalcButton")->click();
    Find<QPushButton>(SSResultsForm, "ExploreButton")->click();
    SSResultsForm->hide();
    DesignExplorerForm->resize(1000, 680);
    for (int wait = 0; wait < 200 && DesignExplorerForm->Busy(); ++wait) QTest::qWait(100);
    Find<QTabWidget>(DesignExplorerForm, "ExplorerTabs")->setCurrentWidget(DesignExplorerForm->OCTab);
    Save(DesignExplorerForm, out.filePath("explorer-oc-n400.png"));
    DesignExplorerForm->hide();
    TypeInto(Find<QLineEdit>(form, "ssPopSpinEdit"), "100000");
    MoveFocusTo(Find<QLineEdit>(form, "ssSensEdit"));
}

// The window with its context menu open, as the screen shows them together.
void SaveContextMenu(QWidget* window, const QString& path) {
    QTimer::singleShot(300, [window, path] {
        QWidget* menu = QApplication::activePopupWidget();
        if (menu == nullptr) return;
        SaveScreenArea(window->screen(), window->frameGeometry().united(menu->frameGeometry()), path);
        menu->close();
    });
    emit window->customContextMenuRequested(QPoint(60, 80));
}

void PrintReport(const TResultsOutput* output, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    if (!output->PrintTo(printer)) qWarning("could not print %s", qPrintable(path));
}

}  // namespace

int main(int argc, char** argv) {
    TAbsentiaApplication application(argc, argv);
    const QDir out(argc > 1 ? argv[1] : "screenshots");
    QDir().mkpath(out.path());
    MessageAnswerer messages;
    TAbsentiaMainForm* form = StartProgram();
    auto* pages = Find<QTabWidget>(form, "PageControl1");

    TypeInto(Find<QLineEdit>(form, "ssSensEdit"), "90");
    TypeInto(Find<QLineEdit>(form, "ssSpecEdit"), "95");
    TypeInto(Find<QLineEdit>(form, "ssPrevEdit"), "5");
    TypeInto(Find<QLineEdit>(form, "ssPopSpinEdit"), "100000");
    MoveFocusTo(Find<QLineEdit>(form, "ssSensEdit"));
    Find<QPushButton>(form, "CalcButton")->click();
    SaveScreenOf({form, SSResultsForm}, out.filePath("main-after-search.png"));
    Save(SSResultsForm, out.filePath("ss_results.png"));
    SaveContextMenu(SSResultsForm, out.filePath("ss_results_menu.png"));
    PrintReport(SSResultsForm->Output, out.filePath("report_search.pdf"));
    QProcess::execute("import", {"-window", "root", out.filePath("screen_after_search.png")});
    ShowExplorer(out);
    ShowSmallPopulationCurve(form, out);
    Save(form, out.filePath("tab_sample_size.png"));

    // A search long enough for the list's scrollbar (it asks first: Yes).
    messages.QueueAnswer(QMessageBox::Yes);
    TypeInto(Find<QLineEdit>(form, "ssSpecEdit"), "85");
    TypeInto(Find<QLineEdit>(form, "ssPrevEdit"), "4");
    TypeInto(Find<QLineEdit>(form, "ssPopSpinEdit"), "2000");
    MoveFocusTo(Find<QLineEdit>(form, "ssSensEdit"));
    Find<QPushButton>(form, "CalcButton")->click();
    PrintReport(SSResultsForm->Output, out.filePath("report_long_search.pdf"));
    SSResultsForm->hide();
    Save(form, out.filePath("tab_sample_size_scrollbar.png"));
    TypeInto(Find<QLineEdit>(form, "ssSpecEdit"), "95");
    TypeInto(Find<QLineEdit>(form, "ssPrevEdit"), "5");
    TypeInto(Find<QLineEdit>(form, "ssPopSpinEdit"), "100000");
    MoveFocusTo(Find<QLineEdit>(form, "ssSensEdit"));

    TypeInto(Find<QLineEdit>(form, "SamSizeSpinEdit"), "398");
    TypeInto(Find<QLineEdit>(form, "PosSpinEdit"), "27");
    Find<QPushButton>(form, "AnalyseCalcButton")->click();
    Save(AnalysisResultsForm, out.filePath("analysis_results.png"));
    SaveContextMenu(AnalysisResultsForm, out.filePath("analysis_results_menu.png"));
    PrintReport(AnalysisResultsForm->Output, out.filePath("report_analysis.pdf"));
    AnalysisResultsForm->hide();
    Save(form, out.filePath("tab_analyse_results.png"));

    pages->setCurrentWidget(Find<QWidget>(form, "OptionsTabSheet"));
    Save(form, out.filePath("tab_options.png"));

    Find<QPushButton>(form, "AnalyseHelpButton")->click();
    Save(form->HelpWindow(), out.filePath("help.png"));

    qInfo("messages seen: %s", qPrintable(messages.SeenTexts().join(" | ")));
    EndProgram();
    return 0;
}
