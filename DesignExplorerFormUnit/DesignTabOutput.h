#pragma once
// What the explorer's design tabs share around their figures: the line that
// says how the computation ended, and Copy, Export CSV and Print.

#include <QString>

#include <functional>
#include <string>

#include "CalculationOutcome.h"

class QHBoxLayout;
class QLabel;
class QPrinter;
class QPushButton;
class QWidget;

// The status text, red for a refusal, amber for a stop, else the window's colour.
void ShowStatus(QLabel* label, const std::string& text, Absentia::OutcomeKind kind);

struct OutputButtons {
    QPushButton *Copy, *ExportCsv, *Print;
};

// The three buttons, named `Copy<name>Button`, `Export<name>CsvButton` and
// `Print<name>Button`, at the right of `row`; Export asks for a file named
// `fileName` first.
OutputButtons AddOutputButtons(QWidget* tab, QHBoxLayout* row, const QString& name, const QString& exportCaption,
                               const QString& fileName, const std::function<void()>& copy,
                               const std::function<bool(const QString&)>& exportCsv,
                               const std::function<void()>& print);

// The text in a fixed-pitch font; false when the printer could not start.
bool PrintPlainText(QPrinter& printer, const QString& text);
