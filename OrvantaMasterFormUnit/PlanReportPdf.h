#pragma once
// A survey plan report as a PDF file (TPlanReportPages lays it out), on A4
// or US Letter paper, and the save step that asks for the file and the
// paper: the paper the locale measures in is offered first (Letter where
// the locale measures in US units, A4 elsewhere). The file is written whole
// or not at all through the one file writer, which reports a failure.

#include <QByteArray>
#include <QPageSize>
#include <QString>

#include <functional>

#include "SurveyPlanReport.h"

class QWidget;

// Today's date (ISO 8601) and the program's version.
Absentia::ReportDating TodaysDating();

// A4 unless the locale measures in US units.
QPageSize::PageSizeId DefaultReportPaper();

// The PDF's bytes; empty when the PDF could not be made.
QByteArray PlanReportPdf(const Absentia::SurveyPlanReport& report, QPageSize::PageSizeId paper);

// The PDF written to `path`; false after the failure is reported.
bool SavePlanReport(QWidget* window, const QString& path, const Absentia::SurveyPlanReport& report,
                    QPageSize::PageSizeId paper);

// What makes a report, dated as it is asked for.
using PlanReportMaker = std::function<Absentia::SurveyPlanReport(const Absentia::ReportDating&)>;

// The save dialog over `window` ("ReportDialog"), `fileStem`.pdf in the home
// folder offered, its file types the two papers; then the report `report`
// makes for today, written on the paper chosen.
void AskSavePlanReport(QWidget* window, const QString& fileStem, const PlanReportMaker& report);

inline constexpr const char* A4ReportFilter = "PDF on A4 paper (*.pdf)";
inline constexpr const char* LetterReportFilter = "PDF on US Letter paper (*.pdf)";
