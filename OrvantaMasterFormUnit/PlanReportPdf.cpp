/*
 * Renders a survey plan report to PDF bytes in memory with QPdfWriter and TPlanReportPages, then
 * saves them through WriteFileOrReport. AskSavePlanReport runs a save dialog whose name filter
 * picks A4 or Letter. It dates the report with today's date and the build version and passes the
 * chosen paper on. Empty bytes signal that the PDF could not be made, and SavePlanReport reports
 * that itself.
 */
#include "PlanReportPdf.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QLocale>
#include <QPdfWriter>

#include "FileWriter.h"
#include "TPlanReportPages.h"

Absentia::ReportDating TodaysDating() {
    return {QDate::currentDate().toString(Qt::ISODate).toStdString(), ABSENTIA_VERSION};
}

QPageSize::PageSizeId DefaultReportPaper() {
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4;
}

QByteArray PlanReportPdf(const Absentia::SurveyPlanReport& report, QPageSize::PageSizeId paper) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // Scoped so that the writer and the pages are gone before buffer.data() is read.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(paper));
        // The layout keeps its own margins.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(600);
        writer.setTitle(QString::fromStdString(report.Title));
        writer.setCreator(QString::fromStdString("Absentia " + report.Version));
        TPlanReportPages pages(writer, report);
        // A failed paint gives empty bytes, which SavePlanReport turns into its own message.
        if (!pages.Paint()) return {};
    }
    return buffer.data();
}

bool SavePlanReport(QWidget* window, const QString& path, const Absentia::SurveyPlanReport& report,
                    QPageSize::PageSizeId paper) {
    const QByteArray pdf = PlanReportPdf(report, paper);
    if (pdf.isEmpty()) {
        ShowFailure(window, QString("Could not save %1: the PDF could not be made").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return WriteFileOrReport(window, path, pdf);
}

void AskSavePlanReport(QWidget* window, const QString& fileStem, const PlanReportMaker& report) {
    QFileDialog dialog(window, "Save the survey plan report", QDir::home().filePath(fileStem + ".pdf"));
    dialog.setObjectName("ReportDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({A4ReportFilter, LetterReportFilter});
    dialog.selectNameFilter(DefaultReportPaper() == QPageSize::Letter ? LetterReportFilter : A4ReportFilter);
    dialog.setDefaultSuffix("pdf");
    // A cancelled dialog saves nothing and reports nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    // The chosen filter, not the file name, picks the paper: only the Letter filter gives Letter.
    SavePlanReport(window, dialog.selectedFiles().front(), report(TodaysDating()),
                   dialog.selectedNameFilter() == LetterReportFilter ? QPageSize::Letter : QPageSize::A4);
}
