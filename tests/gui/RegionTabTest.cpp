// The design explorer's "Region" tab driven through the program's windows:
// its classes typed, added, removed and pasted, its figures, Copy and CSV
// against absentia-cli region for the same inputs, Print, a stop and a
// refusal, and the explorer's test followed.

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include "GuiTestMain.h"
#include "GuiTestSupport.h"
#include "TAbsentiaMainForm.h"
#include "TDesignExplorerForm.h"
#include "TFiguresOutput.h"
#include "TRegionTab.h"
#include "TSSResultsForm.h"

using namespace GuiTest;

namespace {

// Tests the explorer's Region tab against absentia-cli region by driving the real windows. Every
// case opens the explorer from a search with sensitivity 90, specificity 99, prevalence 20 and 200
// units, then types or pastes herd classes and waits until the explorer is no longer busy.
// RegionArguments rebuilds the command line from the current class table and edits. Cli runs the
// tool directly and keeps its exit code, stdout and stderr, so stops and refusals can be checked
// as well as finished designs.
struct CliRun {
    int Status = -1;
    QString Out, Err;
};

// Runs the tool found at ABSENTIA_CLI and waits up to 60 s. A run that does not finish aborts the
// whole test program through qFatal rather than failing one case. Both streams are decoded as
// UTF-8.
CliRun Cli(const QStringList& arguments) {
    QProcess cli;
    cli.start(ABSENTIA_CLI, arguments);
    if (!cli.waitForFinished(60000)) qFatal("absentia-cli did not finish");
    return {cli.exitCode(), QString::fromUtf8(cli.readAllStandardOutput()),
            QString::fromUtf8(cli.readAllStandardError())};
}

}  // namespace

// Each private slot is one Qt Test case, run between init and cleanup.
class RegionTabTest : public QObject {
    Q_OBJECT

    TAbsentiaMainForm* FForm = nullptr;
    MessageAnswerer* FMessages = nullptr;

    template <class Control = QWidget>
    Control* Explorer(const QString& name) { return Find<Control>(DesignExplorerForm, name); }
    TRegionTab* Tab() { return DesignExplorerForm->RegionTab; }
    // The editable input table of herd classes; Results holds the figures for each class and
    // Figures the label and value pairs for the whole region.
    QTableWidget* Classes() { return Explorer<QTableWidget>("RegionClassTable"); }
    QTableWidget* Results() { return Explorer<QTableWidget>("RegionResultTable"); }
    QTableWidget* Figures() { return Explorer<QTableWidget>("RegionFiguresTable"); }
    QString Text(const QString& edit) { return Explorer<QLineEdit>(edit)->text(); }
    QString Status() { return Explorer<QLabel>("RegionStatusLabel")->text(); }

    // The same opening as the other explorer tests, but with a 20 % prevalence, which the tab
    // takes as its within-herd prevalence.
    void SearchAndOpen() {
        TypeInto(Find<QLineEdit>(FForm, "ssSensEdit"), "90");
        TypeInto(Find<QLineEdit>(FForm, "ssSpecEdit"), "99");
        TypeInto(Find<QLineEdit>(FForm, "ssPrevEdit"), "20");
        TypeInto(Find<QLineEdit>(FForm, "ssPopSpinEdit"), "200");
        MoveFocusTo(Find<QLineEdit>(FForm, "ssSensEdit"));
        QTest::mouseClick(Find<QPushButton>(FForm, "CalcButton"), Qt::LeftButton);
        QVERIFY(SSResultsForm->isVisible());
        QTest::mouseClick(Find<QPushButton>(SSResultsForm, "ExploreButton"), Qt::LeftButton);
        Explorer<QTabWidget>("ExplorerTabs")->setCurrentWidget(Tab());
        WaitForFigures();
    }
    // Waits at most 30 s for the explorer to finish recomputing.
    void WaitForFigures() {
        QVERIFY(DesignExplorerForm->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!DesignExplorerForm->Busy(), 30000);
    }
    void Type(const QString& edit, const QString& text) {
        TypeInto(Explorer<QLineEdit>(edit), text);
        WaitForFigures();
    }
    // The README's region: 50 herds of 40 and 300 of 200, PU 20, PH 5, betaH 0.01.
    void TypeReadmeRegion() {
        // Pasted with a header row and CRLF line ends. The CSV case expects a header plus two
        // class lines, so the header row is not taken as a class.
        Tab()->PasteClassRows("Herd size\tHerds\r\n40\t50\r\n200\t300\r\n");
        Type("HerdPrevEdit", "5");
        Type("HerdBetaEdit", "0.01");
    }

    // absentia-cli region for the explorer's test and the tab's inputs.
    QStringList RegionArguments() {
        // Each class row becomes size:count, and the rows are joined by commas, for example
        // 40:50,200:300 for the README region.
        QStringList herds;
        for (int row = 0; row < Classes()->rowCount(); ++row)
            herds << Classes()->item(row, 0)->text() + ":" + Classes()->item(row, 1)->text();
        // The test and within-herd inputs come first, then the herd-level prevalence and error
        // levels, then the region's alpha and beta, the sample cap and the threshold.
        return {"region",       "--sens",        Text("SensEdit"),        "--spec",
                Text("SpecEdit"), "--herds",     herds.join(","),         "--within-prev",
                Text("WithinPrevEdit"), "--herd-prev", Text("HerdPrevEdit"), "--herd-alpha",
                Text("HerdAlphaEdit"), "--herd-beta", Text("HerdBetaEdit"), "--alpha",
                Text("RegionAlphaEdit"), "--beta",   Text("RegionBetaEdit"),  "--max-sample",
                QString::number(Explorer<QSpinBox>("MaxSampleSpinBox")->value()),
                "--threshold",  QString::number(Explorer<QSpinBox>("ThresholdSpinBox")->value())};
    }
    // Stdout that is empty or does not parse gives an empty object, so a failed run shows up as
    // figures that do not match.
    QJsonObject CliJson() {
        const CliRun run = Cli(RegionArguments() << "--json");
        return QJsonDocument::fromJson(run.Out.toUtf8()).object();
    }
    QString Cell(QTableWidget* table, int row, int column) { return table->item(row, column)->text(); }
    // Returns "(none)" when the label is absent, which the stop case relies on for the herds to
    // sample.
    QString FigureOf(const QString& label) {
        for (int row = 0; row < Figures()->rowCount(); ++row)
            if (Cell(Figures(), row, 0) == label) return Cell(Figures(), row, 1);
        return "(none)";
    }

private slots:
    // A fresh program and message answerer for every case.
    void init() {
        FForm = StartProgram();
        FMessages = new MessageAnswerer;
    }
    // The answerer goes before the program ends.
    void cleanup() {
        delete FMessages;
        EndProgram();
    }

    // Before any class is entered, the tab shows: within-herd prevalence copied from the search's
    // 20, herd prevalence 2, all four error levels at 0.05, a sample cap of 3200, a hint in the
    // status line, no results and Copy disabled.
    void opensEmptyWithAHint() {
        SearchAndOpen();
        QCOMPARE(Explorer<QTabWidget>("ExplorerTabs")->tabText(3), "Region");
        QCOMPARE(Classes()->rowCount(), 0);
        QCOMPARE(Text("WithinPrevEdit"), "20");
        QCOMPARE(Text("HerdPrevEdit"), "2");
        for (const char* target : {"HerdAlphaEdit", "HerdBetaEdit", "RegionAlphaEdit", "RegionBetaEdit"})
            QCOMPARE(Text(target), "0.05");
        QCOMPARE(Explorer<QSpinBox>("MaxSampleSpinBox")->value(), 3200);
        QVERIFY(Status().startsWith("Add the region's herd classes"));
        QCOMPARE(Results()->rowCount(), 0);
        QVERIFY(!Explorer<QPushButton>("CopyRegionButton")->isEnabled());
    }

    // Every figure shown is the command line's for the same inputs; Copy is its text.
    void figuresAndCopyAreTheCommandLine() {
        SearchAndOpen();
        TypeReadmeRegion();
        QCOMPARE(Status(), "");
        const QJsonObject cli = CliJson();
        const QJsonArray classes = cli["classes"].toArray();
        // One result row for each class, in the order the JSON lists them.
        QCOMPARE(Results()->rowCount(), classes.size());
        for (int row = 0; row < classes.size(); ++row) {
            const QJsonObject c = classes[row].toObject();
            QCOMPARE(Cell(Results(), row, 0), QString::number(c["size"].toInt()));
            QCOMPARE(Cell(Results(), row, 1), QString::number(c["count"].toInt()));
            QCOMPARE(Cell(Results(), row, 2), QString::number(c["diseased"].toInt()));
            QCOMPARE(Cell(Results(), row, 3), QString::number(c["sample_size"].toInt()));
            QCOMPARE(Cell(Results(), row, 4), QString::number(c["cutpoint"].toInt()));
            // Probabilities are compared at six decimals and the expected animal count at one, as
            // the tables show them.
            QCOMPARE(Cell(Results(), row, 5), QString::number(c["herd_sensitivity"].toDouble(), 'f', 6));
            QCOMPARE(Cell(Results(), row, 6), QString::number(c["herd_specificity"].toDouble(), 'f', 6));
        }
        QCOMPARE(FigureOf("Diseased herds"), QString::number(cli["diseased_herds"].toInt()));
        QCOMPARE(FigureOf("Herds to sample m"), QString::number(cli["herds_to_sample"].toInt()));
        QCOMPARE(FigureOf("Herd cut-point k"), QString::number(cli["herd_cutpoint"].toInt()));
        QCOMPARE(FigureOf("Region sensitivity (at least)"),
                 QString::number(cli["region_sensitivity"].toDouble(), 'f', 6));
        QCOMPARE(FigureOf("Expected region specificity with the classes' mix"),
                 QString::number(cli["expected_region_specificity"].toDouble(), 'f', 6));
        QCOMPARE(FigureOf("Expected animals tested"), QString::number(cli["expected_animals"].toDouble(), 'f', 1));

        // Cleared first, so that a Copy that did nothing cannot pass on stale clipboard text.
        QApplication::clipboard()->clear();
        QTest::mouseClick(Explorer<QPushButton>("CopyRegionButton"), Qt::LeftButton);
        const CliRun text = Cli(RegionArguments());
        // Exit code 0 marks a finished design; the stop case expects 3.
        QCOMPARE(text.Status, 0);
        QCOMPARE(QApplication::clipboard()->text(), text.Out);
    }

    // One line a class: its own figures as the command line's JSON has them,
    // then the region's repeated (and the inputs and rules after them).
    void csvHasARowPerClass() {
        SearchAndOpen();
        TypeReadmeRegion();
        QTemporaryDir dir;
        const QString path = dir.filePath("region.csv");
        QVERIFY(Tab()->Output->ExportCsv(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Empty parts are dropped so a trailing newline is not counted as a line: a header plus
        // one line for each class gives 3 for the two-class region.
        const QStringList lines = QString::fromUtf8(file.readAll()).split("\n", Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        const QStringList keys{"size", "count", "diseased", "sample_size", "cutpoint", "herd_sensitivity",
                               "herd_specificity"};
        const QStringList regionKeys{"herds", "diseased_herds", "herds_to_sample", "herd_cutpoint",
                                     "region_sensitivity", "region_specificity", "expected_region_sensitivity",
                                     "expected_region_specificity", "expected_animals"};
        // The header lists the class keys, then the region keys, then the inputs, starting with
        // within_prev_percent.
        QVERIFY(lines[0].startsWith(keys.join(",") + "," + regionKeys.join(",") + ",within_prev_percent,"));
        const QJsonObject cli = CliJson();
        for (int row = 0; row < 2; ++row) {
            // Fields are split on plain commas and compared as numbers, so a difference such as a
            // trailing zero does not matter.
            const QStringList fields = lines[row + 1].split(',');
            const QJsonObject c = cli["classes"].toArray()[row].toObject();
            // The first seven fields of a class line are that class's own figures.
            for (int i = 0; i < keys.size(); ++i) QCOMPARE(fields[i].toDouble(), c[keys[i]].toDouble());
            // The region-wide figures are repeated on every class line.
            for (int i = 0; i < regionKeys.size(); ++i)
                QCOMPARE(fields[keys.size() + i].toDouble(), cli[regionKeys[i]].toDouble());
        }
    }

    void printsTheInputsAndTheFigures() {
        SearchAndOpen();
        TypeReadmeRegion();
        // The region's text echoes its inputs; the report is that text under its title.
        const QString printed = Tab()->Output->PrintedText();
        QVERIFY2(printed.startsWith("Region design\n\n"), qPrintable(printed));
        QVERIFY(printed.contains("Test sensitivity (%)"));
        // The tool's plain text closes the printed text.
        QVERIFY(printed.endsWith(Cli(RegionArguments()).Out));
        QTemporaryDir dir;
        QPrinter printer;
        // The printer writes a PDF into the temporary folder instead of to a device.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("region.pdf"));
        QVERIFY(Tab()->Output->PrintTo(printer));
        // The title in bold, as the other printouts have theirs.
        QVERIFY2(PdfFonts(printer.outputFileName()).contains("Bold"), qPrintable(PdfFonts(printer.outputFileName())));
        QVERIFY(PdfText(printer.outputFileName()).startsWith("Region design"));
    }

    // At the explorer's smallest size every column and every figure shows,
    // none cut short; at a full screen each value stays beside its label.
    void readableAtTheSmallestSizeAndAtAFullScreen_data() {
        QTest::addColumn<QSize>("size");
        // An empty size stands for the form's minimum size, which is filled in after the explorer
        // opens.
        QTest::newRow("smallest, 900 x 640 below the menu bar") << QSize();
        QTest::newRow("full screen, 1920 x 1080") << QSize(1920, 1080);
    }
    void readableAtTheSmallestSizeAndAtAFullScreen() {
        QFETCH(QSize, size);
        SearchAndOpen();
        if (size.isEmpty()) size = DesignExplorerForm->minimumSize();
        // Three classes here, with a third class of 20 herds of 1000 animals.
        Tab()->PasteClassRows("40\t50\n200\t300\n1000\t20\n");
        Type("HerdPrevEdit", "5");
        Type("HerdBetaEdit", "0.01");
        DesignExplorerForm->resize(size);
        // QTRY_COMPARE waits until the resize has actually been applied to the window.
        QTRY_COMPARE(DesignExplorerForm->size(), size);
        QTest::qWait(50);  // the layout settles
        // The rules and the formulas are the table's tooltip.
        QCOMPARE(Figures()->rowCount(), 12);
        for (QTableWidget* table : {Results(), Figures()}) {
            const QString name = table->objectName();
            QVERIFY2(!table->horizontalScrollBar()->isVisible(), qPrintable(name));
            QVERIFY2(!table->verticalScrollBar()->isVisible(), qPrintable(name));
            // The last row's first cell must lie fully inside the viewport, so no row is hidden
            // below the table's edge.
            const QRect last = table->visualItemRect(table->item(table->rowCount() - 1, 0));
            QVERIFY2(table->viewport()->rect().contains(last), qPrintable(name));
            for (int column = 0; column < table->columnCount(); ++column) {
                // The view's own measure of the column's cells (public on the base view).
                const int needed = std::max(static_cast<QAbstractItemView*>(table)->sizeHintForColumn(column),
                                            table->horizontalHeader()->isHidden()
                                                ? 0
                                                : table->horizontalHeader()->sectionSizeHint(column));
                QVERIFY2(table->columnWidth(column) >= needed, qPrintable(QString("%1, column %2").arg(name).arg(column)));
                // No wider than that either: a value stays beside its label.
                QVERIFY2(table->columnWidth(column) <= needed + 4,
                         qPrintable(QString("%1, column %2: %3 px for %4").arg(name).arg(column)
                                        .arg(table->columnWidth(column)).arg(needed)));
            }
        }
    }

    // Rows added and typed, a blank row skipped, a row removed.
    void rowsAddedTypedAndRemoved() {
        SearchAndOpen();
        Type("HerdPrevEdit", "5");
        Type("HerdBetaEdit", "0.01");
        // Three classes are typed into new rows, and Add must select the new row each time.
        for (const auto& [size, count] : {std::pair{"40", "50"}, std::pair{"999", "1"}, std::pair{"200", "300"}}) {
            QTest::mouseClick(Explorer<QPushButton>("AddClassButton"), Qt::LeftButton);
            const int row = Classes()->rowCount() - 1;
            QCOMPARE(Classes()->currentRow(), row);
            Classes()->item(row, 0)->setText(size);
            Classes()->item(row, 1)->setText(count);
        }
        // A fourth row left empty must not count as a class, so there are still 3 results.
        QTest::mouseClick(Explorer<QPushButton>("AddClassButton"), Qt::LeftButton);  // left blank
        WaitForFigures();
        QCOMPARE(Results()->rowCount(), 3);
        // Row 1 is the class of 999 animals with 1 herd. Removing it leaves 40, 200 and the blank
        // row, which is 3 table rows and 2 results.
        Classes()->setCurrentCell(1, 0);
        QTest::mouseClick(Explorer<QPushButton>("RemoveClassButton"), Qt::LeftButton);
        WaitForFigures();
        QCOMPARE(Classes()->rowCount(), 3);
        QCOMPARE(Results()->rowCount(), 2);
        QCOMPARE(Status(), "");
        // The blank row is not a class for the command line either.
        Classes()->removeRow(2);
        WaitForFigures();
        QCOMPARE(FigureOf("Herds to sample m"), QString::number(CliJson()["herds_to_sample"].toInt()));
    }

    // The Paste button and Ctrl+V in the table both take the clipboard, from
    // the current row down.
    void pastedFromTheClipboard() {
        SearchAndOpen();
        // Two rows taken from the clipboard through the button fill the empty table.
        QApplication::clipboard()->setText("40\t50\n200\t300\n");
        QTest::mouseClick(Explorer<QPushButton>("PasteClassesButton"), Qt::LeftButton);
        WaitForFigures();
        QCOMPARE(Classes()->rowCount(), 2);
        QCOMPARE(Cell(Classes(), 1, 0), "200");
        QApplication::clipboard()->setText("500\t10\n");
        Classes()->setFocus();
        // Pasting at row 1 overwrites the 200 class in place instead of adding rows, so there are
        // still two rows.
        Classes()->setCurrentCell(1, 0);
        QTest::keySequence(Classes(), QKeySequence::Paste);
        WaitForFigures();
        QCOMPARE(Classes()->rowCount(), 2);
        QCOMPARE(Cell(Classes(), 1, 0), "500");
        QCOMPARE(Cell(Classes(), 1, 1), "10");
        // The results follow the pasted row.
        QCOMPARE(Cell(Results(), 1, 0), "500");
    }

    // A stop is shown with where it came from, as the command line prints it;
    // a refusal names the row.
    void stopAndRefusal() {
        SearchAndOpen();
        // Without typing herd prevalence 5 and beta 0.01, the tab's defaults of 2 and 0.05 apply,
        // and this region stops.
        Tab()->PasteClassRows("40\t50\n200\t300\n");
        WaitForFigures();
        const CliRun stopped = Cli(RegionArguments());
        // Exit code 3 marks a stop. Its message, prefixed with where it arose, is the last line of
        // stdout; 350 is the 50 + 300 herds.
        QCOMPARE(stopped.Status, 3);
        QCOMPARE(Status(), "Across the 350 herds: Unable to achieve required accuracy by sampling every unit");
        QVERIFY(stopped.Out.endsWith(Status() + "\n"));
        // The rows for each class stay on a stop; only the region's figures are missing.
        QCOMPARE(Results()->rowCount(), 2);
        QCOMPARE(FigureOf("Herds to sample m"), "(none)");
        QApplication::clipboard()->clear();
        QTest::mouseClick(Explorer<QPushButton>("CopyRegionButton"), Qt::LeftButton);
        // Copy gives the tool's full output, message included.
        QCOMPARE(QApplication::clipboard()->text(), stopped.Out);

        // A count of 0 in row 2 turns the stop into a refusal that names the row with both of its
        // cells and clears the results and Copy.
        Classes()->item(1, 1)->setText("0");
        WaitForFigures();
        QCOMPARE(Status(), "Invalid input: Herd classes: row 2, \"200\" and \"0\", has a number of herds below 1");
        QCOMPARE(Results()->rowCount(), 0);
        QVERIFY(!Explorer<QPushButton>("CopyRegionButton")->isEnabled());
        // Restored, and then a within-herd prevalence of 0 is refused; the message names the first
        // class, of 40 animals.
        Classes()->item(1, 1)->setText("300");
        Type("WithinPrevEdit", "0");
        QCOMPARE(Status(), "Invalid input: Within herds of 40 animals: Prevalence: must be above 0 and at most 100");
        // The tool's stderr holds the same text without the "Invalid input: " prefix.
        QVERIFY(Cli(RegionArguments()).Err.contains(Status().mid(QString("Invalid input: ").size())));
    }

    // The explorer's test is the region's: a new specificity redesigns it.
    void followsTheExplorersTest() {
        SearchAndOpen();
        TypeReadmeRegion();
        const QString before = FigureOf("Herds to sample m");
        // Specificity goes from 99 to 99.5 in the explorer; the herds to sample must change and
        // match the tool.
        Type("SpecEdit", "99.5");
        QCOMPARE(Text("SpecEdit"), "99.5");
        QCOMPARE(FigureOf("Herds to sample m"), QString::number(CliJson()["herds_to_sample"].toInt()));
        QVERIFY(FigureOf("Herds to sample m") != before);
    }

    void helpOpensTheRegionTopic() {
        SearchAndOpen();
        // Help is checked through the HelpRequested signal and its topic keyword, with no help
        // window involved.
        QSignalSpy help(DesignExplorerForm, &TDesignExplorerForm::HelpRequested);
        QTest::mouseClick(Explorer<QPushButton>("HelpButton"), Qt::LeftButton);
        QCOMPARE(help.size(), 1);
        QCOMPARE(help[0][0].toString(), "idh_Region");
    }
};

ABSENTIA_GUI_TEST_MAIN(RegionTabTest)
#include "RegionTabTest.moc"
