// A calculation saved to a scenario file and opened again through the File
// menu's commands: every field of the main window and of the explorer comes
// back as it was typed, and the calculations give the same figures; a file
// the reader refuses changes nothing on screen; the title and the unsaved
// state; the question before unsaved changes are lost; the recent files; a
// save that cannot be written. What is on screen is read here from the
// widgets themselves, by name, not through the windows' own gathering.

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "ExplorerPooled.h"
#include "ExplorerRisk.h"
#include "GuiTestMain.h"
#include "GuiTestSupport.h"
#include "PooledWording.h"
#include "RecentFiles.h"
#include "Scenario.h"
#include "TAbsentiaMainForm.h"
#include "TAnalysisResultsForm.h"
#include "TConfidenceTab.h"
#include "TDesignExplorerForm.h"
#include "TOCTab.h"
#include "TPooledTab.h"
#include "TRegionTab.h"
#include "TResultsOutput.h"
#include "TRiskTab.h"
#include "TSSResultsForm.h"
#include "TScenarioDocument.h"

using namespace GuiTest;

namespace {

// A widget's place among the named widgets of its window, so that fields of
// the same name on different tabs stay apart.
QString PathOf(const QWidget* widget) {
    QStringList names;
    for (const QWidget* each = widget; each != nullptr; each = each->isWindow() ? nullptr : each->parentWidget())
        if (!each->objectName().isEmpty() && !each->objectName().startsWith("qt_")) names.prepend(each->objectName());
    return names.join('/');
}

// Every input a user can type or choose in the window, by its path: the
// texts of the fields, the values of the spin boxes, the choices of the
// radio buttons and lists, and the cells of the tables that take typing.
void AddInputs(const QWidget* window, QMap<QString, QString>& inputs) {
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_")) continue;
        const QString path = PathOf(widget);
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget); edit && !edit->isReadOnly())
            inputs[path] = edit->text();
        else if (const auto* spin = qobject_cast<const QSpinBox*>(widget))
            inputs[path] = QString::number(spin->value());
        else if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            inputs[path] = combo->currentText();
        else if (const auto* radio = qobject_cast<const QRadioButton*>(widget))
            inputs[path] = radio->isChecked() ? "checked" : "unchecked";
        else if (const auto* table = qobject_cast<const QTableWidget*>(widget);
                 table && table->editTriggers() != QAbstractItemView::NoEditTriggers)
            for (int row = 0; row < table->rowCount(); ++row)
                for (int column = 0; column < table->columnCount(); ++column) {
                    const QTableWidgetItem* cell = table->item(row, column);
                    inputs[QString("%1[%2,%3]").arg(path).arg(row).arg(column)] = cell ? cell->text() : QString();
                }
    }
}

QMap<QString, QString> OnScreen() {
    QMap<QString, QString> inputs;
    AddInputs(AbsentiaMainForm, inputs);
    inputs["explorer open"] = DesignExplorerForm->isVisible() ? "yes" : "no";
    if (DesignExplorerForm->isVisible()) {
        AddInputs(DesignExplorerForm, inputs);
        QStringList compared;
        for (const Absentia::ExplorerDesign& design : DesignExplorerForm->OCTab->Compared())
            compared << QString("(%1, %2)").arg(design.SampleSize).arg(design.Cutpoint);
        inputs["compared designs"] = compared.join(' ');
    }
    return inputs;
}

// The figures of both results windows and of the explorer's tabs, as their
// Copy and Print give them.
QString Figures() {
    QString figures = QString::fromStdString(Absentia::ReportText(SSResultsForm->Output->Report())) +
                      QString::fromStdString(Absentia::ReportText(AnalysisResultsForm->Output->Report()));
    if (DesignExplorerForm->isVisible()) {
        figures += QString::fromStdString(Absentia::ReportText(DesignExplorerForm->ConfidenceTab->PrintedReport()));
        figures += QString::fromStdString(Absentia::ReportText(DesignExplorerForm->RegionTab->PrintedReport()));
        figures += QString::fromStdString(Absentia::RiskTabText(DesignExplorerForm->RiskTab->Figures()));
        const Absentia::PooledTabFigures& pooled = DesignExplorerForm->PooledTab->Figures();
        figures += QString::fromStdString(Absentia::PooledText(pooled.Request, pooled.Answer));
    }
    return figures;
}

QString ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void WriteFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size()) qFatal("cannot write %s", qPrintable(path));
}

void WaitForExplorerFigures() {
    QVERIFY(QTest::qWaitFor([] { return !DesignExplorerForm->Busy(); }, 120000));
}

// A scenario unlike the one the round trip types in every field, to change
// everything on screen before the file is opened again.
Absentia::Scenario Elsewhere() {
    Absentia::Scenario other;
    other.Main.SampleSize = {"11", "22", "33", "44", "55", true};
    other.Main.Analysis = {"12", "23", "34", "45", "56", false};
    other.Main.AnalysedSampleSize = "7";
    other.Main.AnalysedReactors = "1";
    other.Main.Alpha = "0.2";
    other.Main.Beta = "0.3";
    other.Main.MaxSampleSize = "100";
    other.Main.InfPopThreshold = "500";
    other.Main.Formula = Absentia::FormulaChoice::SimpleBinomial;
    Absentia::ScenarioExplorer explorer;
    explorer.Inputs.Test = {"70", "71", "9", 900, false, 81, Absentia::FormulaChoice::SimpleBinomial, 5, "0.3", "0.4"};
    explorer.Inputs.Design = {9, 1};
    explorer.Inputs.SampleRange = "1:9";
    explorer.Inputs.CutpointRange = "0:1";
    explorer.Inputs.PrevalenceRange = "1:9";
    explorer.Confidence = {"0.1", "0.2", "0.3", 2, Absentia::OutcomeBasis::DeclaredFree, 1};
    explorer.Region = {{{"1", "2"}, {"3", "4"}, {"5", "6"}}, "9", "8", {"0.4", "0.3", "0.2", "0.1"}, 77};
    explorer.Pooled = {"1", "2", 2, 3, 44};
    explorer.Risk = {{{"1", "1", "1", "1"}, {"2", "2", "2", "2"}, {"3", "3", "3", "3"}}, 66};
    other.Explorer = explorer;
    return other;
}

}  // namespace

class ScenarioFileTest : public QObject {
    Q_OBJECT

    TAbsentiaMainForm* FForm = nullptr;
    MessageAnswerer* FMessages = nullptr;
    QTemporaryDir* FFolder = nullptr;

    QLineEdit* Field(const QString& name) { return Find<QLineEdit>(FForm, name); }
    void Type(const QString& field, const QString& text) { TypeInto(Field(field), text); }
    void Click(const QString& name) {
        auto* button = Find<QAbstractButton>(FForm, name);
        ShowTabOf(button);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
    }
    TScenarioDocument* Document() { return FForm->Document; }
    QString PathIn(const QString& name) { return QDir(FFolder->path()).absoluteFilePath(name); }
    // The unsaved state as the title shows it once the events of typing are handled.
    bool ShownModified() {
        QTest::qWait(0);
        QCoreApplication::processEvents();
        return FForm->isWindowModified();
    }

    // Both calculations on the fields as they stand, their results windows left open.
    void CalculateBoth() {
        Click("CalcButton");
        QVERIFY(SSResultsForm->isVisible());
        MakeActive(FForm);
        Click("AnalyseCalcButton");
        QVERIFY(AnalysisResultsForm->isVisible());
        MakeActive(FForm);
    }

    // Every field typed as a user would, with texts the program would not
    // write itself: a prevalence with many decimals, the number of diseased
    // units chosen on the Analyse Results tab, a formula and limits other
    // than the defaults; then the explorer on that search with every tab's
    // inputs changed, herd classes and risk groups pasted.
    void TypeEverything() {
        Type("ssSensEdit", "87.125");
        Type("ssSpecEdit", "99.50");
        Type("ssPopSpinEdit", "1234");
        Type("ssPrevEdit", "2.718281828459045");
        MoveFocusTo(Field("ssSensEdit"));
        Type("SamSizeSpinEdit", "300");
        Type("PosSpinEdit", "4");
        Click("NumDisRadioButton");
        Type("DisSpinEdit", "17");
        MoveFocusTo(Field("SamSizeSpinEdit"));
        Type("TypeILevelEdit", "0.010");
        Type("TypeIILevelEdit", ".05");
        Type("MaxSSSpinEdit", "4321");
        Type("InfPopSizeSpinEdit", "20000");
        Click("TestBinomRadioButton");
        MoveFocusTo(Field("TypeILevelEdit"));
        CalculateBoth();

        FForm->ExploreDesigns();
        TDesignExplorerForm* explorer = DesignExplorerForm;
        Find<QLineEdit>(explorer, "SampleRangeEdit")->setText("150:450:3");
        Find<QLineEdit>(explorer, "CutpointRangeEdit")->setText("0:9");
        Find<QLineEdit>(explorer, "PrevalenceRangeEdit")->setText("0.5:8:0.25");
        explorer->OCTab->CompareDesign({250, 2});
        explorer->OCTab->CompareDesign({320, 5});
        explorer->ConfidenceTab->PriorEdit->setText("0.625");
        explorer->ConfidenceTab->IntroductionEdit->setText("0.015");
        explorer->ConfidenceTab->PeriodsSpinBox->setValue(12);
        explorer->ConfidenceTab->ReactorsRadioButton->setChecked(true);
        explorer->ConfidenceTab->ReactorsSpinBox->setValue(3);
        explorer->RegionTab->PasteClassRows("Herd size\tHerds\n40\t120\n250\t35\n1500\t4\n");
        explorer->RegionTab->WithinPrevEdit->setText("12.5");
        explorer->RegionTab->HerdBetaEdit->setText("0.010");
        explorer->PooledTab->PoolSensEdit->setText("92.5");
        explorer->PooledTab->PoolSpecEdit->setText("99.75");
        explorer->PooledTab->PoolSizeSpinBox->setValue(4);
        explorer->RiskTab->PasteGroupRows("3\t20\t50\t300\n1\t80\t50\t1200\n");
        WaitForExplorerFigures();
    }

private slots:
    void init() {
        RecentFiles::Clear();
        FFolder = new QTemporaryDir;
        FForm = StartProgram();
        FMessages = new MessageAnswerer;
    }
    void cleanup() {
        delete FMessages;
        EndProgram();
        delete FFolder;
    }

    // Saved, everything changed, opened again: every input as it was typed,
    // the explorer open on its inputs, and the same figures everywhere.
    void everyFieldComesBackExactly() {
        TypeEverything();
        const QMap<QString, QString> typed = OnScreen();
        const QString figures = Figures();
        QCOMPARE(typed.value("AbsentiaMainForm/ClientArea/PageControl1/SampleSizeTabSheet/GroupBox3/ssPrevEdit"),
                 "2.718281828459045");
        QCOMPARE(typed.value("DesignExplorerForm/ClientArea/ContentArea/ExplorerTabs/RegionTab/RegionClasses/RegionClassTable[2,0]"),
                 "1500");

        const QString path = PathIn("herd.absentia");
        QVERIFY(Document()->SaveTo(path));
        QVERIFY(!ShownModified());

        FForm->ApplyScenario(Elsewhere());
        WaitForExplorerFigures();
        const QMap<QString, QString> changed = OnScreen();
        // A radio button's group changes with the one checked.
        for (auto field = typed.begin(); field != typed.end(); ++field)
            if (field.key() != "explorer open" && field.value() != "unchecked")
                QVERIFY2(changed.value(field.key()) != field.value(), qPrintable(field.key() + " did not change"));
        FForm->ApplyScenario(Absentia::Scenario{});  // the explorer closed as well
        QVERIFY(!DesignExplorerForm->isVisible());

        QVERIFY(Document()->OpenFile(path));
        QCOMPARE(FMessages->SeenTexts(), QStringList());
        QCOMPARE(OnScreen(), typed);
        QVERIFY(!ShownModified());
        WaitForExplorerFigures();
        CalculateBoth();
        QCOMPARE(Figures(), figures);
    }

    // Each kind of file the reader refuses: the reason, naming the file, and
    // everything on screen as it was, the explorer still open.
    void refusedFileChangesNothing_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("reason");
        Absentia::Scenario sample = Elsewhere();
        const QByteArray valid = QByteArray::fromStdString(Absentia::WriteScenario(sample));
        QVERIFY(valid.contains("\"alpha\": \"0.2\""));
        QVERIFY(valid.contains("\"version\": 1,"));
        QTest::newRow("not JSON") << QByteArray("{ \"format\": \"absentia-scenario\", ") << "it is not JSON";
        QTest::newRow("an empty file") << QByteArray() << "it is not JSON";
        QTest::newRow("a foreign format") << QByteArray("{ \"format\": \"spreadsheet\", \"version\": 1 }")
                                          << "it is not an Absentia scenario";
        QTest::newRow("a newer version") << QByteArray(valid).replace("\"version\": 1,", "\"version\": 2,")
                                         << "it was written by a newer Absentia";
        QTest::newRow("a field of the wrong type")
            << QByteArray(valid).replace("\"alpha\": \"0.2\"", "\"alpha\": 0.2") << "main.options.alpha";
    }
    void refusedFileChangesNothing() {
        QFETCH(QByteArray, contents);
        QFETCH(QString, reason);
        const QString saved = PathIn("saved.absentia");
        Type("ssSensEdit", "93");
        QVERIFY(Document()->SaveTo(saved));
        Type("ssSpecEdit", "97");
        FForm->ExploreDesigns();
        WaitForExplorerFigures();
        const QMap<QString, QString> before = OnScreen();
        const Absentia::Scenario gathered = FForm->GatherScenario();
        const QString title = FForm->windowTitle();
        QVERIFY(ShownModified());

        const QString bad = PathIn("bad.absentia");
        WriteFile(bad, contents);
        QVERIFY(!Document()->OpenFile(bad));
        QCOMPARE(FMessages->Seen().size(), 1);
        const SeenMessage& message = FMessages->Seen().first();
        QCOMPARE(message.Icon, QMessageBox::Critical);
        QVERIFY2(message.Text.startsWith("Could not open " + bad + ": " + reason), qPrintable(message.Text));
        QCOMPARE(OnScreen(), before);
        QVERIFY(FForm->GatherScenario() == gathered);
        QCOMPARE(FForm->windowTitle(), title);
        QCOMPARE(Document()->FilePath(), saved);
        QVERIFY(ShownModified());
        QCOMPARE(RecentFiles::List(), QStringList{saved});
    }

    // The title names the file; the "*" follows what the windows hold
    // against what was last opened or saved, not the typing itself.
    void titleShowsTheFileAndUnsavedChanges() {
        QCOMPARE(FForm->windowTitle(), "Absentia[*]");
        QVERIFY(!ShownModified());
        Type("ssSensEdit", "90");
        QVERIFY(ShownModified());
        Type("ssSensEdit", "");
        QVERIFY(!ShownModified());  // typed back to what it was

        Type("ssSensEdit", "90");
        const QString first = PathIn("first.absentia");
        QVERIFY(Document()->SaveTo(first));
        QCOMPARE(FForm->windowTitle(), "Absentia - first.absentia[*]");
        QVERIFY(!ShownModified());
        Click("TestInfPopRadioButton");
        QVERIFY(ShownModified());
        Click("TestHyperRadioButton");
        QVERIFY(!ShownModified());

        // The explorer's inputs belong to the calculation while it is open.
        FForm->ExploreDesigns();
        QVERIFY(ShownModified());
        const QString second = PathIn("second.absentia");
        QVERIFY(Document()->SaveTo(second));
        QCOMPARE(FForm->windowTitle(), "Absentia - second.absentia[*]");
        DesignExplorerForm->ConfidenceTab->PriorEdit->setText("0.9");
        QVERIFY(Document()->HasUnsavedChanges());
        QTest::mouseClick(DesignExplorerForm->ExitButton, Qt::LeftButton);
        QVERIFY(!DesignExplorerForm->isVisible());
        QVERIFY(ShownModified());

        QVERIFY(Document()->OpenFile(first));
        QCOMPARE(FForm->windowTitle(), "Absentia - first.absentia[*]");
        QVERIFY(!ShownModified());
        QCOMPARE(Field("ssSensEdit")->text(), "90");
    }

    // Closing with unsaved changes asks; Cancel, and a save that fails, keep
    // the window open with the changes.
    void closingWithUnsavedChangesAsks_data() {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("folderGone");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("fileSensitivity");  // what the file holds afterwards
        QTest::newRow("Cancel") << QMessageBox::Cancel << false << false << "90";
        QTest::newRow("Discard") << QMessageBox::Discard << false << true << "90";
        QTest::newRow("Save") << QMessageBox::Save << false << true << "95";
        QTest::newRow("Save that fails") << QMessageBox::Save << true << false << "";
    }
    void closingWithUnsavedChangesAsks() {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, folderGone);
        QFETCH(bool, closed);
        QFETCH(QString, fileSensitivity);
        QVERIFY(QDir(FFolder->path()).mkdir("plans"));
        const QString path = PathIn("plans/herd.absentia");
        Type("ssSensEdit", "90");
        QVERIFY(Document()->SaveTo(path));
        Type("ssSensEdit", "95");
        if (folderGone) QVERIFY(QDir(PathIn("plans")).removeRecursively());

        FMessages->QueueAnswer(answer);
        QCOMPARE(FForm->close(), closed);
        QCOMPARE(FForm->isVisible(), !closed);
        QVERIFY(!FMessages->Seen().isEmpty());
        QCOMPARE(FMessages->Seen().first().Text, "Save the changes to herd.absentia?");
        QCOMPARE(FMessages->Seen().first().Buttons,
                 QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        if (folderGone) {
            QCOMPARE(FMessages->Seen().size(), 2);
            QVERIFY2(FMessages->Seen().last().Text.startsWith("Could not save " + path),
                     qPrintable(FMessages->Seen().last().Text));
        }
        QCOMPARE(QFile::exists(path), !fileSensitivity.isEmpty());
        if (!fileSensitivity.isEmpty())
            QVERIFY(ReadFile(path).contains(QString("\"sensitivity\": \"%1\"").arg(fileSensitivity)));
        if (!closed) QVERIFY(ShownModified());
    }

    // Nothing to lose, nothing asked.
    void closingWithoutChangesAsksNothing() {
        Type("ssSensEdit", "90");
        QVERIFY(Document()->SaveTo(PathIn("herd.absentia")));
        QVERIFY(FForm->close());
        QCOMPARE(FMessages->SeenTexts(), QStringList());
    }

    // Opening another file with unsaved changes asks the same question
    // before the file is chosen.
    void openingAnotherFileAsksFirst_data() {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("sensitivity");
        QTest::newRow("Cancel") << QMessageBox::Cancel << "none" << "91";
        QTest::newRow("Discard") << QMessageBox::Discard << "OpenScenarioDialog" << "80";
    }
    void openingAnotherFileAsksFirst() {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(QString, dialog);
        QFETCH(QString, sensitivity);
        const QString other = PathIn("other.absentia");
        Type("ssSensEdit", "80");
        QVERIFY(Document()->SaveTo(other));
        Type("ssSensEdit", "91");
        FMessages->QueueAnswer(answer);
        DialogAnswerer answerer("OpenScenarioDialog", [&](QDialog* shown) {
            auto* files = static_cast<QFileDialog*>(shown);
            QCOMPARE(files->nameFilters(), QStringList{TScenarioDocument::FileFilter});
            ChooseFileName(files, other);
        });
        Document()->OpenAction->trigger();
        QCOMPARE(FMessages->SeenTexts(), QStringList{"Save the changes to other.absentia?"});
        QCOMPARE(answerer.Seen(), dialog);
        QCOMPARE(Field("ssSensEdit")->text(), sensitivity);
    }

    // The latest first, each file once, at most eight; a file that is gone
    // is reported and leaves the list, the screen as it was.
    void recentFiles() {
        QStringList saved;
        for (int i = 1; i <= 10; ++i) {
            saved.prepend(PathIn(QString("plan%1.absentia").arg(i)));
            Type("ssSensEdit", QString::number(80 + i));
            QVERIFY(Document()->SaveTo(saved.first()));
        }
        QCOMPARE(RecentFiles::List(), saved.mid(0, RecentFiles::MostRecentFiles));

        QVERIFY(Document()->OpenFile(PathIn("plan4.absentia")));
        QCOMPARE(RecentFiles::List().mid(0, 3),
                 (QStringList{PathIn("plan4.absentia"), PathIn("plan10.absentia"), PathIn("plan9.absentia")}));
        QCOMPARE(RecentFiles::List().size(), RecentFiles::MostRecentFiles);

        QMenu* recent = Find<QMenu>(FForm, "OpenRecentMenu");
        emit recent->aboutToShow();
        QCOMPARE(recent->actions().first()->text(), "&1 " + QDir::toNativeSeparators(PathIn("plan4.absentia")));
        QCOMPARE(recent->actions().last(), Document()->ClearRecentAction);

        QVERIFY(QFile::remove(PathIn("plan9.absentia")));
        const QMap<QString, QString> before = OnScreen();
        recent->actions()[2]->trigger();
        QCOMPARE(FMessages->SeenTexts(),
                 QStringList{"Could not open " + PathIn("plan9.absentia") + ": the file is no longer there."});
        QVERIFY(!RecentFiles::List().contains(PathIn("plan9.absentia")));
        QCOMPARE(RecentFiles::List().mid(0, 2), (QStringList{PathIn("plan4.absentia"), PathIn("plan10.absentia")}));
        QCOMPARE(OnScreen(), before);
        QCOMPARE(Document()->FilePath(), PathIn("plan4.absentia"));

        // Opened from the list, a file goes back to the top.
        emit recent->aboutToShow();
        recent->actions()[1]->trigger();
        QCOMPARE(Document()->FilePath(), PathIn("plan10.absentia"));
        QCOMPARE(Field("ssSensEdit")->text(), "90");
        QCOMPARE(RecentFiles::List().first(), PathIn("plan10.absentia"));

        Document()->ClearRecentAction->trigger();
        QCOMPARE(RecentFiles::List(), QStringList());
    }

    // A file that cannot be written: the reason, no file, and the changes
    // still unsaved under the old title.
    void saveThatCannotBeWrittenIsReported_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("a missing folder") << "no such folder/herd.absentia";
        QTest::newRow("a file where the folder should be") << "plain.txt/herd.absentia";
    }
    void saveThatCannotBeWrittenIsReported() {
        QFETCH(QString, path);
        WriteFile(PathIn("plain.txt"), "not a folder\n");
        Type("ssSensEdit", "90");
        QVERIFY(ShownModified());
        QVERIFY(!Document()->SaveTo(PathIn(path)));
        QCOMPARE(FMessages->Seen().size(), 1);
        QCOMPARE(FMessages->Seen().first().Icon, QMessageBox::Critical);
        QVERIFY2(FMessages->Seen().first().Text.startsWith("Could not save " + PathIn(path) + ": "),
                 qPrintable(FMessages->Seen().first().Text));
        QVERIFY(!QFile::exists(PathIn(path)));
        QCOMPARE(Document()->FilePath(), QString());
        QCOMPARE(FForm->windowTitle(), "Absentia[*]");
        QVERIFY(ShownModified());
        QCOMPARE(RecentFiles::List(), QStringList());
    }

    // Save without a file yet asks for one; the name gets the extension.
    void firstSaveAsksForTheFile() {
        Type("ssSensEdit", "90");
        DialogAnswerer answerer("SaveScenarioDialog", [&](QDialog* shown) {
            auto* files = static_cast<QFileDialog*>(shown);
            files->setDirectory(FFolder->path());
            ChooseFileName(files, "herd");
        });
        Document()->SaveAction->trigger();
        QCOMPARE(answerer.Seen(), "SaveScenarioDialog");
        QCOMPARE(Document()->FilePath(), PathIn("herd.absentia"));
        QVERIFY(ReadFile(PathIn("herd.absentia")).contains("\"sensitivity\": \"90\""));
        QCOMPARE(FForm->windowTitle(), "Absentia - herd.absentia[*]");
    }

    // Both windows' File menus hold the same commands; the main window's ends with Exit.
    void fileMenusOfBothWindows() {
        const auto texts = [](const QMenu* menu) {
            QStringList entries;
            for (const QAction* action : menu->actions()) entries << (action->isSeparator() ? "-" : action->text());
            return entries;
        };
        const QStringList shared{"&Open…", "Open &Recent", "-", "&Save", "Save &As…"};
        QCOMPARE(texts(FForm->FileMenu), shared + QStringList({"-", "E&xit"}));
        QCOMPARE(texts(DesignExplorerForm->FileMenu), shared);
        QCOMPARE(Document()->OpenAction->shortcut(), QKeySequence(QKeySequence::Open));
        QCOMPARE(Document()->SaveAction->shortcut(), QKeySequence(QKeySequence::Save));
        QCOMPARE(Document()->SaveAsAction->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    }
};

ABSENTIA_GUI_TEST_MAIN(ScenarioFileTest)
#include "ScenarioFileTest.moc"
