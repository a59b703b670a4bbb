#pragma once
// Copy, Export CSV… and Print… of the figures of an explorer tab, as a row of
// buttons: Copy puts the text absentia-cli prints on the clipboard, Export
// CSV… writes its CSV through the one file writer (which reports a file it
// cannot write), Print… prints the tab's report (its inputs, then its
// figures) as the results windows print theirs, through the print dialog. A
// tab adds the row with one line and enables it while it has figures:
//
//   page->addLayout((Output = new TFiguresOutput(this, "Pooled", "Pooled samples", "pooled-samples",
//                                                {Text, Csv, Report}))->Buttons());

#include <QObject>
#include <QString>

#include <functional>
#include <string>

#include "CalculationReport.h"

class QHBoxLayout;
class QPrinter;
class QPushButton;
class QWidget;

class TFiguresOutput : public QObject {
    Q_OBJECT

public:
    struct Contents {
        std::function<std::string()> Text;  // what Copy gives
        std::function<std::string()> Csv;   // what Export CSV… writes
        std::function<Absentia::CalculationReport()> Report;  // what Print… prints
    };

    // The buttons are named "Copy" + `name` + "Button", "Export" + `name` +
    // "CsvButton" and "Print" + `name` + "Button"; `title` names the figures
    // in the dialogs and heads the report, `fileStem` the files offered.
    TFiguresOutput(QWidget* tab, const QString& name, const QString& title, const QString& fileStem,
                   Contents contents);

    // The buttons, right-aligned, for the tab's layout.
    QHBoxLayout* Buttons() const { return FButtons; }
    // Whether there are figures to give.
    void SetAvailable(bool available);

    void Copy() const;
    // false when nothing is written: no figures, or a failure reported.
    bool ExportCsv(const QString& path) const;
    // The report as text, and on the printer; false when the printer could not start.
    QString PrintedText() const;
    bool PrintTo(QPrinter& printer) const;
    // The save dialog, then ExportCsv; the print dialog, then PrintTo.
    void AskExportCsv() const;
    void Print() const;

    QPushButton *CopyButton, *ExportCsvButton, *PrintButton;

private:
    QWidget* FTab;
    QString FTitle, FFileStem;
    Contents FContents;
    QHBoxLayout* FButtons;
};
