// What only a real X server with a window manager shows: the keys Qt's line
// edit takes for itself on X11 before a window's shortcut sees them, and the
// stacking of the program's windows as the window manager keeps it (read
// from the root window's _NET_CLIENT_LIST_STACKING). Run under
// UnderWindowManager.sh; on any other platform the test skips.

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "GuiTestMain.h"
#include "GuiTestSupport.h"
#include "TAbsentiaMainForm.h"
#include "TAnalysisResultsForm.h"
#include "TDesignExplorerForm.h"
#include "THelpWindow.h"
#include "TOCChartView.h"
#include "TOCTab.h"
#include "TResultsOutput.h"
#include "TScenarioDocument.h"
#include "TSSResultsForm.h"

using namespace GuiTest;

namespace {

// The program's windows from the bottom of the stacking to the top, as the
// window manager lists them.
QList<QWidget*> Stacking() {
    QProcess xprop;
    xprop.start("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
    xprop.waitForFinished();
    // "_NET_CLIENT_LIST_STACKING(WINDOW): window id # 0x600006, 0x600014"
    const QString listed = QString::fromLatin1(xprop.readAllStandardOutput()).section(u'#', 1);
    QList<QWidget*> order;
    for (const QString& id : listed.split(u',', Qt::SkipEmptyParts)) {
        const WId window = id.trimmed().toULongLong(nullptr, 16);
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->internalWinId() == window) order << widget;
    }
    return order;
}

QString StackingNames() {
    QStringList names;
    for (const QWidget* window : Stacking()) names << window->objectName();
    return "bottom to top: " + names.join(", ");
}

bool Above(QWidget* upper, QWidget* lower) {
    const QList<QWidget*> order = Stacking();
    return order.contains(lower) && order.indexOf(upper) > order.indexOf(lower);
}

// A control's place on the screen.
QRect OnScreen(const QWidget* control) { return {control->mapToGlobal(QPoint(0, 0)), control->size()}; }

}  // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT

    TAbsentiaMainForm* FForm = nullptr;
    MessageAnswerer* FMessages = nullptr;

    QLineEdit* Field(const QString& name) { return Find<QLineEdit>(FForm, name); }

    // The worked example searched on the Sample Size tab, or analysed (398
    // units, 27 reactors) on the Analyse Results tab; its results window.
    QWidget* Calculate(bool search) {
        const QString tab = search ? "ss" : "";
        TypeInto(Field(tab + "SensEdit"), "90");
        TypeInto(Field(tab + "SpecEdit"), "95");
        TypeInto(Field(tab + "PrevEdit"), "5");
        TypeInto(Field(tab + "PopSpinEdit"), "100000");
        if (!search) {
            TypeInto(Field("SamSizeSpinEdit"), "398");
            TypeInto(Field("PosSpinEdit"), "27");
        }
        MoveFocusTo(Field(tab + "SensEdit"));
        QTest::mouseClick(search ? FForm->CalcButton : FForm->AnalyseCalcButton, Qt::LeftButton);
        QWidget* results = search ? static_cast<QWidget*>(SSResultsForm) : AnalysisResultsForm;
        if (!QTest::qWaitForWindowExposed(results)) qWarning("results window not shown");
        // A search leaves the main window active, an analysis activates its results.
        WaitUntilActive(search ? static_cast<QWidget*>(FForm) : results);
        return results;
    }
    // Brings a window to the front as the user would, through the window
    // manager (as a task bar does); the window manager decides its place.
    static void BringToFront(QWidget* window) {
        QProcess::execute("xdotool", {"windowactivate", QString::number(window->winId())});
        WaitUntilActive(window);
    }

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != "xcb") QSKIP("needs an X server with a window manager");
    }
    void init() {
        FForm = StartProgram();
        FMessages = new MessageAnswerer;
    }
    void cleanup() {
        delete FMessages;
        EndProgram();
    }

    // Qt's line edit reads Ctrl+E on X11 as "end of line" before the window's
    // shortcut sees it; the explorer must open from every field all the same,
    // and the field keeps its text and cursor.
    void ctrlEOpensTheExplorerWhereverTheFocusIs_data() {
        QTest::addColumn<QString>("control");
        for (const char* name : {"ssSensEdit", "ssSpecEdit", "ssPopSpinEdit", "ssPrevEdit", "SamSizeSpinEdit",
                                 "PosSpinEdit", "SensEdit", "SpecEdit", "PopSpinEdit", "PrevEdit",
                                 "TypeILevelEdit", "MaxSSSpinEdit", "SSListBox", "CalcButton"})
            QTest::newRow(name) << name;
    }
    void ctrlEOpensTheExplorerWhereverTheFocusIs() {
        QFETCH(QString, control);
        auto* focused = Find<QWidget>(FForm, control);
        MoveFocusTo(focused);
        auto* field = qobject_cast<QLineEdit*>(focused);
        if (field != nullptr) {
            TypeInto(field, "12");
            field->setCursorPosition(0);
        }
        QTest::keyClick(focused, Qt::Key_E, Qt::ControlModifier);
        QTRY_VERIFY(DesignExplorerForm->isVisible());
        if (field != nullptr) {
            QCOMPARE(field->text(), "12");
            QCOMPARE(field->cursorPosition(), 0);
        }
    }

    // Keys other than Ctrl+E keep their meaning in a field.
    void otherKeysStayWithTheField() {
        QLineEdit* field = Field("ssSensEdit");
        TypeInto(field, "90");
        QTest::keyClick(field, Qt::Key_Home);
        QCOMPARE(field->cursorPosition(), 0);
        QTest::keyClick(field, Qt::Key_End);
        QCOMPARE(field->cursorPosition(), 2);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(field->selectedText(), "90");
        QVERIFY(!DesignExplorerForm->isVisible());
    }

    // A results window stays in front of the main window, even when the main
    // window is brought to the front, and leaves the iteration list (and the
    // survey's fields at the same place on the Analyse Results tab) in sight:
    // beside the main window when the screen has room for it, and on the
    // screen in any case.
    void resultsWindowStaysInFrontOfTheMainWindowClearOfTheList_data() {
        QTest::addColumn<bool>("search");
        QTest::newRow("sample-size results") << true;
        QTest::newRow("analysis results") << false;
    }
    void resultsWindowStaysInFrontOfTheMainWindowClearOfTheList() {
        QFETCH(bool, search);
        QWidget* results = Calculate(search);
        QTRY_VERIFY2(Above(results, FForm), qPrintable(StackingNames()));
        BringToFront(FForm);
        QVERIFY2(Above(results, FForm), qPrintable(StackingNames()));

        const QRect place = results->frameGeometry();
        const QRect main = FForm->frameGeometry();
        const QRect screen = FForm->screen()->availableGeometry();
        QVERIFY2(screen.contains(place), qPrintable(QString("%1,%2 %3x%4").arg(place.x()).arg(place.y())
                                                        .arg(place.width()).arg(place.height())));
        QVERIFY(!place.intersects(OnScreen(FForm->SSListBox)));
        const bool roomBeside = screen.right() - main.right() >= place.width() ||
                                main.left() - screen.left() >= place.width();
        if (roomBeside) QVERIFY(!place.intersects(main));
    }

    // Opened from the sample-size results window, the explorer comes in
    // front of it and takes the focus.
    void explorerFromTheResultsWindowComesToTheFront() {
        Calculate(true);
        QTest::mouseClick(SSResultsForm->ExploreButton, Qt::LeftButton);
        QTRY_VERIFY2(Above(DesignExplorerForm, SSResultsForm), qPrintable(StackingNames()));
        QTRY_COMPARE(QApplication::activeWindow(), DesignExplorerForm);
    }

    // The main window in front takes its results window with it; the
    // explorer brought back to the front is above both again.
    void resultsWindowIsNeverAboveTheExplorerInFront_data() {
        resultsWindowStaysInFrontOfTheMainWindowClearOfTheList_data();
    }
    void resultsWindowIsNeverAboveTheExplorerInFront() {
        QFETCH(bool, search);
        QWidget* results = Calculate(search);
        FForm->ExploreDesigns();
        QTRY_VERIFY2(Above(DesignExplorerForm, results), qPrintable(StackingNames()));
        QTRY_COMPARE(QApplication::activeWindow(), DesignExplorerForm);
        BringToFront(FForm);
        QTRY_VERIFY2(Above(FForm, DesignExplorerForm), qPrintable(StackingNames()));
        BringToFront(DesignExplorerForm);
        QTRY_VERIFY2(Above(DesignExplorerForm, results), qPrintable(StackingNames()));
    }

    // F1 in the main window opens the help in front of a results window.
    void helpComesInFrontOfAResultsWindow_data() { resultsWindowStaysInFrontOfTheMainWindowClearOfTheList_data(); }
    void helpComesInFrontOfAResultsWindow() {
        QFETCH(bool, search);
        QWidget* results = Calculate(search);
        BringToFront(FForm);
        QTest::keyClick(FForm->focusWidget(), Qt::Key_F1);
        QTRY_VERIFY(FForm->HelpWindow() != nullptr && FForm->HelpWindow()->isVisible());
        QTRY_VERIFY2(Above(FForm->HelpWindow(), results), qPrintable(StackingNames()));
    }

    // The iteration list's Save as dialog opens in front of the results window.
    void dialogOfTheMainWindowComesInFrontOfTheResultsWindow() {
        Calculate(true);
        bool dialogInFront = false;
        QString stacking;
        QElapsedTimer waited;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            if (!waited.isValid()) waited.start();
            dialogInFront = Above(dialog, SSResultsForm);
            if (dialogInFront || waited.elapsed() > 5000) {
                stacking = StackingNames();
                dialog->reject();
            }
        });
        poll.start(50);
        FForm->IterationListOutput->SaveAsAction->trigger();
        QVERIFY2(dialogInFront, qPrintable(stacking));
    }

    // Ctrl+S saves the calculation to its file, except where the focus is
    // in something with a Save of its own: a results window, the iteration
    // list, the explorer's plot, whose Save as dialog opens instead.
    void ctrlSSavesWhatHoldsTheFocus_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");  // empty: the window's own focus
        QTest::addColumn<QString>("dialogOver");  // empty: no dialog, the calculation saved
        QTest::newRow("a field of the main window") << "AbsentiaMainForm" << "ssSpecEdit" << "";
        QTest::newRow("the iteration list") << "AbsentiaMainForm" << "SSListBox" << "AbsentiaMainForm";
        QTest::newRow("the sample-size results window") << "SSResultsForm" << "" << "SSResultsForm";
        QTest::newRow("the analysis results window") << "AnalysisResultsForm" << "" << "AnalysisResultsForm";
        QTest::newRow("a field of the explorer") << "DesignExplorerForm" << "SensEdit" << "";
        QTest::newRow("the explorer's plot") << "DesignExplorerForm" << "OCChartView" << "DesignExplorerForm";
    }
    void ctrlSSavesWhatHoldsTheFocus() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, dialogOver);
        Calculate(false);
        Calculate(true);
        QWidget* target = window == "SSResultsForm"         ? static_cast<QWidget*>(SSResultsForm)
                          : window == "AnalysisResultsForm" ? static_cast<QWidget*>(AnalysisResultsForm)
                          : window == "DesignExplorerForm"  ? static_cast<QWidget*>(DesignExplorerForm)
                                                            : FForm;
        if (target == DesignExplorerForm) {
            FForm->ExploreDesigns();
            DesignExplorerForm->ExplorerTabs->setCurrentWidget(DesignExplorerForm->OCTab);
        }
        QTemporaryDir folder;
        const QString path = folder.filePath("herd.absentia");
        QVERIFY(FForm->Document->SaveTo(path));
        TypeInto(Find<QLineEdit>(FForm, "TypeILevelEdit"), "0.04");
        BringToFront(target);
        QWidget* focused = control.isEmpty()            ? QApplication::focusWidget()
                           : control == "OCChartView" ? DesignExplorerForm->OCTab->OCChartView
                                                      : Find<QWidget>(target, control);
        if (target == FForm) ShowTabOf(focused);
        focused->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), focused);

        DialogAnswerer answerer("no dialog answered", [](QDialog*) {});
        QTest::keyClick(focused, Qt::Key_S, Qt::ControlModifier);
        QTest::qWait(200);  // a dialog would have opened by now
        QCOMPARE(answerer.SeenOver(), dialogOver);
        if (dialogOver.isEmpty()) QCOMPARE(answerer.Seen(), "none");
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll().contains("\"alpha\": \"0.04\""), dialogOver.isEmpty());
    }
};

ABSENTIA_GUI_TEST_MAIN(WindowManagerTest)
#include "WindowManagerTest.moc"
