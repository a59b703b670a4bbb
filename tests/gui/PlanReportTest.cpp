// The survey plan report as a PDF: reports of a search (a finite-population
// formula, and the binomial with an iteration list long enough to run over a
// page), of an analysis and of the explorer with its confidence of freedom
// and region design, each on A4 and on US Letter. Read back with poppler's
// tools: the text layer holds every figure as absentia-cli prints it for the
// same inputs, the pages are the paper's size, each page says "Page i of N",
// the fonts are embedded. Then Report… of the windows themselves, and a
// report that cannot be saved.
//
// PLAN_REPORT_KEEP=DIR keeps the PDFs there, to look at.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

#include "ExplorerConfidence.h"
#include "ExplorerDefaults.h"
#include "ExplorerRegion.h"
#include "GuiTestMain.h"
#include "GuiTestSupport.h"
#include "InputChecks.h"
#include "PlanReportPdf.h"
#include "PlanReports.h"
#include "PrevalenceConversion.h"
#include "SampleSizeSearch.h"
#include "SurveyAnalysis.h"
#include "TAbsentiaMainForm.h"
#include "TAnalysisResultsForm.h"
#include "TDesignExplorerForm.h"
#include "TRegionTab.h"
#include "TResultsOutput.h"
#include "TSSResultsForm.h"

using namespace GuiTest;

namespace {

const Absentia::ReportDating Dating{"2026-12-16", ABSENTIA_VERSION};

// What the report must hold: phrases, each as absentia-cli prints it (or
// built from its figures), compared with the PDF's text with every run of
// blanks and line ends as one blank.
struct ReportCase {
    Absentia::SurveyPlanReport Report;
    QStringList Phrases;
    // A table that runs over pages: its header, which stands on every page
    // that holds its rows, and its rows.
    QString Header;
    QStringList Rows;
};

QString Simplified(const QString& text) { return text.simplified(); }

// Every line of absentia-cli's output that holds a figure, each as one phrase.
QStringList Lines(const QString& output) {
    QStringList lines;
    for (const QString& line : output.split('\n', Qt::SkipEmptyParts)) lines << Simplified(line);
    return lines;
}

// "Label: value" or "Label = value" lines of absentia-cli's output, by label.
QString Value(const QString& output, const QString& label) {
    for (const QString& line : output.split('\n'))
        for (const QString& separator : {QString(": "), QString(" = ")})
            if (line.startsWith(label + separator)) return line.mid(label.size() + separator.size());
    qFatal("absentia-cli printed no %s", qPrintable(label));
}

// absentia-cli's output; a refusal ends the test, a stop warning (status 3) is
// output when `stopped` allows it.
QString Checked(const QStringList& arguments, bool stopped = false) {
    const CliOutcome run = RunCli(arguments);
    if (run.Status != 0 && !(stopped && run.Status == 3)) qFatal("absentia-cli %s: %s", qPrintable(arguments.join(' ')), qPrintable(run.Err));
    return run.Out;
}

// The test's arguments of absentia-cli.
QStringList TestArguments(const Absentia::RecordedInputs& inputs, const QString& formula) {
    return {"--sens", QString::fromStdString(inputs.SensText), "--spec", QString::fromStdString(inputs.SpecText),
            "--pop", QString::number(inputs.Population), "--formula", formula};
}

// `absentia-cli curve`'s rows and formula line for the design over the range.
QStringList CurvePhrases(const QStringList& test, const QString& range, int n, int c) {
    return Lines(Checked(QStringList{"curve", "--prev", range, "--sample", QString::number(n), "--cutpoint",
                                     QString::number(c)} + test));
}

Absentia::RecordedInputs Inputs(const std::string& sens, const std::string& spec, const std::string& prev,
                                int32_t population, Absentia::FormulaChoice formula, int32_t maxSample) {
    Absentia::CalcSettings settings;
    settings.Formula = formula;
    settings.MaxSampleSize = maxSample;
    settings.D = int32_t(Absentia::DiseasedFromPrevalenceText(prev, population).value());
    return {sens, spec, prev, population, settings, {}};
}

const char* FormulaOption(Absentia::FormulaChoice formula) {
    switch (formula) {
    case Absentia::FormulaChoice::ModHyperExact: return "exact";
    case Absentia::FormulaChoice::ModBinomApprox: return "approx";
    case Absentia::FormulaChoice::SimpleBinomial: break;
    }
    return "binomial";
}

// A search as absentia-cli runs it, and the report of its result.
ReportCase SearchCase(const Absentia::RecordedInputs& inputs) {
    const Absentia::CalcSettings& settings = inputs.Settings;
    const Absentia::TypedPercentages typed = Absentia::ConvertPercentages(inputs.SensText, inputs.SpecText, inputs.PrevText);
    std::vector<Absentia::TIterationLine> lines;
    const Absentia::SampleSizeOutcome outcome = Absentia::SearchSampleSize(
        Absentia::AcceptedSampleSizeInputs(typed, inputs.Population, settings),
        [&lines](const Absentia::TIterationLine& line) { lines.push_back(line); });
    if (outcome.Kind != Absentia::OutcomeKind::Result) qFatal("the search found no design");

    const QStringList test = TestArguments(inputs, FormulaOption(settings.Formula));
    const QString out = Checked(QStringList{"sample-size", "--prev", QString::fromStdString(inputs.PrevText),
                                            "--max-sample", QString::number(settings.MaxSampleSize)} + test);
    ReportCase expected{Absentia::SearchPlanReport(inputs, lines, outcome.Result, Dating), {}, {}, {}};
    QStringList& phrases = expected.Phrases;
    // The iteration list, line by line, its header among them.
    for (const QString& line : Lines(out))
        if (!line.contains(':') && !line.contains('=')) phrases << line;
    phrases << "Sample size n " + Value(out, "Required Sample Size") << "Cut-point c " + Value(out, "Cutpoint number of reactors");
    for (const QString figure : {"Type I Error", "Type II Error", "Herd-level Sensitivity", "Herd-level Specificity"}) {
        // "Type I error 0.0488 0.05 met": the search's design meets both levels.
        QString name = figure;
        name.replace("Error", "error").replace("Sensitivity", "sensitivity").replace("Specificity", "specificity");
        phrases << QString("%1 %2 %3 met").arg(name, Value(out, "Actual " + figure), Value(out, "Target " + figure));
    }
    phrases << Value(out, "Explanation");
    phrases << out.split('\n').filter("formula.").front();
    const int n = Value(out, "Required Sample Size").toInt(), c = Value(out, "Cutpoint number of reactors").toInt();
    const Absentia::ExplorerTest explorerTest{inputs.SensText, inputs.SpecText, inputs.PrevText, inputs.Population};
    // The curve's 151 points: more than a page holds below the plot.
    const QStringList curve =
        CurvePhrases(test, QString::fromStdString(Absentia::DefaultPrevalenceRange(explorerTest)), n, c);
    phrases << curve;
    expected.Header = curve.front();
    expected.Rows = curve.mid(1, curve.size() - 2);
    return expected;
}

ReportCase AnalysisCase() {
    Absentia::RecordedInputs inputs = Inputs("90", "95", "5", 1000, Absentia::FormulaChoice::ModHyperExact, 3200);
    inputs.Survey = Absentia::SurveyCounts{365, 25};
    const Absentia::AnalysisInputs accepted = Absentia::AcceptedAnalysisInputs(
        Absentia::ConvertPercentages(inputs.SensText, inputs.SpecText, inputs.PrevText), inputs.Population, 365, 25,
        inputs.Settings);
    const Absentia::TCalcState state = Absentia::AnalysisState(accepted, Absentia::AnalyseSurvey(accepted));
    const QString out = Checked(QStringList{"analyse", "--prev", "5", "--sample", "365", "--reactors", "25"} +
                                TestArguments(inputs, "exact"));
    return {Absentia::AnalysisPlanReport(inputs, Absentia::ComposeAnalysisResultsTexts(state, inputs.Settings), Dating),
            Lines(out) << "Survey Sample Size: 365" << "Number of positive reactors: 25", {}, {}};
}

// The explorer on a design of its own (not the search's 136, 3), with the
// confidence of freedom over twelve periods and a region of three herd
// classes of 700 herds.
ReportCase ExplorerCase() {
    Absentia::ExplorerInputs inputs;
    inputs.Test = {"90", "99", "5", 1000};
    inputs.Design = {150, 4};
    inputs.PrevalenceRange = "0:15:0.5";
    Absentia::ConfidenceTabInputs confidenceInputs;
    confidenceInputs.IntroductionText = "0.02";
    confidenceInputs.Periods = 12;
    confidenceInputs.TargetText = "0.99";
    const Absentia::RegionTabInputs regionInputs{
        .Classes = {{"100", "200"}, {"500", "100"}, {"50", "400"}}, .WithinPrevText = "20", .HerdPrevText = "5"};
    const Absentia::ConfidenceFigures confidence =
        Absentia::ComputeConfidence(inputs.Test, inputs.Design, confidenceInputs);
    const Absentia::RegionTabFigures region = Absentia::ComputeRegion(inputs.Test, regionInputs);

    const QStringList test{"--sens", "90", "--spec", "99", "--pop", "1000", "--formula", "exact"};
    ReportCase expected{Absentia::ExplorerPlanReport(inputs, confidence, region, Dating), {}, {}, {}};
    QStringList& phrases = expected.Phrases;
    const QString evaluate =
        Checked(QStringList{"evaluate", "--prev", "5", "--sample", "150", "--cutpoint", "4"} + test);
    for (const auto& [figure, level, meets] :
         {std::tuple{"Type I error", "0.05", "Meets alpha 0.05"}, std::tuple{"Type II error", "0.05", "Meets beta 0.05"}}) {
        const QString row = Lines(evaluate).filter(QRegularExpression(QString("^") + figure + " ")).front();
        const QString met = Lines(evaluate).filter(meets).front().endsWith("yes") ? "met" : "not met";
        phrases << QString("%1 %2 %3").arg(row, level, met);
    }
    for (const QString& line : Lines(evaluate))
        if (line.startsWith("Herd-level")) phrases << line;
    phrases << CurvePhrases(test, "0:15:0.5", 150, 4);
    phrases << Lines(Checked(QStringList{"confidence", "--prev", "5", "--sample", "150", "--cutpoint", "4", "--intro",
                                         "0.02", "--periods", "12", "--target", "0.99"} + test));
    phrases << Lines(Checked({"region", "--sens", "90", "--spec", "99", "--herds", "100:200,500:100,50:400",
                              "--within-prev", "20", "--herd-prev", "5"}));
    phrases << "Test 150 units; declare the population free when 4 or fewer of them react.";
    return expected;
}

QString Run(const QString& program, const QStringList& arguments) {
    QProcess run;
    run.start(program, arguments);
    if (!run.waitForFinished(60000)) qFatal("%s did not finish", qPrintable(program));
    return QString::fromUtf8(run.readAllStandardOutput());
}

// The PDF's pages: their count and size in points, from pdfinfo.
struct PdfPages {
    int Count = 0;
    double Width = 0, Height = 0;
};
PdfPages PagesOf(const QString& path) {
    const QString info = Run("pdfinfo", {path});
    const auto pages = QRegularExpression("Pages:\\s+(\\d+)").match(info);
    const auto size = QRegularExpression("Page size:\\s+([0-9.]+) x ([0-9.]+) pts").match(info);
    if (!pages.hasMatch() || !size.hasMatch()) qFatal("pdfinfo: %s", qPrintable(info));
    return {pages.captured(1).toInt(), size.captured(1).toDouble(), size.captured(2).toDouble()};
}

// The "emb" column of every font pdffonts lists.
QStringList EmbeddedColumn(const QString& fonts) {
    const QStringList lines = fonts.split('\n', Qt::SkipEmptyParts);
    const qsizetype column = lines.front().indexOf("emb");
    QStringList embedded;
    for (const QString& line : lines.mid(2)) embedded << line.mid(column, 3);
    return embedded;
}

QString KeptPath(const QTemporaryDir& dir, const QString& name) {
    const QString keep = qEnvironmentVariable("PLAN_REPORT_KEEP");
    return keep.isEmpty() ? dir.filePath(name) : QDir(keep).filePath(name);
}

}  // namespace

class PlanReportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(Dir.isValid()); }

    void ReportHoldsTheCliFigures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::function<ReportCase()>>("make");
        QTest::addColumn<int>("paper");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        const std::vector<std::pair<QString, std::function<ReportCase()>>> cases{
            {"search-hypergeometric",
             [] { return SearchCase(Inputs("90", "95", "5", 1000, Absentia::FormulaChoice::ModHyperExact, 3200)); }},
            {"search-approx",
             [] { return SearchCase(Inputs("80", "98", "2", 3000, Absentia::FormulaChoice::ModBinomApprox, 3200)); }},
            // At the threshold and above: the binomial, and 31 candidates.
            {"search-binomial-long",
             [] { return SearchCase(Inputs("20", "99", "1", 50000, Absentia::FormulaChoice::ModHyperExact, 50000)); }},
            {"analysis", AnalysisCase},
            {"explorer", ExplorerCase},
        };
        for (const auto& [name, make] : cases) {
            QTest::addRow("%s A4", qPrintable(name)) << name + "-a4" << make << int(QPageSize::A4) << 595.276 << 841.89;
            QTest::addRow("%s Letter", qPrintable(name)) << name + "-letter" << make << int(QPageSize::Letter) << 612.0 << 792.0;
        }
    }

    void ReportHoldsTheCliFigures() {
        QFETCH(QString, name);
        QFETCH(std::function<ReportCase()>, make);
        QFETCH(int, paper);
        QFETCH(double, width);
        QFETCH(double, height);
        const ReportCase expected = make();
        const QString path = KeptPath(Dir, name + ".pdf");
        QVERIFY(SavePlanReport(nullptr, path, expected.Report, QPageSize::PageSizeId(paper)));

        const PdfPages pages = PagesOf(path);
        QCOMPARE(qRound(pages.Width), qRound(width));
        QCOMPARE(qRound(pages.Height), qRound(height));
        const QString layout = PdfText(path);
        const QStringList pageTexts = layout.split('\f', Qt::SkipEmptyParts);
        QCOMPARE(pageTexts.size(), pages.Count);
        for (int i = 0; i < pages.Count; ++i)
            QVERIFY2(pageTexts[i].contains(QString("Page %1 of %2").arg(i + 1).arg(pages.Count)), qPrintable(pageTexts[i]));
        QVERIFY(pageTexts.front().simplified().startsWith("Survey plan report Absentia " ABSENTIA_VERSION ", 2026-12-16"));

        const QString text = Simplified(layout);
        for (const QString& phrase : expected.Phrases)
            QVERIFY2(text.contains(phrase), qPrintable("missing: " + phrase + "\nin: " + text));
        if (!expected.Rows.isEmpty()) {
            // Every page that holds rows of the table holds its header; the rows run over two pages or more.
            int pagesWithRows = 0;
            for (const QString& page : pageTexts) {
                const QString pageText = Simplified(page);
                const bool rows = std::any_of(expected.Rows.begin(), expected.Rows.end(),
                                              [&pageText](const QString& row) { return pageText.contains(row); });
                pagesWithRows += rows;
                if (rows) QVERIFY2(pageText.contains(expected.Header), qPrintable(page));
            }
            QVERIFY2(pagesWithRows >= 2, qPrintable(layout));
        }
        const QStringList embedded = EmbeddedColumn(PdfFonts(path));
        QVERIFY(!embedded.isEmpty());
        for (const QString& column : embedded) QCOMPARE(column, QString("yes"));
    }

    // Report… of the results windows and the explorer after the worked
    // example's search and analysis in the main window: the windows' own
    // figures in the reports, the explorer's confidence of freedom always
    // (its tab has figures from the start), its region once a class is typed.
    void ReportOfTheWindows() {
        TAbsentiaMainForm* form = StartProgram();
        MessageAnswerer answerer;
        for (const QString tab : {"ss", ""}) {
            TypeInto(Find<QLineEdit>(form, tab + "SensEdit"), "90");
            TypeInto(Find<QLineEdit>(form, tab + "SpecEdit"), "95");
            TypeInto(Find<QLineEdit>(form, tab + "PrevEdit"), "5");
            TypeInto(Find<QLineEdit>(form, tab + "PopSpinEdit"), "100000");
        }
        TypeInto(Find<QLineEdit>(form, "SamSizeSpinEdit"), "398");
        TypeInto(Find<QLineEdit>(form, "PosSpinEdit"), "27");
        const QStringList test{"--sens", "90", "--spec", "95", "--prev", "5", "--pop", "100000"};
        const QString search = Checked(QStringList{"sample-size"} + test);
        const QString analysis = Checked(QStringList{"analyse", "--sample", "398", "--reactors", "27"} + test);

        auto* calculate = Find<QPushButton>(form, "CalcButton");
        ShowTabOf(calculate);
        QTest::mouseClick(calculate, Qt::LeftButton);
        QVERIFY(SSResultsForm->isVisible());
        QVERIFY(SSResultsForm->findChild<QAction*>("ReportAction") != nullptr);
        const QString searchPath = KeptPath(Dir, "window-search.pdf");
        QVERIFY(SSResultsForm->Output->SaveReportTo(searchPath, QPageSize::A4, Dating));
        const QString searchText = Simplified(PdfText(searchPath));
        for (const QString& phrase :
             {"Sample size n " + Value(search, "Required Sample Size"),
              "Type I error " + Value(search, "Actual Type I Error") + " 0.05 met", Value(search, "Explanation")})
            QVERIFY2(searchText.contains(phrase), qPrintable(phrase));

        auto* analyse = Find<QPushButton>(form, "AnalyseCalcButton");
        ShowTabOf(analyse);
        QTest::mouseClick(analyse, Qt::LeftButton);
        QVERIFY(AnalysisResultsForm->isVisible());
        const QString analysisPath = KeptPath(Dir, "window-analysis.pdf");
        QVERIFY(AnalysisResultsForm->Output->SaveReportTo(analysisPath, QPageSize::Letter, Dating));
        const QString analysisText = Simplified(PdfText(analysisPath));
        for (const QString& line : Lines(analysis)) QVERIFY2(analysisText.contains(line), qPrintable(line));

        QTest::mouseClick(Find<QPushButton>(SSResultsForm, "ExploreButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!DesignExplorerForm->Busy(), 30000);
        QVERIFY(DesignExplorerForm->ReportButton->isEnabled());
        const QString explorerPath = KeptPath(Dir, "window-explorer.pdf");
        QVERIFY(DesignExplorerForm->SaveReportTo(explorerPath, QPageSize::A4, Dating));
        QString explorerText = Simplified(PdfText(explorerPath));
        QVERIFY(explorerText.contains("Test 398 units; declare the population free when 27 or fewer of them react."));
        QVERIFY(explorerText.contains("Confidence of freedom"));
        QVERIFY(!explorerText.contains("Region design"));

        Absentia::RegionTabInputs region = DesignExplorerForm->RegionTab->Inputs();
        region.Classes = {{"100", "20"}, {"500", "10"}};
        DesignExplorerForm->RegionTab->Fill(region);
        DesignExplorerForm->RegionTab->RecomputeNow();
        QTRY_VERIFY_WITH_TIMEOUT(!DesignExplorerForm->Busy(), 30000);
        QVERIFY(DesignExplorerForm->SaveReportTo(explorerPath, QPageSize::A4, Dating));
        explorerText = Simplified(PdfText(explorerPath));
        // Too few herds for the region's targets: the design stops, and says so.
        const QString regionOut = Checked({"region", "--sens", "90", "--spec", "95", "--herds", "100:20,500:10",
                                           "--within-prev", "20", "--herd-prev", "2"},
                                          true);
        for (const QString& line : Lines(regionOut)) QVERIFY2(explorerText.contains(line), qPrintable(line));
        QCOMPARE(answerer.SeenTexts(), QStringList());

        // A folder that is not there: reported, nothing written.
        const QString missing = Dir.filePath("missing/report.pdf");
        QVERIFY(!SSResultsForm->Output->SaveReportTo(missing, QPageSize::A4, Dating));
        QCOMPARE(answerer.SeenTexts().size(), 1);
        QVERIFY2(answerer.SeenTexts().front().startsWith("Could not save " + missing + ": "),
                 qPrintable(answerer.SeenTexts().front()));
        QVERIFY(!QFile::exists(missing));
        EndProgram();
    }

private:
    QTemporaryDir Dir;
};

ABSENTIA_GUI_TEST_MAIN(PlanReportTest)
#include "PlanReportTest.moc"
