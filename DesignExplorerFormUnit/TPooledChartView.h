#pragma once
// The system sensitivity against the true prevalence of the pooled design
// found, m pools of k units, beside the unpooled design of as many tests, m
// single units with the same cut-point, and the design prevalence marked by
// a vertical line. Both axes are fixed at 0..1 for the sensitivity and 0 to
// the last prevalence of the curves, so that curves of other inputs compare
// by eye. Hovering over a curve shows its point nearest the pointer.

#include <QChartView>

#include "ExplorerPooled.h"

class QLineSeries;

class TPooledChartView : public QChartView {
    Q_OBJECT

public:
    explicit TPooledChartView(QWidget* parent = nullptr);

    // The curves of the figures; none without a design.
    void ShowCurves(const Absentia::PooledTabFigures& figures);
    void Clear();

    // Null while nothing is shown.
    QLineSeries* PooledSeries() const { return FPooled; }
    QLineSeries* UnpooledSeries() const { return FUnpooled; }

signals:
    // The text of the point under the pointer; empty when it leaves the curve.
    void PointHovered(const QString& text);

private:
    QLineSeries* AddCurve(const QString& name, const std::string& label, const QColor& colour,
                          const std::vector<Absentia::PooledCurvePoint>& points);

    QLineSeries* FPooled = nullptr;
    QLineSeries* FUnpooled = nullptr;
};
