#pragma once
// The operating characteristic of a survey plan report drawn as vectors: the
// curve P(declared free) over the true prevalence, a frame with ticks and a
// light grid, the design prevalence as an upright dashed line and the levels
// as level dotted lines, each named beside its line, and the axes' titles.

#include <QFont>
#include <QRectF>

#include "SurveyPlanReport.h"

class QPainter;

// Draws within `area`; `font` sets the size of every text, `unit` the
// device's length of one typographic point (for the pens).
void DrawReportPlot(QPainter& painter, const QRectF& area, const Absentia::ReportPlot& plot, const QFont& font,
                    qreal unit);
