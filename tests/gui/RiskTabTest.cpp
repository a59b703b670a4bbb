// The design explorer's "Risk groups" tab driven through the program's
// windows: its figures against the Qt-free risk-based design for the same
// inputs, the representative design against absentia-cli sample-size,
// Copy, CSV and Print against absentia-cli risk, paste, rows added and
// removed, a stop and a refusal, and its help topic.

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "ExplorerRisk.h"
#include "GuiTestMain.h"
#include "GuiTestSupport.h"
#include "RiskWording.h"
#include "TAbsentiaMainForm.h"
#include "TDesignExplorerForm.h"
#include "TRiskTab.h"

using namespace GuiTest;

namespace {

// The published check value's groups: RR, population %, sample %.
const QString PublishedGroups = "5\t10\t50\n3\t10\t30\n1\t80\t20\n";
// Two finite groups: RR, population %, sample %, size.
const QString FiniteGroups = "5\t10\t50\t100\n1\t90\t50\t900\n";

}  // namespace

// Checks the explorer's risk-groups tab by driving the running program's windows and comparing
// what the tab shows with figures computed another way: the library's risk-based design built from
// the same typed strings, and absentia-cli output obtained through RunCli. Qt runs init before and
// cleanup after every test function, so each test gets a freshly started program. Each test opens
// the explorer with a seeded test through Open, then pastes, types or clicks, and calls
// WaitForFigures so that checks read the tab only after the explorer stops being busy. All
// controls are found by object name, so a renamed control in the form breaks the lookups here.
class RiskTabTest : public QObject {
    Q_OBJECT

    TAbsentiaMainForm* FForm = nullptr;
    // Created anew in every init and deleted in cleanup before the program is ended.
    MessageAnswerer* FMessages = nullptr;

    // Every control lookup goes through this one helper, and its callers use the result without a
    // null check.
    template <class Control = QWidget>
    Control* Explorer(const QString& name) { return Find<Control>(DesignExplorerForm, name); }
    TRiskTab* Tab() { return DesignExplorerForm->RiskTab; }
    QTableWidget* Groups() { return Explorer<QTableWidget>("RiskGroupTable"); }
    QTableWidget* Results() { return Explorer<QTableWidget>("RiskResultTable"); }
    QTableWidget* Figures() { return Explorer<QTableWidget>("RiskFiguresTable"); }
    QTableWidget* Comparison() { return Explorer<QTableWidget>("RiskComparisonTable"); }
    QString Text(const QString& edit) { return Explorer<QLineEdit>(edit)->text(); }
    QString Status() { return Explorer<QLabel>("RiskStatusLabel")->text(); }
    // A cell the table never created reads as an empty string, so a blank size column compares
    // equal to "".
    QString Cell(QTableWidget* table, int row, int column) {
        const QTableWidgetItem* item = table->item(row, column);
        return item ? item->text() : QString();
    }
    // Scans column 0 for an exact label and returns column 1. Returning "(none)" when nothing
    // matches makes a missing line show up in the QCOMPARE message instead of quietly equalling an
    // empty value.
    QString LabelledValue(QTableWidget* table, const QString& label) {
        for (int row = 0; row < table->rowCount(); ++row)
            if (Cell(table, row, 0) == label) return Cell(table, row, 1);
        return "(none)";
    }

    // QVERIFY and QTRY_VERIFY only return from this helper when they fail, so the calling test
    // carries on after a failure here. The retry polls for up to 60000 ms until the explorer has
    // finished its design.
    void WaitForFigures() {
        QVERIFY(DesignExplorerForm->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!DesignExplorerForm->Busy(), 60000);
    }
    void Type(const QString& edit, const QString& text) {
        TypeInto(Explorer<QLineEdit>(edit), text);
        WaitForFigures();
    }
    // The explorer opened on the Risk groups tab, its test typed.
    void Open(const QString& sens, const QString& spec, const QString& prev) {
        Absentia::ExplorerSeed seed;
        seed.Test = {sens.toStdString(), spec.toStdString(), prev.toStdString(), 1000};
        DesignExplorerForm->Open(seed);
        // The tab is made current after Open, and the wait that follows also covers the first
        // design for the seeded test.
        Explorer<QTabWidget>("ExplorerTabs")->setCurrentWidget(Tab());
        WaitForFigures();
    }
    // Goes through the clipboard and the Paste button, the route a user takes. pasteFillsTheTable
    // instead calls PasteGroupRows directly for its first rows.
    void Paste(const QString& rows) {
        QApplication::clipboard()->setText(rows);
        QTest::mouseClick(Explorer<QPushButton>("PasteGroupsButton"), Qt::LeftButton);
        WaitForFigures();
    }

    // absentia-cli risk for the explorer's test and the tab's groups.
    QStringList RiskArguments() {
        // Each row becomes "RR:population:sample" and the rows are joined by commas, so
        // PublishedGroups gives "5:10:50,3:10:30,1:80:20".
        QStringList groups, sizes;
        for (int row = 0; row < Groups()->rowCount(); ++row) {
            groups << Cell(Groups(), row, 0) + ":" + Cell(Groups(), row, 1) + ":" + Cell(Groups(), row, 2);
            sizes << Cell(Groups(), row, 3);
        }
        QStringList arguments{"risk", "--sens", Text("SensEdit"), "--spec", Text("SpecEdit"), "--prev",
                              Text("PrevEdit"), "--groups", groups.join(","), "--alpha", Text("AlphaEdit"),
                              "--beta", Text("BetaEdit"), "--max-sample",
                              QString::number(Explorer<QSpinBox>("RiskMaxSampleSpinBox")->value())};
        // The joined sizes are empty only when every size cell is blank. So --group-sizes is
        // passed only if some row has a size: "100,900" for FiniteGroups, and nothing for
        // PublishedGroups.
        if (!sizes.join("").isEmpty()) arguments << "--group-sizes" << sizes.join(",");
        return arguments;
    }
    // The risk-based design for the same inputs, without the tab.
    Absentia::RiskAnswer QtFreeAnswer(Absentia::RiskRequest& request) {
        // The group lists are taken from the command-line arguments, so the library reads exactly
        // the strings the command line would. The request is filled in for the caller, which
        // passes it on to RiskFigureLines.
        const QStringList arguments = RiskArguments();
        request.Typed = Absentia::ConvertPercentages(Text("SensEdit").toStdString(), Text("SpecEdit").toStdString(),
                                                     Text("PrevEdit").toStdString());
        request.Settings.AlphaText = Text("AlphaEdit").toStdString();
        request.Settings.BetaText = Text("BetaEdit").toStdString();
        request.Settings.MaxSampleSize = Explorer<QSpinBox>("RiskMaxSampleSpinBox")->value();
        // indexOf gives -1 when no sizes were added, and the sizes list is then passed as an empty
        // string. The third list is always empty here.
        const int sizes = arguments.indexOf("--group-sizes");
        const std::string refusal = Absentia::ReadRiskLists(
            {arguments[arguments.indexOf("--groups") + 1].toStdString(),
             sizes < 0 ? std::string() : arguments[sizes + 1].toStdString(), {}},
            request);
        // A refusal from reading the lists is returned carrying only its message, without calling
        // DesignRiskBased.
        if (!refusal.empty()) {
            Absentia::RiskAnswer refused;
            refused.Message = refusal;
            return refused;
        }
        return Absentia::DesignRiskBased(request);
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

    void opensEmptyWithAHint() {
        Open("90", "100", "1");
        // Pins the tab at index 5 among the explorer's tabs, and 3200 as the default maximum
        // sample size.
        QCOMPARE(Explorer<QTabWidget>("ExplorerTabs")->tabText(5), "Risk groups");
        QCOMPARE(Groups()->rowCount(), 0);
        QCOMPARE(Explorer<QSpinBox>("RiskMaxSampleSpinBox")->value(), 3200);
        QVERIFY(Status().startsWith("Add the risk groups"));
        QCOMPARE(Results()->rowCount(), 0);
        QVERIFY(!Explorer<QPushButton>("CopyRiskButton")->isEnabled());
    }

    // Every figure shown is the Qt-free design's for the same inputs; the
    // representative design is the sample-size search's for the population.
    void figuresAreTheQtFreeAnswer_data() {
        // The "stop" row caps the search at 10 units and the "refused" row gives a relative risk
        // of 0. An empty population list runs sample-size without --pop.
        QTest::addColumn<QString>("sens");
        QTest::addColumn<QString>("spec");
        QTest::addColumn<QString>("prev");
        QTest::addColumn<QString>("groups");
        QTest::addColumn<int>("maxSample");
        QTest::addColumn<QStringList>("population");  // sample-size's --pop and --formula
        QTest::newRow("published") << "90" << "100" << "1" << PublishedGroups << 3200
                                   << QStringList{"--pop", "100000"};
        QTest::newRow("imperfect") << "90" << "98" << "2" << PublishedGroups << 3200
                                   << QStringList{"--pop", "100000"};
        QTest::newRow("finite") << "90" << "99" << "2" << FiniteGroups << 3200 << QStringList{"--pop", "1000"};
        QTest::newRow("stop") << "90" << "99" << "2" << FiniteGroups << 10 << QStringList{};
        QTest::newRow("refused") << "90" << "99" << "2" << "0\t10\t50\n1\t90\t50\n" << 3200 << QStringList{};
    }
    void figuresAreTheQtFreeAnswer() {
        QFETCH(QString, sens);
        QFETCH(QString, spec);
        QFETCH(QString, prev);
        QFETCH(QString, groups);
        QFETCH(int, maxSample);
        QFETCH(QStringList, population);
        Open(sens, spec, prev);
        // The maximum is set before pasting, so the recalculation that the paste triggers uses it.
        Explorer<QSpinBox>("RiskMaxSampleSpinBox")->setValue(maxSample);
        Paste(groups);

        Absentia::RiskRequest request;
        const Absentia::RiskAnswer expected = QtFreeAnswer(request);
        // On a refusal the status shows the library's message after "Invalid input: ", and the tab
        // offers no results to copy.
        if (expected.Kind == Absentia::OutcomeKind::Failure) {
            QCOMPARE(Status(), QString("Invalid input: ") + QString::fromStdString(expected.Message));
            QCOMPARE(Results()->rowCount(), 0);
            QVERIFY(!Explorer<QPushButton>("CopyRiskButton")->isEnabled());
            return;
        }
        // The status line stays empty unless the design ended with a stop warning, in which case
        // it shows that warning's text.
        QCOMPARE(Status(), expected.Kind == Absentia::OutcomeKind::StopWarning
                               ? QString::fromStdString(expected.Message) : QString());
        // Column 0 holds the 1-based group number. The remaining columns come from RiskGroupCells,
        // whose layout depends on whether the groups have sizes and whether a design was found.
        const bool finite = Absentia::FiniteGroups(expected);
        QCOMPARE(Results()->rowCount(), int(expected.Groups.size()));
        for (int row = 0; row < Results()->rowCount(); ++row) {
            const std::vector<std::string> cells =
                Absentia::RiskGroupCells(expected.Groups[std::size_t(row)], finite, expected.Design.has_value());
            QCOMPARE(Cell(Results(), row, 0), QString::number(row + 1));
            for (int column = 0; column < int(cells.size()); ++column)
                QCOMPARE(Cell(Results(), row, column + 1), QString::fromStdString(cells[std::size_t(column)]));
        }
        const Absentia::LabelledValues lines = Absentia::RiskFigureLines(request, expected);
        QCOMPARE(Figures()->rowCount(), int(lines.size()));
        for (const auto& [label, value] : lines)
            QCOMPARE(LabelledValue(Figures(), QString::fromStdString(label)), QString::fromStdString(value));
        // isVisibleTo(Tab()) checks visibility relative to the tab itself, so the result does not
        // depend on the top-level window being shown.
        QCOMPARE(Explorer<QLabel>("RiskModelLabel")->isVisibleTo(Tab()), expected.Design.has_value());
        if (!expected.Design) return;

        // The representative design is the plain sample-size search at the explorer's test, taken
        // from the "result" object of its JSON output.
        const CliOutcome plain = RunCli(QStringList{"sample-size", "--sens", sens, "--spec", spec, "--prev", prev, "--json"}
                                 << population);
        const QJsonObject result = QJsonDocument::fromJson(plain.Out.toUtf8()).object()["result"].toObject();
        const int representative = result["sample_size"].toInt();
        QCOMPARE(LabelledValue(Comparison(), "Representative design (even prevalence P*)"),
                 QString("%1 units, cut-point %2").arg(representative).arg(result["cutpoint"].toInt()));
        // The risk-based total must come out strictly below the representative sample. Only the
        // count before " (" in the "Tests saved" line is checked.
        const int saved = representative - expected.Design->SampleSize;
        QVERIFY(saved > 0);
        QVERIFY(LabelledValue(Comparison(), "Tests saved").startsWith(QString::number(saved) + " ("));
    }

    // Copy is the command line's text and the comparison; CSV is its CSV;
    // Print prints the inputs and then what Copy gives.
    void copyCsvAndPrintAreTheCommandLine() {
        Open("90", "99", "2");
        Paste(FiniteGroups);
        // Clearing the clipboard first stops a leftover clipboard text from passing the check
        // below.
        QApplication::clipboard()->clear();
        QTest::mouseClick(Explorer<QPushButton>("CopyRiskButton"), Qt::LeftButton);
        const CliOutcome text = RunCli(RiskArguments());
        QCOMPARE(text.Status, 0);
        const QString copied = QApplication::clipboard()->text();
        // Copy gives the command line's text output, then a newline, then the comparison section,
        // which begins with the representative design line.
        QVERIFY(copied.startsWith(text.Out + "\nRepresentative design (even prevalence P*)"));

        QTemporaryDir dir;
        const QString path = dir.filePath("risk.csv");
        QVERIFY(Tab()->ExportCsv(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The saved CSV, decoded as UTF-8, must equal the command line's --csv output exactly.
        QCOMPARE(QString::fromUtf8(file.readAll()), RunCli(RiskArguments() << "--csv").Out);

        const QString printed = Tab()->PrintedText();
        QVERIFY(printed.startsWith("Risk-based design\n\nTest sensitivity (%)"));
        // The printed inputs include the group sizes as one padded, comma-joined line.
        QVERIFY(printed.contains("Group sizes                    100,900\n"));
        QVERIFY(printed.endsWith(copied));
        // Printing goes to a PDF file, and only its "%PDF-" header is checked.
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("risk.pdf"));
        QVERIFY(Tab()->PrintTo(printer));
        QFile pdf(dir.filePath("risk.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
    }

    // Spreadsheet rows fill the table from the current row down.
    void pasteFillsTheTable_data() {
        // A currentRow of -1 leaves no row current, so the paste goes after the last row. Lines
        // that are not numbers, such as a header, are dropped. Cells past the fourth column are
        // ignored.
        QTest::addColumn<QString>("before");  // rows pasted first, with no row current
        QTest::addColumn<int>("currentRow");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QStringList>("table");  // each row's cells joined by '|'
        QTest::newRow("headerDropped") << "" << -1 << "Relative risk\tPopulation %\tSample %\n5\t10\t50\n1\t90\t50\n"
                                       << QStringList{"5|10|50|", "1|90|50|"};
        QTest::newRow("blanksAndCarriageReturns") << "" << -1 << " 5 \t 10\t50 \r\n\r\n1\t90\t50\t\r\n"
                                                  << QStringList{"5|10|50|", "1|90|50|"};
        QTest::newRow("sizesAndCellsBeyond") << "" << -1 << "5\t10\t50\t100\tnote\n1\t90\t50\t900\n"
                                             << QStringList{"5|10|50|100", "1|90|50|900"};
        QTest::newRow("afterTheLastRow") << "5\t10\t50\n" << -1 << "1\t90\t50\n"
                                         << QStringList{"5|10|50|", "1|90|50|"};
        // With row 1 current, a single pasted line replaces that row only, and the other rows keep
        // their values.
        QTest::newRow("overTheCurrentRow") << PublishedGroups << 1 << "2\t10\t30\n"
                                           << QStringList{"5|10|50|", "2|10|30|", "1|80|20|"};
        // Pasting three lines from row 0 overwrites the one existing row and adds two more.
        QTest::newRow("growingTheTable") << "5\t10\t50\n" << 0 << "6\t5\t40\n2\t15\t40\n1\t80\t20\n"
                                         << QStringList{"6|5|40|", "2|15|40|", "1|80|20|"};
    }
    void pasteFillsTheTable() {
        QFETCH(QString, before);
        QFETCH(int, currentRow);
        QFETCH(QString, pasted);
        QFETCH(QStringList, table);
        Open("90", "99", "2");
        // The first rows are pasted without waiting for figures, since only the table's contents
        // are compared.
        if (!before.isEmpty()) Tab()->PasteGroupRows(before);
        Groups()->setCurrentCell(currentRow, 0);
        Paste(pasted);
        QStringList shown;
        for (int row = 0; row < Groups()->rowCount(); ++row)
            shown << QStringList{Cell(Groups(), row, 0), Cell(Groups(), row, 1), Cell(Groups(), row, 2),
                                 Cell(Groups(), row, 3)}
                         .join('|');
        QCOMPARE(shown, table);
    }

    // Ctrl+V in the table pastes as the button does.
    void ctrlVPastesIntoTheTable() {
        Open("90", "100", "1");
        QApplication::clipboard()->setText(PublishedGroups);
        Groups()->setFocus();
        // The paste key sequence is sent straight to the table widget, which has focus, rather
        // than through the button.
        QTest::keySequence(Groups(), QKeySequence::Paste);
        WaitForFigures();
        QCOMPARE(Groups()->rowCount(), 3);
        // 147 is the total sample size for the published groups at 90% sensitivity, 100%
        // specificity and 1% prevalence. The next two tests expect the same figure.
        QCOMPARE(LabelledValue(Figures(), "Total sample size"), "147");
    }

    // Rows added and typed, a blank row at the end skipped, a row removed.
    void rowsAddedTypedAndRemoved() {
        Open("90", "100", "1");
        // The row 9/1/1 makes the population percentages add up to 101. The blank row added
        // afterwards is skipped, so the refusal names that sum rather than the empty row.
        for (const QStringList& cells : {QStringList{"5", "10", "50"}, QStringList{"9", "1", "1"},
                                         QStringList{"3", "10", "30"}, QStringList{"1", "80", "20"}}) {
            QTest::mouseClick(Explorer<QPushButton>("AddGroupButton"), Qt::LeftButton);
            const int row = Groups()->rowCount() - 1;
            QCOMPARE(Groups()->currentRow(), row);
            // item(row, column) is used without a null check, so Add must create items in the
            // first three columns of the new row.
            for (int column = 0; column < 3; ++column) Groups()->item(row, column)->setText(cells[column]);
        }
        QTest::mouseClick(Explorer<QPushButton>("AddGroupButton"), Qt::LeftButton);  // left blank
        WaitForFigures();
        QVERIFY(Status().startsWith("Invalid input: Risk groups: the population percentages add up to 101"));
        Groups()->setCurrentCell(1, 0);
        // Removing row 1 (9/1/1) leaves the three published groups plus the blank row, giving 4
        // table rows but 3 result rows.
        QTest::mouseClick(Explorer<QPushButton>("RemoveGroupButton"), Qt::LeftButton);
        WaitForFigures();
        QCOMPARE(Groups()->rowCount(), 4);
        QCOMPARE(Status(), "");
        QCOMPARE(Results()->rowCount(), 3);
        QCOMPARE(LabelledValue(Figures(), "Total sample size"), "147");
    }

    // The explorer's test is the design's: a new sensitivity redesigns it.
    void followsTheExplorersTest() {
        Open("90", "100", "1");
        Paste(PublishedGroups);
        QCOMPARE(LabelledValue(Figures(), "Total sample size"), "147");
        // Type waits for the redesign. The command line is then run with the new sensitivity, read
        // back from SensEdit by RiskArguments.
        Type("SensEdit", "80");
        const QJsonObject cli = QJsonDocument::fromJson(RunCli(RiskArguments() << "--json").Out.toUtf8()).object();
        QCOMPARE(LabelledValue(Figures(), "Total sample size"), QString::number(cli["sample_size"].toInt()));
        QVERIFY(LabelledValue(Figures(), "Total sample size") != "147");
    }

    void helpOpensTheRiskTopic() {
        Open("90", "100", "1");
        // The spy records the topic id that HelpRequested sends when the Help button is clicked.
        QSignalSpy help(DesignExplorerForm, &TDesignExplorerForm::HelpRequested);
        QTest::mouseClick(Explorer<QPushButton>("HelpButton"), Qt::LeftButton);
        QCOMPARE(help.size(), 1);
        QCOMPARE(help[0][0].toString(), "idh_Risk");
    }
};

// The generated moc file is included after this line because the Q_OBJECT class is defined in this
// source file.
ABSENTIA_GUI_TEST_MAIN(RiskTabTest)
#include "RiskTabTest.moc"
