/*
 * Gathers the test, population, option and chosen-design inputs in a fixed-width panel, hands them
 * to six tabs that compute their own figures, and shows what those tabs refuse and which are still
 * computing. Any change to a field runs ShowDerivedField and then FollowInputs, which passes the
 * current test and design to every tab's Follow and then updates the busy display. Fill and
 * OpenSection write the fields with their signals blocked, push the result to the tabs once, and
 * then force the Designs, OC and Confidence tabs to recompute at once. FTabBusy is built by AddTab
 * in tab order, so its index i is also tab i of ExplorerTabs. The Confidence tab's inputs are tied
 * to a seed of their own, so they can outlive a close and reopen that resets the rest.
 */
#include "TDesignExplorerForm.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <vector>

#include "ControlFactory.h"
#include "ExplorerControls.h"
#include "ExplorerDefaults.h"
#include "PlanReports.h"
#include "TConfidenceTab.h"
#include "TDesignsTab.h"
#include "TOCTab.h"
#include "TPooledTab.h"
#include "TRegionTab.h"
#include "TRiskTab.h"

TDesignExplorerForm* DesignExplorerForm = nullptr;

namespace {

// The largest value the main window's population and diseased-units fields take.
constexpr int MostUnits = 99999999;
// Fixed pixel width of the inputs panel; the tabs take the rest of the row because they are added
// with stretch factor 1.
constexpr int InputsWidth = 280;

}  // namespace

TDesignExplorerForm::TDesignExplorerForm(QWidget* parent) : TOrvantaMasterForm(parent) {
    setObjectName("DesignExplorerForm");
    setWindowTitle("Absentia Design Explorer");
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    setAttribute(Qt::WA_QuitOnClose, false);
    ProgramTitleLabel->setText("Design Explorer");
    ProgramTitleLabel->adjustSize();
    // Enter in a field must not press a button of the frame.
    ExitButton->setAutoDefault(false);
    // Created at the left of Panel2; resizeEvent moves it beside the Exit button.
    HelpButton = ControlFactory::Button(Panel2, "HelpButton", "Help", QRect(0, 8, 81, 25));
    HelpButton->setAutoDefault(false);

    ContentArea = Named(new QWidget(this), "ContentArea");
    // The content follows the desktop's font, as sizeable Qt windows do; the
    // frame keeps the program's own.
    ContentArea->setFont(QApplication::font());
    auto* layout = new QHBoxLayout(ContentArea);
    layout->addWidget(BuildInputs());
    ExplorerTabs = Named(new QTabWidget, "ExplorerTabs");
    // Every tab waits the same pause; the Designs and OC tabs share the explorer's help topic, and
    // the others have topics of their own.
    DesignsTab = AddTab(new TDesignsTab(RecomputeDelayMs), "Designs", HelpKeyword);
    OCTab = AddTab(new TOCTab(RecomputeDelayMs), "Operating characteristic", HelpKeyword);
    ConfidenceTab = AddTab(new TConfidenceTab(RecomputeDelayMs), "Confidence of freedom", "idh_Confidence");
    RegionTab = AddTab(new TRegionTab(RecomputeDelayMs), "Region", "idh_Region");
    PooledTab = AddTab(new TPooledTab(RecomputeDelayMs), "Pooled samples", "idh_Pooled");
    RiskTab = AddTab(new TRiskTab(RecomputeDelayMs), "Risk groups", "idh_Risk");
    layout->addWidget(ExplorerTabs, 1);
    // Must run after BuildInputs and every AddTab, because it connects to both the input fields
    // and the tab objects; earlier, those member pointers would not be set yet.
    ConnectInputs();

    SetResizableClientSize(MinimumClientWidth, MinimumClientHeight);
    FileMenu = Named(new QMenu("&File", this), "FileMenu");
    AddMenuBar({FileMenu});
    CentreOnScreen();
}

namespace {

// The property of a tab's page that holds its help topic.
constexpr const char* HelpKeywordProperty = "HelpKeyword";

}  // namespace

// Appends a busy probe to FTabBusy in the same order that addTab appends the page, which ShowBusy
// relies on to pair probe i with tab text i; the tab itself is owned by ExplorerTabs.
template <class Tab>
Tab* TDesignExplorerForm::AddTab(Tab* tab, const QString& title, const QString& helpKeyword) {
    tab->setProperty(HelpKeywordProperty, helpKeyword);
    ExplorerTabs->addTab(tab, title);
    FTabBusy.push_back([tab] { return tab->Busy(); });
    connect(tab, &Tab::BusyChanged, this, &TDesignExplorerForm::ShowBusy);
    return tab;
}

// The field pointers are assigned inside the addRow calls, so they are set once this returns;
// status, busy text and busy bar sit at the bottom, under a stretch.
QWidget* TDesignExplorerForm::BuildInputs() {
    auto* panel = Named(new QWidget, "InputsPanel");
    panel->setFixedWidth(InputsWidth);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);

    TestGroupBox = Named(new QGroupBox("Test and population"), "TestGroupBox");
    auto* test = new QFormLayout(TestGroupBox);
    test->addRow("Test sensitivity (%)", SensEdit = NewEdit("SensEdit"));
    test->addRow("Test specificity (%)", SpecEdit = NewEdit("SpecEdit"));
    test->addRow("Population size", PopSpinBox = NewSpinBox("PopSpinBox", MostUnits));
    PrevalenceRadioButton = Named(new QRadioButton("Prevalence (%)"), "PrevalenceRadioButton");
    DiseasedRadioButton = Named(new QRadioButton("Diseased units"), "DiseasedRadioButton");
    test->addRow(PrevalenceRadioButton, PrevEdit = NewEdit("PrevEdit"));
    test->addRow(DiseasedRadioButton, DiseasedSpinBox = NewSpinBox("DiseasedSpinBox", MostUnits));
    // Prevalence is the typed field until Fill checks whichever the inputs say.
    PrevalenceRadioButton->setChecked(true);
    column->addWidget(TestGroupBox);

    OptionsGroupBox = Named(new QGroupBox("Options"), "OptionsGroupBox");
    auto* options = new QFormLayout(OptionsGroupBox);
    FormulaComboBox = Named(new QComboBox, "FormulaComboBox");
    // Each item's data holds the FormulaChoice as an int; Test() and Fill convert through that
    // data with toInt and findData, so the item order can change freely.
    FormulaComboBox->addItem("Modified Hypergeometric Exact", int(Absentia::FormulaChoice::ModHyperExact));
    FormulaComboBox->addItem("Modified Binomial Approximation", int(Absentia::FormulaChoice::ModBinomApprox));
    FormulaComboBox->addItem("Simple Binomial (Infinite Population)",
                             int(Absentia::FormulaChoice::SimpleBinomial));
    options->addRow(new QLabel("Formula"));
    options->addRow(FormulaComboBox);
    options->addRow("Infinite population threshold", ThresholdSpinBox = NewSpinBox("ThresholdSpinBox"));
    options->addRow("Type I error level (alpha)", AlphaEdit = NewEdit("AlphaEdit"));
    options->addRow("Type II error level (beta)", BetaEdit = NewEdit("BetaEdit"));
    column->addWidget(OptionsGroupBox);

    DesignGroupBox = Named(new QGroupBox("Chosen design"), "DesignGroupBox");
    auto* design = new QFormLayout(DesignGroupBox);
    design->addRow("Sample size n", SampleSizeSpinBox = NewSpinBox("SampleSizeSpinBox"));
    design->addRow("Cut-point c", CutpointSpinBox = NewSpinBox("CutpointSpinBox"));
    auto* meaning = new QLabel("Test n units; declare the population free with c or fewer reactors.");
    meaning->setWordWrap(true);
    design->addRow(meaning);
    // The report is of the chosen design, with the figures of every tab it holds.
    ReportButton = Named(new QPushButton("Report…"), "ReportButton");
    ReportButton->setToolTip("Save a survey plan report of the chosen design as a PDF: its inputs, decision rule, "
                             "error levels and operating characteristic, and the Confidence of freedom and Region "
                             "tabs' figures when they have them");
    ReportButton->setAutoDefault(false);
    design->addRow(ReportButton);
    column->addWidget(DesignGroupBox);

    column->addStretch(1);
    StatusLabel = Named(new QLabel, "StatusLabel");
    StatusLabel->setWordWrap(true);
    StatusLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Refusals show in dark red and can be selected with the mouse, so a message can be copied.
    QPalette warning = StatusLabel->palette();
    warning.setColor(QPalette::WindowText, QColor(0xb0, 0x00, 0x00));
    StatusLabel->setPalette(warning);
    column->addWidget(StatusLabel);
    BusyLabel = Named(new QLabel, "BusyLabel");
    BusyLabel->setWordWrap(true);
    column->addWidget(BusyLabel);
    BusyIndicator = Named(new QProgressBar, "BusyIndicator");
    // A range of 0 to 0 makes QProgressBar show its indeterminate busy animation; keeping its size
    // while hidden stops the panel from jumping when it shows or hides.
    BusyIndicator->setRange(0, 0);
    BusyIndicator->setTextVisible(false);
    BusyIndicator->setMaximumHeight(10);
    QSizePolicy keepPlace = BusyIndicator->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    BusyIndicator->setSizePolicy(keepPlace);
    BusyIndicator->hide();
    column->addWidget(BusyIndicator);
    return panel;
}

void TDesignExplorerForm::ConnectInputs() {
    // The derived field is updated first so that the values FollowInputs reads, and the tabs
    // receive, match what the panel shows.
    const auto inputChanged = [this] {
        ShowDerivedField();
        FollowInputs();
    };
    for (QLineEdit* edit : {SensEdit, SpecEdit, PrevEdit, AlphaEdit, BetaEdit})
        connect(edit, &QLineEdit::textChanged, this, inputChanged);
    for (QSpinBox* spin : {PopSpinBox, DiseasedSpinBox, ThresholdSpinBox, SampleSizeSpinBox, CutpointSpinBox})
        connect(spin, &QSpinBox::valueChanged, this, inputChanged);
    // Only one of the two radio buttons is connected: in an auto-exclusive pair, checking either
    // one toggles this one, so both directions are caught.
    connect(DiseasedRadioButton, &QRadioButton::toggled, this, inputChanged);
    connect(FormulaComboBox, &QComboBox::currentIndexChanged, this, inputChanged);

    // SetDesign only sets the spin boxes; their valueChanged then runs inputChanged, which passes
    // the new design to every tab.
    connect(DesignsTab, &TDesignsTab::DesignChosen, this, &TDesignExplorerForm::SetDesign);
    connect(DesignsTab, &TDesignsTab::CompareAsked, OCTab, &TOCTab::CompareDesign);
    connect(OCTab, &TOCTab::ComparedChanged, this, [this] { DesignsTab->AllowComparing(OCTab->CanCompareMore()); });
    // The status under the inputs lists only the refusals of these two tabs.
    connect(DesignsTab, &TDesignsTab::FiguresShown, this, &TDesignExplorerForm::ShowStatus);
    connect(OCTab, &TOCTab::FiguresShown, this, &TDesignExplorerForm::ShowStatus);

    connect(HelpButton, &QPushButton::clicked, this,
            [this] { emit HelpRequested(TabHelpKeyword(ExplorerTabs->currentWidget())); });
    connect(ReportButton, &QPushButton::clicked, this, [this] {
        // The report is built from the inputs and figures as they stand when the user saves; the
        // button is disabled while any tab is busy.
        AskSavePlanReport(this, "survey-plan", [this](const Absentia::ReportDating& dating) { return PlanReport(dating); });
    });
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            [this] { emit HelpRequested(FocusHelpKeyword()); });
}

// Yields an empty string for a widget without the property; every page gets the property in
// AddTab.
QString TDesignExplorerForm::TabHelpKeyword(const QWidget* tab) const {
    return tab->property(HelpKeywordProperty).toString();
}

QString TDesignExplorerForm::FocusHelpKeyword() const {
    // A null focus widget matches no page, because isAncestorOf returns false for null, so the
    // search falls through to the explorer's own topic.
    const QWidget* focus = QApplication::focusWidget();
    for (int i = 0; i < ExplorerTabs->count(); ++i)
        if (ExplorerTabs->widget(i)->isAncestorOf(focus)) return TabHelpKeyword(ExplorerTabs->widget(i));
    // The tab bar stands for the tab on show.
    if (focus != nullptr && ExplorerTabs->isAncestorOf(focus)) return TabHelpKeyword(ExplorerTabs->currentWidget());
    return HelpKeyword;
}

// Inputs

void TDesignExplorerForm::Open(const Absentia::ExplorerSeed& seed) {
    // The confidence tab, like the region tab, keeps what was typed in it
    // while the seed stays the same, also across closing the window.
    if (FConfidenceSeed != seed) {
        // This seed is compared whether the window is shown or not, so the Confidence tab keeps
        // what was typed across a close; for example, open with seed A, type, close, then open
        // with A again: its inputs stay.
        FConfidenceSeed = seed;
        ConfidenceTab->Fill(Absentia::OpeningConfidenceInputs(seed));
    }
    // The other inputs are refilled whenever the window is hidden, even for the same seed, so in
    // the example above they return to the seed's values.
    if (!isVisible() || FOpenedWith != seed) {
        FOpenedWith = seed;
        PooledTab->Fill(Absentia::OpeningPooledInputs(seed));
        // Fill comes last because it recomputes the Confidence tab at once, which must by then
        // hold its new inputs.
        Fill(Absentia::OpeningInputs(seed));
    }
    ShowInFront();
}

void TDesignExplorerForm::ShowInFront() {
    show();
    raise();
    activateWindow();
}

Absentia::ScenarioExplorer TDesignExplorerForm::ScenarioSection() const {
    return {Inputs(), ConfidenceTab->Inputs(), RegionTab->Inputs(), PooledTab->Inputs(), RiskTab->Inputs()};
}

// Both seeds are set to the given one, so a later Open on that seed keeps the file's inputs
// instead of refilling them.
void TDesignExplorerForm::OpenSection(const Absentia::ScenarioExplorer& section, const Absentia::ExplorerSeed& seed) {
    FConfidenceSeed = seed;
    FOpenedWith = seed;
    ConfidenceTab->Fill(section.Confidence);
    RegionTab->Fill(section.Region);
    PooledTab->Fill(section.Pooled);
    RiskTab->Fill(section.Risk);
    // The main inputs are filled last so that FollowInputs passes the new test to tabs that
    // already hold their file inputs.
    Fill(section.Inputs);
    ShowInFront();
}

void TDesignExplorerForm::Fill(const Absentia::ExplorerInputs& inputs) {
    {
        const QList<QObject*> fields = {SensEdit, SpecEdit, PrevEdit, PopSpinBox, DiseasedSpinBox,
                                        PrevalenceRadioButton, DiseasedRadioButton, FormulaComboBox,
                                        ThresholdSpinBox, AlphaEdit, BetaEdit, SampleSizeSpinBox,
                                        CutpointSpinBox};
        std::vector<std::unique_ptr<QSignalBlocker>> quiet;
        for (QObject* field : fields) quiet.push_back(std::make_unique<QSignalBlocker>(field));
        const Absentia::ExplorerTest& test = inputs.Test;
        SensEdit->setText(QString::fromStdString(test.SensText));
        SpecEdit->setText(QString::fromStdString(test.SpecText));
        PrevEdit->setText(QString::fromStdString(test.PrevText));
        PopSpinBox->setValue(test.Population);
        DiseasedSpinBox->setValue(test.Diseased);
        (test.DiseasedTyped ? DiseasedRadioButton : PrevalenceRadioButton)->setChecked(true);
        FormulaComboBox->setCurrentIndex(FormulaComboBox->findData(int(test.Formula)));
        ThresholdSpinBox->setValue(test.InfPopThreshold);
        AlphaEdit->setText(QString::fromStdString(test.AlphaText));
        BetaEdit->setText(QString::fromStdString(test.BetaText));
        SampleSizeSpinBox->setValue(inputs.Design.SampleSize);
        CutpointSpinBox->setValue(inputs.Design.Cutpoint);
    }
    // The ranges and compared designs go to the tabs after the fields are set; a single
    // ShowDerivedField and FollowInputs then deliver the new test and design.
    DesignsTab->Fill(inputs.SampleRange, inputs.CutpointRange);
    OCTab->Fill(inputs.PrevalenceRange, inputs.Compared, inputs.Design);
    ShowDerivedField();
    FollowInputs();
    // These three tabs compute without the pause; the Region, Pooled and Risk tabs compute after
    // the pause that Follow starts.
    DesignsTab->RecomputeNow();
    OCTab->RecomputeNow();
    ConfidenceTab->RecomputeNow();
}

// Both the prevalence text and the diseased count are read whichever is typed; DiseasedTyped tells
// which one is the input.
Absentia::ExplorerTest TDesignExplorerForm::Test() const {
    Absentia::ExplorerTest test;
    test.SensText = SensEdit->text().toStdString();
    test.SpecText = SpecEdit->text().toStdString();
    test.PrevText = PrevEdit->text().toStdString();
    test.Population = PopSpinBox->value();
    test.DiseasedTyped = DiseasedRadioButton->isChecked();
    test.Diseased = DiseasedSpinBox->value();
    test.Formula = Absentia::FormulaChoice(FormulaComboBox->currentData().toInt());
    test.InfPopThreshold = ThresholdSpinBox->value();
    test.AlphaText = AlphaEdit->text().toStdString();
    test.BetaText = BetaEdit->text().toStdString();
    return test;
}

Absentia::ExplorerDesign TDesignExplorerForm::Design() const {
    return {SampleSizeSpinBox->value(), CutpointSpinBox->value()};
}

Absentia::ExplorerInputs TDesignExplorerForm::Inputs() const {
    Absentia::ExplorerInputs inputs;
    inputs.Test = Test();
    inputs.Design = Design();
    inputs.SampleRange = DesignsTab->SampleRange();
    inputs.CutpointRange = DesignsTab->CutpointRange();
    inputs.PrevalenceRange = OCTab->PrevalenceRange();
    inputs.Compared = OCTab->Compared();
    return inputs;
}

// Holds whatever figures the two tabs hold now, which can lag the inputs while a tab is busy.
Absentia::SurveyPlanReport TDesignExplorerForm::PlanReport(const Absentia::ReportDating& dating) const {
    return Absentia::ExplorerPlanReport(Inputs(), ConfidenceTab->Figures(), RegionTab->Figures(), dating);
}

bool TDesignExplorerForm::SaveReportTo(const QString& path, QPageSize::PageSizeId paper,
                                       const Absentia::ReportDating& dating) {
    // The short circuit means nothing is built or written while any tab is still computing.
    return !Busy() && SavePlanReport(this, path, PlanReport(dating), paper);
}

// The field of the prevalence or of the diseased units that is not typed
// shows what the typed one gives.
void TDesignExplorerForm::ShowDerivedField() {
    // The field that is not typed is disabled and shows what ResolveTest derives from the typed
    // one.
    const bool diseasedTyped = DiseasedRadioButton->isChecked();
    PrevEdit->setEnabled(!diseasedTyped);
    DiseasedSpinBox->setEnabled(diseasedTyped);
    const Absentia::ResolvedTest resolved = Absentia::ResolveTest(Test());
    if (diseasedTyped) {
        // Without the blocker, setText would emit textChanged and run inputChanged, which calls
        // this method again.
        const QSignalBlocker quiet(PrevEdit);
        PrevEdit->setText(QString::fromStdString(resolved.PrevText));
    } else {
        const QSignalBlocker quiet(DiseasedSpinBox);
        DiseasedSpinBox->setValue(resolved.Diseased);
    }
}

void TDesignExplorerForm::SetDesign(const Absentia::ExplorerDesign& design) {
    SampleSizeSpinBox->setValue(design.SampleSize);
    CutpointSpinBox->setValue(design.Cutpoint);
}

// The test and design are read once, so every tab follows the same values.
void TDesignExplorerForm::FollowInputs() {
    const Absentia::ExplorerTest test = Test();
    const Absentia::ExplorerDesign design = Design();
    DesignsTab->Follow(test, design);
    OCTab->Follow(test, design);
    ConfidenceTab->Follow(test, design);
    // The region's test is the explorer's; its own fields say the rest.
    RegionTab->Follow(test);
    PooledTab->Follow(test);
    RiskTab->Follow(test);
    // Follow can leave a tab with figures still to come, so the busy display is refreshed after
    // all tabs have it.
    ShowBusy();
}

void TDesignExplorerForm::ShowStatus() {
    QStringList lines;
    // Each reason is prefixed with InvalidInputMessage; empty reasons are skipped, and if both
    // tabs refuse for the same reason only one line is kept.
    for (const std::string& reason : {DesignsTab->Refusal(), OCTab->Refusal()}) {
        const QString line = QString("%1: %2").arg(Absentia::InvalidInputMessage, QString::fromStdString(reason));
        if (!reason.empty() && !lines.contains(line)) lines << line;
    }
    StatusLabel->setText(lines.join('\n'));
}

// False when FTabBusy is empty, that is, before any tab is added.
bool TDesignExplorerForm::Busy() const {
    return std::any_of(FTabBusy.begin(), FTabBusy.end(), [](const auto& busy) { return busy(); });
}

void TDesignExplorerForm::ShowBusy() {
    QStringList computing;
    // Index i is used both for the probe and for tabText, which holds only because AddTab keeps
    // the two in the same order.
    for (std::size_t i = 0; i < FTabBusy.size(); ++i)
        if (FTabBusy[i]()) computing << ExplorerTabs->tabText(int(i));
    const bool busy = !computing.isEmpty();
    BusyLabel->setText(busy ? "Computing: " + computing.join(", ") : QString());
    BusyIndicator->setVisible(busy);
    // A report holds the figures of the inputs on show, once they have all come.
    ReportButton->setEnabled(!busy);
    if (busy) setCursor(Qt::BusyCursor);
    else unsetCursor();
}

// The frame's banner and buttons keep to the right edge as the window grows.
void TDesignExplorerForm::resizeEvent(QResizeEvent* event) {
    TOrvantaMasterForm::resizeEvent(event);
    const QSize client = ClientSize();
    // The content fills the client area between the top and bottom panels, each PanelHeight tall,
    // so its height is the client height minus twice PanelHeight.
    ContentArea->setGeometry(0, PanelHeight, client.width(), client.height() - 2 * PanelHeight);
    // Label1 stays 7 pixels from the right edge, Exit 11 pixels, and Help 8 pixels left of Exit on
    // the same row.
    Label1->move(client.width() - Label1->width() - 7, Label1->y());
    ExitButton->move(client.width() - ExitButton->width() - 11, ExitButton->y());
    HelpButton->move(ExitButton->x() - HelpButton->width() - 8, ExitButton->y());
}
