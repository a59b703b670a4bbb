#pragma once
// The operating characteristic of the explorer: P(declared free) against the
// true prevalence for the chosen design and the designs compared with it,
// each named by its n and c in the legend. The design prevalence, the
// herd-level specificity target 1 - beta and the type I error level alpha
// (herd-level sensitivity 1 - alpha) are marked by lines labelled in the
// plot, where a design that meets both runs above 1 - beta at 0 and below
// alpha at the design prevalence. Below the threshold each point of a curve,
// one per whole number of diseased units, is marked. Hovering over a curve
// shows the plotted point nearest the pointer.

#include <QChartView>

#include "ExplorerFigures.h"

class QLineSeries;
class QValueAxis;

class TOCChartView : public QChartView {
    Q_OBJECT

public:
    explicit TOCChartView(QWidget* parent = nullptr);

    void ShowCurves(const Absentia::CurveFigures& figures);
    void Clear();
    const Absentia::CurveFigures& Figures() const { return FFigures; }

    // The series of each curve, in the order of the figures' curves.
    const QList<QLineSeries*>& CurveSeries() const { return FCurveSeries; }

    // The chart as drawn, on white; as the contents of a PNG and of an SVG file.
    QImage Image();
    QByteArray PngBytes();
    QByteArray SvgBytes();

    // What hovering over curve `curve` at the prevalence `percent` shows:
    // the plotted point nearest it.
    QString HoverText(int curve, double percent) const;

    // The labels of the marks, in the plot.
    QStringList MarkTexts() const;

signals:
    // The text of the point under the pointer; empty when it leaves the curve.
    void PointHovered(const QString& text);

private:
    void AddCurve(const Absentia::DesignCurve& curve, int index);
    void AddMarks(double fromPercent, double toPercent);
    QLineSeries* AddLine(const QString& name, const QPen& pen, const QList<QPointF>& points);
    void AddMark(const QString& name, const QString& label, const QColor& colour, Qt::PenStyle style,
                 const QList<QPointF>& line, Qt::Corner labelCorner, double labelHeight);
    void PlaceMarkLabels();
    // A label of the prevalence axis about every LabelSpacing pixels, at a
    // round step from 0, whatever the size of the plot.
    void PlacePrevalenceLabels();
    void SetAxes(double fromPercent, double toPercent);

    // A label at a point of its line's right end, in values; the corner of
    // the label that touches that point.
    struct MarkLabel {
        QGraphicsSimpleTextItem* Item;
        QPointF Anchor;
        Qt::Corner Corner;
    };

    Absentia::CurveFigures FFigures;
    QValueAxis* FPrevalenceAxis = nullptr;
    QList<QLineSeries*> FCurveSeries;
    QList<MarkLabel> FMarkLabels;
};
