#include "PlanReportPlot.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// A step of 1, 2 or 5 times a power of ten that cuts `span` into at most
// `most` pieces.
double TickStep(double span, int most) {
    if (!(span > 0)) return 1;
    const double rough = span / most;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= rough) return factor * power;
    return 10 * power;
}

// Up to 4 significant digits, without trailing zeros: tick labels.
QString TickText(double value) { return QString::number(std::abs(value) < 1e-12 ? 0.0 : value, 'g', 4); }

}  // namespace

void DrawReportPlot(QPainter& painter, const QRectF& area, const Absentia::ReportPlot& plot, const QFont& font,
                    qreal unit) {
    painter.save();
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const qreal line = metrics.height();
    // Room for the y ticks and title on the left, the x ticks and title below.
    const QRectF frame(area.left() + metrics.horizontalAdvance("0.88") + 2.2 * line, area.top() + 0.5 * line,
                       0, 0);
    const QRectF box(frame.topLeft(), QPointF(area.right() - 0.5 * line, area.bottom() - 2.6 * line));

    double xMax = 0;
    for (const auto& point : plot.Points) xMax = std::max(xMax, point.first);
    if (plot.DesignPrevalence) xMax = std::max(xMax, plot.DesignPrevalence->Value);
    if (!(xMax > 0)) xMax = 1;
    const auto X = [&](double x) { return box.left() + x / xMax * box.width(); };
    const auto Y = [&](double y) { return box.bottom() - y * box.height(); };

    // Grid, ticks and their labels.
    const QPen grid(QColor(0xdd, 0xdd, 0xdd), 0.5 * unit);
    const QPen ink(Qt::black, 0.7 * unit);
    const double xStep = TickStep(xMax, 8);
    for (int i = 0; i * xStep <= xMax * (1 + 1e-9); ++i) {
        const double x = X(i * xStep);
        painter.setPen(grid);
        painter.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
        painter.setPen(ink);
        painter.drawText(QRectF(x - 3 * line, box.bottom() + 0.2 * line, 6 * line, line), Qt::AlignHCenter | Qt::AlignTop,
                         TickText(i * xStep));
    }
    for (int i = 0; i <= 5; ++i) {
        const double y = Y(i * 0.2);
        painter.setPen(grid);
        painter.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
        painter.setPen(ink);
        painter.drawText(QRectF(area.left(), y - line / 2, box.left() - area.left() - 0.3 * line, line),
                         Qt::AlignRight | Qt::AlignVCenter, TickText(i * 0.2));
    }
    painter.setPen(ink);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    painter.drawText(QRectF(box.left(), box.bottom() + 1.3 * line, box.width(), line), Qt::AlignHCenter | Qt::AlignTop,
                     QString::fromStdString(plot.XLabel));
    painter.save();
    painter.translate(area.left(), box.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-box.height() / 2, 0, box.height(), line), Qt::AlignHCenter | Qt::AlignTop,
                     QString::fromStdString(plot.YLabel));
    painter.restore();

    // The marks, each named just above its line at the right (the levels) or
    // to the right of its top (the design prevalence).
    if (plot.DesignPrevalence) {
        const double x = X(plot.DesignPrevalence->Value);
        painter.setPen(QPen(Qt::darkGray, 0.8 * unit, Qt::DashLine));
        painter.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
        painter.setPen(Qt::darkGray);
        painter.drawText(QRectF(x + 0.3 * line, Y(0.5) - line / 2, box.right() - x, line), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromStdString(plot.DesignPrevalence->Label));
    }
    const QColor levelColours[] = {QColor(0x00, 0x70, 0x00), QColor(0xc0, 0x00, 0x00)};
    for (std::size_t i = 0; i < plot.Levels.size(); ++i) {
        const QColor colour = levelColours[i % 2];
        const double y = Y(plot.Levels[i].Value);
        painter.setPen(QPen(colour, 0.8 * unit, Qt::DotLine));
        painter.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
        painter.setPen(colour);
        // A level near the top is named below its line, inside the frame.
        const bool below = y - line < box.top();
        painter.drawText(QRectF(box.left(), below ? y + 0.1 * line : y - 1.1 * line, box.width() - 0.3 * line, line),
                         Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(plot.Levels[i].Label));
    }

    // The curve, and its name on the right, where a curve has come down.
    QPainterPath curve;
    for (std::size_t i = 0; i < plot.Points.size(); ++i) {
        const QPointF point(X(plot.Points[i].first), Y(plot.Points[i].second));
        if (i == 0) curve.moveTo(point);
        else curve.lineTo(point);
    }
    const QColor blue(0x1f, 0x4e, 0xa8);
    painter.setPen(QPen(blue, 1.4 * unit));
    painter.drawPath(curve);
    painter.drawText(QRectF(box.center().x(), Y(0.72) - line / 2, box.width() / 2 - 0.5 * line, line),
                     Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(plot.CurveLabel));
    painter.restore();
}
