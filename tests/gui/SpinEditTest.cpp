// The spin field and the change events of edit fields, on their own.

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "GuiTestMain.h"
#include "TSpinEdit.h"

// Exercises TSpinEdit inside a fresh window, next to a plain QLineEdit that gives the focus
// somewhere to go. Each test sets the range and increment through SetRange. It then drives the
// field by setting its text or value, typing, pressing arrow keys, clicking its buttons or moving
// the focus away, and checks the text it shows. The rows treat min equal to max as having no
// range, so nothing is clamped. Value reads the text as typed, and the range is only applied on
// leave, after the Left handler has run.
class SpinEditTest : public QObject {
    Q_OBJECT

    // A window with the spin field under test and a second field to move to.
    QWidget* FWindow = nullptr;
    TSpinEdit* FSpin = nullptr;
    QLineEdit* FOther = nullptr;

    // Order of the calls is min, max, then increment; the rows passing 0, 0 rely on that pair
    // meaning no range at all.
    void SetRange(int min, int max, int increment = 1) {
        FSpin->SetMinValue(min);
        FSpin->SetMaxValue(max);
        FSpin->SetIncrement(increment);
    }

private slots:
    // Waiting for the window to become active makes later setFocus calls move the real keyboard
    // focus, so the Entered and Left signals fire; if it never activates, QVERIFY fails the test
    // here.
    void init() {
        FWindow = new QWidget;
        auto* layout = new QVBoxLayout(FWindow);
        FSpin = new TSpinEdit;
        FOther = new QLineEdit;
        layout->addWidget(FSpin);
        layout->addWidget(FOther);
        FWindow->show();
        FWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FWindow));
    }
    // Both fields are children of the window through its layout, so they go with it; FSpin and
    // FOther are only valid again after the next init.
    void cleanup() { delete FWindow; }

    // The test body sets the range to 1..100. Text that is not a 32-bit integer (empty, a decimal,
    // a lone sign, 2147483648) reads as that minimum 1, while integers outside the range read as
    // typed.
    void valueReadsTheTextWithoutTheRange_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("in range") << "42" << 42;
        QTest::newRow("above the maximum, read as typed") << "500" << 500;
        QTest::newRow("below the minimum, read as typed") << "-3" << -3;
        QTest::newRow("plus sign") << "+7" << 7;
        QTest::newRow("empty gives the minimum") << "" << 1;
        QTest::newRow("decimal gives the minimum") << "1.5" << 1;
        QTest::newRow("lone sign gives the minimum") << "-" << 1;
        QTest::newRow("largest 32-bit") << "2147483647" << 2147483647;
        // Written as -2147483647 - 1 because 2147483648 does not fit an int literal before
        // negation.
        QTest::newRow("smallest 32-bit") << "-2147483648" << int(-2147483647 - 1);
        QTest::newRow("beyond 32 bits gives the minimum") << "2147483648" << 1;
    }
    void valueReadsTheTextWithoutTheRange() {
        QFETCH(QString, text);
        QFETCH(int, expected);
        SetRange(1, 100);
        FSpin->setText(text);
        QCOMPARE(FSpin->Value(), expected);
        // Reading the value must leave the shown text untouched, even when it is out of range or
        // unreadable.
        QCOMPARE(FSpin->text(), text);
    }

    // Example rows: with 0..50, a value of 80 shows "50". With 0..0, -250 shows "-250" unchanged,
    // since equal bounds mean no clamping.
    void setValueBringsIntoRange_data() {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<qlonglong>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("inside") << 0 << 100 << 50LL << "50";
        QTest::newRow("below") << 1 << 100 << 0LL << "1";
        QTest::newRow("above") << 0 << 50 << 80LL << "50";
        QTest::newRow("min equals max: no range") << 0 << 0 << -250LL << "-250";
        QTest::newRow("min equals max above") << 0 << 0 << 123456789LL << "123456789";
    }
    void setValueBringsIntoRange() {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(qlonglong, value);
        QFETCH(QString, text);
        SetRange(min, max);
        FSpin->SetValue(value);
        QCOMPARE(FSpin->text(), text);
    }

    // The handler connected to Left must see the raw "500"; only after it returns is the text
    // clamped to the maximum, 100.
    void leaveRunsTheHandlerBeforeTheRange() {
        SetRange(0, 100);
        QStringList textSeenByHandler;
        connect(FSpin, &TSpinEdit::Left, this, [&] { textSeenByHandler << FSpin->text(); });
        FSpin->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(FSpin, "500");
        QCOMPARE(FSpin->text(), "500");
        FOther->setFocus(Qt::TabFocusReason);
        QCOMPARE(textSeenByHandler, QStringList{"500"});
        QCOMPARE(FSpin->text(), "100");
    }

    void leaveWithoutRangeKeepsTheText() {
        SetRange(0, 0);
        FSpin->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(FSpin, "-77");
        FOther->setFocus(Qt::TabFocusReason);
        QCOMPARE(FSpin->text(), "-77");
    }

    // Only a move of the focus to another control counts as a leave. Activating another window and
    // coming back keeps the focus in FSpin with no Left and no second Entered.
    void enterAndLeaveOnlyBetweenControls() {
        FOther->setFocus(Qt::TabFocusReason);
        QSignalSpy entered(FSpin, &TSpinEdit::Entered);
        QSignalSpy left(FSpin, &TSpinEdit::Left);
        FSpin->setFocus(Qt::TabFocusReason);
        QCOMPARE(entered.count(), 1);
        // Another window taking the focus (as a message box does) is no leave.
        QWidget box;
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        box.close();
        FWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FWindow));
        QVERIFY(FSpin->hasFocus());
        QCOMPARE(left.count(), 0);
        QCOMPARE(entered.count(), 1);
        FOther->setFocus(Qt::TabFocusReason);
        QCOMPARE(left.count(), 1);
    }

    // Letters, the space and the comma are dropped, so "1a2 .b-3+,x" becomes "12.-3+". Where the
    // signs and the point end up is not checked.
    void typingAcceptsOnlyDigitsSignsAndPoint() {
        SetRange(0, 0);
        FSpin->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(FSpin, "1a2 .b-3+,x");
        QCOMPARE(FSpin->text(), "12.-3+");
    }

    // Rows to note: from "80" with a range of 0..50, Down gives 50, not 79, because the start is
    // clamped first. From "" with 5..10, Up reads the minimum 5 and gives 6.
    void arrowKeysStepByTheIncrementWithinTheRange_data() {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("increment");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("up by 100") << 0 << 0 << 100 << "3200" << int(Qt::Key_Up) << "3300";
        QTest::newRow("down by 1000") << 0 << 0 << 1000 << "10000" << int(Qt::Key_Down) << "9000";
        QTest::newRow("no range goes below 0") << 0 << 0 << 100 << "0" << int(Qt::Key_Down) << "-100";
        QTest::newRow("stops at the maximum") << 0 << 10 << 1 << "10" << int(Qt::Key_Up) << "10";
        QTest::newRow("stops at the minimum") << 1 << 10 << 1 << "1" << int(Qt::Key_Down) << "1";
        QTest::newRow("from a text above the range") << 0 << 50 << 1 << "80" << int(Qt::Key_Down) << "50";
        QTest::newRow("from an empty text") << 5 << 10 << 1 << "" << int(Qt::Key_Up) << "6";
    }
    void arrowKeysStepByTheIncrementWithinTheRange() {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, increment);
        QFETCH(QString, start);
        QFETCH(int, key);
        QFETCH(QString, text);
        SetRange(min, max, increment);
        FSpin->setText(start);
        FSpin->setFocus(Qt::TabFocusReason);
        QTest::keyClick(FSpin, Qt::Key(key));
        QCOMPARE(FSpin->text(), text);
    }

    // The buttons are found by their object names. A click steps by the increment of 10 (50 to 60,
    // then down twice to 40) and moves the focus into the field, so Entered fires once.
    void buttonsStepAndFocusTheField() {
        SetRange(0, 100, 10);
        FSpin->setText("50");
        FOther->setFocus(Qt::TabFocusReason);
        QSignalSpy entered(FSpin, &TSpinEdit::Entered);
        auto* up = FSpin->findChild<QToolButton*>("UpButton");
        auto* down = FSpin->findChild<QToolButton*>("DownButton");
        QVERIFY(up && down);
        QTest::mouseClick(up, Qt::LeftButton);
        QCOMPARE(FSpin->text(), "60");
        QVERIFY(FSpin->hasFocus());
        QCOMPARE(entered.count(), 1);
        QTest::mouseClick(down, Qt::LeftButton);
        QTest::mouseClick(down, Qt::LeftButton);
        QCOMPARE(FSpin->text(), "40");
    }

    // The mirroring relies on these change events: one per change of the text,
    // by typing or by code, and none when the text set is the one it holds.
    void editChangeFiresOnEveryChangeAndNeverForTheSameText() {
        // Counts run as follows: one for "12", none when setting it again, one per typed key ("3",
        // "4") for a total of 3, one for clearing, and none for clearing again.
        QSignalSpy changed(FOther, &QLineEdit::textChanged);
        FOther->setText("12");
        QCOMPARE(changed.count(), 1);
        FOther->setText("12");
        QCOMPARE(changed.count(), 1);
        FOther->setFocus(Qt::TabFocusReason);
        // Moves the cursor to the end without selecting, so the typed keys append and give "1234"
        // rather than replacing the text.
        FOther->end(false);
        QTest::keyClicks(FOther, "34");
        QCOMPARE(changed.count(), 3);
        QCOMPARE(changed.last().first().toString(), "1234");
        FOther->setText("");
        QCOMPARE(changed.count(), 4);
        FOther->setText("");
        QCOMPARE(changed.count(), 4);
    }
};

ABSENTIA_GUI_TEST_MAIN(SpinEditTest)
#include "SpinEditTest.moc"
