#pragma once
// The design explorer: for a test, population and settings that stay
// editable, and a chosen design (n, c), four tabs: the designs around it in a
// table (TDesignsTab), their operating characteristics in a plot (TOCTab),
// the confidence of freedom its surveys give (TConfidenceTab), a region's
// two-stage design (TRegionTab), pooled samples (TPooledTab) and a risk-based
// design (TRiskTab). The window holds the inputs the tabs share
// and passes them on; each tab computes its own figures, after a short pause
// in typing and off the GUI thread. Inputs the tables and curves refuse are
// named under the inputs as they are typed, and the tabs whose figures are
// still to come under them. Help opens the topic of the tab on show, F1 that
// of the tab that holds the focus. Report… (beside the chosen design) saves a
// survey plan report of the chosen design as a PDF once every tab's figures
// have come.
//
// The window is on the shared frame but sizeable, its content in Qt layouts,
// with a menu bar whose File menu the program fills with the scenario
// file's commands (the main window's: saving saves both windows).

#include <functional>
#include <optional>
#include <vector>

#include "ExplorerInputs.h"
#include "PlanReportPdf.h"
#include "Scenario.h"
#include "TOrvantaMasterForm.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QProgressBar;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TConfidenceTab;
class TDesignsTab;
class TOCTab;
class TPooledTab;
class TRegionTab;
class TRiskTab;

class TDesignExplorerForm : public TOrvantaMasterForm {
    Q_OBJECT

public:
    explicit TDesignExplorerForm(QWidget* parent = nullptr);

    static constexpr int MinimumClientWidth = 900;
    static constexpr int MinimumClientHeight = 640;
    static constexpr int RecomputeDelayMs = 150;
    // The explorer's topic; each tab has its own (AddTab).
    static inline const QString HelpKeyword = "idh_Explorer";

    // Fills every input from the seed and shows the window; when it is on
    // show already, filled from the same seed, it only comes to the front,
    // keeping what was typed since.
    void Open(const Absentia::ExplorerSeed& seed);
    void Fill(const Absentia::ExplorerInputs& inputs);
    Absentia::ExplorerInputs Inputs() const;

    // Every input of every tab, as a scenario file keeps them.
    Absentia::ScenarioExplorer ScenarioSection() const;
    // Fills every input of every tab from a scenario file and shows the
    // window; `seed` is what the main window would open it on now, so that
    // opening it on that seed later keeps the file's inputs.
    void OpenSection(const Absentia::ScenarioExplorer& section, const Absentia::ExplorerSeed& seed);

    // Whether figures for the inputs on show are still to come, in any tab.
    bool Busy() const;

    // The survey plan report of the chosen design, with the Confidence of
    // freedom and Region tabs' figures when they have them (ExplorerPlanReport).
    Absentia::SurveyPlanReport PlanReport(const Absentia::ReportDating& dating) const;
    // That report as a PDF on `paper` at `path`; false while figures are still
    // to come, or after a failure is reported.
    bool SaveReportTo(const QString& path, QPageSize::PageSizeId paper, const Absentia::ReportDating& dating);

    QWidget* ContentArea;
    QGroupBox* TestGroupBox;
    QLineEdit *SensEdit, *SpecEdit, *PrevEdit;
    QSpinBox *PopSpinBox, *DiseasedSpinBox;
    QRadioButton *PrevalenceRadioButton, *DiseasedRadioButton;
    QGroupBox* OptionsGroupBox;
    QComboBox* FormulaComboBox;
    QSpinBox* ThresholdSpinBox;
    QLineEdit *AlphaEdit, *BetaEdit;
    QGroupBox* DesignGroupBox;
    QSpinBox *SampleSizeSpinBox, *CutpointSpinBox;
    QPushButton* ReportButton;
    QLabel* StatusLabel;
    // While figures are still to come: which tabs' ("Computing: Designs, Region").
    QLabel* BusyLabel;
    QProgressBar* BusyIndicator;

    QTabWidget* ExplorerTabs;
    TDesignsTab* DesignsTab;
    TOCTab* OCTab;
    TConfidenceTab* ConfidenceTab;
    TRegionTab* RegionTab;
    TPooledTab* PooledTab;
    TRiskTab* RiskTab;

    QPushButton* HelpButton;
    QMenu* FileMenu;

signals:
    void HelpRequested(const QString& keyword);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* BuildInputs();
    void ConnectInputs();
    // A tab with its title and help topic; its BusyChanged shows in the busy state.
    template <class Tab>
    Tab* AddTab(Tab* tab, const QString& title, const QString& helpKeyword);
    // The topic of the tab on show, and of the tab that holds the focus (the
    // explorer's own from its inputs).
    QString TabHelpKeyword(const QWidget* tab) const;
    QString FocusHelpKeyword() const;

    Absentia::ExplorerTest Test() const;
    Absentia::ExplorerDesign Design() const;

    void ShowDerivedField();
    void SetDesign(const Absentia::ExplorerDesign& design);
    // The tabs follow the test and the chosen design as they stand.
    void FollowInputs();
    void ShowStatus();
    void ShowBusy();
    void ShowInFront();

    std::optional<Absentia::ExplorerSeed> FOpenedWith;
    // The seed the confidence tab was last filled from: kept across closing.
    std::optional<Absentia::ExplorerSeed> FConfidenceSeed;
    // Whether each tab's figures are still to come, in the order of the tabs.
    std::vector<std::function<bool()>> FTabBusy;
};

// The window instance, set when the program creates it.
extern TDesignExplorerForm* DesignExplorerForm;
