#include "TAbsentiaMainForm.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

#include "AnalysisResultsWording.h"
#include "CalcSettings.h"
#include "CalculateButtonHandlers.h"
#include "GetProb.h"
#include "HelpTopics.h"
#include "PlanReports.h"
#include "PrevalenceConversion.h"
#include "SSResultsWording.h"
#include "TAnalysisResultsForm.h"
#include "TDesignExplorerForm.h"
#include "THelpWindow.h"
#include "TResultsOutput.h"
#include "TSSResultsForm.h"
#include "TPageControl.h"
#include "TSpinEdit.h"

TAbsentiaMainForm* AbsentiaMainForm = nullptr;
Absentia::TCalcState CalcState;

namespace {

QWidget* NewTabSheet(QTabWidget* pages, const QString& name, const QString& caption) {
    auto* sheet = new QWidget;
    sheet->setObjectName(name);
    pages->addTab(sheet, caption);
    return sheet;
}

}  // namespace

TAbsentiaMainForm::TAbsentiaMainForm(QWidget* parent) : TOrvantaMasterForm(parent) {
    setObjectName("AbsentiaMainForm");
    setWindowTitle("Absentia");
    ProgramTitleLabel->setText("Sanivane");
    ProgramTitleLabel->setFixedWidth(353);

    PageControl1 = new TPageControl(this);
    PageControl1->setObjectName("PageControl1");
    SampleSizeTabSheet = NewTabSheet(PageControl1, "SampleSizeTabSheet", "Sample Size");
    AnalysisTabSheet = NewTabSheet(PageControl1, "AnalysisTabSheet", "Analyse Results");
    OptionsTabSheet = NewTabSheet(PageControl1, "OptionsTabSheet", "Options");
    BuildSampleSizeTab();
    BuildAnalysisTab();
    BuildOptionsTab();

    FitRadioButtonsToTheirTexts();
    SetClientSize(528, 403);
    PageControl1->setGeometry(0, PanelHeight, 528, 321);
    BuildMenuBar();
    CentreOnScreen();

    SetTabOrder();
    ConnectHandlers();
    IterationListOutput = new TResultsOutput(
        SSListBox, "IterationList", "iterations",
        {[this] { return FIterationLines.empty() ? std::string() : Absentia::IterationListText(FIterationLines); },
         [this] { return Absentia::IterationListCsv(FIterationLines); },
         [this] { return FSearchReport; }},
        Qt::WidgetWithChildrenShortcut);
    PageControl1->setCurrentWidget(AnalysisTabSheet);
    MakeVisibleTabsCalculateDefault();
    SamSizeSpinEdit->setFocus(Qt::OtherFocusReason);
}

TAbsentiaMainForm::~TAbsentiaMainForm() {
    delete FHelpWindow;
}

// The radio indicator here is wider than the one the places were chosen for;
// a radio button whose text would be cut grows to the right, into the free
// space the layout leaves before the next control.
void TAbsentiaMainForm::FitRadioButtonsToTheirTexts() {
    for (QRadioButton* radio : findChildren<QRadioButton*>()) {
        const int needed = radio->sizeHint().width();
        if (needed > radio->width()) radio->resize(needed, radio->height());
    }
}

void TAbsentiaMainForm::ConnectHandlers() {
    connect(SensEdit, &QLineEdit::textChanged, this, &TAbsentiaMainForm::SensEditChange);
    connect(SpecEdit, &QLineEdit::textChanged, this, &TAbsentiaMainForm::SpecEditChange);
    connect(ssSensEdit, &QLineEdit::textChanged, this, &TAbsentiaMainForm::ssSensEditChange);
    connect(ssSpecEdit, &QLineEdit::textChanged, this, &TAbsentiaMainForm::ssSpecEditChange);
    // Every field: the prevalence fields' leave handlers and the explorer's shortcut.
    for (QLineEdit* field : findChildren<QLineEdit*>()) field->installEventFilter(this);
    connect(PopSpinEdit, &TSpinEdit::Left, this, &TAbsentiaMainForm::PopSpinEditExit);
    connect(ssPopSpinEdit, &TSpinEdit::Left, this, &TAbsentiaMainForm::ssPopSpinEditExit);
    connect(DisSpinEdit, &QLineEdit::textChanged, this, &TAbsentiaMainForm::DisSpinEditChange);
    connect(ssDisSpinEdit, &QLineEdit::textChanged, this, &TAbsentiaMainForm::ssDisSpinEditChange);
    connect(DisSpinEdit, &TSpinEdit::Entered, this, &TAbsentiaMainForm::DisSpinEditEnter);
    connect(ssDisSpinEdit, &TSpinEdit::Entered, this, &TAbsentiaMainForm::ssDisSpinEditEnter);
    connect(MinExpPrevRadioButton, &QRadioButton::clicked, this,
            &TAbsentiaMainForm::MinExpPrevRadioButtonClick);
    connect(NumDisRadioButton, &QRadioButton::clicked, this, &TAbsentiaMainForm::NumDisRadioButtonClick);
    connect(ssMinExpPrevRadioButton, &QRadioButton::clicked, this,
            &TAbsentiaMainForm::ssMinExpPrevRadioButtonClick);
    connect(ssNumDisRadioButton, &QRadioButton::clicked, this,
            &TAbsentiaMainForm::ssNumDisRadioButtonClick);
    connect(HelpButton, &QPushButton::clicked, this, &TAbsentiaMainForm::HelpButtonClick);
    connect(AnalyseHelpButton, &QPushButton::clicked, this, &TAbsentiaMainForm::AnalyseHelpButtonClick);
    connect(CalcButton, &QPushButton::clicked, this, &TAbsentiaMainForm::CalcButtonClick);
    connect(AnalyseCalcButton, &QPushButton::clicked, this, &TAbsentiaMainForm::AnalyseCalcButtonClick);
    connect(PageControl1, &QTabWidget::currentChanged, this,
            &TAbsentiaMainForm::MakeVisibleTabsCalculateDefault);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            &TAbsentiaMainForm::HelpForFocusedControl);
    connect(new QShortcut(QKeySequence(ExploreKey), this), &QShortcut::activated, this,
            &TAbsentiaMainForm::ExploreDesigns);
}

bool TAbsentiaMainForm::eventFilter(QObject* watched, QEvent* event) {
    // On X11 a line edit claims Ctrl+E ("end of line") before the window's
    // shortcut sees it; kept from the field, the key opens the explorer.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->keyCombination() == ExploreKey) {
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::FocusOut && MovesBetweenControls(static_cast<QFocusEvent*>(event))) {
        if (watched == PrevEdit) PrevEditExit();
        else if (watched == ssPrevEdit) ssPrevEditExit();
    }
    return TOrvantaMasterForm::eventFilter(watched, event);
}

// Mirroring between the two input tabs. Each set fires the change handler of
// the field set at once; a set that leaves the text as it was fires nothing,
// which ends every chain.

void TAbsentiaMainForm::SensEditChange() { ssSensEdit->setText(SensEdit->text()); }
void TAbsentiaMainForm::SpecEditChange() { ssSpecEdit->setText(SpecEdit->text()); }
void TAbsentiaMainForm::ssSensEditChange() { SensEdit->setText(ssSensEdit->text()); }
void TAbsentiaMainForm::ssSpecEditChange() { SpecEdit->setText(ssSpecEdit->text()); }

void TAbsentiaMainForm::PrevEditExit() {
    PrevalenceToDiseased(PrevEdit, PopSpinEdit, DisSpinEdit);
    ssPrevEdit->setText(PrevEdit->text());
}

void TAbsentiaMainForm::ssPrevEditExit() {
    PrevalenceToDiseased(ssPrevEdit, ssPopSpinEdit, ssDisSpinEdit);
    PrevEdit->setText(ssPrevEdit->text());
}

void TAbsentiaMainForm::PopSpinEditExit() {
    LimitDiseasedUnits(PopSpinEdit->Value());
    PrevEditExit();
    ssPopSpinEdit->SetValue(PopSpinEdit->Value());
}

void TAbsentiaMainForm::ssPopSpinEditExit() {
    LimitDiseasedUnits(ssPopSpinEdit->Value());
    ssPrevEditExit();
    PopSpinEdit->SetValue(ssPopSpinEdit->Value());
}

void TAbsentiaMainForm::DisSpinEditChange() {
    if (DisSpinEdit->isEnabled()) DiseasedToPrevalence(DisSpinEdit, PopSpinEdit, PrevEdit);
    ssDisSpinEdit->SetValue(DisSpinEdit->Value());
}

void TAbsentiaMainForm::ssDisSpinEditChange() {
    if (ssDisSpinEdit->isEnabled()) DiseasedToPrevalence(ssDisSpinEdit, ssPopSpinEdit, ssPrevEdit);
    DisSpinEdit->SetValue(ssDisSpinEdit->Value());
}

// Entering a number-of-diseased field limits it by its tab's population; the
// value itself is brought into the new range only when left, stepped or set.
void TAbsentiaMainForm::DisSpinEditEnter() {
    DisSpinEdit->SetMaxValue(DiseasedUnitsLimit(PopSpinEdit->Value()));
}
void TAbsentiaMainForm::ssDisSpinEditEnter() {
    ssDisSpinEdit->SetMaxValue(DiseasedUnitsLimit(ssPopSpinEdit->Value()));
}

// A population left on either tab limits both number-of-diseased fields
// before anything is converted: the conversion on one tab is mirrored into
// the other before the other population is set, and a limit left from an
// earlier population would clamp the new number of diseased units. The
// limit is the population as typed, the one the conversion uses; the other
// tab's population, brought into its own range, does not replace it.
void TAbsentiaMainForm::LimitDiseasedUnits(int32_t population) {
    const int32_t limit = DiseasedUnitsLimit(population);
    DisSpinEdit->SetMaxValue(limit);
    ssDisSpinEdit->SetMaxValue(limit);
}

// A population of 0 (or a negative one typed) gives the limit 0, which equals
// the minimum and so, for a spin field, means no range at all.
int32_t TAbsentiaMainForm::DiseasedUnitsLimit(int32_t population) {
    return std::clamp<int32_t>(population, 0, MostDiseasedUnits);
}

void TAbsentiaMainForm::MinExpPrevRadioButtonClick() {
    PrevEdit->setEnabled(true);
    DisSpinEdit->setEnabled(false);
}

void TAbsentiaMainForm::NumDisRadioButtonClick() {
    PrevEdit->setEnabled(false);
    DisSpinEdit->setEnabled(true);
}

void TAbsentiaMainForm::ssMinExpPrevRadioButtonClick() {
    ssPrevEdit->setEnabled(true);
    ssDisSpinEdit->setEnabled(false);
}

void TAbsentiaMainForm::ssNumDisRadioButtonClick() {
    ssPrevEdit->setEnabled(false);
    ssDisSpinEdit->setEnabled(true);
}

bool TAbsentiaMainForm::PrevalenceToDiseased(QLineEdit* prevEdit, TSpinEdit* popSpinEdit,
                                             TSpinEdit* disSpinEdit) {
    const auto diseased =
        Absentia::DiseasedFromPrevalenceText(prevEdit->text().toStdString(), popSpinEdit->Value());
    if (!diseased) {
        FLastPrevalenceValid = false;
        ShowMessage(Absentia::MessageKind::Error, "Invalid prevalence", Absentia::MessageButtons::Ok, {});
        return false;
    }
    disSpinEdit->SetValue(*diseased);
    return true;
}

void TAbsentiaMainForm::DiseasedToPrevalence(TSpinEdit* disSpinEdit, TSpinEdit* popSpinEdit,
                                             QLineEdit* prevEdit) {
    // With a population of 0 the prevalence is undefined and the text stays.
    const auto prevalence = Absentia::PrevalenceTextFromDiseased(disSpinEdit->Value(), popSpinEdit->Value());
    if (prevalence) prevEdit->setText(QString::fromStdString(*prevalence));
}

// Help

void TAbsentiaMainForm::HelpButtonClick() { ShowHelpTopic("idh_input"); }
void TAbsentiaMainForm::AnalyseHelpButtonClick() { ShowHelpTopic("idh_Analysis"); }

void TAbsentiaMainForm::ShowHelpTopic(const QString& keyword) {
    if (!FHelpWindow) FHelpWindow = new THelpWindow;
    FHelpWindow->ShowTopic(keyword);
}

void TAbsentiaMainForm::ShowHelpContext(int helpContext) {
    const QString keyword = HelpTopics::KeywordOfContext(helpContext);
    if (!keyword.isEmpty()) ShowHelpTopic(keyword);
}

THelpWindow* TAbsentiaMainForm::HelpWindow() const { return FHelpWindow; }

// Every tab sheet has the same place; a sheet not on show may not have been laid out.
QList<QRect> TAbsentiaMainForm::KeptInSight() const {
    const QWidget* sheet = PageControl1->currentWidget();
    return {{sheet->mapToGlobal(SSListBox->pos()), SSListBox->size()},
            {sheet->mapToGlobal(ssSensEdit->pos()), ssSensEdit->size()}};
}

void TAbsentiaMainForm::HelpForFocusedControl() {
    QWidget* control = focusWidget();
    // The tab strip stands for the tab on show.
    if (control == PageControl1->tabBar() || control == PageControl1) control = PageControl1->currentWidget();
    for (; control != nullptr && control != this; control = control->parentWidget()) {
        const int helpContext = control->property(HelpTopics::HelpContextProperty).toInt();
        if (helpContext > 0) {
            ShowHelpContext(helpContext);
            return;
        }
    }
}

// Calculations

bool TAbsentiaMainForm::LeaveFocusedField() {
    QWidget* focused = focusWidget();
    FLastPrevalenceValid = true;
    if (focused == PrevEdit) PrevEditExit();
    else if (focused == ssPrevEdit) ssPrevEditExit();
    else if (auto* spin = qobject_cast<TSpinEdit*>(focused)) spin->Leave();
    return FLastPrevalenceValid;
}

// An open results window would otherwise go on showing the answer to earlier
// inputs beside a calculation that stops with a message; it is hidden when
// the calculation starts, and showing the new result brings it back.
void TAbsentiaMainForm::CalcButtonClick() {
    SSResultsForm->hide();
    // A value typed and confirmed with Enter is taken in as leaving the field
    // would, so the number of diseased units belongs to the prevalence used.
    if (!LeaveFocusedField()) return;
    FSearchInputs = Absentia::ReadSampleSizeInputs(*this);
    const std::optional<Absentia::SampleSizeOutcome> outcome = Absentia::CalcButtonClick(*this, CalcState);
    // A design found got its report as it was presented.
    if (outcome && outcome->Kind != Absentia::OutcomeKind::Result)
        FSearchReport = Absentia::StoppedSearchReport(FSearchInputs, FIterationLines, outcome->Message);
}

void TAbsentiaMainForm::AnalyseCalcButtonClick() {
    AnalysisResultsForm->hide();
    if (!LeaveFocusedField()) return;
    FAnalysisInputs = Absentia::ReadAnalysisInputs(*this);
    Absentia::AnalyseCalcButtonClick(*this, CalcState);
}

void TAbsentiaMainForm::ExploreDesigns() { DesignExplorerForm->Open(ExploreSeed()); }

Absentia::ExplorerSeed TAbsentiaMainForm::ExploreSeed() const {
    return FLastSearchOrAnalysis ? *FLastSearchOrAnalysis : Absentia::ExplorerSeed{ExplorerTestOfSampleSizeTab(), {}};
}

void TAbsentiaMainForm::ExploreLastSearch() {
    DesignExplorerForm->Open(FLastSearch ? *FLastSearch : Absentia::ExplorerSeed{ExplorerTestOfSampleSizeTab(), {}});
}

Absentia::ExplorerTest TAbsentiaMainForm::ExplorerTestOf(const QLineEdit* sens, const QLineEdit* spec,
                                                         const QLineEdit* prev, const TSpinEdit* population,
                                                         const QRadioButton* diseasedTyped) const {
    const Absentia::CalcSettings settings = Absentia::ReadCalcSettings(*this);
    Absentia::ExplorerTest test;
    test.SensText = sens->text().toStdString();
    test.SpecText = spec->text().toStdString();
    test.PrevText = prev->text().toStdString();
    test.Population = population->Value();
    test.DiseasedTyped = diseasedTyped->isChecked();
    test.Diseased = settings.D;
    test.Formula = settings.Formula;
    test.InfPopThreshold = settings.InfPopThreshold;
    test.AlphaText = settings.AlphaText;
    test.BetaText = settings.BetaText;
    return test;
}

Absentia::ExplorerTest TAbsentiaMainForm::ExplorerTestOfSampleSizeTab() const {
    return ExplorerTestOf(ssSensEdit, ssSpecEdit, ssPrevEdit, ssPopSpinEdit, ssNumDisRadioButton);
}

void TAbsentiaMainForm::MakeVisibleTabsCalculateDefault() {
    QWidget* shown = PageControl1->currentWidget();
    // A Calculate button that got the focus back with its tab is default only
    // while it keeps the focus; setting it anew, from not default, makes it
    // the one the window returns to when the focus moves on. Otherwise the
    // other tab's hidden button would be, and Enter would do nothing.
    CalcButton->setDefault(false);
    AnalyseCalcButton->setDefault(false);
    if (shown == SampleSizeTabSheet) CalcButton->setDefault(true);
    else if (shown == AnalysisTabSheet) AnalyseCalcButton->setDefault(true);
}

double TAbsentiaMainForm::GetProb(int32_t PopSize, int32_t x, double Prev, int32_t n, double Sens,
                                  double Spec) const {
    return Absentia::GetProb(PopSize, x, Prev, n, Sens, Spec, Absentia::ReadCalcSettings(*this));
}

// The window operations the calculation logic uses

QLineEdit* TAbsentiaMainForm::EditOf(Absentia::EditField field) const {
    using Absentia::EditField;
    switch (field) {
        case EditField::SpecEdit: return SpecEdit;
        case EditField::SensEdit: return SensEdit;
        case EditField::PrevEdit: return PrevEdit;
        case EditField::ssSpecEdit: return ssSpecEdit;
        case EditField::ssSensEdit: return ssSensEdit;
        case EditField::ssPrevEdit: return ssPrevEdit;
        case EditField::TypeILevelEdit: return TypeILevelEdit;
        case EditField::TypeIILevelEdit: return TypeIILevelEdit;
    }
    return nullptr;
}

TSpinEdit* TAbsentiaMainForm::SpinOf(Absentia::SpinField field) const {
    using Absentia::SpinField;
    switch (field) {
        case SpinField::PopSpinEdit: return PopSpinEdit;
        case SpinField::SamSizeSpinEdit: return SamSizeSpinEdit;
        case SpinField::PosSpinEdit: return PosSpinEdit;
        case SpinField::ssPopSpinEdit: return ssPopSpinEdit;
        case SpinField::MaxSSSpinEdit: return MaxSSSpinEdit;
        case SpinField::InfPopSizeSpinEdit: return InfPopSizeSpinEdit;
        case SpinField::DisSpinEdit: return DisSpinEdit;
    }
    return nullptr;
}

std::string TAbsentiaMainForm::EditText(Absentia::EditField field) const {
    return EditOf(field)->text().toStdString();
}

int32_t TAbsentiaMainForm::SpinValue(Absentia::SpinField field) const { return SpinOf(field)->Value(); }

Absentia::FormulaChoice TAbsentiaMainForm::SelectedFormula() const {
    if (TestHyperRadioButton->isChecked()) return Absentia::FormulaChoice::ModHyperExact;
    if (TestBinomRadioButton->isChecked()) return Absentia::FormulaChoice::ModBinomApprox;
    return Absentia::FormulaChoice::SimpleBinomial;
}

void TAbsentiaMainForm::ClearIterationList() {
    FIterationLines.clear();
    SSListBox->clear();
    SSListBox->viewport()->repaint();
}

void TAbsentiaMainForm::AppendIterationLine(const Absentia::TIterationLine& line) {
    FIterationLines.push_back(line);
    auto* item = new QListWidgetItem(QString::fromStdString(Absentia::IterationLineText(line)), SSListBox);
    // The search blocks the window, so the new line is laid out and painted now.
    SSListBox->scrollToItem(item);
    SSListBox->viewport()->repaint();
}

bool TAbsentiaMainForm::ShowMessage(Absentia::MessageKind kind, const std::string& text,
                                    Absentia::MessageButtons buttons, const std::string& detail) {
    const bool isError = kind == Absentia::MessageKind::Error;
    QMessageBox box(isError ? QMessageBox::Critical : QMessageBox::Warning, isError ? "Error" : "Warning",
                    QString::fromStdString(text),
                    buttons == Absentia::MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                               : QMessageBox::Ok,
                    this);
    box.setObjectName("MessageDialog");
    if (!detail.empty()) box.setDetailedText(QString::fromStdString(detail));
    return box.exec() == QMessageBox::Yes;
}

void TAbsentiaMainForm::StoreSSResult(const Absentia::TSSResult& result) { FSSResult = result; }
Absentia::TSSResult TAbsentiaMainForm::SSResult() const { return FSSResult; }

void TAbsentiaMainForm::PresentSSResults() {
    // The search has just run on the fields as they stand.
    FLastSearch = {ExplorerTestOfSampleSizeTab(), Absentia::ExplorerDesign{FSSResult.SampleSize, FSSResult.Cutpoint}};
    FLastSearchOrAnalysis = FLastSearch;
    const Absentia::SSResultsTexts texts =
        Absentia::ComposeSSResultsTexts(FSSResult, FSearchInputs.Settings, CalcState.PopSize);
    FSearchReport = Absentia::SearchReport(FSearchInputs, FIterationLines, texts);
    SSResultsForm->Present(texts, FSearchReport,
                           [inputs = FSearchInputs, lines = FIterationLines, result = FSSResult](
                               const Absentia::ReportDating& dating) {
                               return Absentia::SearchPlanReport(inputs, lines, result, dating);
                           });
}

void TAbsentiaMainForm::PresentAnalysisResults() {
    // The analysis has just run on the fields as they stand.
    FLastSearchOrAnalysis = {ExplorerTestOf(SensEdit, SpecEdit, PrevEdit, PopSpinEdit, NumDisRadioButton),
                             Absentia::ExplorerDesign{CalcState.SamSize, CalcState.NumReactors}, true};
    const Absentia::AnalysisResultsTexts texts =
        Absentia::ComposeAnalysisResultsTexts(CalcState, FAnalysisInputs.Settings);
    AnalysisResultsForm->Present(texts, Absentia::AnalysisReport(FAnalysisInputs, texts),
                                 [inputs = FAnalysisInputs, texts](const Absentia::ReportDating& dating) {
                                     return Absentia::AnalysisPlanReport(inputs, texts, dating);
                                 });
}

void TAbsentiaMainForm::FocusSensitivity() {
    activateWindow();
    ssSensEdit->setFocus(Qt::OtherFocusReason);
}
