#pragma once
// The main window: the Sample Size, Analyse Results and Options tabs. It keeps
// the fields the two input tabs share in step, converts between a prevalence
// and a number of diseased units, opens the help, and starts both calculations,
// whose logic reaches the window only through IMainFormOperations. The
// iteration list's context menu copies, saves (also as CSV) and prints the
// last search. A menu bar above the tabs holds the File menu: the fields of
// this window and of the explorer, when it is open, saved to and opened from
// a scenario file (TScenarioDocument).

#include <QPointer>

#include <optional>
#include <string>
#include <vector>

#include "CalculationReport.h"
#include "ExplorerInputs.h"
#include "IMainFormOperations.h"
#include "RecordedInputs.h"
#include "Scenario.h"
#include "TCalcState.h"
#include "TIterationLine.h"
#include "TOrvantaMasterForm.h"
#include "TSSResult.h"

class QAction;
class QCloseEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;
class THelpWindow;
class TResultsOutput;
class TScenarioDocument;
class TSpinEdit;

class TAbsentiaMainForm : public TOrvantaMasterForm, public Absentia::IMainFormOperations {
    Q_OBJECT

public:
    explicit TAbsentiaMainForm(QWidget* parent = nullptr);
    ~TAbsentiaMainForm() override;

    QTabWidget* PageControl1;

    // The File menu and what its commands act on.
    QMenu* FileMenu;
    QAction* ExitAction;
    TScenarioDocument* Document;

    // The scenario on screen: this window's fields as their texts stand, and
    // the explorer's inputs while it is open.
    Absentia::Scenario GatherScenario() const;
    // Every field set to the scenario's text as it is, without the
    // conversions typing would run; the explorer opened on the scenario's
    // inputs, or closed when it has none.
    void ApplyScenario(const Absentia::Scenario& scenario);

    // Sample Size tab
    QWidget* SampleSizeTabSheet;
    QListWidget* SSListBox;
    // The list's Copy, Save as… and Print… (actions "IterationListCopyAction", …).
    TResultsOutput* IterationListOutput;
    QLabel* Label6;
    QPushButton* CalcButton;
    QPushButton* HelpButton;
    QLabel *Label2, *Label7, *Label3, *Label8, *Label5;
    QLineEdit* ssSensEdit;
    QLineEdit* ssSpecEdit;
    TSpinEdit* ssPopSpinEdit;
    QGroupBox* GroupBox3;
    QRadioButton* ssMinExpPrevRadioButton;
    QLabel *Label19, *Label4;
    QLineEdit* ssPrevEdit;
    QRadioButton* ssNumDisRadioButton;
    TSpinEdit* ssDisSpinEdit;

    // Analyse Results tab
    QWidget* AnalysisTabSheet;
    QGroupBox* SamSizeGroupBox;
    TSpinEdit* SamSizeSpinEdit;
    QGroupBox* ReactorGroupBox;
    TSpinEdit* PosSpinEdit;
    QLabel *Label12, *Label13, *Label11, *Label14, *Label10, *Label9;
    QLineEdit* SensEdit;
    QLineEdit* SpecEdit;
    TSpinEdit* PopSpinEdit;
    QGroupBox* PrevalenceGroupBox;
    QRadioButton* MinExpPrevRadioButton;
    QLineEdit* PrevEdit;
    QRadioButton* NumDisRadioButton;
    TSpinEdit* DisSpinEdit;
    QPushButton* AnalyseCalcButton;
    QPushButton* AnalyseHelpButton;

    // Options tab
    QWidget* OptionsTabSheet;
    QGroupBox* ParametersGroupBox;
    QLabel *Label15, *Label16, *Label17, *Label18;
    QLineEdit* TypeILevelEdit;
    QLineEdit* TypeIILevelEdit;
    TSpinEdit* MaxSSSpinEdit;
    TSpinEdit* InfPopSizeSpinEdit;
    QGroupBox* FormulaTypeGroupBox;
    QRadioButton* TestHyperRadioButton;
    QRadioButton* TestBinomRadioButton;
    QRadioButton* TestInfPopRadioButton;

    // The probability of x reactors in a diseased population, with the settings
    // of this window's Options tab.
    double GetProb(int32_t PopSize, int32_t x, double Prev, int32_t n, double Sens, double Spec) const;

    // Opens the design explorer wherever the focus is in the window.
    static constexpr QKeyCombination ExploreKey{Qt::CTRL, Qt::Key_E};

    // The most diseased units a number-of-diseased field holds, whatever the population.
    static constexpr int32_t MostDiseasedUnits = 99999999;

    // The help window, once opened; for finding out what it shows.
    THelpWindow* HelpWindow() const;

    // What a results window leaves in sight: the iteration list's place (on
    // the Analyse Results tab the survey's fields stand there), then the
    // sensitivity, where a search leaves the cursor.
    QList<QRect> KeptInSight() const override;

    // IMainFormOperations
    std::string EditText(Absentia::EditField field) const override;
    int32_t SpinValue(Absentia::SpinField field) const override;
    Absentia::FormulaChoice SelectedFormula() const override;
    void ClearIterationList() override;
    void AppendIterationLine(const Absentia::TIterationLine& line) override;
    bool ShowMessage(Absentia::MessageKind kind, const std::string& text,
                     Absentia::MessageButtons buttons, const std::string& detail) override;
    void StoreSSResult(const Absentia::TSSResult& result) override;
    Absentia::TSSResult SSResult() const override;
    void PresentSSResults() override;
    void PresentAnalysisResults() override;
    void FocusSensitivity() override;

public slots:
    void SensEditChange();
    void SpecEditChange();
    void ssSensEditChange();
    void ssSpecEditChange();
    void PrevEditExit();
    void ssPrevEditExit();
    void PopSpinEditExit();
    void ssPopSpinEditExit();
    void DisSpinEditChange();
    void ssDisSpinEditChange();
    void DisSpinEditEnter();
    void ssDisSpinEditEnter();
    void MinExpPrevRadioButtonClick();
    void NumDisRadioButtonClick();
    void ssMinExpPrevRadioButtonClick();
    void ssNumDisRadioButtonClick();
    void HelpButtonClick();
    void AnalyseHelpButtonClick();
    void CalcButtonClick();
    void AnalyseCalcButtonClick();
    // Opens the design explorer on the last sample-size search or analysis,
    // or on the Sample Size tab's fields before either.
    void ExploreDesigns();
    // Opens it on the last sample-size search, as its results window shows it.
    void ExploreLastSearch();

    // Opens the help at a topic keyword ("idh_input") or a help-context number.
    void ShowHelpTopic(const QString& keyword);
    void ShowHelpContext(int helpContext);

protected:
    // With unsaved changes, closing asks first and may be cancelled.
    void closeEvent(QCloseEvent* event) override;
    // The prevalence fields are plain edit fields; their leave handlers hang
    // here, and the explorer's shortcut of every field.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildSampleSizeTab();
    void BuildAnalysisTab();
    void BuildOptionsTab();
    void SetTabOrder();
    void FitRadioButtonsToTheirTexts();
    void ConnectHandlers();
    void MakeVisibleTabsCalculateDefault();
    void BuildMenuBar();

    Absentia::ScenarioMainWindow ScenarioFields() const;
    void SetScenarioFields(const Absentia::ScenarioMainWindow& fields);
    // What the explorer opens on: the last search or analysis, else the
    // Sample Size tab's fields.
    Absentia::ExplorerSeed ExploreSeed() const;

    // Both number-of-diseased fields limited by a population.
    void LimitDiseasedUnits(int32_t population);
    static int32_t DiseasedUnitsLimit(int32_t population);
    // A prevalence to a number of diseased units on one tab's fields; false
    // when "Invalid prevalence" was shown.
    bool PrevalenceToDiseased(QLineEdit* prevEdit, TSpinEdit* popSpinEdit, TSpinEdit* disSpinEdit);
    // A number of diseased units to a prevalence on one tab's fields.
    void DiseasedToPrevalence(TSpinEdit* disSpinEdit, TSpinEdit* popSpinEdit, QLineEdit* prevEdit);
    // Runs what leaving the focused field would run, without moving the focus;
    // false when that reported an invalid prevalence.
    bool LeaveFocusedField();
    // F1: the topic of the focused control or its nearest enclosing one with a number.
    void HelpForFocusedControl();

    // The test, population and settings of a tab's fields as they stand.
    Absentia::ExplorerTest ExplorerTestOf(const QLineEdit* sens, const QLineEdit* spec, const QLineEdit* prev,
                                          const TSpinEdit* population, const QRadioButton* diseasedTyped) const;
    Absentia::ExplorerTest ExplorerTestOfSampleSizeTab() const;

    QLineEdit* EditOf(Absentia::EditField field) const;
    TSpinEdit* SpinOf(Absentia::SpinField field) const;

    Absentia::TSSResult FSSResult;
    // The last search and analysis: their inputs as they ran, the search's
    // lines as numbers, and its report as it ended (a design found, or the
    // message it stopped with).
    Absentia::RecordedInputs FSearchInputs;
    Absentia::RecordedInputs FAnalysisInputs;
    std::vector<Absentia::TIterationLine> FIterationLines;
    Absentia::CalculationReport FSearchReport;
    bool FLastPrevalenceValid = true;
    std::optional<Absentia::ExplorerSeed> FLastSearch;
    std::optional<Absentia::ExplorerSeed> FLastSearchOrAnalysis;
    QPointer<THelpWindow> FHelpWindow;
};

// The window instance, set when the program creates it.
extern TAbsentiaMainForm* AbsentiaMainForm;

// The shared calculation state of the program: the inputs and sums of the last
// calculation, read by the results windows.
extern Absentia::TCalcState CalcState;
