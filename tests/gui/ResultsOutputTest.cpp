// Copy, Save as… and Print… of both results windows and of the iteration
// list, driven through the program's windows: what is copied and saved is
// what absentia-cli prints for the same calculation, the CSV gives back the
// search's sums exactly, a file that cannot be written is reported, and the
// printed report is a one-page PDF of the inputs the calculation ran with.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include "GuiTestMain.h"
#include "GuiTestSupport.h"
#include "TAbsentiaMainForm.h"
#include "TAnalysisResultsForm.h"
#include "TResultsOutput.h"
#include "TSSResultsForm.h"

using namespace GuiTest;

namespace {

// The three places results leave from.
enum class Place { IterationList, SSResults, AnalysisResults };

// Exercises the three places results leave from (the main form's iteration list, the sample-size
// results window and the analysis results window), each through a TResultsOutput reached by
// Output. A case first calculates with the example inputs through SearchExample or AnalyseExample.
// It then copies, saves or prints, and compares the result with what absentia-cli prints for the
// same inputs, or counts page objects in the PDF with PdfPages. Save as and Print dialogs are
// answered by a DialogAnswerer, and message boxes by the MessageAnswerer made for each case.
// ReadFile gives an empty string for a file it cannot open.
QString ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// The page objects of a PDF file, not its page tree ("/Type /Pages"); -1
// when the file is not a PDF.
int PdfPages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray contents = file.readAll();
    if (!contents.startsWith("%PDF")) return -1;
    // Latin-1 turns every byte into one character, so the pattern can scan the whole file. The
    // lookahead skips /Type /Pages: a one-page file with one /Type /Page and one /Type /Pages
    // counts 1.
    return int(QString::fromLatin1(contents).count(QRegularExpression("/Type\\s*/Page(?!s)")));
}

// The texts of the context menu `target` opens, a disabled entry marked.
QStringList ContextMenu(QWidget* target) {
    QStringList entries;
    // The code receiving the signal must show the menu modally. While it waits, this timer ticks
    // every 10 ms, and on the first tick that finds a popup it records the actions and closes the
    // menu, which lets the emit return with the entries filled in.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return;
        for (QAction* action : menu->actions())
            entries << action->text() + (action->isEnabled() ? "" : " (disabled)");
        menu->close();
    });
    poll.start(10);
    emit target->customContextMenuRequested(QPoint(10, 10));
    return entries;
}

}  // namespace

// Registers Place so that it can be a column of QTest data.
Q_DECLARE_METATYPE(Place)

class ResultsOutputTest : public QObject {
    Q_OBJECT

    TAbsentiaMainForm* FForm = nullptr;
    MessageAnswerer* FMessages = nullptr;

    QLineEdit* Field(const QString& name) { return Find<QLineEdit>(FForm, name); }
    QListWidget* IterationList() { return Find<QListWidget>(FForm, "SSListBox"); }
    void Type(const QString& field, const QString& text) { TypeInto(Field(field), text); }
    // The button may sit on a tab that is not showing; ShowTabOf brings that tab forward so the
    // click lands on it.
    void Click(const QString& name) {
        auto* button = Find<QPushButton>(FForm, name);
        ShowTabOf(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void Choose(const QString& radioName) {
        auto* radio = Find<QRadioButton>(FForm, radioName);
        ShowTabOf(radio);
        radio->click();
    }
    // The test and population on one tab ("ss" or ""), the focus left in the
    // sensitivity so that the number of diseased units follows the prevalence.
    void Enter(const QString& tab, const QString& sens, const QString& spec, const QString& prev,
               const QString& population) {
        // With tab "ss" the fields are ssSensEdit and the rest; with "" they are the analysis
        // fields, SensEdit and the rest.
        Type(tab + "SensEdit", sens);
        Type(tab + "SpecEdit", spec);
        Type(tab + "PrevEdit", prev);
        Type(tab + "PopSpinEdit", population);
        MoveFocusTo(Field(tab + "SensEdit"));
    }
    // The search example: 90, 95, 5 % and 100000 units, which must open the sample-size results.
    void SearchExample() {
        Enter("ss", "90", "95", "5", "100000");
        Click("CalcButton");
        QVERIFY(SSResultsForm->isVisible());
    }
    // The same test and population on the analysis fields, with a sample of 398 and 27 reactors.
    void AnalyseExample() {
        Enter("", "90", "95", "5", "100000");
        Type("SamSizeSpinEdit", "398");
        Type("PosSpinEdit", "27");
        Click("AnalyseCalcButton");
        QVERIFY(AnalysisResultsForm->isVisible());
    }

    // The final nullptr is reached only for a value outside the three enumerators.
    TResultsOutput* Output(Place place) {
        switch (place) {
        case Place::IterationList: return FForm->IterationListOutput;
        case Place::SSResults: return SSResultsForm->Output;
        case Place::AnalysisResults: return AnalysisResultsForm->Output;
        }
        return nullptr;
    }
    void Calculate(Place place) {
        if (place == Place::AnalysisResults) AnalyseExample();
        else SearchExample();
    }

    // What the place's Copy puts on the clipboard, by its action or by Ctrl+C.
    QString Copied(Place place, bool byKey) {
        // Cleared first, so a copy that did nothing shows as an empty string rather than older
        // text.
        QApplication::clipboard()->clear();
        QWidget* target = place == Place::IterationList ? static_cast<QWidget*>(IterationList())
                          : place == Place::SSResults   ? static_cast<QWidget*>(SSResultsForm)
                                                        : static_cast<QWidget*>(AnalysisResultsForm);
        if (!byKey) {
            Output(place)->CopyAction->trigger();
        } else {
            // Ctrl+C goes to the active window. The list also needs its tab shown and keyboard
            // focus, while a results window takes the key on the window itself.
            MakeActive(target->window());
            if (place == Place::IterationList) {
                ShowTabOf(target);
                target->setFocus(Qt::OtherFocusReason);
            }
            QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
        }
        return QApplication::clipboard()->text();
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

    // The list and the results window together are `absentia-cli sample-size`.
    void searchCopiesAreWhatTheCommandLinePrints_data() {
        QTest::addColumn<QString>("population");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("alpha");
        QTest::addColumn<bool>("byKey");
        // Four searches: Copy and Ctrl+C at 100000 units, the exact formula at 500, and the
        // binomial approximation at 2000 with alpha typed as .1, which is passed to the tool as
        // typed.
        QTest::newRow("infinite population, N 100000, Copy") << "100000" << "exact" << "0.05" << false;
        QTest::newRow("infinite population, N 100000, Ctrl+C") << "100000" << "exact" << "0.05" << true;
        QTest::newRow("hypergeometric exact, N 500") << "500" << "exact" << "0.05" << false;
        QTest::newRow("binomial approximation, N 2000, alpha .1") << "2000" << "approx" << ".1" << true;
    }
    void searchCopiesAreWhatTheCommandLinePrints() {
        QFETCH(QString, population);
        QFETCH(QString, formula);
        QFETCH(QString, alpha);
        QFETCH(bool, byKey);
        // The approx formula is chosen on the form with the binomial radio button.
        if (formula == "approx") Choose("TestBinomRadioButton");
        Type("TypeILevelEdit", alpha);
        Enter("ss", "90", "95", "5", population);
        Click("CalcButton");
        // No message box may appear for these inputs.
        QCOMPARE(FMessages->SeenTexts(), QStringList());
        QVERIFY(SSResultsForm->isVisible());

        const QString cli = CliOutput({"sample-size", "--sens", "90", "--spec", "95", "--prev", "5", "--pop",
                                       population, "--formula", formula, "--alpha", alpha});
        const QString list = Copied(Place::IterationList, byKey);
        const QString results = Copied(Place::SSResults, byKey);
        QVERIFY(list.startsWith("Iteration       n     Cutpoint      Probability\n"));
        QVERIFY(results.startsWith("Required Sample Size = "));
        // The list's text followed by the results window's text must be exactly the tool's output.
        QCOMPARE(list + results, cli);
        // One header line plus one line for each list entry; for example, 8 entries give 9
        // newlines.
        QCOMPARE(int(list.count('\n')), IterationList()->count() + 1);
    }

    void analysisCopyIsWhatTheCommandLinePrints_data() {
        QTest::addColumn<QString>("population");
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QString>("reactors");
        QTest::addColumn<bool>("byKey");
        QTest::newRow("N 100000, 398, 27: free, Copy") << "100000" << "398" << "27" << false;
        QTest::newRow("N 100000, 398, 40: diseased, Ctrl+C") << "100000" << "398" << "40" << true;
        QTest::newRow("hypergeometric exact, N 500, 100, 8") << "500" << "100" << "8" << false;
    }
    void analysisCopyIsWhatTheCommandLinePrints() {
        QFETCH(QString, population);
        QFETCH(QString, sample);
        QFETCH(QString, reactors);
        QFETCH(bool, byKey);
        Enter("", "90", "95", "5", population);
        Type("SamSizeSpinEdit", sample);
        Type("PosSpinEdit", reactors);
        Click("AnalyseCalcButton");
        QVERIFY(AnalysisResultsForm->isVisible());
        const QString cli = CliOutput({"analyse", "--sens", "90", "--spec", "95", "--prev", "5", "--pop",
                                       population, "--sample", sample, "--reactors", reactors});
        QVERIFY(cli.startsWith("Null Hypothesis: p = "));
        QCOMPARE(Copied(Place::AnalysisResults, byKey), cli);
    }

    // A search that stops keeps its lines: the list copies them as
    // absentia-cli prints them before the message, and its report ends with
    // the message in place of results.
    void stoppedSearchCopiesAndReportsItsList() {
        // The infinite-population option on the form is sent to the tool as --formula binomial;
        // with only 120 units the search stops with a message.
        Choose("TestInfPopRadioButton");
        Enter("ss", "90", "95", "5", "120");
        Click("CalcButton");
        QCOMPARE(FMessages->SeenTexts(), QStringList{"Unable to achieve required accuracy by sampling every unit"});
        // No results window opens on a stop.
        QVERIFY(!SSResultsForm->isVisible());
        const QString cli = CliOutput(
            {"sample-size", "--sens", "90", "--spec", "95", "--prev", "5", "--pop", "120", "--formula", "binomial"});
        // The list's copy plus the message line makes up the tool's whole output.
        QCOMPARE(Copied(Place::IterationList, false) + "Unable to achieve required accuracy by sampling every unit\n",
                 cli);
        // The list's report keeps a final section headed Stopped that holds the message.
        const Absentia::CalculationReport report = FForm->IterationListOutput->Report();
        QCOMPARE(report.Sections.back().Heading, "Stopped");
        QCOMPARE(report.Sections.back().Text, "Unable to achieve required accuracy by sampling every unit\n");
    }

    // The results windows also offer their survey plan report (a separator
    // stands before it); the list has none.
    void contextMenusOfferCopySaveAndPrint_data() {
        // Menu entries in order; the results windows add a separator, as an empty text, and then
        // Report….
        QTest::addColumn<Place>("place");
        QTest::addColumn<QStringList>("entries");
        const QStringList outputs{"Copy", "Save as…", "Print…"};
        QTest::newRow("iteration list") << Place::IterationList << outputs;
        QTest::newRow("sample-size results") << Place::SSResults << (outputs + QStringList{"", "Report…"});
        QTest::newRow("analysis results") << Place::AnalysisResults << (outputs + QStringList{"", "Report…"});
    }
    void contextMenusOfferCopySaveAndPrint() {
        QFETCH(Place, place);
        QFETCH(QStringList, entries);
        if (place == Place::IterationList) {
            // An empty list has nothing to give.
            QCOMPARE(ContextMenu(IterationList()),
                     (QStringList{"Copy (disabled)", "Save as… (disabled)", "Print… (disabled)"}));
        }
        Calculate(place);
        QWidget* target = place == Place::IterationList ? static_cast<QWidget*>(IterationList())
                          : place == Place::SSResults   ? static_cast<QWidget*>(SSResultsForm)
                                                        : static_cast<QWidget*>(AnalysisResultsForm);
        QCOMPARE(ContextMenu(target), entries);
        TResultsOutput* output = Output(place);
        // Copy, Save and Print use the platform's standard shortcuts, and Report uses Ctrl+R, on
        // the results windows only.
        QCOMPARE(output->CopyAction->shortcut(), QKeySequence(QKeySequence::Copy));
        QCOMPARE(output->SaveAsAction->shortcut(), QKeySequence(QKeySequence::Save));
        QCOMPARE(output->PrintAction->shortcut(), QKeySequence(QKeySequence::Print));
        QCOMPARE(output->ReportAction != nullptr, place != Place::IterationList);
        if (output->ReportAction != nullptr) QCOMPARE(output->ReportAction->shortcut(), QKeySequence("Ctrl+R"));
        // Only the list can be saved as CSV.
        QCOMPARE(output->HasCsv(), place == Place::IterationList);
    }

    // Saved text is the copied text; the list's CSV holds each candidate's
    // sum exactly as absentia-cli's JSON gives it.
    void savesTextAndCsv() {
        // Both calculations run first, so all three places have content.
        SearchExample();
        AnalyseExample();
        QTemporaryDir folder;
        for (const Place place : {Place::IterationList, Place::SSResults, Place::AnalysisResults}) {
            const QString path = folder.filePath(QString("saved-%1.txt").arg(int(place)));
            // false asks for text, and the file must equal what Copy gives.
            QVERIFY(Output(place)->SaveTo(path, false));
            QCOMPARE(ReadFile(path), Copied(place, false));
        }

        const QString csvPath = folder.filePath("iterations.csv");
        // true asks for CSV.
        QVERIFY(FForm->IterationListOutput->SaveTo(csvPath, true));
        const QStringList rows = ReadFile(csvPath).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(rows.first(), "iteration,n,cutpoint,probability");
        const QJsonArray iterations =
            QJsonDocument::fromJson(CliOutput({"sample-size", "--sens", "90", "--spec", "95", "--prev", "5",
                                               "--pop", "100000", "--json"})
                                        .toUtf8())["iterations"]
                .toArray();
        // One CSV line follows the header for each iteration in the tool's JSON, and there are as
        // many as the list shows.
        QCOMPARE(rows.size() - 1, iterations.size());
        QCOMPARE(int(rows.size()) - 1, IterationList()->count());
        for (qsizetype i = 0; i < iterations.size(); ++i) {
            const QStringList fields = rows[i + 1].split(',');
            const QJsonObject line = iterations[i].toObject();
            QCOMPARE(fields[0].toInt(), line["iteration"].toInt());
            QCOMPARE(fields[1].toInt(), line["n"].toInt());
            QCOMPARE(fields[2].toInt(), line["cutpoint"].toInt());
            QCOMPARE(fields[3].toDouble(), line["probability"].toDouble());
            // The list shows the same sum to 6 decimals.
            QVERIFY(IterationList()->item(int(i))->text().endsWith(QString::number(fields[3].toDouble(), 'f', 6)));
        }
    }

    // Save as… through its dialog: the type chosen decides what is written,
    // and a name typed without a suffix gets the type's.
    void saveAsDialogWritesTheChosenType_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        QTest::newRow("text") << TResultsOutput::TextFilter << "iterations.txt";
        QTest::newRow("CSV") << TResultsOutput::CsvFilter << "iterations.csv";
    }
    void saveAsDialogWritesTheChosenType() {
        QFETCH(QString, filter);
        QFETCH(QString, written);
        SearchExample();
        QTemporaryDir folder;
        // Answers the dialog found by its object name. It checks the two filters offered, picks
        // one, emits filterSelected by hand as a user's choice would, and enters a bare name in
        // the temporary folder.
        DialogAnswerer answerer("SaveAsDialog", [&](QDialog* dialog) {
            auto* files = static_cast<QFileDialog*>(dialog);
            QCOMPARE(files->nameFilters(), (QStringList{TResultsOutput::TextFilter, TResultsOutput::CsvFilter}));
            files->selectNameFilter(filter);
            emit files->filterSelected(filter);
            files->setDirectory(folder.path());
            ChooseFileName(files, "iterations");
        });
        FForm->IterationListOutput->SaveAsAction->trigger();
        QCOMPARE(answerer.Seen(), "SaveAsDialog");
        // The suffix comes from the chosen type: iterations.txt or iterations.csv.
        const QString saved = ReadFile(folder.filePath(written));
        if (written.endsWith(".csv")) {
            QVERIFY2(saved.startsWith("iteration,n,cutpoint,probability\n"), qPrintable(saved));
            QCOMPARE(int(saved.count('\n')), IterationList()->count() + 1);
        } else {
            QCOMPARE(saved, Copied(Place::IterationList, false));
        }
    }

    // Print… without a printer: the print dialog offers a PDF file named
    // after the window's contents in the home folder, and printing writes it.
    void printActionWritesAPdfWithoutAPrinter() {
        // Runs only where no printer is installed.
        if (!QPrinterInfo::availablePrinterNames().isEmpty()) QSKIP("a printer is installed here");
        QTemporaryDir home;
        // HOME points at a temporary folder while the action runs, so that the default file lands
        // there; the old value is put back right after.
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        SearchExample();
        DialogAnswerer answerer("PrintDialog", [](QDialog*) {});
        SSResultsForm->Output->PrintAction->trigger();
        qputenv("HOME", oldHome);
        QCOMPARE(answerer.Seen(), "PrintDialog");
        QCOMPARE(FMessages->SeenTexts(), QStringList());
        // The file is named sample-size.pdf after the window's contents and must have exactly one
        // page.
        QCOMPARE(PdfPages(home.filePath("sample-size.pdf")), 1);
    }

    void failureToSaveIsReported() {
        SearchExample();
        QTemporaryDir folder;
        // The parent folder does not exist, so the write must fail.
        const QString path = folder.filePath("no such folder/iterations.csv");
        FMessages->Clear();
        QVERIFY(!FForm->IterationListOutput->SaveTo(path, true));
        QCOMPARE(int(FMessages->Seen().size()), 1);
        // There is one critical message box, whose text starts with the native form of the path,
        // and no file is left behind.
        QCOMPARE(FMessages->Seen().first().Icon, QMessageBox::Critical);
        QVERIFY2(FMessages->Seen().first().Text.startsWith("Could not save " + QDir::toNativeSeparators(path)),
                 qPrintable(FMessages->Seen().first().Text));
        QVERIFY(!QFile::exists(path));
    }

    // Reuses the three places; only the place column is fetched here.
    void printsOnePageOfPdf_data() { contextMenusOfferCopySaveAndPrint_data(); }
    void printsOnePageOfPdf() {
        QFETCH(Place, place);
        Calculate(place);
        QTemporaryDir folder;
        const QString path = folder.filePath("report.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        // PrintTo returns whether printing succeeded.
        QVERIFY(Output(place)->PrintTo(printer));
        QCOMPARE(PdfPages(path), 1);
    }

    // On A5 paper a list of 21 lines does not fit at the larger face: the
    // report shrinks to one page.
    void longListShrinksToOnePage() {
        // Specificity 85 and prevalence 4 at 2000 units give a 21-line list; a Yes is queued
        // before the click for a message box the search shows.
        Enter("ss", "90", "85", "4", "2000");
        FMessages->QueueAnswer(QMessageBox::Yes);
        Click("CalcButton");
        QCOMPARE(IterationList()->count(), 21);
        QTemporaryDir folder;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath("long.pdf"));
        // On A5 the list needs the smaller face to fit on one page.
        printer.setPageSize(QPageSize(QPageSize::A5));
        QVERIFY(SSResultsForm->Output->PrintTo(printer));
        QCOMPARE(PdfPages(printer.outputFileName()), 1);
    }

    void printingToAnUnwritableFileFails() {
        SearchExample();
        QTemporaryDir folder;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        // The folder is missing, so PrintTo must report failure.
        printer.setOutputFileName(folder.filePath("no such folder/report.pdf"));
        QVERIFY(!SSResultsForm->Output->PrintTo(printer));
    }

    // The report prints the inputs the calculation ran with, not what the
    // fields were changed to afterwards.
    void reportsKeepTheInputsOfTheCalculationShown() {
        // ".05", typed with its leading point, must come back in the report as .05.
        Type("TypeILevelEdit", ".05");
        SearchExample();
        AnalyseExample();
        // The sensitivity, alpha, sample size and formula are changed after the calculations, and
        // none of these changes may reach the reports.
        Type("ssSensEdit", "80");  // mirrored into the Analyse Results tab
        Type("TypeILevelEdit", "0.1");
        Type("SamSizeSpinEdit", "500");
        Choose("TestInfPopRadioButton");
        for (const Place place : {Place::IterationList, Place::SSResults, Place::AnalysisResults}) {
            // The report text is built from each place's CalculationReport.
            const QString report = QString::fromStdString(Absentia::ReportText(Output(place)->Report()));
            QVERIFY2(report.contains("Test Sensitivity:               90 %\n"), qPrintable(report));
            QVERIFY2(report.contains("Type I Error Level (alpha):     .05\n"), qPrintable(report));
            QVERIFY2(report.contains("Formula:                        Modified Hypergeometric Exact\n"),
                     qPrintable(report));
            QVERIFY2(report.contains("Number of Diseased"), qPrintable(report));
            if (place == Place::AnalysisResults) {
                // The analysis report starts with its sample size of 398, not the 500 typed later,
                // and ends with its own copy.
                QVERIFY2(report.startsWith("Absentia Analysis\n\nInputs\nSurvey Sample Size:             398\n"),
                         qPrintable(report));
                QVERIFY(report.endsWith(Copied(place, false)));
            } else {
                QVERIFY2(report.startsWith("Absentia Sample Size\n\nInputs\n"), qPrintable(report));
                // The search reports list the iterations from the first, n 50 with cut-point 5,
                // down to the last probability of 0.048925, followed by the results window's text.
                QVERIFY2(report.contains("\nIterations\nIteration    n  Cutpoint  Probability\n"
                                         "        1   50         5     0.684813\n"),
                         qPrintable(report));
                QVERIFY(report.endsWith("     0.048925\n\nResults\n" + Copied(Place::SSResults, false)));
            }
        }
    }
};

ABSENTIA_GUI_TEST_MAIN(ResultsOutputTest)
#include "ResultsOutputTest.moc"
