// The design explorer's "Confidence of freedom" tab driven through the
// program's windows: filled after a search and after an analysis, following
// the chosen design, its table and plot against CalculateConfidence, the
// closed formula of a perfectly specific survey and a direct iteration, its
// copy and CSV against absentia-cli confidence, and its refusals.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QProcess>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include "BinomialReference.h"
#include "ConfidenceOfDesign.h"
#include "GuiTestMain.h"
#include "GuiTestSupport.h"
#include "TAbsentiaMainForm.h"
#include "TAnalysisResultsForm.h"
#include "TConfidenceChartView.h"
#include "TConfidenceTab.h"
#include "TFiguresOutput.h"
#include "TDesignExplorerForm.h"
#include "TSSResultsForm.h"

using namespace GuiTest;

namespace {

// absentia-cli's output for these arguments; its error output in `err`.
QString Cli(const QStringList& arguments, QString* err = nullptr) {
    QProcess cli;
    cli.start(ABSENTIA_CLI, arguments);
    // The wait is capped at 60 seconds; if the command is still running then, qFatal ends the
    // whole test run rather than failing one test.
    if (!cli.waitForFinished(60000)) qFatal("absentia-cli did not finish");
    // Standard error is read only when the caller asks for it; standard output is always returned,
    // even when the command refused its input.
    if (err != nullptr) *err = QString::fromUtf8(cli.readAllStandardError());
    return QString::fromUtf8(cli.readAllStandardOutput());
}

// The tolerance is relative, 1e-12 of the reference's size, so a reference of exactly 0 accepts
// only an exact 0.
bool Close(double value, long double reference) {
    return std::fabs(value - reference) <= 1e-12L * std::fabs(reference);
}

// The value is narrowed to double before formatting, so this matches what a double-based display
// would print with six fixed decimals.
QString Fixed6(long double value) { return QString::number(double(value), 'f', 6); }

// Six decimals, or the size of a figure that six decimals would show as 0 or
// 1 without it being so: "3.54e-07", "1 - 3.54e-07".
QString Shown(long double value) {
    // For 3.54e-07, the fixed form is "0.000000" but the value is not 0, so three significant
    // digits are shown instead: "3.54e-07". Values that really are 0 or 1 keep the fixed form.
    const QString fixed = Fixed6(value);
    if (fixed == "0.000000" && value != 0) return QString::number(double(value), 'g', 3);
    // Near 1, the gap to 1 is what is shown: for 1 - 3.54e-07, the fixed form is "1.000000", so
    // the text becomes "1 - 3.54e-07".
    if (fixed == "1.000000" && value != 1) return "1 - " + QString::number(double(1 - value), 'g', 3);
    return fixed;
}

// One period of a survey of herd-level sensitivity seH and specificity spH.
long double Posterior(long double prior, long double seH, long double spH) {
    // This is Bayes' rule for the chance of freedom given a negative survey: the free share keeps
    // its negative result with probability spH, and the infected share is missed with probability
    // 1 - seH. For prior 0.495, seH 0.8 and spH 1, this gives 0.495 / (0.495 + 0.505 * 0.2) =
    // 0.830537.
    return prior * spH / (prior * spH + (1.0L - prior) * (1.0L - seH));
}

}  // namespace

// Each slot drives a freshly started program: init opens the main form and cleanup ends it. The
// private helpers find the design explorer's controls by object name, type into them, and wait
// until the explorer is no longer busy before anything is read back.
class ConfidenceTabTest : public QObject {
    Q_OBJECT

    TAbsentiaMainForm* FForm = nullptr;
    // Created in init and deleted in cleanup; refusalsShowInTheTab relies on it having seen no
    // message box.
    MessageAnswerer* FMessages = nullptr;

    // This looks up a named child of the design explorer, cast to the requested control type;
    // every accessor below goes through it.
    template <class Control = QWidget>
    Control* Explorer(const QString& name) { return Find<Control>(DesignExplorerForm, name); }
    TConfidenceTab* Tab() { return DesignExplorerForm->ConfidenceTab; }
    TConfidenceChartView* Chart() { return Explorer<TConfidenceChartView>("ConfidenceChartView"); }
    // The confidence table is a QTableWidget, so Row can read its items directly instead of going
    // through a model.
    QTableWidget* Table() { return Explorer<QTableWidget>("ConfidenceTableView"); }
    QString Text(const QString& edit) { return Explorer<QLineEdit>(edit)->text(); }
    int Spin(const QString& spin) { return Explorer<QSpinBox>(spin)->value(); }
    QString Status() { return Explorer<QLabel>("ConfidenceStatusLabel")->text(); }

    // The prefix picks which set of main-form fields is filled: "ss" for the sample-size search,
    // and no prefix for the analysis. Focus moves back to the sensitivity edit last, so the
    // population edit loses focus after it is typed into.
    void TypeTest(const QString& prefix, const QString& sens, const QString& spec, const QString& prev,
                  const QString& population) {
        TypeInto(Find<QLineEdit>(FForm, prefix + "SensEdit"), sens);
        TypeInto(Find<QLineEdit>(FForm, prefix + "SpecEdit"), spec);
        TypeInto(Find<QLineEdit>(FForm, prefix + "PrevEdit"), prev);
        TypeInto(Find<QLineEdit>(FForm, prefix + "PopSpinEdit"), population);
        MoveFocusTo(Find<QLineEdit>(FForm, prefix + "SensEdit"));
    }
    // A failing QVERIFY here returns only from this helper; the failure is still recorded against
    // the running test.
    void SearchAndOpen(const QString& sens, const QString& spec, const QString& prev, const QString& population) {
        TypeTest("ss", sens, spec, prev, population);
        QTest::mouseClick(Find<QPushButton>(FForm, "CalcButton"), Qt::LeftButton);
        QVERIFY(SSResultsForm->isVisible());
        QTest::mouseClick(Find<QPushButton>(SSResultsForm, "ExploreButton"), Qt::LeftButton);
        WaitForFigures();
    }
    // These inputs give the design that the later checks expect: 398 units, declared free at 27 or
    // fewer reactors.
    void SearchExampleAndOpen() { SearchAndOpen("90", "95", "5", "100000"); }
    // This polls for up to 30 seconds until the explorer reports it is not busy, so tables and
    // charts are read only after recalculation has finished.
    void WaitForFigures() {
        QVERIFY(DesignExplorerForm->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!DesignExplorerForm->Busy(), 30000);
    }
    // Every edit is followed by a wait, because each change starts a new calculation.
    void Type(const QString& edit, const QString& text) {
        TypeInto(Explorer<QLineEdit>(edit), text);
        WaitForFigures();
    }
    // setValue clamps to the spin box's range, so an out-of-range request leaves whatever value
    // the box accepts.
    void SetSpin(const QString& spin, int value) {
        Explorer<QSpinBox>(spin)->setValue(value);
        WaitForFigures();
    }
    // A field of either kind, as text.
    QString Field(const QString& name) {
        // The spin box is tried first, and the line edit only when no spin box has that name.
        if (auto* spin = DesignExplorerForm->findChild<QSpinBox*>(name)) return QString::number(spin->value());
        return Text(name);
    }
    void SetField(const QString& name, const QString& text) {
        // For spin boxes the text is converted with toInt; a non-numeric text would become 0.
        if (DesignExplorerForm->findChild<QSpinBox*>(name)) SetSpin(name, text.toInt());
        else Type(name, text);
    }
    void ShowTab() { Explorer<QTabWidget>("ExplorerTabs")->setCurrentWidget(Tab()); }

    // This reads every column of the row, so each cell of that row must hold an item.
    QStringList Row(int row) {
        QStringList texts;
        for (int column = 0; column < Table()->columnCount(); ++column) texts << Table()->item(row, column)->text();
        return texts;
    }

    // absentia-cli confidence for the explorer's inputs and the tab's.
    QStringList ConfidenceArguments() {
        // The arguments are taken from the fields as they currently stand, not from the values
        // that were typed, so clamped spin boxes are passed as they were clamped.
        QStringList arguments{"confidence",  "--sens",   Text("SensEdit"),
                              "--spec",      Text("SpecEdit"),
                              "--prev",      Text("PrevEdit"),
                              "--pop",       QString::number(Spin("PopSpinBox")),
                              "--sample",    QString::number(Spin("SampleSizeSpinBox")),
                              "--prior",     Text("PriorEdit"),
                              "--intro",     Text("IntroductionEdit"),
                              "--target",    Text("TargetEdit"),
                              "--periods",   QString::number(Spin("PeriodsSpinBox"))};
        // In reactors mode the exact reactor count is passed; otherwise the declared-free mode
        // passes the design's cut-point.
        if (Explorer<QRadioButton>("ReactorsRadioButton")->isChecked())
            return arguments << "--reactors" << QString::number(Spin("ReactorsSpinBox"));
        return arguments << "--cutpoint" << QString::number(Spin("CutpointSpinBox"));
    }
    // The reason is taken from the second line of standard error; the first line is skipped.
    QString CliRefusal() {
        QString err;
        Cli(ConfidenceArguments(), &err);
        return err.section('\n', 1, 1);
    }

    // The figures shown are CalculateConfidence's for the same request.
    void VerifyShownAreCalculated() {
        // The request is rebuilt from the explorer's test and design inputs together with the
        // tab's own inputs, so this checks that the displayed figures match an independent call on
        // the same data.
        const Absentia::ConfidenceAnswer answer = Absentia::CalculateConfidence(Absentia::ConfidenceRequestOf(
            DesignExplorerForm->Inputs().Test, DesignExplorerForm->Inputs().Design, Tab()->Inputs()));
        QVERIFY(answer.Refusal.empty());
        const QList<QPointF> points = Chart()->CourseSeries()->points();
        QCOMPARE(points.size(), int(answer.Course.Periods.size()));
        QCOMPARE(Table()->rowCount(), points.size());
        for (int i = 0; i < points.size(); ++i) {
            const Absentia::ConfidencePeriod& p = answer.Course.Periods[std::size_t(i)];
            // Each chart point puts the period on x and the confidence on y; each table row shows
            // the period, the discounted prior and the confidence, formatted by Shown.
            QCOMPARE(points[i], QPointF(p.Period, p.Confidence));
            QCOMPARE(Row(i), (QStringList{QString::number(p.Period), Shown(p.Prior), Shown(p.Confidence)}));
        }
    }

    // Copy, by the action and by Ctrl+C on the table, is absentia-cli confidence.
    void VerifyCopyIsTheCommandLine() {
        const QString printed = Cli(ConfidenceArguments());
        // "Equilibrium" proves the command produced figures rather than a refusal before the copy
        // is compared against it.
        QVERIFY(printed.contains("Equilibrium"));
        // The clipboard is cleared first, so stale text left there cannot make the comparison
        // pass.
        QApplication::clipboard()->clear();
        Explorer<QAction>("CopyConfidenceAction")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), printed);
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

    void filledAfterASearch() {
        SearchExampleAndOpen();
        // The confidence tab is the third tab, index 2, of the explorer.
        QCOMPARE(Explorer<QTabWidget>("ExplorerTabs")->tabText(2), "Confidence of freedom");
        QCOMPARE(Text("PriorEdit"), "0.5");
        QCOMPARE(Text("IntroductionEdit"), "0");
        QCOMPARE(Text("TargetEdit"), "0.95");
        QCOMPARE(Spin("PeriodsSpinBox"), 10);
        QVERIFY(Explorer<QRadioButton>("DeclaredFreeRadioButton")->isChecked());
        QCOMPARE(Explorer<QRadioButton>("DeclaredFreeRadioButton")->text(), "Declared free: 27 or fewer reactors");
        QCOMPARE(Spin("ReactorsSpinBox"), 27);
        // In declared-free mode the reactor count comes from the design's cut-point, so the spin
        // box is disabled.
        QVERIFY(!Explorer<QSpinBox>("ReactorsSpinBox")->isEnabled());
        QCOMPARE(Status(), "");
        QVERIFY(Explorer<QLabel>("ConfidenceSummaryLabel")
                    ->text()
                    .startsWith("Declared free: 27 or fewer reactors among 398. Herd-level sensitivity 0.951075, "
                                "herd-level specificity 0.954405"));
        VerifyShownAreCalculated();
        VerifyCopyIsTheCommandLine();
    }

    // After an analysis, its exact count among its n units; the tab then
    // follows the design chosen on the Designs tab. The search's results
    // window still opens the search.
    void filledAfterAnAnalysisAndFollowsTheDesign() {
        SearchExampleAndOpen();
        // With no prefix these are the analysis fields; the sample of 398 with 30 positives is
        // entered on the next lines.
        TypeTest("", "90", "95", "5", "100000");
        TypeInto(Find<QLineEdit>(FForm, "SamSizeSpinEdit"), "398");
        TypeInto(Find<QLineEdit>(FForm, "PosSpinEdit"), "30");
        MoveFocusTo(Find<QLineEdit>(FForm, "SensEdit"));
        QTest::mouseClick(Find<QPushButton>(FForm, "AnalyseCalcButton"), Qt::LeftButton);
        QVERIFY(AnalysisResultsForm->isVisible());
        // Ctrl+E on the main form opens the explorer for the analysis just shown.
        QTest::keyClick(FForm, Qt::Key_E, Qt::ControlModifier);
        WaitForFigures();
        QCOMPARE(Spin("SampleSizeSpinBox"), 398);
        QCOMPARE(Spin("CutpointSpinBox"), 30);
        // After an analysis the tab switches to reactors mode, using the analysis' own count of
        // 30.
        QVERIFY(Explorer<QRadioButton>("ReactorsRadioButton")->isChecked());
        QCOMPARE(Spin("ReactorsSpinBox"), 30);
        QVERIFY(Explorer<QLabel>("ConfidenceSummaryLabel")->text().contains("the survey lowers the confidence"));
        VerifyShownAreCalculated();
        VerifyCopyIsTheCommandLine();

        // A row of the Designs tab chosen: n follows, x stays.
        auto* designs = Explorer<QTableView>("DesignTableView");
        // This finds the row of the Designs table whose n column reads "300" and whose cut-point
        // column reads "20".
        int row = 0;
        while (designs->model()->index(row, 0).data().toString() != "300" ||
               designs->model()->index(row, 1).data().toString() != "20")
            ++row;
        designs->scrollTo(designs->model()->index(row, 0));
        // Clicking the centre of the row's second cell selects that design; the row is scrolled
        // into view first so the cell has a visible rectangle.
        QTest::mouseClick(designs->viewport(), Qt::LeftButton, {},
                          designs->visualRect(designs->model()->index(row, 1)).center());
        WaitForFigures();
        QCOMPARE(Spin("SampleSizeSpinBox"), 300);
        // The sample size of 300 must reach the command-line arguments as well as the spin box.
        QVERIFY(ConfidenceArguments().contains("300"));
        VerifyShownAreCalculated();
        VerifyCopyIsTheCommandLine();

        // Declared free: the chosen design's cut-point.
        Explorer<QRadioButton>("DeclaredFreeRadioButton")->click();
        WaitForFigures();
        // The declared-free label takes the chosen design's cut-point, 20, not the search's 27.
        QCOMPARE(Explorer<QRadioButton>("DeclaredFreeRadioButton")->text(), "Declared free: 20 or fewer reactors");
        VerifyCopyIsTheCommandLine();

        // Explore on the search's results window brings back the search's design, 398 and 27, and
        // the declared-free mode.
        QTest::mouseClick(Find<QPushButton>(SSResultsForm, "ExploreButton"), Qt::LeftButton);
        WaitForFigures();
        QCOMPARE(Spin("SampleSizeSpinBox"), 398);
        QCOMPARE(Spin("CutpointSpinBox"), 27);
        QVERIFY(Explorer<QRadioButton>("DeclaredFreeRadioButton")->isChecked());
        VerifyCopyIsTheCommandLine();
    }

    // A perfectly specific test (SpH = 1) against the closed formula
    // pi_t / (1 - (1 - pi_t) SeH), with SeH = 1 - (1 - p Se)^n of the
    // binomial above the threshold; the first two rows are the published
    // check values 0.830537 (SeH 0.8, pi_t 0.495) and 0.625 (SeH 0.4).
    void perfectSpecificityMeetsTheClosedFormula_data() {
        QTest::addColumn<QString>("sens");
        QTest::addColumn<QString>("prev");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("intro");
        QTest::addColumn<QString>("checkValue");
        // With prevalence 100% and n of 1, SeH = 1 - (1 - 0.8) = 0.8; in the next row, prevalence
        // 50% gives SeH 0.4.
        QTest::newRow("SeH 0.8, pI 0.01") << "80" << "100" << 1 << "0.01" << "0.830537";
        QTest::newRow("SeH 0.4, pI 0") << "80" << "50" << 1 << "0" << "0.625000";
        // Here SeH = 1 - (1 - 0.045)^30; no published value is given, so only the formula checks
        // this row.
        QTest::newRow("n 30, pI 0.05") << "90" << "5" << 30 << "0.05" << "";
    }
    void perfectSpecificityMeetsTheClosedFormula() {
        QFETCH(QString, sens);
        QFETCH(QString, prev);
        QFETCH(int, n);
        QFETCH(QString, intro);
        QFETCH(QString, checkValue);
        SearchExampleAndOpen();
        ShowTab();
        Type("SensEdit", sens);
        Type("SpecEdit", "100");
        Type("PrevEdit", prev);
        SetSpin("SampleSizeSpinBox", n);
        // With a cut-point of 0, any single reactor makes the herd test positive, which is the
        // case the closed formula for SeH describes.
        SetSpin("CutpointSpinBox", 0);
        Type("IntroductionEdit", intro);
        QCOMPARE(Status(), "");

        const long double seH = 1.0L - std::pow(1.0L - sens.toDouble() / 100 * prev.toDouble() / 100, n);
        // Each period first discounts the confidence by the chance of no introduction, 1 - pI.
        const long double keep = 1.0L - intro.toDouble();
        long double confidence = 0.5L;
        const QList<QPointF> points = Chart()->CourseSeries()->points();
        // This is Posterior with spH = 1. In the first row, the prior 0.5 * 0.99 = 0.495 yields
        // 0.830537, the check value.
        for (int row = 0; row < 10; ++row) {
            const long double prior = confidence * keep;
            confidence = prior / (1.0L - (1.0L - prior) * seH);
            QCOMPARE(Row(row), (QStringList{QString::number(row + 1), Shown(prior), Shown(confidence)}));
            // The chart's y values must agree with the formula to a relative 1e-12, not just to
            // the six decimals the table shows.
            QVERIFY(Close(points[row].y(), confidence));
        }
        if (!checkValue.isEmpty()) QCOMPARE(Row(0)[2], checkValue);
        if (intro == "0.01") QCOMPARE(Row(0)[1], "0.495000");
        VerifyShownAreCalculated();
    }

    // The target's and the equilibrium's lines, labelled; the equilibrium and
    // the periods to the target against iterating the update directly, with
    // the design's SeH and SpH summed term by term.
    void targetAndEquilibriumMarks() {
        SearchExampleAndOpen();
        ShowTab();
        Type("IntroductionEdit", "0.05");
        // SpH is the chance that a free herd shows at most 27 reactors among 398 when 5% of its
        // units are false positives, since specificity is 95%.
        const long double spH = BinomialUpTo(398, 27, 0.05L);
        // For an infected herd the apparent reactor rate is 0.05 * 0.9 + 0.95 * 0.05 = 0.0925; SeH
        // is the chance of exceeding 27 reactors at that rate.
        const long double seH = 1.0L - BinomialUpTo(398, 27, 0.05L * 0.9L + 0.95L * 0.05L);
        long double confidence = 0.5L;
        int toTarget = 0;
        // After 100000 periods the iteration stands in for the equilibrium; toTarget records the
        // first period whose confidence reaches 0.95.
        for (int period = 1; period <= 100000; ++period) {
            confidence = Posterior(confidence * 0.95L, seH, spH);
            if (toTarget == 0 && confidence >= 0.95L) toTarget = period;
        }
        QVERIFY(toTarget > 0);
        QCOMPARE(Chart()->MarkTexts(), (QStringList{"target 0.95", "equilibrium " + Shown(confidence)}));
        const QList<QLineSeries*> marks = Chart()->MarkSeries();
        QCOMPARE(marks.size(), 2);
        // The target mark is a horizontal line: both of its ends sit at 0.95.
        QCOMPARE(marks[0]->at(0).y(), 0.95);
        QCOMPARE(marks[0]->at(1).y(), 0.95);
        // The equilibrium line must lie within an absolute 1e-12 of the iterated limit.
        QVERIFY(std::fabs(marks[1]->at(0).y() - confidence) < 1e-12L);
        QVERIFY(Explorer<QLabel>("ConfidenceSummaryLabel")
                    ->text()
                    .endsWith(QString("Equilibrium %1. Target 0.95: reached after %2 periods.")
                                  .arg(Fixed6(confidence))
                                  .arg(toTarget)));

        // Hovering shows the nearest period as the table shows it.
        emit Chart()->CourseSeries()->hovered(QPointF(2.2, 0.9), true);
        QCOMPARE(Explorer<QLabel>("ConfidenceHoverLabel")->text(),
                 QString("period 2: discounted prior %1, confidence %2").arg(Row(1)[1], Row(1)[2]));

        // A target above the equilibrium is never reached.
        Type("TargetEdit", "0.999");
        QCOMPARE(Chart()->MarkTexts().front(), "target 0.999");
        QVERIFY(Explorer<QLabel>("ConfidenceSummaryLabel")->text().endsWith("Target 0.999: never reached."));
    }

    void copyAndExportCsv() {
        SearchExampleAndOpen();
        ShowTab();
        SetSpin("PeriodsSpinBox", 25);
        Type("IntroductionEdit", "0.02");
        QCOMPARE(Table()->rowCount(), 25);
        const QString printed = Cli(ConfidenceArguments());
        // The window is made active, and the test waits for it, before the Ctrl+C key click is
        // sent to the table.
        DesignExplorerForm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(DesignExplorerForm));
        QApplication::clipboard()->clear();
        Table()->setFocus();
        QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), printed);

        QTemporaryDir folder;
        const QString path = folder.filePath("confidence.csv");
        // The exported file must match the command's CSV output character for character.
        QVERIFY(Tab()->Output->ExportCsv(path));
        QFile csv(path);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QString written = QString::fromUtf8(csv.readAll());
        QCOMPARE(written, Cli(ConfidenceArguments() << "--csv"));
        // The plotted points are the CSV's to the last bit.
        const QStringList lines = written.split('\n', Qt::SkipEmptyParts);
        const QList<QPointF> points = Chart()->CourseSeries()->points();
        QCOMPARE(points.size(), lines.size() - 1);
        // section(',', 2) takes everything from the third field onward, which here is the
        // confidence column.
        for (int i = 0; i < points.size(); ++i) QCOMPARE(points[i].y(), lines[i + 1].section(',', 2).toDouble());
    }

    // Closed and opened again on the same search, the tab keeps what was
    // typed in it, as the Region tab does; a new search starts it afresh.
    void keepsItsInputsAcrossClosingOnTheSameSearch() {
        SearchExampleAndOpen();
        ShowTab();
        Type("PriorEdit", "0.2");
        Type("IntroductionEdit", "0.05");
        Type("TargetEdit", "0.99");
        SetSpin("PeriodsSpinBox", 5);
        Explorer<QRadioButton>("ReactorsRadioButton")->click();
        SetSpin("ReactorsSpinBox", 30);
        // This snapshot of the typed inputs is compared after the window is closed and reopened on
        // the same search.
        const Absentia::ConfidenceTabInputs typed = Tab()->Inputs();
        DesignExplorerForm->close();
        QVERIFY(!DesignExplorerForm->isVisible());
        QTest::mouseClick(Find<QPushButton>(SSResultsForm, "ExploreButton"), Qt::LeftButton);
        WaitForFigures();
        QVERIFY(Tab()->Inputs() == typed);
        QCOMPARE(Text("PriorEdit"), "0.2");
        // Reactors mode survives the reopening, so the reactor count stays editable.
        QVERIFY(Explorer<QSpinBox>("ReactorsSpinBox")->isEnabled());
        VerifyShownAreCalculated();

        SearchAndOpen("90", "95", "5", "500");
        // A new search resets the tab to default inputs, except that the reactor count is set to
        // the new design's cut-point.
        QVERIFY(Tab()->Inputs() == Absentia::ConfidenceTabInputs{.Reactors = Spin("CutpointSpinBox")});
    }

    // Print… lays out the inputs and then what Copy gives, under a bold title.
    void printsTheInputsAndTheFigures() {
        SearchExampleAndOpen();
        ShowTab();
        Type("IntroductionEdit", "0.05");
        QVERIFY(Explorer<QPushButton>("PrintConfidenceButton")->isEnabled());
        const QString printed = Tab()->Output->PrintedText();
        // The printed text opens with the title, then a blank line, then the inputs section.
        QVERIFY2(printed.startsWith("Confidence of freedom\n\nInputs\nTest sensitivity (%)"), qPrintable(printed));
        QVERIFY2(printed.contains("\nProbability of introduction per period  0.05\n"), qPrintable(printed));
        // The regular expression allows any padding of spaces between the label and the design's
        // values.
        QVERIFY2(printed.contains(QRegularExpression("\nDesign n, c +398, 27\n")), qPrintable(printed));
        QVERIFY(printed.endsWith(Cli(ConfidenceArguments())));
        QTemporaryDir folder;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath("confidence.pdf"));
        // The PDF must contain a bold font and start with the title text.
        QVERIFY(Tab()->Output->PrintTo(printer));
        QVERIFY(PdfFonts(printer.outputFileName()).contains("Bold"));
        QVERIFY(PdfText(printer.outputFileName()).startsWith("Confidence of freedom"));

        Type("PriorEdit", "1");
        // A prior of 1 is refused, which disables printing.
        QVERIFY(!Explorer<QPushButton>("PrintConfidenceButton")->isEnabled());
    }

    // A refusal is named in the tab with absentia-cli's reason, without a
    // message box, and clears the figures until the input is corrected.
    void refusalsShowInTheTab_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("prior of 1") << "PriorEdit" << "1";
        QTest::newRow("introduction of 1") << "IntroductionEdit" << "1";
        QTest::newRow("target not a number") << "TargetEdit" << "x";
        // Both 0 and 1001 periods are refused; because CliRefusal reads the fields back, the
        // expected reason follows whatever value the spin box actually holds.
        QTest::newRow("no periods") << "PeriodsSpinBox" << "0";
        QTest::newRow("1001 periods") << "PeriodsSpinBox" << "1001";
        // The design has 398 units, so 399 reactors is more reactors than units.
        QTest::newRow("more reactors than units") << "ReactorsSpinBox" << "399";
        QTest::newRow("specificity above 100") << "SpecEdit" << "101";
    }
    void refusalsShowInTheTab() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        SearchExampleAndOpen();
        ShowTab();
        // Reactors mode is chosen so that the reactor spin box's value reaches the request, which
        // the 399-reactor row needs.
        Explorer<QRadioButton>("ReactorsRadioButton")->click();
        WaitForFigures();
        // The field's earlier text is kept so it can be restored, proving that the refusal clears
        // once the input is corrected.
        const QString before = Field(field);
        SetField(field, text);
        // The expected wording is the command line's own reason for the same inputs.
        const QString reason = CliRefusal();
        QVERIFY(!reason.isEmpty());
        QCOMPARE(Status(), "Invalid input: " + reason);
        QVERIFY(Explorer<QLabel>("ConfidenceStatusLabel")->isVisible());
        QVERIFY(FMessages->Seen().isEmpty());
        QCOMPARE(Table()->rowCount(), 0);
        // During a refusal the chart holds no course series at all, not merely an empty one.
        QVERIFY(Chart()->CourseSeries() == nullptr);
        QVERIFY(Chart()->MarkTexts().isEmpty());
        QCOMPARE(Explorer<QLabel>("ConfidenceSummaryLabel")->text(), "");
        QVERIFY(!Explorer<QAction>("CopyConfidenceAction")->isEnabled());

        SetField(field, before);
        QCOMPARE(Status(), "");
        QVERIFY(!Explorer<QLabel>("ConfidenceStatusLabel")->isVisible());
        // After the correction the default 10 periods are shown again.
        QCOMPARE(Table()->rowCount(), 10);
        VerifyShownAreCalculated();
    }
};

ABSENTIA_GUI_TEST_MAIN(ConfidenceTabTest)
#include "ConfidenceTabTest.moc"
