// The design explorer's "Pooled samples" tab driven through the program's
// windows: for the explorer's population and prevalence (typed or as
// diseased units) and the tab's pool test and sizes, its design, its table
// by pool size, its Copy and its CSV are what absentia-cli pooled prints for
// the same inputs; the plot's curves at the design prevalence are the
// command line's system sensitivity of the design and of as many single
// units; a stop and a refusal are named; F1 opens the tab's help topic.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "GuiTestMain.h"
#include "GuiTestSupport.h"
#include "TAbsentiaMainForm.h"
#include "TDesignExplorerForm.h"
#include "THelpWindow.h"
#include "TPooledChartView.h"
#include "TPooledTab.h"
#include "TSSResultsForm.h"

using namespace GuiTest;

namespace {

// Checks the design explorer's pooled-samples tab against absentia-cli by driving the real
// windows. Each case starts the program, runs a sample-size search on the main form, opens the
// explorer from the results window, switches to the tab and waits until the explorer is no longer
// busy before it reads anything. PooledArguments rebuilds the command line from whatever the tab
// and the explorer show at that moment, so CliJson and CliOutput ask the tool about exactly the
// inputs the tab computed with. Figures are compared as the tab prints them: counts as plain
// integers and probabilities through Fixed6, at six decimals.
QString Fixed6(const QJsonValue& value) { return QString::number(value.toDouble(), 'f', 6); }

}  // namespace

// Each private slot is one Qt Test case, and init and cleanup run around every one of them, so
// each case gets a freshly started program and its own message answerer.
class PooledTabTest : public QObject {
    Q_OBJECT

    TAbsentiaMainForm* FForm = nullptr;
    MessageAnswerer* FMessages = nullptr;

    // Looks a control up by object name inside the explorer window; the template argument picks
    // the type returned, and it is QWidget when none is given.
    template <class Control = QWidget>
    Control* Explorer(const QString& name) { return Find<Control>(DesignExplorerForm, name); }
    // The tab object itself, used to make the tab current and to reach its Copy action and its CSV
    // export.
    TPooledTab* Tab() { return DesignExplorerForm->PooledTab; }
    QTableWidget* Answer() { return Explorer<QTableWidget>("PooledAnswerTable"); }
    QTableWidget* Sizes() { return Explorer<QTableWidget>("PoolSizeTable"); }
    TPooledChartView* Chart() { return Explorer<TPooledChartView>("PooledChartView"); }
    QString Status() { return Explorer<QLabel>("PooledStatusLabel")->text(); }
    QString Text(const QString& edit) { return Explorer<QLineEdit>(edit)->text(); }
    int Spin(const QString& spin) { return Explorer<QSpinBox>(spin)->value(); }

    // Fills the main form's sample-size inputs (sensitivity 90, specificity 95, prevalence 5 and
    // the given population) and runs the search. Focus goes back to the sensitivity field before
    // the click, as in the other GUI tests. The explorer opens from the results window with those
    // inputs, and then the pooled tab is made current.
    void SearchAndOpen(const QString& population) {
        TypeInto(Find<QLineEdit>(FForm, "ssSensEdit"), "90");
        TypeInto(Find<QLineEdit>(FForm, "ssSpecEdit"), "95");
        TypeInto(Find<QLineEdit>(FForm, "ssPrevEdit"), "5");
        TypeInto(Find<QLineEdit>(FForm, "ssPopSpinEdit"), population);
        MoveFocusTo(Find<QLineEdit>(FForm, "ssSensEdit"));
        QTest::mouseClick(Find<QPushButton>(FForm, "CalcButton"), Qt::LeftButton);
        QVERIFY(SSResultsForm->isVisible());
        QTest::mouseClick(Find<QPushButton>(SSResultsForm, "ExploreButton"), Qt::LeftButton);
        Explorer<QTabWidget>("ExplorerTabs")->setCurrentWidget(Tab());
        WaitForFigures();
    }
    // Figures are read only after the explorer reports it is no longer busy; QTRY_VERIFY polls for
    // up to 60 000 ms and fails the case if the explorer is still working then.
    void WaitForFigures() {
        QVERIFY(DesignExplorerForm->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!DesignExplorerForm->Busy(), 60000);
    }
    // Waits after the change so that the next step sees the tab redesigned for the new value.
    void SetSpin(const QString& spin, int value) {
        Explorer<QSpinBox>(spin)->setValue(value);
        WaitForFigures();
    }
    // Types the text into the edit and waits, in the same way as SetSpin.
    void Type(const QString& edit, const QString& text) {
        TypeInto(Explorer<QLineEdit>(edit), text);
        WaitForFigures();
    }

    // absentia-cli pooled for the explorer's inputs and the tab's.
    QStringList PooledArguments() {
        // The pool test comes first, then exactly one of --diseased or --prev, chosen by the same
        // radio button the explorer uses, so a design given by a diseased count is not sent as a
        // prevalence.
        QStringList arguments{"pooled", "--pool-sens", Text("PoolSensEdit"), "--pool-spec", Text("PoolSpecEdit")};
        if (Explorer<QRadioButton>("DiseasedRadioButton")->isChecked())
            arguments << "--diseased" << QString::number(Spin("DiseasedSpinBox"));
        else
            arguments << "--prev" << Text("PrevEdit");
        // The remaining flags copy the spin boxes and edits as they show: spin values go through
        // QString::number, and edit text is passed as typed.
        return arguments << "--pop" << QString::number(Spin("PopSpinBox")) << "--pool-size"
                         << QString::number(Spin("PoolSizeSpinBox")) << "--max-pool-size"
                         << QString::number(Spin("MaxPoolSizeSpinBox")) << "--alpha" << Text("AlphaEdit") << "--beta"
                         << Text("BetaEdit") << "--threshold" << QString::number(Spin("ThresholdSpinBox"))
                         << "--max-sample" << QString::number(Spin("PooledMaxSampleSpinBox"));
    }
    // Appends --json to a copy of the arguments and parses stdout. Output that does not parse
    // gives an empty object, whose lookups then yield 0, and the comparisons that follow fail.
    QJsonObject CliJson(const QStringList& arguments) {
        return QJsonDocument::fromJson(CliOutput(QStringList(arguments) << "--json").toUtf8()).object();
    }
    QString Cell(QTableWidget* table, int row, int column) { return table->item(row, column)->text(); }
    // Finds the value beside a label in the two-column answer table; "(none)" stands for an absent
    // label, for example when a stop leaves the table empty.
    QString AnswerOf(const QString& label) {
        for (int row = 0; row < Answer()->rowCount(); ++row)
            if (Cell(Answer(), row, 0) == label) return Cell(Answer(), row, 1);
        return "(none)";
    }
    // The point of the series at the design prevalence, the 21st: 0 to 3 P* in steps of P* / 20.
    static double AtDesignPrevalence(const QLineSeries* series) { return series->at(20).y(); }

private slots:
    // A fresh program for each case, with a MessageAnswerer so that message boxes can be answered
    // and recorded.
    void init() {
        FForm = StartProgram();
        FMessages = new MessageAnswerer;
    }
    // Deletes the answerer before ending the program, the reverse of init.
    void cleanup() {
        delete FMessages;
        EndProgram();
    }

    // With nothing changed on the tab, it takes the search's test (90 and 95) as its pool test and
    // starts with pool size 5, a largest size of 10 and at most 3200 units; the size table has one
    // row for each size from 1 to 10.
    void opensWithTheExplorersTest() {
        SearchAndOpen("100000");
        QCOMPARE(Explorer<QTabWidget>("ExplorerTabs")->tabText(4), "Pooled samples");
        QCOMPARE(Text("PoolSensEdit"), "90");
        QCOMPARE(Text("PoolSpecEdit"), "95");
        QCOMPARE(Spin("PoolSizeSpinBox"), 5);
        QCOMPARE(Spin("MaxPoolSizeSpinBox"), 10);
        QCOMPARE(Spin("PooledMaxSampleSpinBox"), 3200);
        QCOMPARE(Sizes()->rowCount(), 10);
    }

    // Three designs: a finite population of 500, a population of 100000, and 30 diseased units
    // typed for 2000. Each has its own pool test and sizes, and largest is also the expected
    // number of rows in the size table.
    void figuresAreTheCommandLines_data() {
        QTest::addColumn<QString>("population");
        QTest::addColumn<int>("diseased");  // typed in place of the prevalence when not -1
        QTest::addColumn<QString>("poolSens");
        QTest::addColumn<QString>("poolSpec");
        QTest::addColumn<int>("poolSize");
        QTest::addColumn<int>("largest");
        QTest::newRow("finite population") << "500" << -1 << "95" << "99" << 5 << 6;
        QTest::newRow("infinite population") << "100000" << -1 << "90" << "99.5" << 10 << 10;
        QTest::newRow("diseased units typed") << "2000" << 30 << "90" << "98" << 4 << 5;
    }
    // Inputs are set in order, the diseased mode before its count, and each one is waited on; an
    // empty status line shows that the tab found a design.
    void figuresAreTheCommandLines() {
        QFETCH(QString, population);
        QFETCH(int, diseased);
        QFETCH(QString, poolSens);
        QFETCH(QString, poolSpec);
        QFETCH(int, poolSize);
        QFETCH(int, largest);
        SearchAndOpen(population);
        // -1 leaves the prevalence taken from the search in place.
        if (diseased >= 0) {
            Explorer<QRadioButton>("DiseasedRadioButton")->setChecked(true);
            SetSpin("DiseasedSpinBox", diseased);
        }
        Type("PoolSensEdit", poolSens);
        Type("PoolSpecEdit", poolSpec);
        SetSpin("PoolSizeSpinBox", poolSize);
        SetSpin("MaxPoolSizeSpinBox", largest);
        QCOMPARE(Status(), "");

        // Built only after every input is set, so the command line sees exactly what the tab used.
        const QJsonObject cli = CliJson(PooledArguments());
        QCOMPARE(AnswerOf("Pool size"), QString::number(poolSize));
        QCOMPARE(AnswerOf("Pools"), QString::number(cli["pools"].toInt()));
        QCOMPARE(AnswerOf("Cut-point"), QString::number(cli["cutpoint"].toInt()));
        QCOMPARE(AnswerOf("Units tested"), QString::number(cli["units_tested"].toInt()));
        QCOMPARE(AnswerOf("System sensitivity"), Fixed6(cli["system_sensitivity"]));
        QCOMPARE(AnswerOf("System specificity"), Fixed6(cli["system_specificity"]));

        // Row r of the size table is pool size r + 1; with largest 6, for example, the rows are
        // sizes 1 to 6, matched in order against the JSON table.
        const QJsonArray table = cli["table"].toArray();
        QCOMPARE(Sizes()->rowCount(), largest);
        QCOMPARE(table.size(), largest);
        for (int row = 0; row < largest; ++row) {
            const QJsonObject k = table[row].toObject();
            QCOMPARE(Cell(Sizes(), row, 0), QString::number(row + 1));
            QCOMPARE(Cell(Sizes(), row, 1), QString::number(k["pools"].toInt()));
            QCOMPARE(Cell(Sizes(), row, 3), QString::number(k["units_tested"].toInt()));
            QCOMPARE(Cell(Sizes(), row, 4), Fixed6(k["system_sensitivity"]));
        }

        // Copy and the CSV export are the command line's text and CSV.
        Tab()->CopyAction->trigger();
        // The clipboard must equal the tool's plain text output character for character.
        QCOMPARE(QApplication::clipboard()->text(), CliOutput(PooledArguments()));
        QTemporaryDir dir;
        const QString path = dir.filePath("pooled.csv");
        QVERIFY(Tab()->ExportCsv(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The exported file is compared with the --csv output for the same arguments.
        QCOMPARE(QString::fromUtf8(file.readAll()), CliOutput(PooledArguments() << "--csv"));

        // The curves at the design prevalence: the design's own system
        // sensitivity, and that of as many tests of single units.
        QVERIFY(Chart()->PooledSeries() != nullptr);
        QCOMPARE(Chart()->PooledSeries()->count(), 61);
        QCOMPARE(AtDesignPrevalence(Chart()->PooledSeries()), cli["system_sensitivity"].toDouble());
        // Keeps the test and prevalence flags, which all come before --pool-size. It then asks for
        // pools of one unit with the design's own pool count and cut-point, so the tool scores the
        // same number of single-unit tests.
        QStringList single = PooledArguments().mid(0, PooledArguments().indexOf("--pool-size"));
        single << "--pool-size" << "1" << "--pools" << QString::number(cli["pools"].toInt()) << "--cutpoint"
               << QString::number(cli["cutpoint"].toInt()) << "--threshold"
               << QString::number(Spin("ThresholdSpinBox"));
        const QJsonObject unpooled = CliJson(single);
        QCOMPARE(AtDesignPrevalence(Chart()->UnpooledSeries()), unpooled["system_sensitivity"].toDouble());
        // Same cut-point and count of tests, so the two designs must differ only in sensitivity.
        QCOMPARE(unpooled["system_specificity"].toDouble(), cli["system_specificity"].toDouble());
        // At the design prevalence the pooled design must detect better than the same number of
        // single units.
        QVERIFY(AtDesignPrevalence(Chart()->PooledSeries()) > AtDesignPrevalence(Chart()->UnpooledSeries()));
    }

    // A pool test no likelier positive on a diseased pool than on a free one:
    // no design, the command line's warning, and no plot.
    void aStopIsNamedAndCopied() {
        SearchAndOpen("100000");
        // A pool sensitivity of 5 % equals the 5 % false-positive rate of the 95 % pool
        // specificity.
        Type("PoolSensEdit", "5");
        // A largest size of 3 keeps the size table to three rows.
        SetSpin("MaxPoolSizeSpinBox", 3);
        const QString text = CliOutput(PooledArguments());
        // The status names the pool size tried, 5, and must also appear as a whole line in the
        // tool's output.
        QVERIFY(Status().startsWith("Unable to achieve required accuracy with pools of 5 units"));
        QVERIFY(text.contains(Status() + "\n"));
        QCOMPARE(Answer()->rowCount(), 0);
        // Row 3 (pool size 3) is still listed but shows "none" for pools.
        QCOMPARE(Cell(Sizes(), 2, 1), "none");
        QVERIFY(Chart()->PooledSeries() == nullptr);
        // Copy stays enabled on a stop, so the warning can be copied.
        QVERIFY(Explorer<QPushButton>("CopyPooledButton")->isEnabled());
        Tab()->CopyAction->trigger();
        QCOMPARE(QApplication::clipboard()->text(), text);
    }

    void aRefusalIsNamedAndClearsTheFigures() {
        SearchAndOpen("500");
        // 501 exceeds the population of 500.
        SetSpin("PoolSizeSpinBox", 501);
        QCOMPARE(Status(), "Invalid input: Pool Size: must not exceed the population size");
        QString err;
        // Only stderr is compared here; the tool prints "Invalid input" on a line of its own,
        // followed by the reason.
        CliOutput(PooledArguments(), &err);
        QCOMPARE(err, "Invalid input\nPool Size: must not exceed the population size\n");
        QCOMPARE(Answer()->rowCount(), 0);
        QCOMPARE(Sizes()->rowCount(), 0);
        QVERIFY(Chart()->PooledSeries() == nullptr);
        QVERIFY(!Explorer<QPushButton>("CopyPooledButton")->isEnabled());
        // With the figures cleared, the CSV export reports failure.
        QVERIFY(!Tab()->ExportCsv(QTemporaryDir().filePath("refused.csv")));
    }

    // The explorer's inputs are the tab's: a new prevalence redesigns it.
    void followsTheExplorersPrevalence() {
        SearchAndOpen("100000");
        const QString before = AnswerOf("Pools");
        // Prevalence goes from 5 % to 2 %; the pool count must change and still match the tool's.
        Type("PrevEdit", "2");
        QCOMPARE(AnswerOf("Pools"), QString::number(CliJson(PooledArguments())["pools"].toInt()));
        QVERIFY(AnswerOf("Pools") != before);
    }

    void f1OpensThePooledTopic() {
        SearchAndOpen("100000");
        // The explorer is made active and a field on the pooled tab is focused, so that F1 is
        // asked from that tab.
        MakeActive(DesignExplorerForm);
        QLineEdit* field = Explorer<QLineEdit>("PoolSensEdit");
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key_F1);
        // The help window belongs to the main form, and its current keyword names the topic that
        // was opened.
        THelpWindow* help = FForm->HelpWindow();
        QVERIFY(help != nullptr && help->isVisible());
        QCOMPARE(help->CurrentKeyword(), "idh_Pooled");
        QVERIFY(help->TopicBrowser->toPlainText().startsWith("Pooled samples"));
    }
};

ABSENTIA_GUI_TEST_MAIN(PooledTabTest)
#include "PooledTabTest.moc"
