// The design explorer driven through the program's windows: opened from a
// finished search, filled from it, its table and curves against absentia-cli
// for the same inputs and against direct binomial sums, following changed
// inputs, refusing as the command line refuses, filtering, sorting, copying,
// exporting, comparing designs and opening its help.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QLineSeries>
#include <QValueAxis>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>

#include "DesignEvaluation.h"
#include "DesignInputChecks.h"
#include "BinomialReference.h"
#include "GuiTestMain.h"
#include "GuiTestSupport.h"
#include "TAbsentiaMainForm.h"
#include "TDesignExplorerForm.h"
#include "TDesignFilterModel.h"
#include "TDesignTableModel.h"
#include "TConfidenceTab.h"
#include "TDesignsTab.h"
#include "TFiguresOutput.h"
#include "THelpWindow.h"
#include "TOCChartView.h"
#include "TOCTab.h"
#include "TRegionTab.h"
#include "TSSResultsForm.h"

using namespace GuiTest;

namespace {

// absentia-cli's output for these arguments; its error output in `err`.
QString Cli(const QStringList& arguments, QString* err = nullptr) {
    // Runs the command-line program synchronously and returns all of its standard output once it
    // has exited. qFatal ends the whole test run if the program has not finished within 60
    // seconds. Standard error is decoded only when `err` is given.
    QProcess cli;
    cli.start(ABSENTIA_CLI, arguments);
    if (!cli.waitForFinished(60000)) qFatal("absentia-cli did not finish");
    if (err != nullptr) *err = QString::fromUtf8(cli.readAllStandardError());
    return QString::fromUtf8(cli.readAllStandardOutput());
}

// The reason absentia-cli gives for refusing: the line after "Invalid input".
QString CliRefusal(const QStringList& arguments) {
    // The refusal reason is the second line of standard error: section 1 counts from zero. The
    // result is empty when the program wrote fewer than two lines there, which callers check with
    // QVERIFY(!reason.isEmpty()).
    QString err;
    Cli(arguments, &err);
    return err.section('\n', 1, 1);
}

// Relative tolerance of 1e-12 times the reference, so a reference of exactly zero demands an exact
// zero. The comparison is done in long double against the term-by-term sums of BinomialReference.
bool Close(double value, long double reference) {
    return std::fabs(value - reference) <= 1e-12L * std::fabs(reference);
}

}  // namespace

// Each test function starts the program afresh in init() and ends it in cleanup(), so no explorer
// state carries from one test to the next. The helpers below drive the explorer only through its
// named child widgets, and read back what the table and chart show.
class DesignExplorerTest : public QObject {
    Q_OBJECT

    TAbsentiaMainForm* FForm = nullptr;
    // Created after the program starts and deleted before it ends. It records the message boxes
    // shown, which the export test reads through Seen() and resets with Clear().
    MessageAnswerer* FMessages = nullptr;

    // Looks up a child of DesignExplorerForm by object name, cast to `Control`. The helpers below
    // read the explorer's fields only through this lookup.
    template <class Control = QWidget>
    Control* Explorer(const QString& name) { return Find<Control>(DesignExplorerForm, name); }
    QTableView* Table() { return Explorer<QTableView>("DesignTableView"); }
    TOCChartView* Chart() { return Explorer<TOCChartView>("OCChartView"); }
    QString Text(const QString& edit) { return Explorer<QLineEdit>(edit)->text(); }
    int Spin(const QString& spin) { return Explorer<QSpinBox>(spin)->value(); }

    // Fills the main window's Sample Size fields and presses Calculate. Focus moves away from the
    // population edit before the click. QVERIFY here returns only from this helper, so a failure
    // is recorded but the calling test goes on.
    void Search(const QString& sens, const QString& spec, const QString& prev, const QString& population) {
        TypeInto(Find<QLineEdit>(FForm, "ssSensEdit"), sens);
        TypeInto(Find<QLineEdit>(FForm, "ssSpecEdit"), spec);
        TypeInto(Find<QLineEdit>(FForm, "ssPrevEdit"), prev);
        TypeInto(Find<QLineEdit>(FForm, "ssPopSpinEdit"), population);
        MoveFocusTo(Find<QLineEdit>(FForm, "ssSensEdit"));
        auto* calculate = Find<QPushButton>(FForm, "CalcButton");
        QTest::mouseClick(calculate, Qt::LeftButton);
        QVERIFY(SSResultsForm->isVisible());
    }
    // Every opening through the results window waits until the explorer is no longer busy, so the
    // figures read next are those of the search.
    void OpenFromResults() {
        QTest::mouseClick(Find<QPushButton>(SSResultsForm, "ExploreButton"), Qt::LeftButton);
        WaitForFigures();
    }
    void SearchExampleAndOpen() {
        Search("90", "95", "5", "100000");
        OpenFromResults();
    }
    // Polls Busy() for up to 30 seconds; the table and curve are only read once it turns false.
    void WaitForFigures() {
        QVERIFY(DesignExplorerForm->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!DesignExplorerForm->Busy(), 30000);
    }
    // Types `text` into a named explorer edit, then waits for the recomputation it starts. Tests
    // that need to look at the busy state call TypeInto directly instead, without this wait.
    void Type(const QString& edit, const QString& text) {
        TypeInto(Explorer<QLineEdit>(edit), text);
        WaitForFigures();
    }
    void ClickCheckBox(const QString& name) {
        auto* box = Explorer<QCheckBox>(name);
        // Clicks 8 pixels from the left edge, at mid-height, rather than at the widget's centre.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        WaitForFigures();
    }
    void SetSpin(const QString& spin, int value) {
        // setValue emits valueChanged as typing would, so the explorer recomputes, and the wait
        // covers that.
        Explorer<QSpinBox>(spin)->setValue(value);
        WaitForFigures();
    }

    // The texts of a row of the table as shown.
    QStringList Row(int row) {
        // Reads the display role of every column, so the texts are the rounded ones shown;
        // Figure() reads the unrounded numbers.
        QStringList texts;
        for (int column = 0; column < Table()->model()->columnCount(); ++column)
            texts << Table()->model()->index(row, column).data().toString();
        return texts;
    }
    QStringList SelectedDesign() {
        // Returns an empty list unless exactly one row is selected. Otherwise it returns the first
        // two columns, n and c, as texts.
        const QModelIndexList rows = Table()->selectionModel()->selectedRows();
        if (rows.size() != 1) return {};
        return Row(rows.front().row()).mid(0, 2);
    }
    // The shown row of a design, or -1.
    int RowOf(int n, int c) {
        // Linear scan of the shown rows, in the current sort and filter order, comparing the n and
        // c texts. The returned row is therefore only valid until the table is sorted, filtered or
        // refilled.
        for (int row = 0; row < Table()->model()->rowCount(); ++row)
            if (Row(row).mid(0, 2) == QStringList{QString::number(n), QString::number(c)}) return row;
        return -1;
    }
    double Figure(int row, int column) {
        return Table()->model()->index(row, column).data(TDesignTableModel::SortRole).toDouble();
    }

    // The test's accuracy and the population are read from the explorer's own fields, so the
    // command line gets exactly what the window was last given.
    QStringList TestArguments() {
        return {"--sens", Text("SensEdit"), "--spec", Text("SpecEdit"), "--pop",
                QString::number(Spin("PopSpinBox"))};
    }
    // Alpha and beta are not passed here. The refusal test appends --alpha itself when the alpha
    // field is the one under test.
    QStringList TableArguments() {
        return QStringList{"table"} + TestArguments() +
               QStringList{"--prev", Text("PrevEdit"), "--sample", Text("SampleRangeEdit"), "--cutpoint",
                           Text("CutpointRangeEdit")};
    }
    // At the prevalences of the tab, or at `prevalences`.
    QStringList CurveArguments(int n, int c, const QString& prevalences = {}) {
        // An empty `prevalences` means the Operating characteristic tab's own range.
        // Small-population tests pass a range stepped at whole diseased units instead.
        return QStringList{"curve"} + TestArguments() +
               QStringList{"--sample", QString::number(n), "--cutpoint", QString::number(c), "--prev",
                           prevalences.isEmpty() ? Text("PrevalenceRangeEdit") : prevalences};
    }

private slots:
    void init() {
        FForm = StartProgram();
        // A fresh answerer for every test, so the message counts seen in one test never include
        // another's.
        FMessages = new MessageAnswerer;
    }
    void cleanup() {
        delete FMessages;
        EndProgram();
    }

    void opensFilledFromTheLastSearch_data() {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("Explore designs… of the results window") << true;
        QTest::newRow("Ctrl+E in the main window") << false;
    }
    void opensFilledFromTheLastSearch() {
        // Both rows open the explorer after the same search; only the way it is opened differs.
        QFETCH(bool, byButton);
        Search("90", "95", "5", "100000");
        QVERIFY(!DesignExplorerForm->isVisible());
        if (byButton) {
            auto* button = Find<QPushButton>(SSResultsForm, "ExploreButton");
            QCOMPARE(button->text(), "Explore designs…");
            // The button must be wide enough for its text and must lie wholly to the left of the
            // results window's Exit button.
            QVERIFY(button->sizeHint().width() <= button->width());
            QVERIFY(button->geometry().right() < SSResultsForm->ExitButton->geometry().left());
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            // Ctrl+E is sent to whichever main-window widget holds the focus, as a user's key
            // press would be.
            QTest::keyClick(FForm->focusWidget(), Qt::Key_E, Qt::ControlModifier);
        }
        WaitForFigures();

        QCOMPARE(Text("SensEdit"), "90");
        QCOMPARE(Text("SpecEdit"), "95");
        QCOMPARE(Text("PrevEdit"), "5");
        QVERIFY(Explorer<QRadioButton>("PrevalenceRadioButton")->isChecked());
        // 5% of 100000 is 5000 diseased units.
        QCOMPARE(Spin("DiseasedSpinBox"), 5000);
        QCOMPARE(Spin("PopSpinBox"), 100000);
        QCOMPARE(Explorer<QComboBox>("FormulaComboBox")->currentText(), "Modified Hypergeometric Exact");
        QCOMPARE(Spin("ThresholdSpinBox"), 10000);
        QCOMPARE(Text("AlphaEdit"), "0.05");
        QCOMPARE(Text("BetaEdit"), "0.05");
        QCOMPARE(Spin("SampleSizeSpinBox"), 398);
        QCOMPARE(Spin("CutpointSpinBox"), 27);
        QCOMPARE(Text("SampleRangeEdit"), "199:597:1");
        QCOMPARE(Text("CutpointRangeEdit"), "0:54:1");
        QCOMPARE(Text("PrevalenceRangeEdit"), "0:15:0.1");
        QCOMPARE(SelectedDesign(), (QStringList{"398", "27"}));
        QCOMPARE(Explorer<QLabel>("StatusLabel")->text(), "");
        // The chosen design is the only curve on show; compared designs would add further series.
        QCOMPARE(Chart()->CurveSeries().size(), 1);
        QCOMPARE(Chart()->CurveSeries().front()->name(), "n = 398, c = 27");

        // Sizeable, from its minimum up: the content's, the menu bar above it.
        QCOMPARE(DesignExplorerForm->minimumSize(), QSize(900, 640 + DesignExplorerForm->MenuBar->height()));
        // The window can be resized in both directions beyond its minimum, and it opens at or
        // above that size.
        QVERIFY(DesignExplorerForm->maximumWidth() > 900 && DesignExplorerForm->maximumHeight() > 640);
        QVERIFY(DesignExplorerForm->width() >= 900 && DesignExplorerForm->height() >= 640);
    }

    // Before any search: the fields of the Sample Size tab and 100 units
    // with the smallest cut-point whose herd specificity meets beta.
    void opensOnTheFieldsBeforeAnySearch() {
        // The fields are filled but Calculate is never pressed, so no search result exists when
        // Ctrl+E opens the explorer.
        TypeInto(Find<QLineEdit>(FForm, "ssSensEdit"), "90");
        TypeInto(Find<QLineEdit>(FForm, "ssSpecEdit"), "95");
        TypeInto(Find<QLineEdit>(FForm, "ssPrevEdit"), "5");
        TypeInto(Find<QLineEdit>(FForm, "ssPopSpinEdit"), "500");
        MoveFocusTo(Find<QLineEdit>(FForm, "ssSensEdit"));
        QTest::keyClick(FForm->focusWidget(), Qt::Key_E, Qt::ControlModifier);
        WaitForFigures();
        int c = 0;
        while (BinomialUpTo(100, c, 0.05L) < 0.95L) ++c;
        QCOMPARE(Spin("SampleSizeSpinBox"), 100);
        QCOMPARE(Spin("CutpointSpinBox"), c);
        QCOMPARE(Spin("PopSpinBox"), 500);
        // 5% of 500 is 25 diseased units.
        QCOMPARE(Spin("DiseasedSpinBox"), 25);
        QCOMPARE(SelectedDesign(), (QStringList{"100", QString::number(c)}));
    }

    // The table copied is `absentia-cli table`, exported `table --csv`, and
    // the curve's points are `absentia-cli curve --csv`'s, to the last bit:
    // below the threshold at the whole diseased units of the range (the
    // tab's 0:15:0.1 at N 500, where a unit is 0.2%).
    void tableAndCurveAreTheCommandLines_data() {
        QTest::addColumn<QString>("population");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("c");
        QTest::addColumn<QString>("curvePrevalences");
        // The first row's curve range is the tab's own 0:15:0.1. The second's is 0:15:0.2, because
        // at N 500 only whole units are plotted: 1/500 is 0.2%.
        QTest::newRow("binomial, N 100000") << "100000" << 398 << 27 << "0:15:0.1";
        QTest::newRow("hypergeometric exact, N 500") << "500" << 333 << 23 << "0:15:0.2";
    }
    void tableAndCurveAreTheCommandLines() {
        QFETCH(QString, population);
        QFETCH(int, n);
        QFETCH(int, c);
        QFETCH(QString, curvePrevalences);
        Search("90", "95", "5", population);
        OpenFromResults();
        // The selection must already be the search's design; the curve compared below is taken for
        // this n and c.
        QCOMPARE(SelectedDesign(), (QStringList{QString::number(n), QString::number(c)}));

        const QString table = Cli(TableArguments());
        // More than 100 lines, so the comparison is made against a real table and not a short
        // error text.
        QVERIFY(table.count('\n') > 100);
        // Cleared first, so a clipboard left over from an earlier copy cannot pass the comparison.
        QApplication::clipboard()->clear();
        Explorer<QAction>("CopyTableAction")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), table);

        QApplication::clipboard()->clear();
        // The Ctrl+C shortcut reaches the table only when its window is active and the table has
        // the focus.
        DesignExplorerForm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(DesignExplorerForm));
        Table()->setFocus();
        QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), table);

        QTemporaryDir folder;
        const QString csvPath = folder.filePath("designs.csv");
        QVERIFY(DesignExplorerForm->DesignsTab->ExportCsv(csvPath));
        QFile csv(csvPath);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // The exported file must match the command line's CSV byte for byte as text.
        QCOMPARE(QString::fromUtf8(csv.readAll()), Cli(TableArguments() << "--csv"));

        QCOMPARE(Text("PrevalenceRangeEdit"), "0:15:0.1");
        const QStringList lines =
            Cli(CurveArguments(n, c, curvePrevalences) << "--csv").split('\n', Qt::SkipEmptyParts);
        const QList<QPointF> points = Chart()->CurveSeries().front()->points();
        // The CSV's first line is its header, so there is one data line per plotted point.
        QCOMPARE(points.size(), lines.size() - 1);
        for (int i = 0; i < points.size(); ++i) {
            // Field 0 is the prevalence in percent and field 2 is the probability of being
            // declared free; field 1 is not used here.
            const QStringList fields = lines[i + 1].split(',');
            QCOMPARE(points[i].x(), fields[0].toDouble());
            QCOMPARE(points[i].y(), fields[2].toDouble());
        }
    }

    // Above the threshold the figures are binomial sums with the apparent
    // prevalence q = p Se + (1 - p)(1 - Sp): summed here term by term.
    void figuresAgreeWithDirectBinomialSums() {
        SearchExampleAndOpen();
        const int row = RowOf(398, 27);
        QVERIFY(row >= 0);
        const long double atDesign = BinomialUpTo(398, 27, 0.05L * 0.9L + 0.95L * 0.05L);
        // With no disease the apparent prevalence is 1 − Sp = 0.05. P(X ≤ 27) at that value is the
        // herd specificity.
        const long double free = BinomialUpTo(398, 27, 0.05L);
        QVERIFY(Close(Figure(row, 2), atDesign));
        QVERIFY(Close(Figure(row, 4), free));
        QCOMPARE(Row(row).mid(2, 4), (QStringList{"0.048925", "0.951075", "0.954405", "0.045595"}));

        // At or above the threshold the binomial takes every prevalence: a line.
        QVERIFY(!Chart()->CurveSeries().front()->pointsVisible());
        const QList<QPointF> curve = Chart()->CurveSeries().front()->points();
        QCOMPARE(curve[0].x(), 0.0);
        QVERIFY(Close(curve[0].y(), free));
        // With the 0:15:0.1 range, point i lies at i · 0.1%. Point 20 is therefore 2%, where q =
        // 0.02 · 0.9 + 0.98 · 0.05 = 0.067.
        QCOMPARE(curve[20].x(), 2.0);
        QVERIFY(Close(curve[20].y(), BinomialUpTo(398, 27, 0.02L * 0.9L + 0.98L * 0.05L)));
        QCOMPARE(curve[50].x(), 5.0);
        QVERIFY(Close(curve[50].y(), atDesign));
    }

    void figuresFollowTheInputs() {
        SearchExampleAndOpen();
        // Only the sensitivity changes. The expected figures below are therefore built from
        // 95/95/5, with D fixed at 5000 as in the explorer.
        Type("SensEdit", "95");
        // The evaluation functions' figures for the new test.
        Absentia::CalcSettings settings;
        settings.D = 5000;
        const Absentia::DiseasedPopulation population = Absentia::AcceptedPopulation(
            Absentia::ConvertPercentages("95", "95", "5"), 100000, settings);
        // The chosen design and the two corners of the table's n and c ranges are checked.
        for (const auto& [n, c] : {std::pair{398, 27}, std::pair{250, 10}, std::pair{597, 54}}) {
            const Absentia::DesignFigures expected = Absentia::EvaluateDesign(population, n, c, {0.05, 0.05});
            const int row = RowOf(n, c);
            QVERIFY(row >= 0);
            QCOMPARE(Figure(row, 2), expected.TypeIError);
            QCOMPARE(Figure(row, 4), expected.HerdSpecificity);
        }
        // The curve at the design prevalence is the type I error.
        const Absentia::DesignFigures chosen = Absentia::EvaluateDesign(population, 398, 27, {0.05, 0.05});
        QCOMPARE(Chart()->CurveSeries().front()->points()[50].y(), chosen.TypeIError);

        // Another design chosen by its fields: the curve and the selection follow.
        SetSpin("SampleSizeSpinBox", 300);
        QCOMPARE(Chart()->CurveSeries().front()->name(), "n = 300, c = 27");
        QCOMPARE(SelectedDesign(), (QStringList{"300", "27"}));
        // And by a row of the table.
        const int row = RowOf(450, 30);
        // The row is scrolled into view first, because visualRect gives no usable point for a row
        // outside the viewport.
        Table()->scrollTo(Table()->model()->index(row, 0));
        QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {},
                          Table()->visualRect(Table()->model()->index(row, 1)).center());
        WaitForFigures();
        QCOMPARE(Spin("SampleSizeSpinBox"), 450);
        QCOMPARE(Spin("CutpointSpinBox"), 30);
        QCOMPARE(Chart()->CurveSeries().front()->name(), "n = 450, c = 30");

        // The number of diseased units typed: the prevalence follows.
        Explorer<QRadioButton>("DiseasedRadioButton")->click();
        SetSpin("DiseasedSpinBox", 2000);
        QCOMPARE(Text("PrevEdit"), "2.000");
        QVERIFY(!Explorer<QLineEdit>("PrevEdit")->isEnabled());
        QCOMPARE(Chart()->Figures().DesignPrevalence->Percent, 2.0);
    }

    // The reason absentia-cli gives for the same input, in the window; the
    // figures it refuses are cleared, and come back once it is corrected.
    void refusalsShowInTheWindow_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tableRefused");
        QTest::addColumn<bool>("curveRefused");
        // Each row says which of the two outputs the command line refuses for the bad text. A bad
        // sensitivity breaks both the table and the curve, while a bad prevalence range breaks
        // only the curve.
        QTest::newRow("sensitivity not a number") << "SensEdit" << "abc" << true << true;
        QTest::newRow("alpha of 1") << "AlphaEdit" << "1" << true << false;
        QTest::newRow("sample sizes backwards") << "SampleRangeEdit" << "9:1" << true << false;
        QTest::newRow("prevalences above 100") << "PrevalenceRangeEdit" << "0:200" << false << true;
    }
    void refusalsShowInTheWindow() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, tableRefused);
        QFETCH(bool, curveRefused);
        SearchExampleAndOpen();
        const QString before = Text(field);
        Type(field, text);
        // The reason is taken from the same command the window would run: the table with the alpha
        // field, or the curve of the chosen 398, 27.
        const QString reason = tableRefused ? CliRefusal(TableArguments() << "--alpha" << Text("AlphaEdit"))
                                            : CliRefusal(CurveArguments(398, 27));
        QVERIFY(!reason.isEmpty());
        QCOMPARE(Explorer<QLabel>("StatusLabel")->text(), "Invalid input: " + reason);
        // A refusal empties only the output it concerns; the other stays filled.
        QCOMPARE(Table()->model()->rowCount() == 0, tableRefused);
        QCOMPARE(Chart()->CurveSeries().isEmpty(), curveRefused);

        // Restoring the original text must clear the status and bring back the table, the curve
        // and the selection.
        Type(field, before);
        QCOMPARE(Explorer<QLabel>("StatusLabel")->text(), "");
        QVERIFY(Table()->model()->rowCount() > 0);
        QCOMPARE(Chart()->CurveSeries().size(), 1);
        QCOMPARE(SelectedDesign(), (QStringList{"398", "27"}));
    }

    void refusedDesignOfThePlot() {
        SearchExampleAndOpen();
        // n = 200000 exceeds the population of 100000. Being outside the table's range as well, it
        // also leaves no row selected.
        SetSpin("SampleSizeSpinBox", 200000);
        QCOMPARE(Explorer<QLabel>("StatusLabel")->text(),
                 "Invalid input: " + CliRefusal(CurveArguments(200000, 27)));
        QVERIFY(Chart()->CurveSeries().isEmpty());
        QVERIFY(SelectedDesign().isEmpty());
    }

    void smallestNThatMeetsBothForEachCutpoint() {
        SearchExampleAndOpen();
        const int allRows = Table()->model()->rowCount();
        // The expected filter result is built from the unfiltered rows: for each c, the smallest n
        // whose columns 6 and 7 both read "yes".
        QMap<int, int> smallest;  // c -> smallest n meeting both, from every row
        for (int row = 0; row < allRows; ++row) {
            const QStringList texts = Row(row);
            if (texts[6] != "yes" || texts[7] != "yes") continue;
            const int n = texts[0].toInt(), c = texts[1].toInt();
            if (!smallest.contains(c) || n < smallest[c]) smallest[c] = n;
        }
        QVERIFY(smallest.size() > 3);
        // The search's own design must be the smallest n for its cut-point.
        QCOMPARE(smallest.value(27), 398);  // the search's answer

        ClickCheckBox("SmallestOnlyCheckBox");
        // The filter keeps exactly one row per cut-point, and that row's n is the expected
        // smallest.
        QCOMPARE(Table()->model()->rowCount(), smallest.size());
        for (int row = 0; row < Table()->model()->rowCount(); ++row)
            QCOMPARE(Row(row)[0].toInt(), smallest.value(Row(row)[1].toInt()));
        QCOMPARE(SelectedDesign(), (QStringList{"398", "27"}));

        // A second click turns the filter off and restores every row.
        ClickCheckBox("SmallestOnlyCheckBox");
        QCOMPARE(Table()->model()->rowCount(), allRows);
    }

    // Sorted on the numbers: as texts, "995" would come after "1005".
    void sortsOnTheNumbers() {
        SearchExampleAndOpen();
        // 995:1005:5 gives n 995, 1000 and 1005, and 0:1 gives c 0 and 1, so there are six rows.
        // Compared as text, "1005" would sort before "995".
        Type("SampleRangeEdit", "995:1005:5");
        Type("CutpointRangeEdit", "0:1");
        QHeaderView* header = Table()->horizontalHeader();
        const auto clickHeader = [&](int section) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
        };
        clickHeader(0);
        // The first click's direction is not fixed, so a second click is made when it did not give
        // descending order.
        if (header->sortIndicatorOrder() != Qt::DescendingOrder) clickHeader(0);
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        QStringList ns;
        for (int row = 0; row < Table()->model()->rowCount(); ++row) ns << Row(row)[0];
        QCOMPARE(ns, (QStringList{"1005", "1005", "1000", "1000", "995", "995"}));

        clickHeader(5);  // type II error
        // The direction after this click is whatever the header shows, and the check follows it.
        // The values come from SortRole, the numbers themselves.
        for (int row = 1; row < Table()->model()->rowCount(); ++row) {
            const double a = Figure(row - 1, 5), b = Figure(row, 5);
            QVERIFY(header->sortIndicatorOrder() == Qt::AscendingOrder ? a <= b : a >= b);
        }
        // The copy is of the rows as shown, in their order.
        Explorer<QAction>("CopyTableAction")->trigger();
        const QStringList copied = QApplication::clipboard()->text().split('\n');
        QCOMPARE(copied[1].simplified().section(' ', 0, 1), Row(0).mid(0, 2).join(' '));
    }

    void plotExportsAndCopies() {
        SearchExampleAndOpen();
        Explorer<QTabWidget>("ExplorerTabs")->setCurrentIndex(1);
        QTemporaryDir folder;
        const QString png = folder.filePath("oc.png");
        const QString svg = folder.filePath("oc.svg");
        QVERIFY(DesignExplorerForm->OCTab->ExportPng(png));
        const QImage image(png);
        QVERIFY(!image.isNull());
        // The PNG has the chart widget's pixel size, and the SVG's view box matches it.
        QCOMPARE(image.size(), Chart()->size());
        QVERIFY(DesignExplorerForm->OCTab->ExportSvg(svg));
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.viewBox(), QRect(QPoint(0, 0), Chart()->size()));

        QApplication::clipboard()->clear();
        Explorer<QAction>("CopyChartAction")->trigger();
        // The copied image is taken at the same size as the exported PNG.
        QCOMPARE(QApplication::clipboard()->image().size(), Chart()->size());
    }

    // Below the threshold the probability is defined at whole numbers of
    // diseased units: at N 400 (a unit is 0.25%) each point stands at D / N,
    // is marked, and is `absentia-cli curve` at that prevalence; hovering
    // names its D.
    void smallPopulationCurveStandsAtWholeUnits() {
        Search("90", "95", "5", "400");
        OpenFromResults();
        QCOMPARE(Text("PrevalenceRangeEdit"), "0:15:0.1");
        const int n = Spin("SampleSizeSpinBox"), c = Spin("CutpointSpinBox");
        QLineSeries* curve = Chart()->CurveSeries().front();
        const QList<QPointF> points = curve->points();
        // At N 400 a unit is 0.25%, so 0 to 15% holds units 0 to 60, which is 61 points.
        QCOMPARE(points.size(), 61);
        QVERIFY(curve->pointsVisible());
        const QStringList lines =
            Cli(QStringList{"curve"} + TestArguments() +
                QStringList{"--sample", QString::number(n), "--cutpoint", QString::number(c), "--prev", "0:15:0.25", "--csv"})
                .split('\n', Qt::SkipEmptyParts);
        // One header line and one line per unit.
        QCOMPARE(lines.size(), 62);
        for (int d = 0; d < points.size(); ++d) {
            const QStringList fields = lines[d + 1].split(',');
            // Point d stands at d / 4 percent, the command line's field 1 is that same d, and
            // their probabilities match.
            QCOMPARE(points[d].x(), d / 4.0);
            QCOMPARE(fields[1].toInt(), d);
            QCOMPARE(points[d].y(), fields[2].toDouble());
        }
        // 5.05% is nearest the point at 5%, which is 20 units out of 400. lines[21] is that
        // point's line, after the header.
        emit curve->hovered(QPointF(5.05, 0.05), true);
        QCOMPARE(Explorer<QLabel>("HoverLabel")->text(),
                 QString("n = %1, c = %2: prevalence 5% (20 diseased units), P(declared free) %3")
                     .arg(n)
                     .arg(c)
                     .arg(lines[21].section(',', 2).toDouble(), 0, 'f', 6));
    }

    // The prevalence axis is labelled at round steps a few dozen pixels
    // apart, at the explorer's smallest size and at a full screen alike.
    void prevalenceAxisIsLabelledAtEverySize_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("smallest, 900 x 640 below the menu bar") << QSize();
        QTest::newRow("full screen, 1920 x 1080") << QSize(1920, 1080);
    }
    void prevalenceAxisIsLabelledAtEverySize() {
        QFETCH(QSize, size);
        SearchExampleAndOpen();
        // An empty QSize stands for the explorer's minimum size, which already includes the menu
        // bar.
        if (size.isEmpty()) size = DesignExplorerForm->minimumSize();
        Explorer<QTabWidget>("ExplorerTabs")->setCurrentWidget(DesignExplorerForm->OCTab);
        DesignExplorerForm->resize(size);
        // The resize may take effect only after a round of events, so the size is polled until it
        // arrives.
        QTRY_COMPARE(DesignExplorerForm->size(), size);
        QTest::qWait(50);  // the layout settles
        auto* axis = qobject_cast<QValueAxis*>(Chart()->chart()->axes(Qt::Horizontal).front());
        QVERIFY(axis != nullptr);
        QList<double> labels;
        // The positions of the labels are rebuilt from the axis. With dynamic ticks they step by
        // tickInterval from the first one at or above the minimum, with 1e-9 of slack at the
        // maximum. Otherwise there are tickCount values spread evenly from the minimum to the
        // maximum.
        if (axis->tickType() == QValueAxis::TicksDynamic) {
            for (double at = std::ceil((axis->min() - axis->tickAnchor()) / axis->tickInterval()) * axis->tickInterval();
                 at <= axis->max() + 1e-9; at += axis->tickInterval())
                labels << at;
        } else {
            for (int i = 0; i < axis->tickCount(); ++i)
                labels << axis->min() + i * (axis->max() - axis->min()) / (axis->tickCount() - 1);
        }
        QVERIFY2(labels.size() >= 5, qPrintable(QString::number(labels.size())));
        // The gap between neighbouring labels, in pixels: the interval as a fraction of the axis
        // range, times the plot area's width.
        const double spacing =
            (labels[1] - labels[0]) / (axis->max() - axis->min()) * Chart()->chart()->plotArea().width();
        int widest = 0;
        for (const double at : labels)
            widest = std::max(widest, QFontMetrics(axis->labelsFont()).horizontalAdvance(QString::asprintf("%g", at)));
        // Each gap must clear the widest label, printed with %g, by at least 10 pixels, and must
        // not exceed 150 pixels.
        QVERIFY2(spacing >= widest + 10 && spacing <= 150, qPrintable(QString("%1 px apart").arg(spacing)));
    }

    void comparedDesignsAndMarks() {
        SearchExampleAndOpen();
        // CompareDesign returns false for a design already compared, for the chosen design, and
        // once three are compared. In each of those cases nothing is added.
        QVERIFY(DesignExplorerForm->OCTab->CompareDesign({250, 17}));
        QVERIFY(DesignExplorerForm->OCTab->CompareDesign({450, 31}));
        QVERIFY(!DesignExplorerForm->OCTab->CompareDesign({450, 31}));  // there already
        QVERIFY(!DesignExplorerForm->OCTab->CompareDesign({398, 27}));  // the chosen design
        QVERIFY(DesignExplorerForm->OCTab->CompareDesign({300, 20}));
        QVERIFY(!DesignExplorerForm->OCTab->CompareDesign({350, 22}));  // three at most
        WaitForFigures();
        QStringList names;
        for (QLineSeries* series : Chart()->CurveSeries()) names << series->name();
        // The chosen design comes first, then the compared ones in the order they were added.
        QCOMPARE(names, (QStringList{"n = 398, c = 27", "n = 250, c = 17", "n = 450, c = 31", "n = 300, c = 20"}));
        // With three designs compared, the add button is disabled.
        QVERIFY(!Explorer<QPushButton>("AddCompareButton")->isEnabled());
        QCOMPARE(Chart()->MarkTexts(), (QStringList{"design prevalence 5%",
                                                    "1 − beta, beta 0.05: herd specificity target",
                                                    "alpha 0.05: herd sensitivity target 1 − alpha"}));
        // Each compared curve is `absentia-cli curve` for its design.
        const QStringList lines = Cli(CurveArguments(250, 17) << "--csv").split('\n', Qt::SkipEmptyParts);
        // Point 50 is 5%; lines[51] is its line after the header.
        QCOMPARE(Chart()->CurveSeries()[1]->points()[50].y(), lines[51].section(',', 2).toDouble());

        // Hovering shows the nearest plotted point, as absentia-cli prints it.
        emit Chart()->CurveSeries().front()->hovered(QPointF(5.02, 0.05), true);
        QCOMPARE(Explorer<QLabel>("HoverLabel")->text(),
                 "n = 398, c = 27: prevalence 5%, P(declared free) 0.048925");

        // Clearing removes only the compared curves, and makes room to add designs again.
        QTest::mouseClick(Explorer<QPushButton>("ClearCompareButton"), Qt::LeftButton);
        WaitForFigures();
        QCOMPARE(Chart()->CurveSeries().size(), 1);
        QVERIFY(Explorer<QPushButton>("AddCompareButton")->isEnabled());
    }

    // A table still being computed when newer inputs arrive is dropped.
    void staleFiguresAreDropped() {
        SearchExampleAndOpen();
        // 9999 is one below the threshold of 10000 shown on opening.
        SetSpin("PopSpinBox", 9999);
        Type("SampleRangeEdit", "1000:3000:10");
        Type("CutpointRangeEdit", "0:40");
        // 1000:3000:10 gives 201 sample sizes and 0:40 gives 41 cut-points.
        QCOMPARE(Table()->model()->rowCount(), 201 * 41);
        // 82041 designs: the rows of one n share their sums, so it takes
        // a table this large to be still under way.
        TypeInto(Explorer<QLineEdit>("SampleRangeEdit"), "1000:3000:1");
        // Waiting just past the recompute delay lets the large table begin before newer inputs
        // arrive.
        QTest::qWait(TDesignExplorerForm::RecomputeDelayMs + 50);  // the large table is under way
        QVERIFY(DesignExplorerForm->Busy());
        Type("SampleRangeEdit", "400:410:5");
        // 400:410:5 gives n 400, 405 and 410. Only the newest table is shown, with its first row
        // at 400, 0.
        QCOMPARE(Table()->model()->rowCount(), 3 * 41);
        QCOMPARE(Row(0).mid(0, 2), (QStringList{"400", "0"}));
    }

    // The Help button opens the topic of the tab on show; F1 the topic of
    // the tab that holds the focus, or the explorer's own from its inputs.
    void helpAndF1OpenTheTopicOfTheTab_data() {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("tabTopic");
        QTest::addColumn<QString>("focusTopic");
        QTest::newRow("Designs") << "DesignsTab" << "DesignTableView" << "idh_Explorer" << "idh_Explorer";
        // From the Operating characteristic tab, F1 on its prevalence range opens the explorer's
        // own topic.
        QTest::newRow("Operating characteristic")
            << "OCTab" << "PrevalenceRangeEdit" << "idh_Explorer" << "idh_Explorer";
        QTest::newRow("Confidence of freedom") << "ConfidenceTab" << "PriorEdit" << "idh_Confidence" << "idh_Confidence";
        QTest::newRow("Confidence of freedom, its table")
            << "ConfidenceTab" << "ConfidenceTableView" << "idh_Confidence" << "idh_Confidence";
        QTest::newRow("Region") << "RegionTab" << "RegionClassTable" << "idh_Region" << "idh_Region";
        // With the Region tab shown, the Help button opens that tab's topic, while F1 from an
        // explorer input opens the explorer's topic.
        QTest::newRow("Region shown, an input of the explorer")
            << "RegionTab" << "SensEdit" << "idh_Region" << "idh_Explorer";
    }
    void helpAndF1OpenTheTopicOfTheTab() {
        QFETCH(QString, tab);
        QFETCH(QString, focus);
        QFETCH(QString, tabTopic);
        QFETCH(QString, focusTopic);
        SearchExampleAndOpen();
        Explorer<QTabWidget>("ExplorerTabs")->setCurrentWidget(Explorer(tab));
        QTest::mouseClick(Explorer<QPushButton>("HelpButton"), Qt::LeftButton);
        QVERIFY(FForm->HelpWindow()->isVisible());
        QCOMPARE(FForm->HelpWindow()->CurrentKeyword(), tabTopic);
        // The help is moved to another topic and hidden, so the F1 check below cannot pass on what
        // the Help button left showing.
        FForm->HelpWindow()->ShowTopic("idh_Contents");
        FForm->HelpWindow()->hide();

        // F1 reaches the focused widget only while the explorer is the active window.
        DesignExplorerForm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(DesignExplorerForm));
        Explorer(focus)->setFocus();
        QTRY_VERIFY(Explorer(focus)->hasFocus());
        QTest::keyClick(Explorer(focus), Qt::Key_F1);
        QVERIFY(FForm->HelpWindow()->isVisible());
        QCOMPARE(FForm->HelpWindow()->CurrentKeyword(), focusTopic);
    }

    // After a click on a header the chosen design stays selected and in
    // view; with none chosen in the table the view goes to the top.
    void sortingKeepsTheChosenDesignInView_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("chosenInTable");
        QTest::newRow("type I error, design chosen") << 2 << true;
        QTest::newRow("c, design chosen") << 1 << true;
        QTest::newRow("type II error, design chosen") << 5 << true;
        QTest::newRow("type I error, no design of the table chosen") << 2 << false;
    }
    void sortingKeepsTheChosenDesignInView() {
        QFETCH(int, column);
        QFETCH(bool, chosenInTable);
        SearchExampleAndOpen();
        QScrollBar* scroll = Table()->verticalScrollBar();
        if (!chosenInTable) {
            // 1000 is outside the table's 199 to 597, so no row is selected. The scroll is then
            // moved to the middle, so a reset to the top can be seen.
            SetSpin("SampleSizeSpinBox", 1000);  // beyond the table's 199 to 597
            QVERIFY(SelectedDesign().isEmpty());
            scroll->setValue(scroll->maximum() / 2);
        }
        // With a design chosen, the vertical scroll position is already off the top before the
        // header is clicked.
        QVERIFY(scroll->value() > 0);
        QHeaderView* header = Table()->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
        QCOMPARE(header->sortIndicatorSection(), column);
        if (!chosenInTable) {
            QCOMPARE(scroll->value(), 0);
            return;
        }
        QCOMPARE(SelectedDesign(), (QStringList{"398", "27"}));
        const QRect row = Table()->visualRect(Table()->selectionModel()->selectedRows().front());
        // The whole selected row must lie within the viewport after the sort.
        QVERIFY2(Table()->viewport()->rect().contains(row), qPrintable(QString("row at y %1").arg(row.y())));
    }

    // Corrected inputs clear the refusal at once, while their figures are
    // still to come; meanwhile the busy state names what is computed.
    void correctedInputsClearTheRefusalAtOnce() {
        SearchExampleAndOpen();
        auto* status = Explorer<QLabel>("StatusLabel");
        // "901" is refused at once, and the table it refuses is emptied.
        Type("SensEdit", "901");
        QVERIFY2(status->text().startsWith("Invalid input: "), qPrintable(status->text()));
        QCOMPARE(Table()->model()->rowCount(), 0);
        // Still refused: the reason stays, without waiting for the figures.
        TypeInto(Explorer<QLineEdit>("SensEdit"), "9010");
        QVERIFY2(status->text().startsWith("Invalid input: "), qPrintable(status->text()));
        TypeInto(Explorer<QLineEdit>("SensEdit"), "90");
        // Right after the corrected text, the explorer is busy and the refusal is already gone.
        // The busy label names the Designs table being computed.
        QVERIFY(DesignExplorerForm->Busy());
        QCOMPARE(status->text(), "");
        auto* busy = Explorer<QLabel>("BusyLabel");
        QVERIFY2(busy->text().startsWith("Computing") && busy->text().contains("Designs"), qPrintable(busy->text()));
        WaitForFigures();
        QCOMPARE(busy->text(), "");
        QVERIFY(Table()->model()->rowCount() > 0);
        QCOMPARE(SelectedDesign(), (QStringList{"398", "27"}));
    }

    // A table from older inputs is marked out of date, its rows greyed,
    // until the table of the inputs on show arrives.
    void olderTableIsMarkedOutOfDate() {
        SearchExampleAndOpen();
        // 9999 keeps the population under the threshold, so the table on show is the
        // hypergeometric one.
        SetSpin("PopSpinBox", 9999);
        auto* note = Explorer<QLabel>("TableNoteLabel");
        const QModelIndex first = Table()->model()->index(0, 0);
        QVERIFY(!note->text().startsWith("Out of date"));
        QVERIFY(!first.data(Qt::ForegroundRole).isValid());
        const QString hypergeometric = Row(0).join(' ');
        auto* formula = Explorer<QComboBox>("FormulaComboBox");
        // The combo box item is found by its data, the formula's numeric value, and not by its
        // text.
        formula->setCurrentIndex(formula->findData(int(Absentia::FormulaChoice::ModBinomApprox)));
        QVERIFY(DesignExplorerForm->Busy());
        // While the new table is computing, the old rows stay on show, a note marks them out of
        // date and their foreground is set.
        QCOMPARE(Row(0).join(' '), hypergeometric);
        QVERIFY2(note->text().startsWith("Out of date"), qPrintable(note->text()));
        QVERIFY(Table()->model()->index(0, 0).data(Qt::ForegroundRole).isValid());
        WaitForFigures();
        QVERIFY2(!note->text().startsWith("Out of date"), qPrintable(note->text()));
        // Once the new table arrives, the note is no longer out of date, it names the Binomial
        // Approximation formula, and the rows lose their foreground colour.
        QVERIFY2(note->text().contains("Binomial Approximation"), qPrintable(note->text()));
        QVERIFY(!Table()->model()->index(0, 0).data(Qt::ForegroundRole).isValid());
    }

    // Every export reports a file it cannot write, as Save as… of the
    // results windows does, and leaves no file behind.
    void exportsReportAFileThatCannotBeWritten_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("Designs: CSV") << "designs.csv";
        QTest::newRow("Operating characteristic: PNG") << "oc.png";
        QTest::newRow("Operating characteristic: SVG") << "oc.svg";
        QTest::newRow("Confidence of freedom: CSV") << "confidence.csv";
        QTest::newRow("Region: CSV") << "region.csv";
    }
    void exportsReportAFileThatCannotBeWritten() {
        QFETCH(QString, file);
        SearchExampleAndOpen();
        // Two class rows are pasted, so the Region output has figures to export.
        DesignExplorerForm->RegionTab->PasteClassRows("40\t50\n200\t300\n");
        WaitForFigures();
        // Each export is called directly with a path, so no file dialog is involved.
        const QMap<QString, std::function<bool(const QString&)>> exports{
            {"designs.csv", [](const QString& path) { return DesignExplorerForm->DesignsTab->ExportCsv(path); }},
            {"oc.png", [](const QString& path) { return DesignExplorerForm->OCTab->ExportPng(path); }},
            {"oc.svg", [](const QString& path) { return DesignExplorerForm->OCTab->ExportSvg(path); }},
            {"confidence.csv", [](const QString& path) { return DesignExplorerForm->ConfidenceTab->Output->ExportCsv(path); }},
            {"region.csv", [](const QString& path) { return DesignExplorerForm->RegionTab->Output->ExportCsv(path); }},
        };
        QTemporaryDir folder;
        // Written in a folder that is not there: refused even to root, who may
        // write into a read-only one.
        const QString path = folder.filePath("no such folder/" + file);
        FMessages->Clear();
        QVERIFY(!exports[file](path));
        // Exactly one critical message, naming the path with native separators, and no file
        // created.
        QCOMPARE(int(FMessages->Seen().size()), 1);
        QCOMPARE(FMessages->Seen().first().Icon, QMessageBox::Critical);
        QVERIFY2(FMessages->Seen().first().Text.startsWith("Could not save " + QDir::toNativeSeparators(path) + ": "),
                 qPrintable(FMessages->Seen().first().Text));
        QVERIFY(!QFile::exists(path));

        // The same export to a folder that is there writes the file, quietly.
        FMessages->Clear();
        // The same export into the existing folder writes a non-empty file and shows no message.
        QVERIFY(exports[file](folder.filePath(file)));
        QVERIFY(QFileInfo(folder.filePath(file)).size() > 0);
        QCOMPARE(int(FMessages->Seen().size()), 0);
    }

    // Opening again while it is on show keeps what was typed since, unless
    // a new search has found a design.
    void reopeningKeepsTheEditsOfTheSameSearch() {
        SearchExampleAndOpen();
        Type("CutpointRangeEdit", "20:30");
        // Ctrl+E while the explorer is already on show keeps the edited cut-point range.
        QTest::keyClick(FForm, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(Text("CutpointRangeEdit"), "20:30");
        Search("95", "99", "2", "20000");
        // A new search replaces both the design and the ranges derived from it.
        OpenFromResults();
        QCOMPARE(Spin("SampleSizeSpinBox"), 542);
        QCOMPARE(Spin("CutpointSpinBox"), 9);
        QCOMPARE(Text("CutpointRangeEdit"), "0:18:1");
    }
};

ABSENTIA_GUI_TEST_MAIN(DesignExplorerTest)
#include "DesignExplorerTest.moc"
