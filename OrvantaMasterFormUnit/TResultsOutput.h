#pragma once
// Copy, Save as…, Print… and, where there is one, Report… of what a window
// shows: a context menu on a widget and the standard shortcuts (Ctrl+C,
// Ctrl+S, Ctrl+P; Ctrl+R for the report) in the given context. Copy and Save as… give the plain text absentia-cli prints; Save
// as… also offers CSV where the contents have it; Print… lays the
// calculation's report out on one page in a fixed-pitch face, so the
// iteration list keeps its columns, and prints it through the print dialog
// (which prints to PDF on a machine without a printer). A file that cannot
// be written (FileWriter) and a printer that cannot start are reported in a
// message box. Report… saves the survey plan report as a PDF (PlanReportPdf.h).

#include <QObject>
#include <QString>

#include <functional>
#include <string>

#include "CalculationReport.h"
#include "PlanReportPdf.h"

class QAction;
class QPoint;
class QPrinter;
class QWidget;

// The print dialog over `window` for a document named `docName`, then
// `print` on the printer chosen; without a printer the dialog offers the PDF
// file `fileStem`.pdf in the home folder. A printer that could not start
// (`print` gives false) is reported in a message box.
void PrintThroughDialog(QWidget* window, const QString& docName, const QString& fileStem,
                        const std::function<bool(QPrinter&)>& print);

// The report on the printer's pages, in a fixed-pitch face: the title large
// and bold, each heading bold, at the largest size from 10 points down to 6
// that fits one page (more pages only below 6 points); false when the
// printer could not start.
bool PrintReport(QPrinter& printer, const Absentia::CalculationReport& report);

class TResultsOutput : public QObject {
    Q_OBJECT

public:
    struct Contents {
        std::function<std::string()> Text;  // an empty text: nothing to give yet
        std::function<std::string()> Csv;   // left unset where there is no CSV
        std::function<Absentia::CalculationReport()> Report;
        PlanReportMaker PlanReport = {};  // left unset where there is no survey plan report
    };

    // The actions belong to `target`, named `name` followed by "CopyAction",
    // "SaveAsAction", "PrintAction" and "ReportAction" (only with a plan
    // report; else null); a file is offered as `fileStem`.txt, a report as
    // `fileStem`-report.pdf.
    TResultsOutput(QWidget* target, const QString& name, const QString& fileStem, Contents contents,
                   Qt::ShortcutContext shortcutContext);

    QAction* CopyAction;
    QAction* SaveAsAction;
    QAction* PrintAction;
    QAction* ReportAction = nullptr;

    bool HasContents() const;
    bool HasCsv() const;
    // The report Print… lays out.
    Absentia::CalculationReport Report() const;
    void Copy() const;
    // The text, or the CSV, written to `path`; a failure is reported and gives false.
    bool SaveTo(const QString& path, bool asCsv);
    // The report on the printer's pages (PrintReport).
    bool PrintTo(QPrinter& printer) const;
    // The survey plan report, made for `dating`, as a PDF on `paper` at
    // `path`; a failure is reported and gives false.
    bool SaveReportTo(const QString& path, QPageSize::PageSizeId paper, const Absentia::ReportDating& dating);

    static constexpr const char* TextFilter = "Text files (*.txt)";
    static constexpr const char* CsvFilter = "CSV files (*.csv)";

public slots:
    // Asks for the file and its type, then saves.
    void SaveAs();
    // The print dialog, then prints; a failure is reported.
    void Print();
    // Asks for the PDF file and its paper, then saves the report.
    void AskReport();

private:
    void ShowMenu(const QPoint& place);
    QList<QAction*> Actions() const;

    QWidget* FTarget;
    QString FFileStem;
    Contents FContents;
};
