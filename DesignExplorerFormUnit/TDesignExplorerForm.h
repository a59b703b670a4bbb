#pragma once
// The design explorer: the designs (n, c) around a sample-size search's
// answer in a table, and their operating characteristics in a plot, for a
// test, population and settings that stay editable. The figures follow each
// change after a short pause in typing; they are computed off the GUI thread,
// and a computation that newer inputs have made stale is dropped. Inputs the
// evaluation refuses clear the figures and show the reason in the window.
//
// The window is on the shared frame but sizeable, its content in Qt layouts.

#include <QFutureWatcher>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>

#include "ExplorerFigures.h"
#include "TOrvantaMasterForm.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableView;
class TConfidenceTab;
class TRegionTab;
class TDesignFilterModel;
class TDesignTableModel;
class TOCChartView;

class TDesignExplorerForm : public TOrvantaMasterForm {
    Q_OBJECT

public:
    explicit TDesignExplorerForm(QWidget* parent = nullptr);
    ~TDesignExplorerForm() override;

    static constexpr int MinimumClientWidth = 900;
    static constexpr int MinimumClientHeight = 640;
    static constexpr int RecomputeDelayMs = 150;
    static inline const QString HelpKeyword = "idh_Explorer";
    static inline const QString RegionHelpKeyword = "idh_Region";

    // Fills every input from the seed and shows the window; when it is on
    // show already, filled from the same seed, it only comes to the front,
    // keeping what was typed since.
    void Open(const Absentia::ExplorerSeed& seed);
    void Fill(const Absentia::ExplorerInputs& inputs);
    Absentia::ExplorerInputs Inputs() const;

    // Whether figures for the inputs on show are still to come.
    bool Busy() const;

    // The designs as the table shows them: filtered and in its order.
    std::vector<Absentia::DesignFigures> ShownDesigns() const;

    // Copy and export. The table is copied as `absentia-cli table` prints it
    // and exported as `absentia-cli table --csv`, with the rows shown.
    void CopyTable();
    bool ExportTableCsv(const QString& path);
    void CopyChart();
    bool ExportChartPng(const QString& path);
    bool ExportChartSvg(const QString& path);

    // Adds a design to the plot, beside the chosen one; false when it is
    // there already or MaxComparedDesigns are.
    bool CompareDesign(const Absentia::ExplorerDesign& design);
    void StopComparing(const Absentia::ExplorerDesign& design);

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
    QLabel* StatusLabel;
    QProgressBar* BusyIndicator;

    QTabWidget* ExplorerTabs;
    QWidget* DesignsTab;
    QLineEdit *SampleRangeEdit, *CutpointRangeEdit;
    QCheckBox* SmallestOnlyCheckBox;
    QTableView* DesignTableView;
    QLabel* TableNoteLabel;
    TDesignTableModel* TableModel;
    TDesignFilterModel* TableFilter;

    QWidget* OCTab;
    QLineEdit* PrevalenceRangeEdit;
    QSpinBox *CompareSampleSpinBox, *CompareCutpointSpinBox;
    QPushButton *AddCompareButton, *ClearCompareButton;
    TOCChartView* OCChartView;
    QLabel* HoverLabel;

    TConfidenceTab* ConfidenceTab;
    TRegionTab* RegionTab;

    QPushButton* HelpButton;

signals:
    void HelpRequested(const QString& keyword);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    enum Part { TablePart = 1, CurvePart = 2 };

    QWidget* BuildInputs();
    QWidget* BuildDesignsTab();
    QWidget* BuildOCTab();
    void BuildTableMenu();
    void BuildChartMenu();
    void ConnectInputs();

    Absentia::ExplorerTest Test() const;
    Absentia::ExplorerDesign Design() const;
    std::vector<Absentia::ExplorerDesign> PlottedDesigns() const;

    void ShowDerivedField();
    void SetDesign(const Absentia::ExplorerDesign& design);
    void SelectDesignRow();
    void DesignRowChosen(const QModelIndex& current);

    void Schedule(int parts);
    void RecomputeNow();
    void StartTable();
    void StartCurves();
    void TableReady();
    void CurvesReady();
    void ShowStatus();
    void ShowBusy();

    QString SaveFileName(const QString& caption, const QString& fileName, const QString& filter);

    template <class Figures>
    struct Job {
        QFutureWatcher<std::pair<uint64_t, Figures>> Watcher;
        // Shared with the running computation, which is stale once it moves on.
        std::shared_ptr<std::atomic<uint64_t>> Generation = std::make_shared<std::atomic<uint64_t>>(0);
        bool Running = false;
    };

    QTimer FRecomputeTimer;
    int FPending = 0;
    Job<Absentia::TableFigures> FTableJob;
    Job<Absentia::CurveFigures> FCurveJob;
    std::string FTableRefusal, FCurveRefusal;
    std::vector<Absentia::ExplorerDesign> FCompared;
    std::optional<Absentia::ExplorerSeed> FOpenedWith;
};

// The window instance, set when the program creates it.
extern TDesignExplorerForm* DesignExplorerForm;
