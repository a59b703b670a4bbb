// The controls of the main window: places in pixels relative to their tab or
// group box, texts, defaults, ranges, help-context numbers and tab order.

#include "TAbsentiaMainForm.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include "ControlFactory.h"
#include "HelpTopics.h"
#include "OrvantaFonts.h"
#include "IterationList.h"
#include "TIterationListDelegate.h"
#include "TSpinEdit.h"

using namespace ControlFactory;

namespace {

// Limits and step are set before the starting value is written as decimal text. The place is in
// pixels relative to the parent, as for every control in this file. For example, NewSpinEdit(tab,
// "x", 100, 0, 99999999, r) gives a box reading "100" that steps by 1.
TSpinEdit* NewSpinEdit(QWidget* parent, const QString& name, int32_t value, int32_t minValue,
                int32_t maxValue, const QRect& place, int32_t increment = 1) {
    auto* spin = new TSpinEdit(parent);
    spin->setObjectName(name);
    spin->SetMinValue(minValue);
    spin->SetMaxValue(maxValue);
    spin->SetIncrement(increment);
    spin->setText(QString::number(value));
    spin->setGeometry(place);
    return spin;
}

// Stores the number as a dynamic property under HelpTopics::HelpContextProperty. Nothing else
// about the widget changes; the number only matters to code that reads that property back.
void SetHelpContext(QWidget* control, int helpContext) {
    control->setProperty(HelpTopics::HelpContextProperty, helpContext);
}

// The list keeps its width, and a fixed-pitch face at its height is wider
// than the one it was laid out for: the letter spacing is tightened until the
// widest line the search writes fits beside the vertical scrollbar, so that
// no digit is cut when the scrollbar appears.
void FitIterationLinesBesideScrollbar(QListWidget* list) {
    // Formatted by Absentia::IterationLineText, so the measured line has the same layout as the
    // real rows. Every value is filled with nines or the longest fraction, so no line the search
    // writes is wider.
    const QString widestLine =
        QString::fromStdString(Absentia::IterationLineText({999, 9999999, 9999999, 0.999999}));
    // The text may use the row width less the frame on both sides, the scrollbar and the indent on
    // both sides. For example, with a 193-pixel list, a 1-pixel frame and a 16-pixel scrollbar,
    // 193 - 2 - 16 - 4 leaves 171 pixels.
    const int available = list->width() - 2 * list->frameWidth() -
                          list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) -
                          2 * TIterationListDelegate::TextIndent;  // as far from the scrollbar as from the left
    QFont font = list->font();
    // A percentage spacing already on the font is the starting point, so tightening goes on from
    // it. Any other spacing type, or a zero percentage, starts from 100 percent, the normal
    // advance.
    const bool percentSet = font.letterSpacingType() == QFont::PercentageSpacing && font.letterSpacing() > 0;
    // Each pass lowers the spacing by one percent and measures again. From 100 the loop runs at
    // most 50 times and stops at 50 percent even if the line still overflows.
    qreal percent = percentSet ? font.letterSpacing() : 100;
    // Half the advance is the least a line stays legible with.
    while (QFontMetricsF(font).horizontalAdvance(widestLine) > available && percent > 50)
        font.setLetterSpacing(QFont::PercentageSpacing, --percent);
    // Set even when the loop did not run. The rows take option.font, which Qt fills from the
    // list's font, so this is what narrows the painted text.
    list->setFont(font);
}

}  // namespace

// Needs SampleSizeTabSheet to exist already, since every control is made its child or a child of
// GroupBox3. Nothing here uses a layout; all places are fixed pixels.
void TAbsentiaMainForm::BuildSampleSizeTab() {
    QWidget* tab = SampleSizeTabSheet;
    SetHelpContext(tab, 19);

    SSListBox = new QListWidget(tab);
    SSListBox->setObjectName("SSListBox");
    SSListBox->setGeometry(16, 40, 193, 201);
    SSListBox->setFont(OrvantaFonts::Terminal());
    // Lets the view take one row's size for all rows. This matches the delegate, whose sizeHint
    // gives every row the same RowHeight.
    SSListBox->setUniformItemSizes(true);
    SSListBox->setItemDelegate(new TIterationListDelegate(SSListBox));
    // Must come after setGeometry and setFont above: it reads the list's width and font, and would
    // measure the wrong ones if moved earlier.
    FitIterationLinesBesideScrollbar(SSListBox);
    // The header sits at y 24, just above the list at y 40, so its columns stand over the rows'
    // columns.
    Label6 = AutoSizeLabel(tab, "Label6", Absentia::IterationListHeader, 16, 24);

    CalcButton = Button(tab, "CalcButton", "Calculate", QRect(424, 256, 81, 25));
    HelpButton = Button(tab, "HelpButton", "Help", QRect(16, 256, 81, 25));

    Label2 = AutoSizeLabel(tab, "Label2", "Test Sensitivity", 248, 40);
    ssSensEdit = Edit(tab, "ssSensEdit", "", QRect(360, 32, 121, 21));
    SetHelpContext(ssSensEdit, 14);
    Label7 = AutoSizeLabel(tab, "Label7", "%", 488, 40);

    Label3 = AutoSizeLabel(tab, "Label3", "Test Specificity", 248, 80);
    ssSpecEdit = Edit(tab, "ssSpecEdit", "", QRect(360, 72, 121, 21));
    SetHelpContext(ssSpecEdit, 15);
    Label8 = AutoSizeLabel(tab, "Label8", "%", 488, 80);

    Label5 = AutoSizeLabel(tab, "Label5", "Population Size", 248, 120);
    // Starts at 100 people, with a range of 0 to 99999999, eight digits.
    ssPopSpinEdit = NewSpinEdit(tab, "ssPopSpinEdit", 100, 0, 99999999, QRect(360, 112, 121, 22));

    GroupBox3 = GroupBox(tab, "GroupBox3", "Prevalence", QRect(240, 145, 273, 99));
    SetHelpContext(GroupBox3, 12);
    // The frame's title takes 18 pixels above the frame, not a line through
    // the title: the first row sits 2 pixels lower than first laid out, clear
    // of the frame.
    ssMinExpPrevRadioButton = Radio(GroupBox3, "ssMinExpPrevRadioButton",
                                    "Minimum Expected Prevalence", QRect(8, 18, 169, 17));
    // Prevalence is the default choice, so its edit is the live field.
    ssMinExpPrevRadioButton->setChecked(true);
    Label19 = AutoSizeLabel(GroupBox3, "Label19", "(Maximum Acceptable Prevalence)", 8, 34);
    ssPrevEdit = Edit(GroupBox3, "ssPrevEdit", "0", QRect(176, 18, 65, 21));
    Label4 = AutoSizeLabel(GroupBox3, "Label4", "%", 248, 24);
    ssNumDisRadioButton = Radio(GroupBox3, "ssNumDisRadioButton", "Number of Diseased Elements",
                                QRect(8, 64, 161, 17));
    // MostDiseasedUnits is the ceiling until a population narrows it; SetScenarioFields replaces
    // it with DiseasedUnitsLimit of the tab's population.
    ssDisSpinEdit = NewSpinEdit(GroupBox3, "ssDisSpinEdit", 0, 0, MostDiseasedUnits, QRect(176, 56, 81, 22));
    // Disabled to match the checked prevalence button, the same pairing Set in the scenario code
    // keeps.
    ssDisSpinEdit->setEnabled(false);
}

// Built on AnalysisTabSheet like the Sample Size tab. The sensitivity, specificity and population
// rows reuse that tab's coordinates, so switching tabs keeps them in place. The population here
// runs from 1 to 999999999, one digit more than the other tab's.
void TAbsentiaMainForm::BuildAnalysisTab() {
    QWidget* tab = AnalysisTabSheet;
    SetHelpContext(tab, 21);

    SamSizeGroupBox = GroupBox(tab, "SamSizeGroupBox", "Survey Sample Size", QRect(16, 24, 201, 97));
    // The sample-size and reactor spin boxes both sit at (24, 40) inside their own group boxes, so
    // they line up one above the other.
    SamSizeSpinEdit = NewSpinEdit(SamSizeGroupBox, "SamSizeSpinEdit", 0, 0, 99999999, QRect(24, 40, 153, 22));
    ReactorGroupBox = GroupBox(tab, "ReactorGroupBox", "Number of positive reactors",
                               QRect(16, 136, 201, 105));
    PosSpinEdit = NewSpinEdit(ReactorGroupBox, "PosSpinEdit", 0, 0, 99999999, QRect(24, 40, 153, 22));

    Label12 = AutoSizeLabel(tab, "Label12", "Test Sensitivity", 248, 40);
    SensEdit = Edit(tab, "SensEdit", "", QRect(360, 32, 121, 21));
    SetHelpContext(SensEdit, 14);
    Label13 = AutoSizeLabel(tab, "Label13", "%", 488, 40);

    Label11 = AutoSizeLabel(tab, "Label11", "Test Specificity", 248, 80);
    SpecEdit = Edit(tab, "SpecEdit", "", QRect(360, 72, 121, 21));
    SetHelpContext(SpecEdit, 15);
    Label14 = AutoSizeLabel(tab, "Label14", "%", 488, 80);

    Label10 = AutoSizeLabel(tab, "Label10", "Population Size", 248, 120);
    PopSpinEdit = NewSpinEdit(tab, "PopSpinEdit", 100, 1, 999999999, QRect(360, 112, 129, 22));

    PrevalenceGroupBox = GroupBox(tab, "PrevalenceGroupBox", "Prevalence", QRect(240, 152, 273, 89));
    SetHelpContext(PrevalenceGroupBox, 12);
    // The prevalence field 2 pixels lower than first laid out, clear of the frame.
    MinExpPrevRadioButton = Radio(PrevalenceGroupBox, "MinExpPrevRadioButton",
                                  "Minimum Expected Prevalence", QRect(8, 24, 169, 17));
    MinExpPrevRadioButton->setChecked(true);
    PrevEdit = Edit(PrevalenceGroupBox, "PrevEdit", "0", QRect(176, 18, 65, 21));
    Label9 = AutoSizeLabel(PrevalenceGroupBox, "Label9", "%", 248, 24);
    NumDisRadioButton = Radio(PrevalenceGroupBox, "NumDisRadioButton", "Number of Diseased Animals",
                              QRect(8, 56, 161, 17));
    DisSpinEdit = NewSpinEdit(PrevalenceGroupBox, "DisSpinEdit", 0, 0, MostDiseasedUnits, QRect(176, 48, 81, 22));
    // Disabled because MinExpPrevRadioButton starts checked, leaving PrevEdit as the field in use.
    DisSpinEdit->setEnabled(false);

    AnalyseCalcButton = Button(tab, "AnalyseCalcButton", "Calculate", QRect(424, 256, 81, 25));
    AnalyseHelpButton = Button(tab, "AnalyseHelpButton", "Help", QRect(16, 256, 81, 25));
}

// Parameters sit on the right at x 248 and the formula choice on the left at x 8, both 257 pixels
// tall. The alpha and beta defaults are text, so they are kept exactly as typed.
void TAbsentiaMainForm::BuildOptionsTab() {
    QWidget* tab = OptionsTabSheet;
    SetHelpContext(tab, 12);

    ParametersGroupBox = GroupBox(tab, "ParametersGroupBox", "Parameters", QRect(248, 24, 257, 257));
    SetHelpContext(ParametersGroupBox, 11);
    Label15 = AutoSizeLabel(ParametersGroupBox, "Label15", "Type I Error Level (alpha)", 8, 32);
    TypeILevelEdit = Edit(ParametersGroupBox, "TypeILevelEdit", "0.05", QRect(160, 24, 81, 21));
    Label16 = AutoSizeLabel(ParametersGroupBox, "Label16", "Type II Error Level (beta)", 8, 112);
    TypeIILevelEdit = Edit(ParametersGroupBox, "TypeIILevelEdit", "0.05", QRect(160, 104, 81, 21));
    Label17 = AutoSizeLabel(ParametersGroupBox, "Label17", "Maximum Sample Size", 8, 176);
    // Steps by 100 from a starting value of 3200.
    MaxSSSpinEdit = NewSpinEdit(ParametersGroupBox, "MaxSSSpinEdit", 3200, 0, 0, QRect(160, 168, 89, 22), 100);
    Label18 = AutoSizeLabel(ParametersGroupBox, "Label18", "Infinite Population Threshold", 8, 208);
    // Steps by 1000 from a starting value of 10000.
    InfPopSizeSpinEdit = NewSpinEdit(ParametersGroupBox, "InfPopSizeSpinEdit", 10000, 0, 0,
                                QRect(160, 200, 89, 22), 1000);

    FormulaTypeGroupBox = GroupBox(tab, "FormulaTypeGroupBox", "Formula for Calcualtion",
                                   QRect(8, 24, 225, 257));
    SetHelpContext(FormulaTypeGroupBox, 7);
    TestHyperRadioButton = Radio(FormulaTypeGroupBox, "TestHyperRadioButton",
                                 "Modified Hypergeometric Exact", QRect(16, 24, 185, 17));
    // The three formula buttons share FormulaTypeGroupBox as their parent, so checking one
    // unchecks the others. The hypergeometric formula is the default.
    TestHyperRadioButton->setChecked(true);
    TestBinomRadioButton = Radio(FormulaTypeGroupBox, "TestBinomRadioButton",
                                 "Modified Binomial Approximation", QRect(16, 96, 177, 17));
    TestInfPopRadioButton = Radio(FormulaTypeGroupBox, "TestInfPopRadioButton",
                                  "Simple Binomial (Infinite Population)", QRect(16, 168, 193, 17));
}

// Reads every member pointer listed, so it must run after the Build methods have made the
// controls. Labels and group boxes are left out because they take no focus.
void TAbsentiaMainForm::SetTabOrder() {
    // Title panel (nothing to focus), bottom panel, then the page control and
    // each tab's controls in their order, group boxes taking their place.
    const QList<QWidget*> order = {
        ExitButton, PageControl1,
        SSListBox, CalcButton, HelpButton, ssSensEdit, ssSpecEdit, ssPopSpinEdit,
        ssMinExpPrevRadioButton, ssNumDisRadioButton, ssPrevEdit, ssDisSpinEdit,
        SamSizeSpinEdit, PosSpinEdit, SensEdit, SpecEdit, PopSpinEdit,
        MinExpPrevRadioButton, PrevEdit, NumDisRadioButton, DisSpinEdit,
        AnalyseCalcButton, AnalyseHelpButton,
        TypeILevelEdit, TypeIILevelEdit, MaxSSSpinEdit, InfPopSizeSpinEdit,
        TestHyperRadioButton, TestBinomRadioButton, TestInfPopRadioButton,
    };
    // Each call links one pair, so walking from index 1 chains the whole list. The 30 entries give
    // 29 calls: ExitButton to PageControl1, PageControl1 to SSListBox, and so on to
    // TestInfPopRadioButton.
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}
