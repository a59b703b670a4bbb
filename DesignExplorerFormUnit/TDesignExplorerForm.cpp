#include "TDesignExplorerForm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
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
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <limits>

#include "ControlFactory.h"
#include "ExplorerControls.h"
#include "ExplorerDefaults.h"
#include "TConfidenceTab.h"
#include "TRegionTab.h"
#include "TDesignFilterModel.h"
#include "TDesignTableModel.h"
#include "TOCChartView.h"

TDesignExplorerForm* DesignExplorerForm = nullptr;

namespace {

using Absentia::ExplorerDesign;

// The largest value the main window's population and diseased-units fields take.
constexpr int MostUnits = 99999999;
constexpr int MostWhole = std::numeric_limits<int>::max();
constexpr int InputsWidth = 280;

QLineEdit* NewEdit(const QString& name) { return Named(new QLineEdit, name); }

// Every whole number the evaluation might refuse is let through, so that it
// is refused with its reason rather than changed by the field.
QSpinBox* NewSpinBox(const QString& name, int most) {
    auto* spin = Named(new QSpinBox, name);
    spin->setRange(0, most);
    spin->setAccelerated(true);
    // Narrower than the widest number, which would push its label out.
    spin->setMinimumWidth(80);
    return spin;
}

QLineEdit* NewRangeEdit(const QString& name, const QString& help) {
    QLineEdit* edit = NewEdit(name);
    edit->setPlaceholderText("FROM:TO:STEP");
    edit->setToolTip(help);
    edit->setMinimumWidth(110);
    return edit;
}

QAction* NewAction(QWidget* owner, const QString& name, const QString& caption,
                   const QKeySequence& shortcut = {}) {
    auto* action = Named(new QAction(caption, owner), name);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    owner->addAction(action);
    return action;
}

// Starts a computation for the job; the result carries its generation, so
// that a result that newer inputs made stale is known when it arrives.
template <class Job, class Compute>
void StartJob(Job& job, Compute compute) {
    const uint64_t generation = ++*job.Generation;
    Absentia::StaleCheck stale = [counter = job.Generation, generation] {
        return counter->load() != generation;
    };
    job.Running = true;
    job.Watcher.setFuture(QtConcurrent::run(
        [compute, stale, generation] { return std::make_pair(generation, compute(stale)); }));
}

// The figures of the job's latest computation; empty for a stale one.
template <class Job>
auto LatestResult(Job& job) -> std::optional<decltype(job.Watcher.result().second)> {
    auto [generation, figures] = job.Watcher.result();
    if (generation != job.Generation->load()) return std::nullopt;
    job.Running = false;
    return std::move(figures);
}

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
    HelpButton = ControlFactory::Button(Panel2, "HelpButton", "Help", QRect(0, 8, 81, 25));
    HelpButton->setAutoDefault(false);

    ContentArea = Named(new QWidget(this), "ContentArea");
    // The content follows the desktop's font, as sizeable Qt windows do; the
    // frame keeps the program's own.
    ContentArea->setFont(QApplication::font());
    auto* layout = new QHBoxLayout(ContentArea);
    layout->addWidget(BuildInputs());
    ExplorerTabs = Named(new QTabWidget, "ExplorerTabs");
    ExplorerTabs->addTab(BuildDesignsTab(), "Designs");
    ExplorerTabs->addTab(BuildOCTab(), "Operating characteristic");
    ExplorerTabs->addTab(ConfidenceTab = new TConfidenceTab(RecomputeDelayMs), "Confidence of freedom");
    connect(ConfidenceTab, &TConfidenceTab::BusyChanged, this, &TDesignExplorerForm::ShowBusy);
    ExplorerTabs->addTab(RegionTab = new TRegionTab(RecomputeDelayMs), "Region");
    connect(RegionTab, &TRegionTab::BusyChanged, this, &TDesignExplorerForm::ShowBusy);
    layout->addWidget(ExplorerTabs, 1);
    BuildTableMenu();
    BuildChartMenu();

    FRecomputeTimer.setSingleShot(true);
    FRecomputeTimer.setInterval(RecomputeDelayMs);
    connect(&FRecomputeTimer, &QTimer::timeout, this, &TDesignExplorerForm::RecomputeNow);
    connect(&FTableJob.Watcher, &QFutureWatcherBase::finished, this, &TDesignExplorerForm::TableReady);
    connect(&FCurveJob.Watcher, &QFutureWatcherBase::finished, this, &TDesignExplorerForm::CurvesReady);
    ConnectInputs();

    SetResizableClientSize(MinimumClientWidth, MinimumClientHeight);
    CentreOnScreen();
}

TDesignExplorerForm::~TDesignExplorerForm() {
    // Computations still running end at their next check.
    ++*FTableJob.Generation;
    ++*FCurveJob.Generation;
}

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
    PrevalenceRadioButton->setChecked(true);
    column->addWidget(TestGroupBox);

    OptionsGroupBox = Named(new QGroupBox("Options"), "OptionsGroupBox");
    auto* options = new QFormLayout(OptionsGroupBox);
    FormulaComboBox = Named(new QComboBox, "FormulaComboBox");
    FormulaComboBox->addItem("Modified Hypergeometric Exact", int(Absentia::FormulaChoice::ModHyperExact));
    FormulaComboBox->addItem("Modified Binomial Approximation", int(Absentia::FormulaChoice::ModBinomApprox));
    FormulaComboBox->addItem("Simple Binomial (Infinite Population)",
                             int(Absentia::FormulaChoice::SimpleBinomial));
    options->addRow(new QLabel("Formula"));
    options->addRow(FormulaComboBox);
    options->addRow("Infinite population threshold", ThresholdSpinBox = NewSpinBox("ThresholdSpinBox", MostWhole));
    options->addRow("Type I error level (alpha)", AlphaEdit = NewEdit("AlphaEdit"));
    options->addRow("Type II error level (beta)", BetaEdit = NewEdit("BetaEdit"));
    column->addWidget(OptionsGroupBox);

    DesignGroupBox = Named(new QGroupBox("Chosen design"), "DesignGroupBox");
    auto* design = new QFormLayout(DesignGroupBox);
    design->addRow("Sample size n", SampleSizeSpinBox = NewSpinBox("SampleSizeSpinBox", MostWhole));
    design->addRow("Cut-point c", CutpointSpinBox = NewSpinBox("CutpointSpinBox", MostWhole));
    auto* meaning = new QLabel("Test n units; declare the population free with c or fewer reactors.");
    meaning->setWordWrap(true);
    design->addRow(meaning);
    column->addWidget(DesignGroupBox);

    column->addStretch(1);
    StatusLabel = Named(new QLabel, "StatusLabel");
    StatusLabel->setWordWrap(true);
    StatusLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette warning = StatusLabel->palette();
    warning.setColor(QPalette::WindowText, QColor(0xb0, 0x00, 0x00));
    StatusLabel->setPalette(warning);
    column->addWidget(StatusLabel);
    BusyIndicator = Named(new QProgressBar, "BusyIndicator");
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

QWidget* TDesignExplorerForm::BuildDesignsTab() {
    DesignsTab = Named(new QWidget, "DesignsTab");
    auto* page = new QVBoxLayout(DesignsTab);
    auto* ranges = new QHBoxLayout;
    ranges->addWidget(new QLabel("Sample sizes n"));
    ranges->addWidget(SampleRangeEdit = NewRangeEdit("SampleRangeEdit",
                                                     "Sample sizes FROM:TO:STEP; STEP defaults to 1"));
    ranges->addWidget(new QLabel("Cut-points c"));
    ranges->addWidget(CutpointRangeEdit = NewRangeEdit("CutpointRangeEdit",
                                                       "Cut-points FROM:TO:STEP; STEP defaults to 1"));
    ranges->addStretch(1);
    page->addLayout(ranges);
    SmallestOnlyCheckBox =
        Named(new QCheckBox("Smallest n that meets both for each c"), "SmallestOnlyCheckBox");
    SmallestOnlyCheckBox->setToolTip("Show, for each cut-point, only the smallest sample size that "
                                     "meets both alpha and beta");
    page->addWidget(SmallestOnlyCheckBox);

    TableModel = Named(new TDesignTableModel(this), "TableModel");
    TableFilter = Named(new TDesignFilterModel(this), "TableFilter");
    TableFilter->setSourceModel(TableModel);
    DesignTableView = Named(new QTableView, "DesignTableView");
    DesignTableView->setModel(TableFilter);
    DesignTableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    DesignTableView->setSelectionMode(QAbstractItemView::SingleSelection);
    DesignTableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DesignTableView->verticalHeader()->hide();
    DesignTableView->verticalHeader()->setDefaultSectionSize(DesignTableView->fontMetrics().height() + 6);
    DesignTableView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Unsorted until a header is clicked: n ascending, c ascending within n,
    // as absentia-cli lists the designs.
    DesignTableView->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    DesignTableView->setSortingEnabled(true);
    page->addWidget(DesignTableView, 1);

    TableNoteLabel = Named(new QLabel, "TableNoteLabel");
    page->addWidget(TableNoteLabel);
    return DesignsTab;
}

QWidget* TDesignExplorerForm::BuildOCTab() {
    OCTab = Named(new QWidget, "OCTab");
    auto* page = new QVBoxLayout(OCTab);
    auto* prevalences = new QHBoxLayout;
    prevalences->addWidget(new QLabel("True prevalences (%)"));
    prevalences->addWidget(PrevalenceRangeEdit = NewRangeEdit(
                               "PrevalenceRangeEdit", "True prevalences in percent, FROM:TO:STEP, 0 to 100"));
    prevalences->addStretch(1);
    page->addLayout(prevalences);
    auto* controls = new QHBoxLayout;
    controls->addWidget(new QLabel("Compare with the design n"));
    controls->addWidget(CompareSampleSpinBox = NewSpinBox("CompareSampleSpinBox", MostWhole));
    controls->addWidget(new QLabel("c"));
    controls->addWidget(CompareCutpointSpinBox = NewSpinBox("CompareCutpointSpinBox", MostWhole));
    controls->addWidget(AddCompareButton = NewButton("AddCompareButton", "Add"));
    controls->addWidget(ClearCompareButton = NewButton("ClearCompareButton", "Clear"));
    AddCompareButton->setToolTip(QString("Add the design to the plot (up to %1)").arg(Absentia::MaxComparedDesigns));
    ClearCompareButton->setToolTip("Remove the compared designs from the plot");
    controls->addStretch(1);
    page->addLayout(controls);

    OCChartView = new TOCChartView;
    page->addWidget(OCChartView, 1);
    HoverLabel = Named(new QLabel(" "), "HoverLabel");
    HoverLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    page->addWidget(HoverLabel);
    return OCTab;
}

void TDesignExplorerForm::BuildTableMenu() {
    QAction* copy = NewAction(DesignTableView, "CopyTableAction", "Copy", QKeySequence::Copy);
    QAction* exportCsv = NewAction(DesignTableView, "ExportCsvAction", "Export as CSV…", QKeySequence::Save);
    connect(copy, &QAction::triggered, this, &TDesignExplorerForm::CopyTable);
    connect(exportCsv, &QAction::triggered, this, [this] {
        const QString path = SaveFileName("Export the designs as CSV", "designs.csv", "CSV files (*.csv)");
        if (!path.isEmpty()) ExportTableCsv(path);
    });
    DesignTableView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DesignTableView, &QWidget::customContextMenuRequested, this, [=, this](const QPoint& place) {
        QMenu menu(this);
        menu.addAction(copy);
        const QModelIndex index = DesignTableView->indexAt(place);
        if (index.isValid()) {
            const Absentia::DesignFigures design = TableModel->Design(TableFilter->mapToSource(index).row());
            menu.addAction("Copy this design", this, [this, design] {
                QApplication::clipboard()->setText(
                    QString::fromStdString(Absentia::DesignText(design, TableModel->Table())));
            });
            menu.addAction("Compare on the curve", this, [this, design] {
                CompareDesign({design.SampleSize, design.Cutpoint});
            })->setEnabled(FCompared.size() < Absentia::MaxComparedDesigns);
        }
        menu.addSeparator();
        menu.addAction(exportCsv);
        menu.exec(DesignTableView->viewport()->mapToGlobal(place));
    });
}

void TDesignExplorerForm::BuildChartMenu() {
    QAction* copy = NewAction(OCChartView, "CopyChartAction", "Copy", QKeySequence::Copy);
    QAction* savePng = NewAction(OCChartView, "SavePngAction", "Save as PNG…", QKeySequence::Save);
    QAction* saveSvg = NewAction(OCChartView, "SaveSvgAction", "Save as SVG…");
    connect(copy, &QAction::triggered, this, &TDesignExplorerForm::CopyChart);
    connect(savePng, &QAction::triggered, this, [this] {
        const QString path = SaveFileName("Save the plot as PNG", "operating-characteristic.png",
                                          "PNG images (*.png)");
        if (!path.isEmpty()) ExportChartPng(path);
    });
    connect(saveSvg, &QAction::triggered, this, [this] {
        const QString path = SaveFileName("Save the plot as SVG", "operating-characteristic.svg",
                                          "SVG images (*.svg)");
        if (!path.isEmpty()) ExportChartSvg(path);
    });
    OCChartView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(OCChartView, &QWidget::customContextMenuRequested, this, [=, this](const QPoint& place) {
        QMenu menu(this);
        menu.addActions({copy, savePng, saveSvg});
        if (!FCompared.empty()) menu.addSeparator();
        for (const ExplorerDesign& design : FCompared)
            menu.addAction(QString("Stop comparing %1").arg(QString::fromStdString(Absentia::DesignName(design))),
                           this, [this, design] { StopComparing(design); });
        menu.exec(OCChartView->mapToGlobal(place));
    });
}

void TDesignExplorerForm::ConnectInputs() {
    const auto testChanged = [this] {
        ShowDerivedField();
        Schedule(TablePart | CurvePart);
    };
    for (QLineEdit* edit : {SensEdit, SpecEdit, PrevEdit, AlphaEdit, BetaEdit})
        connect(edit, &QLineEdit::textChanged, this, testChanged);
    for (QSpinBox* spin : {PopSpinBox, DiseasedSpinBox, ThresholdSpinBox})
        connect(spin, &QSpinBox::valueChanged, this, testChanged);
    connect(DiseasedRadioButton, &QRadioButton::toggled, this, testChanged);
    connect(FormulaComboBox, &QComboBox::currentIndexChanged, this, testChanged);

    for (QLineEdit* edit : {SampleRangeEdit, CutpointRangeEdit})
        connect(edit, &QLineEdit::textChanged, this, [this] { Schedule(TablePart); });
    connect(PrevalenceRangeEdit, &QLineEdit::textChanged, this, [this] { Schedule(CurvePart); });
    for (QSpinBox* spin : {SampleSizeSpinBox, CutpointSpinBox})
        connect(spin, &QSpinBox::valueChanged, this, [this] {
            SelectDesignRow();
            Schedule(CurvePart);
        });

    connect(DesignTableView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TDesignExplorerForm::DesignRowChosen);
    connect(SmallestOnlyCheckBox, &QCheckBox::toggled, this, [this](bool smallestOnly) {
        TableFilter->SetSmallestOnly(smallestOnly);
        SelectDesignRow();
    });
    connect(AddCompareButton, &QPushButton::clicked, this, [this] {
        CompareDesign({CompareSampleSpinBox->value(), CompareCutpointSpinBox->value()});
    });
    connect(ClearCompareButton, &QPushButton::clicked, this, [this] {
        FCompared.clear();
        Schedule(CurvePart);
    });
    connect(OCChartView, &TOCChartView::PointHovered, this, [this](const QString& text) {
        HoverLabel->setText(text.isEmpty() ? " " : text);
    });

    const auto help = [this] {
        emit HelpRequested(ExplorerTabs->currentWidget() == RegionTab ? RegionHelpKeyword : HelpKeyword);
    };
    connect(HelpButton, &QPushButton::clicked, this, help);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, help);
}

// Inputs

void TDesignExplorerForm::Open(const Absentia::ExplorerSeed& seed) {
    if (!isVisible() || FOpenedWith != seed) {
        FOpenedWith = seed;
        ConfidenceTab->Fill(Absentia::OpeningConfidenceInputs(seed));
        Fill(Absentia::OpeningInputs(seed));
    }
    show();
    raise();
    activateWindow();
}

void TDesignExplorerForm::Fill(const Absentia::ExplorerInputs& inputs) {
    {
        const QList<QObject*> fields = {SensEdit, SpecEdit, PrevEdit, PopSpinBox, DiseasedSpinBox,
                                        PrevalenceRadioButton, DiseasedRadioButton, FormulaComboBox,
                                        ThresholdSpinBox, AlphaEdit, BetaEdit, SampleSizeSpinBox,
                                        CutpointSpinBox, SampleRangeEdit, CutpointRangeEdit,
                                        PrevalenceRangeEdit};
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
        SampleRangeEdit->setText(QString::fromStdString(inputs.SampleRange));
        CutpointRangeEdit->setText(QString::fromStdString(inputs.CutpointRange));
        PrevalenceRangeEdit->setText(QString::fromStdString(inputs.PrevalenceRange));
    }
    CompareSampleSpinBox->setValue(inputs.Design.SampleSize);
    CompareCutpointSpinBox->setValue(inputs.Design.Cutpoint);
    FCompared = inputs.Compared;
    ShowDerivedField();
    FPending = TablePart | CurvePart;
    RecomputeNow();
    ConfidenceTab->Follow(Test(), Design());
    ConfidenceTab->RecomputeNow();
    RegionTab->Follow(Test());
}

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

ExplorerDesign TDesignExplorerForm::Design() const {
    return {SampleSizeSpinBox->value(), CutpointSpinBox->value()};
}

Absentia::ExplorerInputs TDesignExplorerForm::Inputs() const {
    Absentia::ExplorerInputs inputs;
    inputs.Test = Test();
    inputs.Design = Design();
    inputs.SampleRange = SampleRangeEdit->text().toStdString();
    inputs.CutpointRange = CutpointRangeEdit->text().toStdString();
    inputs.PrevalenceRange = PrevalenceRangeEdit->text().toStdString();
    inputs.Compared = FCompared;
    return inputs;
}

std::vector<ExplorerDesign> TDesignExplorerForm::PlottedDesigns() const {
    std::vector<ExplorerDesign> designs{Design()};
    designs.insert(designs.end(), FCompared.begin(), FCompared.end());
    return designs;
}

// The field of the prevalence or of the diseased units that is not typed
// shows what the typed one gives.
void TDesignExplorerForm::ShowDerivedField() {
    const bool diseasedTyped = DiseasedRadioButton->isChecked();
    PrevEdit->setEnabled(!diseasedTyped);
    DiseasedSpinBox->setEnabled(diseasedTyped);
    const Absentia::ResolvedTest resolved = Absentia::ResolveTest(Test());
    if (diseasedTyped) {
        const QSignalBlocker quiet(PrevEdit);
        PrevEdit->setText(QString::fromStdString(resolved.PrevText));
    } else {
        const QSignalBlocker quiet(DiseasedSpinBox);
        DiseasedSpinBox->setValue(resolved.Diseased);
    }
}

bool TDesignExplorerForm::CompareDesign(const ExplorerDesign& design) {
    if (FCompared.size() >= Absentia::MaxComparedDesigns || design == Design() ||
        std::find(FCompared.begin(), FCompared.end(), design) != FCompared.end())
        return false;
    FCompared.push_back(design);
    Schedule(CurvePart);
    return true;
}

void TDesignExplorerForm::StopComparing(const ExplorerDesign& design) {
    std::erase(FCompared, design);
    Schedule(CurvePart);
}

// The chosen design and the table's selection

void TDesignExplorerForm::SetDesign(const ExplorerDesign& design) {
    SampleSizeSpinBox->setValue(design.SampleSize);
    CutpointSpinBox->setValue(design.Cutpoint);
}

void TDesignExplorerForm::SelectDesignRow() {
    QItemSelectionModel* selection = DesignTableView->selectionModel();
    const std::optional<int> row = TableModel->RowOf(Design());
    const QModelIndex shown = row ? TableFilter->mapFromSource(TableModel->index(*row, 0)) : QModelIndex();
    if (!shown.isValid()) {
        selection->clear();
        return;
    }
    selection->setCurrentIndex(shown, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    DesignTableView->scrollTo(shown, QAbstractItemView::PositionAtCenter);
}

void TDesignExplorerForm::DesignRowChosen(const QModelIndex& current) {
    if (!current.isValid()) return;
    const Absentia::DesignFigures& design = TableModel->Design(TableFilter->mapToSource(current).row());
    SetDesign({design.SampleSize, design.Cutpoint});
}

std::vector<Absentia::DesignFigures> TDesignExplorerForm::ShownDesigns() const {
    std::vector<Absentia::DesignFigures> designs;
    for (int row = 0; row < TableFilter->rowCount(); ++row)
        designs.push_back(TableModel->Design(TableFilter->mapToSource(TableFilter->index(row, 0)).row()));
    return designs;
}

// Computing

void TDesignExplorerForm::Schedule(int parts) {
    // The confidence follows the test and the chosen design, as the curves do.
    if (parts & CurvePart) ConfidenceTab->Follow(Test(), Design());
    // The region's test is the explorer's; its own fields say the rest.
    if (parts & CurvePart) RegionTab->Follow(Test());
    FPending |= parts;
    FRecomputeTimer.start();
    ShowBusy();
}

void TDesignExplorerForm::RecomputeNow() {
    FRecomputeTimer.stop();
    const int parts = std::exchange(FPending, 0);
    if (parts & TablePart) StartTable();
    if (parts & CurvePart) StartCurves();
    ShowBusy();
}

void TDesignExplorerForm::StartTable() {
    StartJob(FTableJob, [test = Test(), samples = SampleRangeEdit->text().toStdString(),
                         cutpoints = CutpointRangeEdit->text().toStdString()](const Absentia::StaleCheck& stale) {
        return Absentia::ComputeTable(test, samples, cutpoints, stale);
    });
}

void TDesignExplorerForm::StartCurves() {
    StartJob(FCurveJob, [test = Test(), designs = PlottedDesigns(),
                         prevalences = PrevalenceRangeEdit->text().toStdString()](const Absentia::StaleCheck& stale) {
        return Absentia::ComputeCurves(test, designs, prevalences, stale);
    });
}

void TDesignExplorerForm::TableReady() {
    std::optional<Absentia::TableFigures> table = LatestResult(FTableJob);
    if (!table) return;
    FTableRefusal = table->Refusal;
    if (table->Refusal.empty()) {
        TableNoteLabel->setText(QString("Shaded rows meet both alpha %1 and beta %2.   Formula: %3")
                                    .arg(QString::fromStdString(table->Targets.Alpha),
                                         QString::fromStdString(table->Targets.Beta),
                                         QString::fromStdString(table->Formula)));
        TableModel->SetTable(std::move(*table));
    } else {
        TableNoteLabel->clear();
        TableModel->Clear();
    }
    SelectDesignRow();
    ShowStatus();
    ShowBusy();
}

void TDesignExplorerForm::CurvesReady() {
    std::optional<Absentia::CurveFigures> curves = LatestResult(FCurveJob);
    if (!curves) return;
    FCurveRefusal = curves->Refusal;
    if (curves->Refusal.empty()) OCChartView->ShowCurves(*curves);
    else OCChartView->Clear();
    HoverLabel->setText(" ");
    AddCompareButton->setEnabled(FCompared.size() < Absentia::MaxComparedDesigns);
    ClearCompareButton->setEnabled(!FCompared.empty());
    ShowStatus();
    ShowBusy();
}

void TDesignExplorerForm::ShowStatus() {
    QStringList lines;
    for (const std::string& reason : {FTableRefusal, FCurveRefusal}) {
        const QString line = QString("%1: %2").arg(Absentia::InvalidInputMessage, QString::fromStdString(reason));
        if (!reason.empty() && !lines.contains(line)) lines << line;
    }
    StatusLabel->setText(lines.join('\n'));
}

bool TDesignExplorerForm::Busy() const {
    return FRecomputeTimer.isActive() || FTableJob.Running || FCurveJob.Running || ConfidenceTab->Busy() ||
           RegionTab->Busy();
}

void TDesignExplorerForm::ShowBusy() {
    const bool busy = Busy();
    BusyIndicator->setVisible(busy);
    if (busy) setCursor(Qt::BusyCursor);
    else unsetCursor();
}

// Copy and export

void TDesignExplorerForm::CopyTable() {
    if (TableModel->rowCount() == 0) return;
    QApplication::clipboard()->setText(
        QString::fromStdString(Absentia::TableText(ShownDesigns(), TableModel->Table())));
}

bool TDesignExplorerForm::ExportTableCsv(const QString& path) {
    if (TableModel->rowCount() == 0) return false;
    return SaveTextFile(path, Absentia::TableCsv(ShownDesigns(), TableModel->Table()));
}

void TDesignExplorerForm::CopyChart() { QApplication::clipboard()->setImage(OCChartView->Image()); }
bool TDesignExplorerForm::ExportChartPng(const QString& path) { return OCChartView->SavePng(path); }
bool TDesignExplorerForm::ExportChartSvg(const QString& path) { return OCChartView->SaveSvg(path); }

QString TDesignExplorerForm::SaveFileName(const QString& caption, const QString& fileName,
                                          const QString& filter) {
    return QFileDialog::getSaveFileName(this, caption, QDir::home().filePath(fileName), filter);
}

// The frame's banner and buttons keep to the right edge as the window grows.
void TDesignExplorerForm::resizeEvent(QResizeEvent* event) {
    TOrvantaMasterForm::resizeEvent(event);
    ContentArea->setGeometry(0, PanelHeight, width(), height() - 2 * PanelHeight);
    Label1->move(width() - Label1->width() - 7, Label1->y());
    ExitButton->move(width() - ExitButton->width() - 11, ExitButton->y());
    HelpButton->move(ExitButton->x() - HelpButton->width() - 8, ExitButton->y());
}
