/*
 * Gives the design tabs their status line and their output buttons. ShowStatus sets a label's text
 * and colour from how the computation ended. AddOutputButtons builds Copy, Export CSV and Print at
 * the right of a row and wires them to the tab's callbacks. PrintPlainText lays a tab's text out
 * for a printer.
 */
#include "DesignTabOutput.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>

#include "ExplorerControls.h"

void ShowStatus(QLabel* label, const std::string& text, Absentia::OutcomeKind kind) {
    label->setText(QString::fromStdString(text));
    QPalette palette = label->palette();
    // A Failure with empty text is not shown as a refusal; it gets the application's window
    // colour, as does every kind other than StopWarning.
    const bool refused = kind == Absentia::OutcomeKind::Failure && !text.empty();
    palette.setColor(QPalette::WindowText, refused                                   ? QColor(0xb0, 0x00, 0x00)
                                           : kind == Absentia::OutcomeKind::StopWarning ? QColor(0xb0, 0x60, 0x00)
                                               : QApplication::palette().color(QPalette::WindowText));
    // The label's palette is copied, changed in one role and set back, so its other colours stay
    // as they were.
    label->setPalette(palette);
}

OutputButtons AddOutputButtons(QWidget* tab, QHBoxLayout* row, const QString& name, const QString& exportCaption,
                               const QString& fileName, const std::function<void()>& copy,
                               const std::function<bool(const QString&)>& exportCsv,
                               const std::function<void()>& print) {
    const OutputButtons buttons{NewButton("Copy" + name + "Button", "Copy"),
                                NewButton("Export" + name + "CsvButton", "Export CSV…"),
                                NewButton("Print" + name + "Button", "Print…")};
    // The stretch goes in before the buttons, so the three sit together at the right end of the
    // row.
    row->addStretch(1);
    for (QPushButton* button : {buttons.Copy, buttons.ExportCsv, buttons.Print}) row->addWidget(button);
    // Each connection has `tab` as its context, so it is dropped when the tab is destroyed.
    QObject::connect(buttons.Copy, &QPushButton::clicked, tab, copy);
    // The lambda copies its captures because it outlives this call. A cancelled dialog gives an
    // empty path, so nothing is exported, and exportCsv's result is not used here.
    QObject::connect(buttons.ExportCsv, &QPushButton::clicked, tab, [=] {
        const QString path = AskSavePath(tab, exportCaption, fileName, "CSV files (*.csv)");
        if (!path.isEmpty()) exportCsv(path);
    });
    QObject::connect(buttons.Print, &QPushButton::clicked, tab, print);
    return buttons;
}

bool PrintPlainText(QPrinter& printer, const QString& text) {
    QTextDocument document;
    document.setDefaultFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    document.setPlainText(text);
    document.print(&printer);
    // Only the error state is checked, so a printer that ends in any other state counts as
    // printed.
    return printer.printerState() != QPrinter::Error;
}
