#include "TSSResultsForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include "ControlFactory.h"
#include "TResultsOutput.h"

using namespace ControlFactory;

TSSResultsForm* SSResultsForm = nullptr;

namespace {

// The row names come as one text whose wrapping at the label's width was meant
// to put each on its own line; breaking it after each colon does that with
// any font.
QString RowNamesOnLines(const char* rowNames) {
    QStringList lines;
    for (const QString& name : QString(rowNames).split(u':', Qt::SkipEmptyParts)) {
        if (!name.trimmed().isEmpty()) lines << name.trimmed() + u':';
    }
    return lines.join(u'\n');
}

void SetAutoSizeText(QLabel* label, const std::string& text) {
    label->setText(QString::fromStdString(text));
    label->adjustSize();
}

}  // namespace

TSSResultsForm::TSSResultsForm(QWidget* parent) : TOrvantaMasterForm(parent) {
    namespace Labels = Absentia::SSResultsLabels;
    setObjectName("SSResultsForm");
    setWindowTitle(Labels::Caption);
    setAttribute(Qt::WA_QuitOnClose, false);
    // The main window keeps the activation and the focus the search gives
    // back; a window manager would otherwise activate this window when it
    // first maps it, after the main window has been activated.
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    ProgramTitleLabel->setText("");
    ExitButton->setDefault(true);
    ExploreButton = Button(Panel2, "ExploreButton", "Explore designs…", QRect(320, 8, 105, 25));
    // Enter keeps pressing Exit, whichever button has the focus.
    ExploreButton->setAutoDefault(false);

    GroupBox1 = GroupBox(this, "GroupBox1", Labels::GroupBox1, QRect(8, 48, 505, 73));
    Label2 = AutoSizeLabel(GroupBox1, "Label2", Labels::Label2, 16, 32);
    LSampSize = ValueLabel(GroupBox1, "LSampSize", QRect(137, 24, 105, 25));
    Label3 = AutoSizeLabel(GroupBox1, "Label3", Labels::Label3, 264, 32);
    LCutpoint = ValueLabel(GroupBox1, "LCutpoint", QRect(407, 25, 89, 25));

    CalcGroupBox = GroupBox(this, "CalcGroupBox", "CalcGroupBox", QRect(9, 129, 505, 105));
    Label6 = FixedLabel(CalcGroupBox, "Label6", RowNamesOnLines(Labels::Label6), QRect(72, 32, 113, 57),
                        Qt::AlignLeft | Qt::AlignTop, false);
    // The frame's title takes 18 pixels above the frame: the column headings
    // and the explanation sit 2 pixels lower than first laid out, clear of it.
    Label7 = AutoSizeLabel(CalcGroupBox, "Label7", Labels::Label7, 248, 18);
    Label8 = AutoSizeLabel(CalcGroupBox, "Label8", Labels::Label8, 344, 18);
    Ltype1 = AutoSizeLabel(CalcGroupBox, "Ltype1", "Ltype1", 240, 32);
    Ltype2 = AutoSizeLabel(CalcGroupBox, "Ltype2", "Ltype2", 240, 45);
    Lsens = AutoSizeLabel(CalcGroupBox, "Lsens", "Lsens", 240, 59);
    LSpec = AutoSizeLabel(CalcGroupBox, "LSpec", "LSpec", 240, 72);
    LTtype1 = AutoSizeLabel(CalcGroupBox, "LTtype1", "LTtype1", 341, 31);
    LTtype2 = AutoSizeLabel(CalcGroupBox, "LTtype2", "LTtype2", 341, 44);
    LTSens = AutoSizeLabel(CalcGroupBox, "LTSens", "LTSens", 341, 58);
    LTSpec = AutoSizeLabel(CalcGroupBox, "LTSpec", "LTSpec", 341, 71);

    GroupBox2 = GroupBox(this, "GroupBox2", Labels::GroupBox2, QRect(8, 240, 505, 65));
    LExplanation = FixedLabel(GroupBox2, "LExplanation", "LExplanation", QRect(24, 18, 465, 41),
                              Qt::AlignLeft | Qt::AlignTop, true);

    // Exit first, then Explore designs: the only controls that take the focus.
    setTabOrder(ExitButton, ExploreButton);
    setTabOrder(ExploreButton, GroupBox1);
    CentreOnScreen();

    Output = new TResultsOutput(this, "", "sample-size",
                                {[this] { return FTexts ? SSResultsPlainText(*FTexts) : std::string(); },
                                 {},
                                 [this] { return FReport; },
                                 [this](const Absentia::ReportDating& dating) { return FPlanReport(dating); }},
                                Qt::WindowShortcut);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            [this] { emit HelpRequested(HelpKeyword); });
}

void TSSResultsForm::FormShow(const Absentia::SSResultsTexts& texts) {
    FTexts = texts;
    LSampSize->setText(QString::fromStdString(texts.LSampSize));
    LCutpoint->setText(QString::fromStdString(texts.LCutpoint));
    SetAutoSizeText(Ltype1, texts.Ltype1);
    SetAutoSizeText(Ltype2, texts.Ltype2);
    SetAutoSizeText(Lsens, texts.Lsens);
    SetAutoSizeText(LSpec, texts.LSpec);
    SetAutoSizeText(LTtype1, texts.LTtype1);
    SetAutoSizeText(LTtype2, texts.LTtype2);
    SetAutoSizeText(LTSens, texts.LTSens);
    SetAutoSizeText(LTSpec, texts.LTSpec);
    CalcGroupBox->setTitle(QString::fromStdString(texts.CalcGroupBoxCaption));
    LExplanation->setText(QString::fromStdString(texts.LExplanation));
}

void TSSResultsForm::Present(const Absentia::SSResultsTexts& texts, const Absentia::CalculationReport& report,
                             PlanReportMaker planReport) {
    FReport = report;
    FPlanReport = std::move(planReport);
    FormShow(texts);
    PlaceBesideOwner();
    show();
    raise();
}
