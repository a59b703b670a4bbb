// Both calculations driven through the main window up to the texts of the
// results windows, the refusals, the default buttons, and the leave handler
// that Calculate runs first for the focused field.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "GuiTestMain.h"
#include "GuiTestSupport.h"
#include "TAbsentiaMainForm.h"
#include "TAnalysisResultsForm.h"
#include "TIterationListDelegate.h"
#include "TSSResultsForm.h"
#include "TSpinEdit.h"

using namespace GuiTest;

// init starts the program afresh for each test and cleanup ends it, so the typed fields, the
// results windows and the iteration list never carry over from one test to the next.
class CalculationTest : public QObject {
    Q_OBJECT

    TAbsentiaMainForm* FForm = nullptr;
    // Created in init and deleted in cleanup before EndProgram; each test reads from it the boxes
    // its actions showed and queues the answers those boxes get.
    MessageAnswerer* FMessages = nullptr;

    // Each helper finds a child by object name; SSText and AnalysisText read labels in the global
    // results windows.
    QLineEdit* Field(const QString& name) { return Find<QLineEdit>(FForm, name); }
    QPushButton* Button(const QString& name) { return Find<QPushButton>(FForm, name); }
    QListWidget* IterationList() { return Find<QListWidget>(FForm, "SSListBox"); }
    QString SSText(const QString& label) { return Find<QLabel>(SSResultsForm, label)->text(); }
    QString AnalysisText(const QString& label) { return Find<QLabel>(AnalysisResultsForm, label)->text(); }

    void Type(const QString& field, const QString& text) { TypeInto(Field(field), text); }
    // The radio can sit on a tab that is not shown, so its tab is brought up before the click.
    void Choose(const QString& radioName) {
        auto* radio = Find<QRadioButton>(FForm, radioName);
        ShowTabOf(radio);
        radio->click();
    }
    // The worked example: sensitivity 90, specificity 95, prevalence 5 and a
    // population of 100000, at or above the threshold, so the binomial is used.
    void EnterExample(const QString& tab, const QString& population = "100000") {
        Type(tab + "SensEdit", "90");
        Type(tab + "SpecEdit", "95");
        Type(tab + "PrevEdit", "5");
        Type(tab + "PopSpinEdit", population);
        // Moving the focus off the last typed field lets that field's leave handler run now rather
        // than as part of the Calculate click.
        MoveFocusTo(Field(tab + "SensEdit"));
    }
    void Click(QPushButton* button) {
        // The button can sit on a tab that is not shown; its tab is brought up before the mouse
        // click.
        ShowTabOf(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QStringList ListLines() {
        QStringList lines;
        for (int row = 0; row < IterationList()->count(); ++row) lines << IterationList()->item(row)->text();
        return lines;
    }

private slots:
    void init() {
        FForm = StartProgram();
        FMessages = new MessageAnswerer;
    }
    void cleanup() {
        delete FMessages;
        EndProgram();
    }

    // The example search takes 11 steps. Its last line, 398 units with cut-point 27 at 0.048925,
    // is the first at or below 0.05, and those numbers are the result the window shows. Each row
    // is 12 pixels high.
    void sampleSizeSearchThroughTheWindow() {
        EnterExample("ss");
        Click(Button("CalcButton"));
        QCOMPARE(FMessages->SeenTexts(), QStringList());
        const QStringList lines = ListLines();
        QCOMPARE(lines.size(), 11);
        QCOMPARE(lines.first(), "  1     50      5    0.684813");
        QCOMPARE(lines[7], "  8    388     27    0.066506");
        QCOMPARE(lines.last(), " 11    398     27    0.048925");
        QCOMPARE(IterationList()->visualItemRect(IterationList()->item(0)).height(), 12);

        QVERIFY(SSResultsForm->isVisible());
        QCOMPARE(SSText("LSampSize"), "398");
        QCOMPARE(SSText("LCutpoint"), "27");
        // Four decimals here: Lsens is 1 - Ltype1, so 1 - 0.0489 = 0.9511, and LSpec is 1 -
        // Ltype2, so 1 - 0.0456 = 0.9544.
        QCOMPARE(SSText("Ltype1"), "0.0489");
        QCOMPARE(SSText("Ltype2"), "0.0456");
        QCOMPARE(SSText("Lsens"), "0.9511");
        QCOMPARE(SSText("LSpec"), "0.9544");
        QCOMPARE(SSText("LTtype1"), "0.05");
        QCOMPARE(SSText("LTtype2"), "0.05");
        QCOMPARE(SSText("LTSens"), "0.9500");
        QCOMPARE(SSText("LTSpec"), "0.9500");
        QCOMPARE(Find<QGroupBox>(SSResultsForm, "CalcGroupBox")->title(),
                 "Calcuated using the Infinite Population Probability formula.");
        QCOMPARE(SSText("LExplanation"),
                 "If a random sample of 398 units is taken from a population of 100000, and 27 or fewer "
                 "reactors are found, the probability that the population is diseased at a prevalence "
                 "of 5.00% is 0.0489.");
        // The focus goes back to the sensitivity while the results stay in
        // front of the main window, which owns them.
        QCOMPARE(FForm->focusWidget(), Field("ssSensEdit"));
        // The results window is a child of the main form and is not modal, so the main window
        // still takes input.
        QCOMPARE(SSResultsForm->parentWidget(), FForm);
        QVERIFY(!SSResultsForm->isModal());

        // A second search, the window still open, shows only the second result.
        Type("ssSensEdit", "95");
        Type("ssSpecEdit", "99");
        Type("ssPrevEdit", "2");
        Type("ssPopSpinEdit", "20000");
        Click(Button("CalcButton"));
        // The list is cleared before the second search: 16 lines, not the 11 of the first run
        // added to those of the second.
        QCOMPARE(ListLines().size(), 16);
        QCOMPARE(SSText("LSampSize"), "542");
        QCOMPARE(SSText("LCutpoint"), "9");
        QCOMPARE(SSText("Ltype1"), "0.0500");
        QVERIFY(SSText("LExplanation").startsWith("If a random sample of 542 units is taken from a population of 20000"));
    }

    // The sample-size results window shows beside the main window, which
    // keeps the activation and puts the focus in the sensitivity: also for
    // the first search, whose window a window manager would otherwise
    // activate as it maps it, after the search has set the focus.
    void searchLeavesTheFocusInTheSensitivity() {
        // The first pass maps the results window for the first time; the second finds it already
        // shown. The focus must end in the sensitivity both times.
        for (int search = 1; search <= 2; ++search) {
            EnterExample("ss");
            Click(Button("CalcButton"));
            QVERIFY(QTest::qWaitForWindowExposed(SSResultsForm));
            QTest::qWait(300);  // time for a window manager to act on the mapped window
            QCOMPARE(QApplication::activeWindow(), FForm);
            QCOMPARE(QApplication::focusWidget(), Field("ssSensEdit"));
        }
    }

    // Enough lines for the vertical scrollbar: the narrower viewport still
    // shows every digit of every line.
    void iterationListShowsEveryDigitBesideItsScrollbar() {
        // A population of 2000 with specificity 85 draws the long-calculation question; the queued
        // Yes lets it run to 21 lines, enough for the scrollbar.
        Type("ssSensEdit", "90");
        Type("ssSpecEdit", "85");
        Type("ssPrevEdit", "4");
        Type("ssPopSpinEdit", "2000");
        MoveFocusTo(Field("ssSensEdit"));
        FMessages->QueueAnswer(QMessageBox::Yes);
        Click(Button("CalcButton"));
        QCOMPARE(FMessages->SeenTexts(), QStringList{"This calculation could take a very long time.  Continue?"});
        QListWidget* list = IterationList();
        QCOMPARE(list->count(), 21);
        QVERIFY(list->verticalScrollBar()->isVisible());
        const QFontMetricsF metrics(list->font());
        qreal widest = 0;
        for (const QString& line : ListLines()) widest = qMax(widest, metrics.horizontalAdvance(line));
        // The scrollbar takes its width from the viewport, so the widest line plus the delegate's
        // indent must still fit in what is left.
        QVERIFY2(TIterationListDelegate::TextIndent + widest <= list->viewport()->width(),
                 qPrintable(QString("%1 + %2 > %3").arg(TIterationListDelegate::TextIndent).arg(widest)
                                .arg(list->viewport()->width())));
    }

    void analysisThroughTheWindow_data() {
        QTest::addColumn<QString>("sampleSize");
        QTest::addColumn<QString>("reactors");
        QTest::addColumn<QString>("nullValue");
        QTest::addColumn<QString>("altValue");
        QTest::addColumn<QString>("conclusionStart");
        // Six decimals for both values. The 398, 27 row gives the search's 0.048925 again, and
        // with 0 reactors the alternative value is 1.000000, since at least 0 reactors are always
        // found.
        QTest::newRow("398, 27: free") << "398" << "27" << "0.048925" << "0.069347"
            << "These results are adequate to reject the null hypothesis and conclude";
        QTest::newRow("1000, 65: less than the prevalence") << "1000" << "65" << "0.001038" << "0.020750"
            << "These results are adequate to reject the null hypothesis but not";
        QTest::newRow("398, 40: diseased") << "398" << "40" << "0.742630" << "0.000028"
            << "These results are not adequate to conclude";
        QTest::newRow("100, 8: too small") << "100" << "8" << "0.415387" << "0.127960"
            << "These results are not adequate to reject";
        QTest::newRow("50, 0") << "50" << "0" << "0.007804" << "1.000000"
            << "These results are adequate to reject the null hypothesis and conclude";
    }
    void analysisThroughTheWindow() {
        QFETCH(QString, sampleSize);
        QFETCH(QString, reactors);
        QFETCH(QString, nullValue);
        QFETCH(QString, altValue);
        QFETCH(QString, conclusionStart);
        // An empty prefix names the Analyse Results fields, which carry no tab prefix.
        EnterExample("");
        Type("SamSizeSpinEdit", sampleSize);
        Type("PosSpinEdit", reactors);
        Click(Button("AnalyseCalcButton"));
        QCOMPARE(FMessages->SeenTexts(), QStringList());
        QVERIFY(AnalysisResultsForm->isVisible());
        QVERIFY(!AnalysisResultsForm->isModal());
        QCOMPARE(AnalysisText("NullValue"), nullValue);
        QCOMPARE(AnalysisText("AltValue"), altValue);
        QVERIFY2(AnalysisText("ConcLabel").startsWith(conclusionStart), qPrintable(AnalysisText("ConcLabel")));
        QCOMPARE(AnalysisText("CalculationMethod"), "Calculated using the Infinite Population Probability formula.");
        QCOMPARE(AnalysisText("AltText"), "This is the probability of observing " + reactors +
                 " reactors or more in a sample of " + sampleSize + " animals from a disease free population.");
    }

    // The window's own GetProb reads the Options tab and the number of diseased
    // units of the Analyse Results tab afresh at each call.
    void getProbReadsTheSettingsOfTheWindow() {
        // Leaving the prevalence field sets the number of diseased units to 10% of 100, that is
        // 10.
        Type("PopSpinEdit", "100");
        Type("PrevEdit", "10");
        MoveFocusTo(Field("SensEdit"));  // 10 diseased units
        // Published examples: the exact formula's 0.263588 for 2 reactors in 20
        // units; the binomial's 0.254514 with AP = 0.135.
        QVERIFY(qAbs(FForm->GetProb(100, 2, 0.1, 20, 0.9, 0.95) - 0.263588) < 5e-7);
        // A threshold of 100 puts the population of 100 at the threshold, so the binomial is used.
        // Its apparent prevalence is 0.1 * 0.9 + 0.9 * 0.05 = 0.135.
        Type("InfPopSizeSpinEdit", "100");
        QVERIFY(qAbs(FForm->GetProb(100, 2, 0.1, 20, 0.9, 0.95) - 0.254514) < 5e-7);
    }

    void refusedInputShowsInvalidInput_data() {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        // The same three refusals on each tab: prevalence 0, an empty sensitivity and a text that
        // is not a number; each row name says which tab it is on.
        for (const QString tab : {"", "ss"}) {
            const QByteArray on = tab.isEmpty() ? "Analyse Results: " : "Sample Size: ";
            QTest::newRow(on + "prevalence 0") << tab << "PrevEdit" << "0";
            QTest::newRow(on + "empty sensitivity") << tab << "SensEdit" << "";
            QTest::newRow(on + "specificity 9x5") << tab << "SpecEdit" << "9x5";
        }
    }
    void refusedInputShowsInvalidInput() {
        QFETCH(QString, tab);
        QFETCH(QString, field);
        QFETCH(QString, text);
        EnterExample(tab);
        // A sample size is given so that only the bad field can cause the refusal.
        Type("SamSizeSpinEdit", "100");
        Type(tab + field, text);
        MoveFocusTo(Field(tab + "SensEdit"));
        // Drops any box raised while typing, so only the boxes from the click are compared.
        FMessages->Clear();
        Click(Button(tab.isEmpty() ? "AnalyseCalcButton" : "CalcButton"));
        QCOMPARE(FMessages->SeenTexts(), QStringList{"Invalid input"});
        QCOMPARE(FMessages->Seen().first().Caption, "Error");
        QCOMPARE(FMessages->Seen().first().Icon, QMessageBox::Critical);
        // The refusal box carries detailed text besides "Invalid input", and no iteration list or
        // results window appears.
        QVERIFY(!FMessages->Seen().first().DetailedText.isEmpty());
        QCOMPARE(IterationList()->count(), 0);
        QVERIFY(!SSResultsForm->isVisible());
        QVERIFY(!AnalysisResultsForm->isVisible());
    }

    void enterPressesTheShownTabsCalculateAfterTheFieldsLeaveHandler() {
        EnterExample("", "10000");
        Type("SamSizeSpinEdit", "398");
        Type("PosSpinEdit", "27");
        // Typed but not left: Enter runs the prevalence field's leave handler
        // first, so the number of diseased units belongs to this prevalence.
        Type("PrevEdit", "6");
        PressEnter();
        QCOMPARE(FMessages->SeenTexts(), QStringList());
        // 6% of the population of 10000 gives 600 diseased units, and the prevalence is also
        // copied into the Sample Size tab.
        QCOMPARE(Find<TSpinEdit>(FForm, "DisSpinEdit")->text(), "600");
        QCOMPARE(Field("ssPrevEdit")->text(), "6");
        QVERIFY(AnalysisResultsForm->isVisible());
        QVERIFY(AnalysisText("NullText").endsWith("prevalence of 6.0000%."));
        // The focus stays in the field where Enter was pressed.
        QCOMPARE(FForm->focusWidget(), Field("PrevEdit"));
        QCOMPARE(IterationList()->count(), 0);
    }

    void enterInAPopulationFieldLeavesItAsLeavingWould() {
        EnterExample("");
        Type("SamSizeSpinEdit", "50");
        Type("PopSpinEdit", "0");
        PressEnter();
        // The Sample Size tab receives the typed 0, while the Analyse Results field itself is
        // raised to 1 as leaving it would do.
        QCOMPARE(Find<TSpinEdit>(FForm, "ssPopSpinEdit")->text(), "0");
        QCOMPARE(Find<TSpinEdit>(FForm, "PopSpinEdit")->text(), "1");
        QCOMPARE(FForm->focusWidget(), Field("PopSpinEdit"));
    }

    void enterOnTheSampleSizeTabRunsTheSearch() {
        EnterExample("ss");
        Type("ssSensEdit", "90");
        PressEnter();
        // Enter on the Sample Size tab runs the example search, the same 11 lines, and no
        // analysis.
        QCOMPARE(ListLines().size(), 11);
        QVERIFY(SSResultsForm->isVisible());
        QVERIFY(!AnalysisResultsForm->isVisible());
    }

    // A Calculate button clicked on each tab is the one that had the focus
    // when its tab comes up again; Enter in a field must still calculate there.
    void enterCalculatesOnTheShownTabAfterBothWereClicked_data() {
        QTest::addColumn<QString>("tab");
        QTest::newRow("back to Analyse Results") << "";
        QTest::newRow("back to Sample Size") << "ss";
    }
    void enterCalculatesOnTheShownTabAfterBothWereClicked() {
        // Both buttons are clicked, one on each tab, and then both windows are hidden, so the
        // window that shows after Enter tells which calculation ran.
        QFETCH(QString, tab);
        const QString other = tab.isEmpty() ? "ss" : "";
        EnterExample(tab);
        Type("SamSizeSpinEdit", "398");
        Type("PosSpinEdit", "27");
        Click(Button(tab.isEmpty() ? "AnalyseCalcButton" : "CalcButton"));
        Click(Button(other.isEmpty() ? "AnalyseCalcButton" : "CalcButton"));
        SSResultsForm->hide();
        AnalysisResultsForm->hide();
        Type(tab + "SensEdit", "90");
        PressEnter();
        QCOMPARE(FMessages->SeenTexts(), QStringList());
        QVERIFY(tab.isEmpty() ? AnalysisResultsForm->isVisible() : SSResultsForm->isVisible());
        QVERIFY(tab.isEmpty() ? !SSResultsForm->isVisible() : !AnalysisResultsForm->isVisible());
    }

    void enterOnTheOptionsTabCalculatesNothing() {
        EnterExample("ss");
        // The field lies on the Options tab, which has no Calculate button, so Enter must not
        // start either calculation.
        TypeInto(Field("TypeILevelEdit"), "0.05");
        PressEnter();
        QCOMPARE(FMessages->SeenTexts(), QStringList());
        QCOMPARE(IterationList()->count(), 0);
        QVERIFY(!SSResultsForm->isVisible() && !AnalysisResultsForm->isVisible());
    }

    void invalidPrevalenceStopsTheCalculation_data() {
        QTest::addColumn<QString>("tab");
        QTest::newRow("Analyse Results") << "";
        QTest::newRow("Sample Size") << "ss";
    }
    void invalidPrevalenceStopsTheCalculation() {
        QFETCH(QString, tab);
        EnterExample(tab);
        Type(tab + "PrevEdit", "abc");
        // Enter runs the prevalence field's leave handler, which refuses "abc". Nothing is
        // calculated and the focus goes back to that field.
        PressEnter();
        QCOMPARE(FMessages->SeenTexts(), QStringList{"Invalid prevalence"});
        QCOMPARE(IterationList()->count(), 0);
        QVERIFY(!SSResultsForm->isVisible() && !AnalysisResultsForm->isVisible());
        QCOMPARE(FForm->focusWidget(), Field(tab + "PrevEdit"));
    }

    void longCalculationQuestionAnsweredNo() {
        // The hypergeometric formula with a population of 5000 draws the long-calculation
        // question; the queued No stops the search before any line is listed.
        Choose("TestHyperRadioButton");
        Type("ssSensEdit", "90");
        Type("ssSpecEdit", "85");
        Type("ssPrevEdit", "2");
        Type("ssPopSpinEdit", "5000");
        FMessages->QueueAnswer(QMessageBox::No);
        Click(Button("CalcButton"));
        QCOMPARE(FMessages->SeenTexts(), QStringList{"This calculation could take a very long time.  Continue?"});
        const SeenMessage& question = FMessages->Seen().first();
        QCOMPARE(question.Caption, "Warning");
        QCOMPARE(question.Icon, QMessageBox::Warning);
        QCOMPARE(question.Buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(IterationList()->count(), 0);
        QVERIFY(!SSResultsForm->isVisible());
    }

    void searchThatCannotSucceedWarnsAndShowsNoResult() {
        // With the infinite population formula and a population of 120, the search gives up after
        // 3 lines; it shows a warning, no results window, and leaves the focus in the sensitivity.
        Choose("TestInfPopRadioButton");
        EnterExample("ss", "120");
        Click(Button("CalcButton"));
        QCOMPARE(FMessages->SeenTexts(), QStringList{"Unable to achieve required accuracy by sampling every unit"});
        QCOMPARE(FMessages->Seen().first().Caption, "Warning");
        QCOMPARE(ListLines().size(), 3);
        QVERIFY(!SSResultsForm->isVisible());
        QCOMPARE(FForm->focusWidget(), Field("ssSensEdit"));
    }

    // Both results windows are open; a calculation of one kind that ends
    // without a result hides that kind's window and leaves the other.
    void calculationWithoutAResultHidesItsOpenResultsWindow_data() {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("formulaRadio");
        QTest::addColumn<QStringList>("edits");  // field, text, field, text, ...
        QTest::addColumn<bool>("enterInLastField");
        QTest::addColumn<QStringList>("messages");
        const QStringList invalidInput{"Invalid input"};
        QTest::newRow("Sample Size: invalid input") << "ss" << "" << QStringList{"ssSensEdit", ""} << false
                                                    << invalidInput;
        QTest::newRow("Sample Size: invalid prevalence") << "ss" << "" << QStringList{"ssPrevEdit", "abc"} << true
                                                         << QStringList{"Invalid prevalence"};
        QTest::newRow("Sample Size: no sample is large enough")
            << "ss" << "TestInfPopRadioButton" << QStringList{"ssPopSpinEdit", "120"} << false
            << QStringList{"Unable to achieve required accuracy by sampling every unit"};
        QTest::newRow("Sample Size: long calculation declined")
            << "ss" << "TestHyperRadioButton"
            << QStringList{"ssSpecEdit", "85", "ssPrevEdit", "2", "ssPopSpinEdit", "5000"} << false
            << QStringList{"This calculation could take a very long time.  Continue?"};
        // 500 reactors in the sample of 398 typed below is refused as invalid input.
        QTest::newRow("Analyse Results: invalid input") << "" << "" << QStringList{"PosSpinEdit", "500"} << false
                                                        << invalidInput;
        QTest::newRow("Analyse Results: invalid prevalence") << "" << "" << QStringList{"PrevEdit", "abc"} << true
                                                             << QStringList{"Invalid prevalence"};
    }
    void calculationWithoutAResultHidesItsOpenResultsWindow() {
        QFETCH(QString, tab);
        QFETCH(QString, formulaRadio);
        QFETCH(QStringList, edits);
        QFETCH(bool, enterInLastField);
        QFETCH(QStringList, messages);
        // A successful analysis and a successful search first open both windows, with no message
        // boxes shown.
        EnterExample("");
        Type("SamSizeSpinEdit", "398");
        Type("PosSpinEdit", "27");
        Click(Button("AnalyseCalcButton"));
        EnterExample("ss");
        Click(Button("CalcButton"));
        QVERIFY(AnalysisResultsForm->isVisible() && SSResultsForm->isVisible());
        QCOMPARE(FMessages->SeenTexts(), QStringList());

        if (!formulaRadio.isEmpty()) Choose(formulaRadio);
        // The edits are applied in field, text pairs; Enter is pressed in the last typed field for
        // the rows whose refusal comes from a leave handler.
        for (qsizetype i = 0; i + 1 < edits.size(); i += 2) Type(edits[i], edits[i + 1]);
        if (enterInLastField) {
            PressEnter();
        } else {
            MoveFocusTo(Field(tab + "SensEdit"));
            Click(Button(tab.isEmpty() ? "AnalyseCalcButton" : "CalcButton"));
        }
        QCOMPARE(FMessages->SeenTexts(), messages);
        QWidget* failedKind = tab.isEmpty() ? static_cast<QWidget*>(AnalysisResultsForm) : SSResultsForm;
        QWidget* otherKind = tab.isEmpty() ? static_cast<QWidget*>(SSResultsForm) : AnalysisResultsForm;
        QVERIFY(!failedKind->isVisible());
        QVERIFY(otherKind->isVisible());
    }

    void exitOfAResultsWindowHidesItUntilTheNextResult() {
        EnterExample("");
        Type("SamSizeSpinEdit", "398");
        Type("PosSpinEdit", "27");
        Click(Button("AnalyseCalcButton"));
        QVERIFY(AnalysisResultsForm->isVisible());
        // Exit hides the window without destroying it; the next analysis, with 40 reactors, shows
        // it again with the new value.
        QTest::mouseClick(AnalysisResultsForm->ExitButton, Qt::LeftButton);
        QVERIFY(!AnalysisResultsForm->isVisible());
        Type("PosSpinEdit", "40");
        Click(Button("AnalyseCalcButton"));
        QVERIFY(AnalysisResultsForm->isVisible());
        QCOMPARE(AnalysisText("NullValue"), "0.742630");

        // The sample-size window's Exit is its default button: Enter hides it.
        EnterExample("ss");
        Click(Button("CalcButton"));
        QVERIFY(SSResultsForm->isVisible());
        QVERIFY(SSResultsForm->ExitButton->isDefault());
        // The results window must be active for the Return key to reach its default Exit button.
        MakeActive(SSResultsForm);
        QTest::keyClick(SSResultsForm, Qt::Key_Return);
        QVERIFY(!SSResultsForm->isVisible());
        QVERIFY(FForm->isVisible());
    }

    void exitOfTheMainWindowEndsTheProgramWhileAResultsWindowIsOpen() {
        EnterExample("");
        Type("SamSizeSpinEdit", "398");
        Click(Button("AnalyseCalcButton"));
        QVERIFY(AnalysisResultsForm->isVisible());
        // Run the program's event loop: Exit must end it, though a window is
        // open, once the typed calculation is discarded.
        FMessages->QueueAnswer(QMessageBox::Discard);
        // The click is queued until exec runs the event loop. The safety timer ends the loop with
        // 7 after five seconds, so a program that does not end fails the comparison instead of
        // hanging the test.
        QTimer::singleShot(0, FForm, [this] { QTest::mouseClick(FForm->ExitButton, Qt::LeftButton); });
        QTimer safety;
        safety.setSingleShot(true);
        connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        safety.start(5000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!FForm->isVisible());
    }
};

ABSENTIA_GUI_TEST_MAIN(CalculationTest)
#include "CalculationTest.moc"
