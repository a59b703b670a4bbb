#include "TResultsOutput.h"

#include <QAbstractScrollArea>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>

#include "FileWriter.h"
#include "OrvantaFonts.h"

namespace {

// The report starts at the larger size and shrinks until it fits one page;
// below the smaller one it would be hard to read, and takes more pages.
constexpr qreal LargestPoints = 10;
constexpr qreal SmallestPoints = 6;
// The text keeps at least this far from the paper's edges, whatever margins
// the printer gives (a PDF's are 3.5 mm).
constexpr qreal LeastMarginMillimetres = 15;

QAction* NewAction(QWidget* target, const QString& name, const QString& caption, const QKeySequence& key,
                   Qt::ShortcutContext context) {
    auto* action = new QAction(caption, target);
    action->setObjectName(name);
    action->setShortcut(key);
    action->setShortcutContext(context);
    target->addAction(action);
    return action;
}

// Each line its own block, so that a wrapped sentence starts its
// continuation at the left edge and the list's lines never join.
void AddLines(QTextCursor& cursor, const std::string& text, const QFont& font, qreal spaceAbove) {
    QStringList lines = QString::fromStdString(text).split(u'\n');
    if (lines.size() > 1 && lines.back().isEmpty()) lines.removeLast();
    QTextCharFormat characters;
    characters.setFont(font);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The document starts with one empty block, which the title fills.
        if (!cursor.atStart()) cursor.insertBlock();
        QTextBlockFormat block;
        block.setTopMargin(i == 0 ? spaceAbove : 0);
        cursor.setBlockFormat(block);
        cursor.insertText(lines[i], characters);
    }
}

void FillDocument(QTextDocument& document, const Absentia::CalculationReport& report, qreal points) {
    document.clear();
    const QFont body = OrvantaFonts::Printed(points);
    QFont heading = body;
    heading.setBold(true);
    QFont title = heading;
    title.setPointSizeF(points * 1.4);
    QTextCursor cursor(&document);
    AddLines(cursor, report.Title, title, 0);
    for (const Absentia::ReportSection& section : report.Sections) {
        AddLines(cursor, section.Heading, heading, points * 1.2);
        AddLines(cursor, section.Text, body, points * 0.3);
    }
}

}  // namespace

TResultsOutput::TResultsOutput(QWidget* target, const QString& name, const QString& fileStem, Contents contents,
                               Qt::ShortcutContext shortcutContext)
    : QObject(target), FTarget(target), FFileStem(fileStem), FContents(std::move(contents)) {
    CopyAction = NewAction(target, name + "CopyAction", "Copy", QKeySequence::Copy, shortcutContext);
    SaveAsAction = NewAction(target, name + "SaveAsAction", "Save as…", QKeySequence::Save, shortcutContext);
    PrintAction = NewAction(target, name + "PrintAction", "Print…", QKeySequence::Print, shortcutContext);
    connect(CopyAction, &QAction::triggered, this, &TResultsOutput::Copy);
    connect(SaveAsAction, &QAction::triggered, this, &TResultsOutput::SaveAs);
    connect(PrintAction, &QAction::triggered, this, &TResultsOutput::Print);
    if (FContents.PlanReport) {
        ReportAction = NewAction(target, name + "ReportAction", "Report…", QKeySequence(Qt::CTRL | Qt::Key_R),
                                 shortcutContext);
        connect(ReportAction, &QAction::triggered, this, &TResultsOutput::AskReport);
    }
    target->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(target, &QWidget::customContextMenuRequested, this, &TResultsOutput::ShowMenu);
}

bool TResultsOutput::HasContents() const { return !FContents.Text().empty(); }
bool TResultsOutput::HasCsv() const { return bool(FContents.Csv); }
Absentia::CalculationReport TResultsOutput::Report() const { return FContents.Report(); }

void TResultsOutput::ShowMenu(const QPoint& place) {
    const bool available = HasContents();
    for (QAction* action : Actions()) action->setEnabled(available);
    QMenu menu(FTarget);
    menu.addActions({CopyAction, SaveAsAction, PrintAction});
    if (ReportAction != nullptr) {
        menu.addSeparator();
        menu.addAction(ReportAction);
    }
    // A scroll area reports the place in its viewport.
    auto* area = qobject_cast<QAbstractScrollArea*>(FTarget);
    menu.exec((area != nullptr ? area->viewport() : FTarget)->mapToGlobal(place));
    // The shortcuts check for themselves.
    for (QAction* action : Actions()) action->setEnabled(true);
}

QList<QAction*> TResultsOutput::Actions() const {
    QList<QAction*> actions{CopyAction, SaveAsAction, PrintAction};
    if (ReportAction != nullptr) actions << ReportAction;
    return actions;
}

void TResultsOutput::Copy() const {
    const std::string text = FContents.Text();
    if (!text.empty()) QApplication::clipboard()->setText(QString::fromStdString(text));
}

bool TResultsOutput::SaveTo(const QString& path, bool asCsv) {
    return WriteFileOrReport(FTarget->window(), path, asCsv && FContents.Csv ? FContents.Csv() : FContents.Text());
}

void TResultsOutput::SaveAs() {
    if (!HasContents()) return;
    QFileDialog dialog(FTarget->window(), "Save as", QDir::home().filePath(FFileStem + ".txt"));
    dialog.setObjectName("SaveAsDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters{TextFilter};
    if (HasCsv()) filters << CsvFilter;
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix("txt");
    // The type chosen decides what is written; a name typed without a suffix gets its suffix.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter == CsvFilter ? "csv" : "txt");
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    SaveTo(dialog.selectedFiles().front(), dialog.selectedNameFilter() == CsvFilter);
}

bool TResultsOutput::PrintTo(QPrinter& printer) const { return PrintReport(printer, Report()); }

bool TResultsOutput::SaveReportTo(const QString& path, QPageSize::PageSizeId paper,
                                  const Absentia::ReportDating& dating) {
    return HasContents() && FContents.PlanReport &&
           SavePlanReport(FTarget->window(), path, FContents.PlanReport(dating), paper);
}

void TResultsOutput::AskReport() {
    if (!HasContents() || !FContents.PlanReport) return;
    AskSavePlanReport(FTarget->window(), FFileStem + "-report", FContents.PlanReport);
}

bool PrintReport(QPrinter& printer, const Absentia::CalculationReport& report) {
    QTextDocument document;
    // Point sizes measured at the printer's resolution, the page its
    // printable area, inside the printer's margins.
    document.documentLayout()->setPaintDevice(&printer);
    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
    const qreal narrowest = std::min({margins.left(), margins.top(), margins.right(), margins.bottom()});
    // The layout takes the document's margin at 96 dots an inch and scales it to the device.
    document.setDocumentMargin(std::max(0.0, LeastMarginMillimetres - narrowest) / 25.4 * 96);
    const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    document.setPageSize(page);
    for (qreal points = LargestPoints;; points -= 0.5) {
        FillDocument(document, report, points);
        if (document.pageCount() <= 1 || points <= SmallestPoints) break;
    }

    printer.setDocName(QString::fromStdString(report.Title));
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    for (int i = 0; i < document.pageCount(); ++i) {
        if (i > 0) printer.newPage();
        painter.save();
        painter.translate(0, -i * page.height());
        document.drawContents(&painter, QRectF(QPointF(0, i * page.height()), page));
        painter.restore();
    }
    return painter.end();
}

void TResultsOutput::Print() {
    if (!HasContents()) return;
    PrintThroughDialog(FTarget->window(), QString::fromStdString(Report().Title), FFileStem,
                       [this](QPrinter& printer) { return PrintTo(printer); });
}

void PrintThroughDialog(QWidget* window, const QString& docName, const QString& fileStem,
                        const std::function<bool(QPrinter&)>& print) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(docName);
    // Without a printer the dialog can only print to a PDF file: one is
    // offered by name rather than as a bare folder.
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        printer.setOutputFileName(QDir::home().filePath(fileStem + ".pdf"));
    QPrintDialog dialog(&printer, window);
    dialog.setObjectName("PrintDialog");
    if (dialog.exec() != QDialog::Accepted) return;
    if (!print(printer)) ShowFailure(window, "Could not print: the printer did not start");
}
