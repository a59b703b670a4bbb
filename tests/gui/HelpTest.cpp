// The help: the Help buttons and F1 open the right topics, in the main window
// and in the results windows, every page is built into the program with links
// that lead to other topics, and the About box shows the version.

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include "GuiTestMain.h"
#include "GuiTestSupport.h"
#include "HelpTopics.h"
#include "TAbsentiaMainForm.h"
#include "TAnalysisResultsForm.h"
#include "THelpWindow.h"
#include "TSSResultsForm.h"

using namespace GuiTest;

// Each test gets a freshly started program from init and ends it in cleanup, so a help window
// opened by one test is never what the next test finds.
class HelpTest : public QObject {
    Q_OBJECT

    TAbsentiaMainForm* FForm = nullptr;

    // Gives the keyword of the topic the help window shows, or the marker "(no help shown)" when
    // the main window has no help window yet or it is hidden; the F1 tests compare against that
    // marker to show that nothing opened.
    QString ShownTopic() {
        THelpWindow* help = FForm->HelpWindow();
        if (help == nullptr || !help->isVisible()) return "(no help shown)";
        return help->CurrentKeyword();
    }

private slots:
    void init() { FForm = StartProgram(); }
    void cleanup() { EndProgram(); }

    // Each row pairs a Help button's object name with the keyword of the topic it must open and
    // the heading its page must begin with.
    void helpButtonsOpenTheirTopics_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("heading");
        QTest::newRow("Sample Size") << "HelpButton" << "idh_input" << "Calculating a sample size";
        QTest::newRow("Analyse Results") << "AnalyseHelpButton" << "idh_Analysis" << "Analysing survey results";
    }
    // ShowTabOf is needed because each Help button sits on a tab page that need not be in front.
    // The last check ties the entry selected in the contents list to the topic table's title for
    // the same keyword.
    void helpButtonsOpenTheirTopics() {
        QFETCH(QString, button);
        QFETCH(QString, keyword);
        QFETCH(QString, heading);
        auto* helpButton = Find<QPushButton>(FForm, button);
        ShowTabOf(helpButton);
        QTest::mouseClick(helpButton, Qt::LeftButton);
        QCOMPARE(ShownTopic(), keyword);
        THelpWindow* help = FForm->HelpWindow();
        QVERIFY(help->TopicBrowser->toPlainText().startsWith(heading));
        QCOMPARE(help->ContentsList->currentItem()->text(), HelpTopics::Find(keyword)->Title);
    }

    // The rows mix fields with a topic of their own, controls whose topic comes from their group
    // box, and controls whose topic comes from their tab; several controls share one keyword.
    void f1OpensTheTopicOfTheFocusedControl_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("keyword");
        QTest::newRow("sensitivity (14)") << "SensEdit" << "idh_Sensitivity";
        QTest::newRow("sensitivity, Sample Size tab (14)") << "ssSensEdit" << "idh_Sensitivity";
        QTest::newRow("specificity (15)") << "SpecEdit" << "idh_Specificity";
        QTest::newRow("prevalence field: its group box (12)") << "PrevEdit" << "idh_Prevalence";
        QTest::newRow("diseased units: its group box (12)") << "ssNumDisRadioButton" << "idh_Prevalence";
        QTest::newRow("alpha: Parameters (11)") << "TypeILevelEdit" << "idh_Parameters";
        QTest::newRow("threshold: Parameters (11)") << "InfPopSizeSpinEdit" << "idh_Parameters";
        QTest::newRow("formula (7)") << "TestBinomRadioButton" << "idh_Formula";
        QTest::newRow("Calculate: Sample Size tab (19)") << "CalcButton" << "idh_input";
        QTest::newRow("population: Sample Size tab (19)") << "ssPopSpinEdit" << "idh_input";
        QTest::newRow("sample size: Analyse Results tab (21)") << "SamSizeSpinEdit" << "idh_Analysis";
        QTest::newRow("reactors: Analyse Results tab (21)") << "PosSpinEdit" << "idh_Analysis";
    }
    // MoveFocusTo gives the control the focus as a Tab press would, and the hasFocus check makes
    // sure F1 goes to that control and not to whatever held the focus before.
    void f1OpensTheTopicOfTheFocusedControl() {
        QFETCH(QString, control);
        QFETCH(QString, keyword);
        auto* focused = Find<QWidget>(FForm, control);
        MoveFocusTo(focused);
        QVERIFY(focused->hasFocus());
        QTest::keyClick(focused, Qt::Key_F1);
        QCOMPARE(ShownTopic(), keyword);
    }

    // The tab strip gets the focus rather than a control on the page, so the topic must come from
    // the tab in front, here index 0, the Sample Size tab, whose topic is idh_input.
    void f1OnTheTabStripOpensTheShownTabsTopic() {
        auto* pages = Find<QTabWidget>(FForm, "PageControl1");
        pages->setCurrentIndex(0);
        pages->tabBar()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(pages->tabBar(), Qt::Key_F1);
        QCOMPARE(ShownTopic(), "idh_input");
    }

    // Each results window has its own topic, with the focus anywhere in it.
    void f1InAResultsWindowOpensItsTopic_data() {
        // The tab column is a name prefix: "ss" picks the Sample Size tab's fields, its Calculate
        // button and its results window, and an empty prefix picks the Analyse Results tab's.
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("keyword");
        QTest::newRow("sample-size results") << "ss" << "idh_SSResults";
        QTest::newRow("analysis results") << "" << "idh_AnalysisResults";
    }
    void f1InAResultsWindowOpensItsTopic() {
        QFETCH(QString, tab);
        QFETCH(QString, keyword);
        // Each field is typed and left in turn. SamSizeSpinEdit takes no prefix, so on both rows
        // it is the Analyse Results tab's sample size field.
        TypeInto(Find<QLineEdit>(FForm, tab + "SensEdit"), "90");
        TypeInto(Find<QLineEdit>(FForm, tab + "SpecEdit"), "95");
        TypeInto(Find<QLineEdit>(FForm, tab + "PrevEdit"), "5");
        TypeInto(Find<QLineEdit>(FForm, tab + "PopSpinEdit"), "100000");
        TypeInto(Find<QLineEdit>(FForm, "SamSizeSpinEdit"), "398");
        // Moving the focus back to the sensitivity field leaves the last typed field, so its leave
        // handler has run before Calculate is clicked.
        MoveFocusTo(Find<QLineEdit>(FForm, tab + "SensEdit"));
        auto* calculate = Find<QPushButton>(FForm, tab.isEmpty() ? "AnalyseCalcButton" : "CalcButton");
        QTest::mouseClick(calculate, Qt::LeftButton);
        // The static_cast gives both branches of the conditional the same QDialog type; the
        // expected window follows the same prefix as the button.
        QDialog* results = tab.isEmpty() ? static_cast<QDialog*>(AnalysisResultsForm) : SSResultsForm;
        QVERIFY(results->isVisible());
        // F1 goes to whichever control holds the focus inside the results window, so the topic has
        // to come from the window itself.
        MakeActive(results);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused != nullptr && focused->window() == results);
        QTest::keyClick(focused, Qt::Key_F1);
        QCOMPARE(ShownTopic(), keyword);
    }

    // The Exit button has no topic, so F1 on it must leave the help window unopened.
    void f1WithoutAHelpNumberOpensNothing() {
        FForm->ExitButton->setFocus(Qt::TabFocusReason);
        QTest::keyClick(FForm->ExitButton, Qt::Key_F1);
        QCOMPARE(ShownTopic(), "(no help shown)");
    }

    // The answerer records the About box and answers it as soon as it appears. QTRY_COMPARE keeps
    // polling because the box appears only after the click has been processed.
    void aboutBoxShowsTheVersion() {
        MessageAnswerer messages;
        FForm->ShowHelpTopic("idh_Contents");
        QTest::mouseClick(FForm->HelpWindow()->AboutButton, Qt::LeftButton);
        QTRY_COMPARE(messages.Seen().size(), 1);
        QCOMPARE(messages.Seen().first().Caption, "About Absentia");
        // ABSENTIA_VERSION is joined at compile time to the literal "Version ", so the text must
        // hold that exact phrase.
        QVERIFY2(messages.Seen().first().Text.contains("Version " ABSENTIA_VERSION),
                 qPrintable(messages.Seen().first().Text));
    }

    // The pages list holds only the file name after the last slash of each topic's Page. A link
    // therefore passes only when its href is the bare file name of some topic's page, for example
    // a Page ending in "/idh_Formula.html" admits href="idh_Formula.html". Each page must also
    // open from its Page path and carry its topic's title as an h2 heading.
    void everyPageIsBuiltInAndLinksOnlyToTopics() {
        FForm->ShowHelpTopic("idh_Contents");
        QStringList pages;
        for (const HelpTopics::Topic& topic : HelpTopics::All()) pages << topic.Page.section('/', -1);
        for (const HelpTopics::Topic& topic : HelpTopics::All()) {
            QFile page(topic.Page);
            QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(topic.Page));
            const QString html = QString::fromUtf8(page.readAll());
            QVERIFY2(html.contains("<h2>" + topic.Title + "</h2>"), qPrintable(topic.Keyword));
            const QRegularExpression link("href=\"([^\"]+)\"");
            for (auto match = link.globalMatch(html); match.hasNext();) {
                const QString target = match.next().captured(1);
                QVERIFY2(pages.contains(target), qPrintable(topic.Keyword + " links to " + target));
            }
        }
        // Following a link selects its topic in the contents list.
        THelpWindow* help = FForm->HelpWindow();
        // Setting the browser's source follows a link as a click would. The window must map the
        // page back to its keyword and select the matching contents entry.
        help->TopicBrowser->setSource(QUrl("qrc:/help/idh_Formula.html"));
        QCOMPARE(help->CurrentKeyword(), "idh_Formula");
        QCOMPARE(help->ContentsList->currentItem()->text(), "The three formulas");
    }
};

ABSENTIA_GUI_TEST_MAIN(HelpTest)
#include "HelpTest.moc"
