// The main window keeps the fields the two input tabs share in step, converts
// between a prevalence and a number of diseased units, and checks prevalences.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "GuiTestMain.h"
#include "GuiTestSupport.h"
#include "TAbsentiaMainForm.h"
#include "TSSResultsForm.h"
#include "TSpinEdit.h"

using namespace GuiTest;

// Each test starts the program and a new message answerer. The answerer records every message box,
// so a test can require that none appeared, and it answers each box at once so that none blocks
// the test.
class MirroringTest : public QObject {
    Q_OBJECT

    TAbsentiaMainForm* FForm = nullptr;
    // Created in init and deleted in cleanup before the program ends, so each test sees only its
    // own messages.
    MessageAnswerer* FMessages = nullptr;

    QLineEdit* Field(const QString& name) { return Find<QLineEdit>(FForm, name); }
    TSpinEdit* Spin(const QString& name) { return Find<TSpinEdit>(FForm, name); }
    // Brings the button's tab to the front first, then clicks near its left edge at half its
    // height, a point inside the button whatever its width.
    void Click(const QString& radioName) {
        auto* radio = Find<QRadioButton>(FForm, radioName);
        ShowTabOf(radio);
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(5, radio->height() / 2));
    }
    // The names of one tab's population, prevalence and number-of-diseased
    // fields, "ss" giving those of the Sample Size tab.
    static QString Name(const QString& prefix, const QString& analysisName) {
        // For example, "ss" with "DisSpinEdit" gives "ssDisSpinEdit", and an empty prefix keeps
        // the Analyse Results tab's name as it is.
        if (prefix.isEmpty()) return analysisName;
        return prefix + analysisName;
    }
    // Types a population into a tab's population field and leaves it.
    void EnterPopulation(const QString& prefix, const QString& population) {
        // Moving the focus to the same tab's sensitivity field leaves the population field, which
        // runs its leave handler, the step that mirrors and converts the values.
        TypeInto(Spin(Name(prefix, "PopSpinEdit")), population);
        MoveFocusTo(Field(Name(prefix, "SensEdit")));
    }
    // Clicks into a tab's number-of-diseased field and out again, back in
    // prevalence mode, as a user who only looks would.
    void VisitDiseasedField(const QString& prefix) {
        // Clicking the number-of-diseased radio enables the field, so that MoveFocusTo can enter
        // it; entering it runs its enter handler.
        Click(Name(prefix, "NumDisRadioButton"));
        MoveFocusTo(Spin(Name(prefix, "DisSpinEdit")));
        Click(Name(prefix, "MinExpPrevRadioButton"));
    }
    // Runs the search with sensitivity 90 and specificity 95; the sample size
    // and cut-point of the results window.
    QStringList SearchResult() {
        // Only the Sample Size tab's sensitivity and specificity are typed here. The tab's
        // population and prevalence stay as the test left them, and the answer is read from the
        // results window's labels.
        TypeInto(Field("ssSensEdit"), "90");
        TypeInto(Field("ssSpecEdit"), "95");
        auto* calculate = Find<QPushButton>(FForm, "CalcButton");
        ShowTabOf(calculate);
        QTest::mouseClick(calculate, Qt::LeftButton);
        return {Find<QLabel>(SSResultsForm, "LSampSize")->text(), Find<QLabel>(SSResultsForm, "LCutpoint")->text()};
    }

private slots:
    // Each test gets a new program and its own answerer, so no message box recorded in an earlier
    // test is seen.
    void init() {
        FForm = StartProgram();
        FMessages = new MessageAnswerer;
    }
    // The answerer is deleted before the program ends.
    void cleanup() {
        delete FMessages;
        EndProgram();
    }

    // Each source field is typed into, and its partner on the other tab must follow.
    void sensitivityAndSpecificityFollowEachKeystroke_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("mirror");
        QTest::newRow("SensEdit") << "SensEdit" << "ssSensEdit";
        QTest::newRow("ssSensEdit") << "ssSensEdit" << "SensEdit";
        QTest::newRow("SpecEdit") << "SpecEdit" << "ssSpecEdit";
        QTest::newRow("ssSpecEdit") << "ssSpecEdit" << "SpecEdit";
    }
    void sensitivityAndSpecificityFollowEachKeystroke() {
        QFETCH(QString, source);
        QFETCH(QString, mirror);
        QLineEdit* typed = Field(source);
        TypeInto(typed, "");
        // Each step sends the last character of the expected text. After every keystroke both the
        // field and its mirror must show the text typed so far, including "92.", which is not yet
        // a finished number.
        for (const QString expected : {"9", "92", "92.", "92.5"}) {
            QTest::keyClick(typed, expected.back().toLatin1());
            QCOMPARE(typed->text(), expected);
            QCOMPARE(Field(mirror)->text(), expected);
        }
        // Deleting a character is mirrored too, and the unfinished "92." raises no message box.
        QTest::keyClick(typed, Qt::Key_Backspace);
        QCOMPARE(Field(mirror)->text(), "92.");
        QVERIFY(FMessages->Seen().isEmpty());
    }

    // Diseased units are population times prevalence over 100, with halves rounded to even: 5 at
    // 10% is 0.5 and gives 0, 15 gives 1.5 and then 2, and 25 gives 2.5 and then 2. "1e2" is read
    // as 100, so 40 units at 100% gives 40. A leading blank is accepted: 1000 at 2.5% gives 25.
    void leftPrevalenceGivesDiseasedUnitsOnBothTabs_data() {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("population");
        QTest::addColumn<QString>("prevalence");
        QTest::addColumn<QString>("diseased");
        // Every case runs once on each tab, the row name telling which.
        for (const QString tab : {"", "ss"}) {
            const QByteArray on = tab.isEmpty() ? "Analyse Results: " : "Sample Size: ";
            QTest::newRow(on + "100 at 10%") << tab << "100" << "10" << "10";
            QTest::newRow(on + "5 at 10% (0.5 to 0)") << tab << "5" << "10" << "0";
            QTest::newRow(on + "15 at 10% (1.5 to 2)") << tab << "15" << "10" << "2";
            QTest::newRow(on + "25 at 10% (2.5 to 2)") << tab << "25" << "10" << "2";
            QTest::newRow(on + "0% accepted") << tab << "100" << "0" << "0";
            QTest::newRow(on + "100% and a text kept as typed") << tab << "40" << "1e2" << "40";
            QTest::newRow(on + "leading blank") << tab << "1000" << " 2.5" << "25";
        }
    }
    void leftPrevalenceGivesDiseasedUnitsOnBothTabs() {
        QFETCH(QString, tab);
        QFETCH(QString, population);
        QFETCH(QString, prevalence);
        QFETCH(QString, diseased);
        // Typing and leaving the population first means the conversion uses the row's population
        // and not the start value.
        EnterPopulation(tab, population);
        TypeInto(Field(Name(tab, "PrevEdit")), prevalence);
        MoveFocusTo(Field(Name(tab, "SensEdit")));
        QCOMPARE(FMessages->SeenTexts(), QStringList());
        QCOMPARE(Spin("DisSpinEdit")->text(), diseased);
        QCOMPARE(Spin("ssDisSpinEdit")->text(), diseased);
        // The rounded number writes no prevalence back; the other tab gets the text as typed.
        QCOMPARE(Field("PrevEdit")->text(), prevalence);
        QCOMPARE(Field("ssPrevEdit")->text(), prevalence);
    }

    // The invalid texts are below 0, above 100, not a number, a comma as decimal mark, empty, and
    // a trailing blank, while a leading blank passes in the test above.
    void invalidPrevalenceIsReportedOnEveryLeave_data() {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("prevalence");
        for (const QString tab : {"", "ss"}) {
            const QByteArray on = tab.isEmpty() ? "Analyse Results: " : "Sample Size: ";
            for (const char* text : {"-1", "101", "abc", "5,5", "", "5 "})
                QTest::newRow(on + "'" + text + "'") << tab << QString(text);
        }
    }
    void invalidPrevalenceIsReportedOnEveryLeave() {
        QFETCH(QString, tab);
        QFETCH(QString, prevalence);
        // First a valid 10% at the start population of 100 gives 10 diseased units. That value is
        // what must survive the invalid text.
        TypeInto(Field(Name(tab, "PrevEdit")), "10");
        MoveFocusTo(Field(Name(tab, "SensEdit")));
        QCOMPARE(Spin("DisSpinEdit")->text(), "10");

        TypeInto(Field(Name(tab, "PrevEdit")), prevalence);
        MoveFocusTo(Field(Name(tab, "SensEdit")));
        QCOMPARE(FMessages->SeenTexts(), QStringList{"Invalid prevalence"});
        const SeenMessage& message = FMessages->Seen().first();
        QCOMPARE(message.Caption, "Error");
        QCOMPARE(message.Icon, QMessageBox::Critical);
        QCOMPARE(message.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(Spin("DisSpinEdit")->text(), "10");
        QCOMPARE(Spin("ssDisSpinEdit")->text(), "10");
        // The invalid text is still mirrored as typed to the other tab's prevalence field.
        QCOMPARE(Field("PrevEdit")->text(), prevalence);
        QCOMPARE(Field("ssPrevEdit")->text(), prevalence);

        // Leaving the population field runs the same check.
        EnterPopulation(tab, "200");
        // The second leave gives a second message. The count stays at 10 even though the
        // population is now 200, where 10% would give 20.
        QCOMPARE(FMessages->SeenTexts(), (QStringList{"Invalid prevalence", "Invalid prevalence"}));
        QCOMPARE(Spin("DisSpinEdit")->text(), "10");
    }

    // Prevalence is diseased units divided by population, times 100, shown with three decimals.
    // For example, 1 of 3 gives 33.333, and 1 of 1600 is 0.0625, which gives 0.063, with the tie
    // rounded up, unlike the half-to-even rounding of diseased units.
    void typedDiseasedUnitsGivePrevalence_data() {
        QTest::addColumn<QString>("population");
        QTest::addColumn<QString>("diseased");
        QTest::addColumn<QString>("prevalence");
        QTest::newRow("1 of 3") << "3" << "1" << "33.333";
        QTest::newRow("2 of 3") << "3" << "2" << "66.667";
        QTest::newRow("1 of 8") << "8" << "1" << "12.500";
        QTest::newRow("1 of 1600, tie rounded up") << "1600" << "1" << "0.063";
        QTest::newRow("0 of 100") << "100" << "0" << "0.000";
    }
    void typedDiseasedUnitsGivePrevalence() {
        QFETCH(QString, population);
        QFETCH(QString, diseased);
        QFETCH(QString, prevalence);
        EnterPopulation("", population);
        Click("NumDisRadioButton");
        // The prevalence is written while typing, with no leave needed, and the count reaches the
        // other tab's field at once.
        TypeInto(Spin("DisSpinEdit"), diseased);
        QCOMPARE(Field("PrevEdit")->text(), prevalence);
        QCOMPARE(Spin("ssDisSpinEdit")->text(), diseased);
        // The Sample Size tab is in prevalence mode: its prevalence stays until
        // the Analyse Results tab's prevalence or population field is left.
        QCOMPARE(Field("ssPrevEdit")->text(), "0");
        // Entering and then leaving the Analyse Results population field runs its leave handler,
        // which copies the prevalence to the Sample Size tab.
        MoveFocusTo(Spin("PopSpinEdit"));
        MoveFocusTo(Field("SensEdit"));
        QCOMPARE(Field("ssPrevEdit")->text(), prevalence);
        QVERIFY(FMessages->Seen().isEmpty());
    }

    // With both tabs in diseased mode, typing 2 of 8 on the Sample Size tab writes 25.000 into
    // both prevalence fields as well as the count.
    void bothTabsInDiseasedModeWriteBothPrevalences() {
        EnterPopulation("", "8");
        Click("NumDisRadioButton");
        Click("ssNumDisRadioButton");
        TypeInto(Spin("ssDisSpinEdit"), "2");
        QCOMPARE(Field("ssPrevEdit")->text(), "25.000");
        QCOMPARE(Spin("DisSpinEdit")->text(), "2");
        QCOMPARE(Field("PrevEdit")->text(), "25.000");
    }

    // The Sample Size population takes 0 to 99999999 and the Analyse Results one 1 to 999999999.
    // For 123456789 at 10%, 12345678.9 rounds to 12345679, taken from the Analyse Results
    // population. For 1999999999, clamped to 999999999, 10% gives 99999999.9, and the diseased
    // fields end at 99999999, their maximum.
    void populationIsMirroredIntoTheRangeOfTheOtherTab_data() {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("analysisPopulation");
        QTest::addColumn<QString>("sampleSizePopulation");
        QTest::addColumn<QString>("diseased");
        QTest::newRow("above the Sample Size tab's range")
            << "" << "123456789" << "123456789" << "99999999" << "12345679";
        QTest::newRow("0 on the Sample Size tab") << "ss" << "0" << "1" << "0" << "0";
        QTest::newRow("0 on the Analyse Results tab: mirrored, then brought to 1")
            << "" << "0" << "1" << "0" << "0";
        QTest::newRow("above the Analyse Results tab's range")
            << "" << "1999999999" << "999999999" << "99999999" << "99999999";
    }
    void populationIsMirroredIntoTheRangeOfTheOtherTab() {
        QFETCH(QString, tab);
        QFETCH(QString, typed);
        QFETCH(QString, analysisPopulation);
        QFETCH(QString, sampleSizePopulation);
        QFETCH(QString, diseased);
        // A 10% prevalence is set first so the diseased counts have something to follow the new
        // population with.
        TypeInto(Field(Name(tab, "PrevEdit")), "10");
        MoveFocusTo(Field(Name(tab, "SensEdit")));
        EnterPopulation(tab, typed);
        QCOMPARE(Spin("PopSpinEdit")->text(), analysisPopulation);
        QCOMPARE(Spin("ssPopSpinEdit")->text(), sampleSizePopulation);
        QCOMPARE(Spin("DisSpinEdit")->text(), diseased);
        QCOMPARE(Spin("ssDisSpinEdit")->text(), diseased);
        QVERIFY(FMessages->Seen().isEmpty());
    }

    void enteringDiseasedFieldLimitsItByThePopulation_data() {
        QTest::addColumn<QString>("tab");
        QTest::newRow("Analyse Results") << "";
        QTest::newRow("Sample Size") << "ss";
    }
    // At a population of 50, typing 80 diseased units briefly shows 160.000 (80 / 50 x 100). The
    // spy catches that passing text, which is later overwritten. Leaving the field clamps it to
    // the population of 50, and the prevalence becomes 100.000.
    void enteringDiseasedFieldLimitsItByThePopulation() {
        QFETCH(QString, tab);
        EnterPopulation(tab, "50");
        Click(Name(tab, "NumDisRadioButton"));
        QLineEdit* prevalence = Field(Name(tab, "PrevEdit"));
        QSignalSpy shown(prevalence, &QLineEdit::textChanged);
        TypeInto(Spin(Name(tab, "DisSpinEdit")), "80");
        QVERIFY(shown.contains(QVariantList{"160.000"}));
        MoveFocusTo(Field(Name(tab, "SensEdit")));
        QCOMPARE(Spin(Name(tab, "DisSpinEdit"))->text(), "50");
        QCOMPARE(prevalence->text(), "100.000");
        QCOMPARE(Spin("DisSpinEdit")->text(), "50");
        QCOMPARE(Spin("ssDisSpinEdit")->text(), "50");
    }

    // A number-of-diseased field visited at a population of 50 kept that limit;
    // the later population of 1000 then clamped the 200 diseased units to 50.
    void diseasedUnitsFollowAPopulationTypedAfterTheFieldWasVisited() {
        // The number-of-diseased field is entered at a population of 50. Then the Sample Size
        // population becomes 1000 with 20%, which must give 200 units on both tabs and the search
        // result of 39 with cut-point 4.
        EnterPopulation("", "50");
        VisitDiseasedField("");
        TypeInto(Field("ssSensEdit"), "90");
        TypeInto(Field("ssSpecEdit"), "95");
        EnterPopulation("ss", "1000");
        TypeInto(Field("ssPrevEdit"), "20");
        MoveFocusTo(Field("ssSensEdit"));
        QCOMPARE(Spin("DisSpinEdit")->text(), "200");
        QCOMPARE(Spin("ssDisSpinEdit")->text(), "200");
        QCOMPARE(SearchResult(), (QStringList{"39", "4"}));
        QCOMPARE(FMessages->SeenTexts(), QStringList());
    }

    // Both diseased fields are visited at the first population (in diseased
    // mode the amount is typed into one of them), then the population changes
    // on one tab. The expected searches (sensitivity 90, specificity 95) are
    // the smallest samples whose type I sum, summed directly over the
    // hypergeometric draw of diseased units, is within alpha.
    void diseasedUnitsFollowThePopulationOfEitherTab_data() {
        QTest::addColumn<QString>("amountTab");
        QTest::addColumn<bool>("diseasedMode");
        QTest::addColumn<QString>("firstPopulation");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("populationTab");
        QTest::addColumn<QString>("secondPopulation");
        QTest::addColumn<QString>("diseased");
        QTest::addColumn<QStringList>("search");
        QTest::newRow("20%, raised on the Sample Size tab")
            << "ss" << false << "50" << "20" << "ss" << "1000" << "200" << QStringList{"39", "4"};
        QTest::newRow("20%, raised on the Analyse Results tab")
            << "" << false << "50" << "20" << "" << "1000" << "200" << QStringList{"39", "4"};
        QTest::newRow("20% typed on one tab, raised on the other")
            << "" << false << "50" << "20" << "ss" << "1000" << "200" << QStringList{"39", "4"};
        QTest::newRow("20%, lowered on the Sample Size tab")
            << "ss" << false << "1000" << "20" << "ss" << "200" << "40" << QStringList{"38", "4"};
        QTest::newRow("40 of 100 diseased, raised on the Sample Size tab")
            << "ss" << true << "100" << "40" << "ss" << "1000" << "400" << QStringList{"14", "2"};
        QTest::newRow("40 of 100 diseased, raised on the Analyse Results tab")
            << "" << true << "100" << "40" << "" << "1000" << "400" << QStringList{"14", "2"};
        QTest::newRow("300 of 1000 diseased, lowered on the Analyse Results tab")
            << "" << true << "1000" << "300" << "" << "100" << "30" << QStringList{"22", "3"};
        QTest::newRow("20%, lowered on the Analyse Results tab")
            << "" << false << "1000" << "20" << "" << "200" << "40" << QStringList{"38", "4"};
    }
    void diseasedUnitsFollowThePopulationOfEitherTab() {
        QFETCH(QString, amountTab);
        QFETCH(bool, diseasedMode);
        QFETCH(QString, firstPopulation);
        QFETCH(QString, amount);
        QFETCH(QString, populationTab);
        QFETCH(QString, secondPopulation);
        QFETCH(QString, diseased);
        QFETCH(QStringList, search);
        // Sets the first population on the tab where the amount will be typed, then enters both
        // diseased fields at that population.
        EnterPopulation(amountTab, firstPopulation);
        VisitDiseasedField("");
        VisitDiseasedField("ss");
        // In diseased mode the tab's radio is clicked and a count is typed; otherwise a prevalence
        // is typed.
        if (diseasedMode) {
            Click(Name(amountTab, "NumDisRadioButton"));
            TypeInto(Spin(Name(amountTab, "DisSpinEdit")), amount);
        } else {
            TypeInto(Field(Name(amountTab, "PrevEdit")), amount);
        }
        MoveFocusTo(Field(Name(amountTab, "SensEdit")));

        // The second population is mirrored to both tabs and the diseased count scales with it.
        // For example, 20% of 1000 is 200, 40 of 100 is 40% and gives 400 of 1000, and 300 of 1000
        // is 30% and gives 30 of 100.
        EnterPopulation(populationTab, secondPopulation);
        QCOMPARE(Spin("PopSpinEdit")->text(), secondPopulation);
        QCOMPARE(Spin("ssPopSpinEdit")->text(), secondPopulation);
        QCOMPARE(Spin("DisSpinEdit")->text(), diseased);
        QCOMPARE(Spin("ssDisSpinEdit")->text(), diseased);
        QCOMPARE(SearchResult(), search);
        QCOMPARE(FMessages->SeenTexts(), QStringList());
    }

    // With a population of 0 the prevalence is undefined: it keeps its text,
    // no error box appears, and the number still reaches the other tab.
    void diseasedUnitsOverPopulationZeroKeepThePrevalence() {
        // The 7% is left first, then population 0, so the prevalence already holds a text when the
        // count is typed.
        TypeInto(Field("ssPrevEdit"), "7");
        MoveFocusTo(Field("ssSensEdit"));
        EnterPopulation("ss", "0");
        Click("ssNumDisRadioButton");
        TypeInto(Spin("ssDisSpinEdit"), "3");
        MoveFocusTo(Field("ssSensEdit"));
        QCOMPARE(FMessages->SeenTexts(), QStringList());
        QCOMPARE(Field("ssPrevEdit")->text(), "7");
        QCOMPARE(Spin("ssDisSpinEdit")->text(), "3");
        QCOMPARE(Spin("DisSpinEdit")->text(), "3");
    }

    // Each tab has its own mode: clicking the Sample Size tab's diseased radio leaves the Analyse
    // Results tab in prevalence mode. In each tab the chosen radio enables one field and disables
    // the other.
    void prevalenceModeIsChosenPerTab() {
        QLineEdit* prevEdit = Field("PrevEdit");
        TSpinEdit* disSpinEdit = Spin("DisSpinEdit");
        Click("ssNumDisRadioButton");
        QVERIFY(!Field("ssPrevEdit")->isEnabled());
        QVERIFY(Spin("ssDisSpinEdit")->isEnabled());
        QVERIFY(prevEdit->isEnabled());
        QVERIFY(!disSpinEdit->isEnabled());
        QVERIFY(Find<QRadioButton>(FForm, "MinExpPrevRadioButton")->isChecked());
        Click("NumDisRadioButton");
        QVERIFY(!prevEdit->isEnabled());
        QVERIFY(disSpinEdit->isEnabled());
        Click("MinExpPrevRadioButton");
        QVERIFY(prevEdit->isEnabled());
        QVERIFY(!disSpinEdit->isEnabled());
        Click("ssMinExpPrevRadioButton");
        QVERIFY(Field("ssPrevEdit")->isEnabled());
        QVERIFY(!Spin("ssDisSpinEdit")->isEnabled());
    }
};

ABSENTIA_GUI_TEST_MAIN(MirroringTest)
#include "MirroringTest.moc"
