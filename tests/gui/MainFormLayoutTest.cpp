// The windows as laid out: every control of the main window with its name,
// place, text, default, range and state, the tab order, the fonts, and the
// frame of the results windows.

#include <QAbstractButton>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "GuiTestMain.h"
#include "GuiTestSupport.h"
#include "TAbsentiaMainForm.h"
#include "TAnalysisResultsForm.h"
#include "TSSResultsForm.h"
#include "TSpinEdit.h"

using namespace GuiTest;

namespace {

// Gives the visible text of the control kinds the layout table names: a label's or button's text,
// a line edit's contents, or a group box's title. Any other control gives an empty string, which
// is what the list box's row expects. The spin fields count as line edits, because TypeInto
// accepts them as QLineEdit.
QString TextOf(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    if (auto* box = qobject_cast<const QGroupBox*>(control)) return box->title();
    return {};
}

}  // namespace

// Every test starts the program afresh, so each one sees the start state and not what an earlier
// test typed.
class MainFormLayoutTest : public QObject {
    Q_OBJECT

    TAbsentiaMainForm* FForm = nullptr;

    // Adds one row whose tag is the control's object name. The test slot finds the control through
    // QTest::currentDataTag, so the first argument must be the exact objectName.
    static void Row(const char* name, const char* parent, QRect place, const char* text) {
        QTest::newRow(name) << QString(parent) << place << QString(text);
    }

private slots:
    void init() { FForm = StartProgram(); }
    void cleanup() { EndProgram(); }

    // Places are in the coordinates of the parent named in each row. A place given as {x, y, -1,
    // -1} has width -1, which tells the test to compare the position only.
    void controlsOfTheMainWindow_data() {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("place");  // width -1: sized to its text
        QTest::addColumn<QString>("text");
        const char* ss = "SampleSizeTabSheet";
        const char* an = "AnalysisTabSheet";
        const char* op = "OptionsTabSheet";
        Row("SSListBox", ss, {16, 40, 193, 201}, "");
        Row("Label6", ss, {16, 24, -1, -1}, "Iteration       n     Cutpoint      Probability");
        Row("CalcButton", ss, {424, 256, 81, 25}, "Calculate");
        Row("HelpButton", ss, {16, 256, 81, 25}, "Help");
        Row("Label2", ss, {248, 40, -1, -1}, "Test Sensitivity");
        Row("ssSensEdit", ss, {360, 32, 121, 21}, "");
        Row("Label7", ss, {488, 40, -1, -1}, "%");
        Row("Label3", ss, {248, 80, -1, -1}, "Test Specificity");
        Row("ssSpecEdit", ss, {360, 72, 121, 21}, "");
        Row("Label8", ss, {488, 80, -1, -1}, "%");
        Row("Label5", ss, {248, 120, -1, -1}, "Population Size");
        Row("ssPopSpinEdit", ss, {360, 112, 121, 22}, "100");
        Row("GroupBox3", ss, {240, 145, 273, 99}, "Prevalence");
        Row("ssMinExpPrevRadioButton", "GroupBox3", {8, 18, 169, 17}, "Minimum Expected Prevalence");
        Row("Label19", "GroupBox3", {8, 34, -1, -1}, "(Maximum Acceptable Prevalence)");
        Row("ssPrevEdit", "GroupBox3", {176, 18, 65, 21}, "0");
        Row("Label4", "GroupBox3", {248, 24, -1, -1}, "%");
        Row("ssNumDisRadioButton", "GroupBox3", {8, 64, 161, 17}, "Number of Diseased Elements");
        Row("ssDisSpinEdit", "GroupBox3", {176, 56, 81, 22}, "0");
        Row("SamSizeGroupBox", an, {16, 24, 201, 97}, "Survey Sample Size");
        Row("SamSizeSpinEdit", "SamSizeGroupBox", {24, 40, 153, 22}, "0");
        Row("ReactorGroupBox", an, {16, 136, 201, 105}, "Number of positive reactors");
        Row("PosSpinEdit", "ReactorGroupBox", {24, 40, 153, 22}, "0");
        Row("Label12", an, {248, 40, -1, -1}, "Test Sensitivity");
        Row("SensEdit", an, {360, 32, 121, 21}, "");
        Row("Label13", an, {488, 40, -1, -1}, "%");
        Row("Label11", an, {248, 80, -1, -1}, "Test Specificity");
        Row("SpecEdit", an, {360, 72, 121, 21}, "");
        Row("Label14", an, {488, 80, -1, -1}, "%");
        Row("Label10", an, {248, 120, -1, -1}, "Population Size");
        Row("PopSpinEdit", an, {360, 112, 129, 22}, "100");
        Row("PrevalenceGroupBox", an, {240, 152, 273, 89}, "Prevalence");
        Row("MinExpPrevRadioButton", "PrevalenceGroupBox", {8, 24, 169, 17}, "Minimum Expected Prevalence");
        Row("PrevEdit", "PrevalenceGroupBox", {176, 18, 65, 21}, "0");
        Row("Label9", "PrevalenceGroupBox", {248, 24, -1, -1}, "%");
        Row("NumDisRadioButton", "PrevalenceGroupBox", {8, 56, 161, 17}, "Number of Diseased Animals");
        Row("DisSpinEdit", "PrevalenceGroupBox", {176, 48, 81, 22}, "0");
        Row("AnalyseCalcButton", an, {424, 256, 81, 25}, "Calculate");
        Row("AnalyseHelpButton", an, {16, 256, 81, 25}, "Help");
        Row("ParametersGroupBox", op, {248, 24, 257, 257}, "Parameters");
        Row("Label15", "ParametersGroupBox", {8, 32, -1, -1}, "Type I Error Level (alpha)");
        Row("TypeILevelEdit", "ParametersGroupBox", {160, 24, 81, 21}, "0.05");
        Row("Label16", "ParametersGroupBox", {8, 112, -1, -1}, "Type II Error Level (beta)");
        Row("TypeIILevelEdit", "ParametersGroupBox", {160, 104, 81, 21}, "0.05");
        Row("Label17", "ParametersGroupBox", {8, 176, -1, -1}, "Maximum Sample Size");
        Row("MaxSSSpinEdit", "ParametersGroupBox", {160, 168, 89, 22}, "3200");
        Row("Label18", "ParametersGroupBox", {8, 208, -1, -1}, "Infinite Population Threshold");
        Row("InfPopSizeSpinEdit", "ParametersGroupBox", {160, 200, 89, 22}, "10000");
        Row("FormulaTypeGroupBox", op, {8, 24, 225, 257}, "Formula for Calcualtion");
        Row("TestHyperRadioButton", "FormulaTypeGroupBox", {16, 24, 185, 17}, "Modified Hypergeometric Exact");
        Row("TestBinomRadioButton", "FormulaTypeGroupBox", {16, 96, 177, 17}, "Modified Binomial Approximation");
        Row("TestInfPopRadioButton", "FormulaTypeGroupBox", {16, 168, 193, 17},
            "Simple Binomial (Infinite Population)");
    }
    void controlsOfTheMainWindow() {
        QFETCH(QString, parent);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        // The data tag is the control's name, and Find ends the whole test program when no control
        // carries it.
        auto* control = Find<QWidget>(FForm, QTest::currentDataTag());
        QCOMPARE(control->parentWidget()->objectName(), parent);
        QCOMPARE(control->pos(), place.topLeft());
        // A radio button's height must match exactly, while its width only has to reach both the
        // designed width and the width its text needs.
        if (auto* radio = qobject_cast<QRadioButton*>(control)) {
            // A radio button may grow to the right to show all its text.
            QCOMPARE(radio->height(), place.height());
            QVERIFY(radio->width() >= place.width());
            QVERIFY(radio->width() >= radio->sizeHint().width());
        } else if (place.width() >= 0) {
            QCOMPARE(control->size(), place.size());
        }
        QCOMPARE(TextOf(control), text);
        // A control sized to its text shows all of it.
        if (auto* label = qobject_cast<QLabel*>(control))
            QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(text));
    }

    // Controls of one tab or group box do not cover each other (the places
    // themselves touch by a pixel here and there).
    void noControlCoversAnother() {
        // Only tab pages, found by the "TabSheet" name ending, and group boxes count as
        // containers. Each container's children are compared only with each other, so controls on
        // different tabs, which share coordinates, are never compared.
        for (QWidget* container : FForm->findChildren<QWidget*>()) {
            // The program title's fixed width reaches under the banner; their texts are checked below.
            if (container == FForm->Panel1) continue;
            const bool holdsControls = container->objectName().endsWith("TabSheet") ||
                                       qobject_cast<QGroupBox*>(container) != nullptr;
            if (!holdsControls) continue;
            QList<QWidget*> controls;
            // Only direct children that are named and are not windows of their own take part;
            // unnamed helper widgets are left out.
            for (QObject* child : container->children()) {
                auto* control = qobject_cast<QWidget*>(child);
                if (control && !control->objectName().isEmpty() && !control->isWindow()) controls << control;
            }
            for (int i = 0; i < controls.size(); ++i)
                for (int j = i + 1; j < controls.size(); ++j) {
                    // The places are intersected, and an overlap no more than one pixel thick in
                    // either direction counts as touching. For example, two controls whose edges
                    // share one column give an overlap 1 pixel wide and pass.
                    const QRect overlap = controls[i]->geometry() & controls[j]->geometry();
                    const bool touching = overlap.width() <= 1 || overlap.height() <= 1;
                    QVERIFY2(overlap.isEmpty() || touching,
                             qPrintable(controls[i]->objectName() + " covers " + controls[j]->objectName()));
                }
        }
        // The title's text ends at the label's x plus the drawn width of its text, not at the
        // label's edge. The banner's text is taken to end at its label's right edge, so it starts
        // its drawn width to the left of that edge. The two texts must leave a gap between them.
        const int titleTextEnd = FForm->ProgramTitleLabel->x() +
            FForm->ProgramTitleLabel->fontMetrics().horizontalAdvance(FForm->ProgramTitleLabel->text());
        const int bannerTextStart = FForm->Label1->geometry().right() -
            FForm->Label1->fontMetrics().horizontalAdvance(FForm->Label1->text());
        QVERIFY(titleTextEnd < bannerTextStart);
    }

    // The group box frames and titles stay clear: each child lies within
    // its box's contents, below the title and inside the frame.
    void childrenOfGroupBoxesLieInsideTheirContents_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("AbsentiaMainForm") << "AbsentiaMainForm";
        QTest::newRow("SSResultsForm") << "SSResultsForm";
        QTest::newRow("AnalysisResultsForm") << "AnalysisResultsForm";
    }
    void childrenOfGroupBoxesLieInsideTheirContents() {
        QFETCH(QString, window);
        // Picks the window from the row's name. The results windows exist from StartProgram on, so
        // their group boxes can be checked without being shown.
        QWidget* shown = window == "AbsentiaMainForm" ? static_cast<QWidget*>(FForm)
                         : window == "SSResultsForm"  ? static_cast<QWidget*>(SSResultsForm)
                                                      : AnalysisResultsForm;
        // Takes every group box at any depth, but only each box's direct children. contentsRect is
        // in the box's own coordinates, the same ones a child's geometry uses, so the two can be
        // compared directly.
        for (QGroupBox* box : shown->findChildren<QGroupBox*>()) {
            const QRect contents = box->contentsRect();
            for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                QVERIFY2(contents.contains(child->geometry()),
                         qPrintable(QString("%1 at (%2, %3, %4 x %5) leaves %6's contents (%7, %8, %9 x %10)")
                                        .arg(child->objectName()).arg(child->x()).arg(child->y())
                                        .arg(child->width()).arg(child->height()).arg(box->objectName())
                                        .arg(contents.x()).arg(contents.y()).arg(contents.width())
                                        .arg(contents.height())));
            }
        }
    }

    // Each row's tag is a TSpinEdit's name, followed by its minimum, maximum, step and whether it
    // starts enabled. The two diseased fields start disabled, which fits both tabs starting in
    // prevalence mode, as windowTabsAndStartState finds.
    void spinFields_data() {
        QTest::addColumn<int>("minValue");
        QTest::addColumn<int>("maxValue");
        QTest::addColumn<int>("increment");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("ssPopSpinEdit") << 0 << 99999999 << 1 << true;
        QTest::newRow("ssDisSpinEdit") << 0 << 99999999 << 1 << false;
        QTest::newRow("SamSizeSpinEdit") << 0 << 99999999 << 1 << true;
        QTest::newRow("PosSpinEdit") << 0 << 99999999 << 1 << true;
        QTest::newRow("PopSpinEdit") << 1 << 999999999 << 1 << true;
        QTest::newRow("DisSpinEdit") << 0 << 99999999 << 1 << false;
        QTest::newRow("MaxSSSpinEdit") << 0 << 0 << 100 << true;
        QTest::newRow("InfPopSizeSpinEdit") << 0 << 0 << 1000 << true;
    }
    void spinFields() {
        QFETCH(int, minValue);
        QFETCH(int, maxValue);
        QFETCH(int, increment);
        QFETCH(bool, enabled);
        auto* spin = Find<TSpinEdit>(FForm, QTest::currentDataTag());
        QCOMPARE(spin->MinValue(), minValue);
        QCOMPARE(spin->MaxValue(), maxValue);
        QCOMPARE(spin->Increment(), increment);
        QCOMPARE(spin->isEnabled(), enabled);
    }

    // Checks the main window's title, fixed size, banner labels, tab captions and sizes, panels,
    // and which radio buttons and default button are set at start.
    void windowTabsAndStartState() {
        // Until a scenario file is opened or saved; "*" marks unsaved changes.
        QCOMPARE(FForm->windowTitle(), "Absentia[*]");
        // The client area's size; the File menu's bar above it adds its height.
        QCOMPARE(FForm->size(), QSize(528, 403 + FForm->MenuBar->height()));
        QCOMPARE(Find<QWidget>(FForm, "ClientArea")->geometry(), QRect(0, FForm->MenuBar->height(), 528, 403));
        // A minimum size equal to the maximum size keeps the window from being resized.
        QCOMPARE(FForm->minimumSize(), FForm->maximumSize());
        QCOMPARE(FForm->ProgramTitleLabel->text(), "Sanivane");
        QCOMPARE(FForm->ProgramTitleLabel->width(), 353);
        QCOMPARE(FForm->Label1->text(), "Tallyworks");
        auto* pages = Find<QTabWidget>(FForm, "PageControl1");
        // The tab widget fills the space between the two 41-pixel panels: 41 + 321 = 362, where
        // Panel2 begins, and 362 + 41 = 403, the client area's height.
        QCOMPARE(pages->geometry(), QRect(0, 41, 528, 321));
        // The Analyse Results tab is in front at start, although it is the second tab.
        QCOMPARE(pages->currentWidget()->objectName(), "AnalysisTabSheet");
        const QStringList captions = {"Sample Size", "Analyse Results", "Options"};
        const QStringList names = {"SampleSizeTabSheet", "AnalysisTabSheet", "OptionsTabSheet"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(pages->tabText(i), captions[i]);
            QCOMPARE(pages->widget(i)->objectName(), names[i]);
            // Every tab is 100 by 20 pixels, whatever the length of its caption.
            QCOMPARE(pages->tabBar()->tabRect(i).size(), QSize(100, 20));
        }
        QCOMPARE(FForm->Panel1->geometry(), QRect(0, 0, 528, 41));
        QCOMPARE(FForm->Panel2->geometry(), QRect(0, 362, 528, 41));
        QCOMPARE(FForm->ExitButton->geometry(), QRect(432, 8, 81, 25));
        QVERIFY(Find<QRadioButton>(FForm, "MinExpPrevRadioButton")->isChecked());
        QVERIFY(Find<QRadioButton>(FForm, "ssMinExpPrevRadioButton")->isChecked());
        QVERIFY(Find<QRadioButton>(FForm, "TestHyperRadioButton")->isChecked());
        QVERIFY(Find<QPushButton>(FForm, "AnalyseCalcButton")->isDefault());
    }

    // The expected order runs from the Exit button through the Sample Size tab, then the Analyse
    // Results tab, then the Options tab.
    void tabOrder() {
        const QStringList expected = {
            "ExitButton",
            "SSListBox", "CalcButton", "HelpButton", "ssSensEdit", "ssSpecEdit", "ssPopSpinEdit",
            "ssMinExpPrevRadioButton", "ssNumDisRadioButton", "ssPrevEdit", "ssDisSpinEdit",
            "SamSizeSpinEdit", "PosSpinEdit", "SensEdit", "SpecEdit", "PopSpinEdit",
            "MinExpPrevRadioButton", "PrevEdit", "NumDisRadioButton", "DisSpinEdit",
            "AnalyseCalcButton", "AnalyseHelpButton",
            "TypeILevelEdit", "TypeIILevelEdit", "MaxSSSpinEdit", "InfPopSizeSpinEdit",
            "TestHyperRadioButton", "TestBinomRadioButton", "TestInfPopRadioButton",
        };
        // Follows nextInFocusChain from the Exit button and keeps only the names in the expected
        // list, so unlisted widgets in the chain do not count. The walk stops when it is back at
        // the Exit button or has gathered as many names as expected.
        QStringList chain;
        QWidget* control = FForm->ExitButton;
        do {
            if (expected.contains(control->objectName())) chain << control->objectName();
            control = control->nextInFocusChain();
        } while (control != FForm->ExitButton && chain.size() < expected.size());
        QCOMPARE(chain, expected);
    }

    // QFontInfo reports the font actually matched, so the fixed-pitch and family checks test what
    // was resolved, not only what was asked for.
    void fonts() {
        const QFont list = Find<QListWidget>(FForm, "SSListBox")->font();
        QVERIFY(QFontInfo(list).fixedPitch());
        QCOMPARE(list.pixelSize(), 11);
        QCOMPARE(FForm->font().pixelSize(), 11);
        const QFont banner = FForm->Label1->font();
        QVERIFY(banner.bold() && banner.italic());
        QCOMPARE(banner.pixelSize(), 19);
        QCOMPARE(QFontInfo(banner).family(), "Liberation Sans");
        QCOMPARE(FForm->Label1->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
        QCOMPARE(FForm->ProgramTitleLabel->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0));
    }

    // Checks the two results windows: their titles, the analysis window's fixed size, empty title
    // labels, which Exit button is the default, how they are parented, and the places of their
    // main controls.
    void resultsWindowsFrames() {
        QCOMPARE(SSResultsForm->windowTitle(), "Absentia Sample Size");
        QCOMPARE(AnalysisResultsForm->windowTitle(), "Absentia Analysis");
        QCOMPARE(AnalysisResultsForm->size(), QSize(523, 394));
        QCOMPARE(SSResultsForm->ProgramTitleLabel->text(), "");
        QCOMPARE(AnalysisResultsForm->ProgramTitleLabel->text(), "");
        QVERIFY(SSResultsForm->ExitButton->isDefault());
        QVERIFY(!AnalysisResultsForm->ExitButton->isDefault());
        // In front of the main window only, never of every other window.
        for (const QWidget* results : QList<QWidget*>{SSResultsForm, AnalysisResultsForm}) {
            QCOMPARE(results->parentWidget(), FForm);
            QVERIFY(results->isWindow());
            QVERIFY(!results->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        }
        QCOMPARE(Find<QWidget>(SSResultsForm, "CalcGroupBox")->geometry(), QRect(9, 129, 505, 105));
        QCOMPARE(Find<QWidget>(SSResultsForm, "LExplanation")->geometry(), QRect(24, 18, 465, 41));
        QCOMPARE(Find<QWidget>(AnalysisResultsForm, "ConcLabel")->geometry(), QRect(16, 24, 449, 49));
        QCOMPARE(Find<QWidget>(AnalysisResultsForm, "CalculationMethod")->geometry(), QRect(8, 192, 497, 17));
        // The bottom panel stays at the bottom of each window's own size.
        QCOMPARE(AnalysisResultsForm->Panel2->geometry(), QRect(0, 394 - 41, 523, 41));
        // The Sample Size window's height is not fixed here, so only its panel's bottom edge is
        // tied to the window's last pixel row. QRect::bottom is top + height - 1, hence height() -
        // 1.
        QCOMPARE(SSResultsForm->Panel2->geometry().bottom(), SSResultsForm->height() - 1);
    }
};

ABSENTIA_GUI_TEST_MAIN(MainFormLayoutTest)
#include "MainFormLayoutTest.moc"
