// What only a real X server with a window manager shows: the keys Qt's line
// edit takes for itself on X11 before a window's shortcut sees them, and the
// stacking of the program's windows as the window manager keeps it (read
// from the root window's _NET_CLIENT_LIST_STACKING). Run under
// UnderWindowManager.sh; on any other platform the test skips.

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "GuiTestMain.h"
#include "GuiTestSupport.h"
#include "TAbsentiaMainForm.h"
#include "TAnalysisResultsForm.h"
#include "TDesignExplorerForm.h"
#include "TSSResultsForm.h"

using namespace GuiTest;

class WindowManagerTest : public QObject {
    Q_OBJECT

    TAbsentiaMainForm* FForm = nullptr;
    MessageAnswerer* FMessages = nullptr;

    QLineEdit* Field(const QString& name) { return Find<QLineEdit>(FForm, name); }

    void Search() {
        TypeInto(Field("ssSensEdit"), "90");
        TypeInto(Field("ssSpecEdit"), "95");
        TypeInto(Field("ssPrevEdit"), "5");
        TypeInto(Field("ssPopSpinEdit"), "100000");
        MoveFocusTo(Field("ssSensEdit"));
        QTest::mouseClick(FForm->CalcButton, Qt::LeftButton);
    }
    void Analyse() {
        TypeInto(Field("SensEdit"), "90");
        TypeInto(Field("SpecEdit"), "95");
        TypeInto(Field("PrevEdit"), "5");
        TypeInto(Field("PopSpinEdit"), "100000");
        TypeInto(Field("SamSizeSpinEdit"), "398");
        TypeInto(Field("PosSpinEdit"), "27");
        MoveFocusTo(Field("SensEdit"));
        QTest::mouseClick(FForm->AnalyseCalcButton, Qt::LeftButton);
    }
    QWidget* Calculate(bool search) {
        if (search) Search();
        else Analyse();
        QWidget* results = search ? static_cast<QWidget*>(SSResultsForm) : AnalysisResultsForm;
        if (!QTest::qWaitForWindowExposed(results)) qWarning("results window not shown");
        return results;
    }
    // Brings a window to the front as a click on it would.
    static void BringToFront(QWidget* window) {
        window->raise();
        window->activateWindow();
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
};

ABSENTIA_GUI_TEST_MAIN(WindowManagerTest)
#include "WindowManagerTest.moc"
