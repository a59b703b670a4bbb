/*
 * Gives a tab a right-aligned row of Copy, Export CSV and Print buttons whose output comes from
 * the three Contents callbacks, called only when asked. The buttons start disabled. Copy,
 * ExportCsv, AskExportCsv and Print each check their button's enabled state, so calling them
 * directly does nothing while SetAvailable(false) holds.
 */
#include "TFiguresOutput.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QPushButton>

#include "ExplorerControls.h"
#include "FileWriter.h"
#include "TResultsOutput.h"

TFiguresOutput::TFiguresOutput(QWidget* tab, const QString& name, const QString& title, const QString& fileStem,
                               Contents contents)
    : QObject(tab), FTab(tab), FTitle(title), FFileStem(fileStem), FContents(std::move(contents)) {
    CopyButton = NewButton("Copy" + name + "Button", "Copy");
    ExportCsvButton = NewButton("Export" + name + "CsvButton", "Export CSV…");
    PrintButton = NewButton("Print" + name + "Button", "Print…");
    FButtons = new QHBoxLayout;
    FButtons->addStretch(1);
    for (QPushButton* button : {CopyButton, ExportCsvButton, PrintButton}) FButtons->addWidget(button);
    connect(CopyButton, &QPushButton::clicked, this, &TFiguresOutput::Copy);
    connect(ExportCsvButton, &QPushButton::clicked, this, &TFiguresOutput::AskExportCsv);
    connect(PrintButton, &QPushButton::clicked, this, &TFiguresOutput::Print);
    SetAvailable(false);
}

void TFiguresOutput::SetAvailable(bool available) {
    for (QPushButton* button : {CopyButton, ExportCsvButton, PrintButton}) button->setEnabled(available);
}

void TFiguresOutput::Copy() const {
    if (CopyButton->isEnabled()) QApplication::clipboard()->setText(QString::fromStdString(FContents.Text()));
}

bool TFiguresOutput::ExportCsv(const QString& path) const {
    // The && short-circuits, so the CSV callback is not called while the button is disabled.
    return ExportCsvButton->isEnabled() && WriteFileOrReport(FTab->window(), path, FContents.Csv());
}

// PrintedText and PrintTo build the report whether or not the buttons are enabled; Print is the
// entry that checks.
QString TFiguresOutput::PrintedText() const { return QString::fromStdString(Absentia::ReportText(FContents.Report())); }

bool TFiguresOutput::PrintTo(QPrinter& printer) const { return PrintReport(printer, FContents.Report()); }

void TFiguresOutput::AskExportCsv() const {
    if (!ExportCsvButton->isEnabled()) return;
    const QString path = AskSavePath(FTab, QString("Export the %1 as CSV").arg(FTitle.toLower()), FFileStem + ".csv",
                                     "CSV files (*.csv)");
    if (!path.isEmpty()) ExportCsv(path);
}

void TFiguresOutput::Print() const {
    if (!PrintButton->isEnabled()) return;
    // PrintTo is handed over as a callback for PrintThroughDialog to call with its printer.
    PrintThroughDialog(FTab->window(), FTitle, FFileStem, [this](QPrinter& printer) { return PrintTo(printer); });
}
