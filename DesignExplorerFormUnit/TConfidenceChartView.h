#pragma once
// The confidence of freedom against the period, one point per period of
// repeating the chosen design's survey, with the target confidence and the
// equilibrium the confidence tends to marked by lines, each labelled with
// its value in the legend: the curve ends at the equilibrium, often close to
// the target and to 1, where labels beside the lines would cover the curve
// and each other. The confidence axis ends at 1 and starts at the tenth
// below the lowest of the three. Hovering over the curve shows the period
// nearest the pointer.

#include <QChartView>

#include "ExplorerConfidence.h"

class QLineSeries;

class TConfidenceChartView : public QChartView {
    Q_OBJECT

public:
    explicit TConfidenceChartView(QWidget* parent = nullptr);

    void ShowCourse(const Absentia::ConfidenceFigures& figures);
    void Clear();

    // The confidence of each period; null while nothing is shown.
    QLineSeries* CourseSeries() const { return FCourse; }
    // The target's line and the equilibrium's, in that order, and their labels.
    const QList<QLineSeries*>& MarkSeries() const { return FMarks; }
    QStringList MarkTexts() const;

    // What hovering at `period` along the period axis shows: the nearest period.
    QString HoverText(double period) const;

signals:
    // The text of the period under the pointer; empty when it leaves the curve.
    void PointHovered(const QString& text);

private:
    void SetAxes(const Absentia::ConfidenceFigures& figures);
    QLineSeries* AddSeries(const QString& name, const QPen& pen, const QList<QPointF>& points);
    void AddMark(const QString& name, const std::string& label, const QColor& colour, Qt::PenStyle style,
                 double level);

    std::vector<Absentia::ConfidencePeriod> FPeriods;
    QLineSeries* FCourse = nullptr;
    QList<QLineSeries*> FMarks;
};
