/*
 * The view plots system sensitivity against prevalence for two curves, pooled and unpooled, with a
 * dashed vertical line at the design prevalence. Each ShowCurves clears the chart and builds the
 * axes and series again. FPooled and FUnpooled point to the two curve series and are set back to
 * null by Clear. Hovering over a curve looks up the computed point nearest by prevalence, shows it
 * as a tooltip and emits it through PointHovered.
 */
#include "TPooledChartView.h"

#include <QChart>
#include <QCursor>
#include <QLineSeries>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "ExplorerControls.h"

namespace {

// The point of `points` nearest `percent` along the prevalence axis.
const Absentia::PooledCurvePoint& Nearest(const std::vector<Absentia::PooledCurvePoint>& points, double percent) {
    // min_element keeps the first of equal distances, and the range must not be empty. With points
    // at 0, 1 and 2 and percent 1.5, both 1 and 2 are 0.5 away, so the point at 1 is returned.
    return *std::min_element(points.begin(), points.end(), [percent](const auto& a, const auto& b) {
        return std::abs(a.Prevalence.Percent - percent) < std::abs(b.Prevalence.Percent - percent);
    });
}

}  // namespace

TPooledChartView::TPooledChartView(QWidget* parent) : QChartView(parent) {
    setObjectName("PooledChartView");
    StyleCompactPlot(this);
}

void TPooledChartView::Clear() {
    ClearPlot(chart());
    FPooled = FUnpooled = nullptr;
}

void TPooledChartView::ShowCurves(const Absentia::PooledTabFigures& figures) {
    Clear();
    const Absentia::PooledCurves& curves = figures.Curves;
    // Without a design, or without pooled points, the chart stays empty and both series pointers
    // stay null.
    if (!figures.Answer.Design || curves.Pooled.empty()) return;
    auto* x = new QValueAxis;
    x->setObjectName("PrevalenceAxis");
    x->setTitleText("True prevalence (%)");
    // The axis ends at the last pooled point's prevalence.
    x->setRange(0, curves.Pooled.back().Prevalence.Percent);
    // Seven ticks: every half of the design prevalence, which is one of them.
    x->setTickCount(7);
    x->setLabelFormat("%.3g");
    auto* y = new QValueAxis;
    y->setObjectName("SensitivityAxis");
    y->setTitleText("System sensitivity");
    y->setRange(0, 1);
    y->setTickCount(6);
    y->setLabelFormat("%.1f");
    chart()->addAxis(x, Qt::AlignBottom);
    chart()->addAxis(y, Qt::AlignLeft);

    const Absentia::PooledFigures& design = *figures.Answer.Design;
    // The axes are added before the curves, because AddCurve attaches each series to every axis
    // the chart already has.
    FPooled = AddCurve("PooledCurve", Absentia::PooledCurveName(design), QColor(0x1f, 0x4e, 0x9c), curves.Pooled);
    FUnpooled = AddCurve("UnpooledCurve", Absentia::UnpooledCurveName(design), QColor(0xc0, 0x60, 0x00),
                         curves.Unpooled);

    // The prevalence is held as a fraction: 0.02 becomes 2 on this percent axis.
    const double designPercent = 100 * static_cast<double>(figures.Answer.Population.Prevalence);
    QPen pen(QColor(0x60, 0x60, 0x60));
    pen.setStyle(Qt::DashLine);
    auto* mark = new QLineSeries;
    mark->setObjectName("DesignPrevalenceMark");
    mark->setPen(pen);
    // The 'g' format with 6 significant digits writes 2 as "P* 2%" and 2.5 as "P* 2.5%".
    mark->setName(QString("P* %1%").arg(designPercent, 0, 'g', 6));
    // The line runs from 0 to 1, the full sensitivity range.
    mark->append({{designPercent, 0}, {designPercent, 1}});
    chart()->addSeries(mark);
    mark->attachAxis(x);
    mark->attachAxis(y);
}

QLineSeries* TPooledChartView::AddCurve(const QString& name, const std::string& label, const QColor& colour,
                                        const std::vector<Absentia::PooledCurvePoint>& points) {
    auto* series = new QLineSeries;
    series->setObjectName(name);
    series->setName(QString::fromStdString(label));
    QPen pen(colour);
    pen.setWidthF(2.5);
    series->setPen(pen);
    for (const Absentia::PooledCurvePoint& p : points)
        series->append(p.Prevalence.Percent, static_cast<double>(p.SystemSensitivity));
    chart()->addSeries(series);
    for (QAbstractAxis* axis : chart()->axes()) series->attachAxis(axis);
    // The points and the label are copied into the handler, so it never depends on the figures
    // passed to ShowCurves.
    connect(series, &QLineSeries::hovered, this, [this, points, label](const QPointF& at, bool state) {
        const QString text =
            state && !points.empty()
                ? QString::fromStdString(label + ": " + Absentia::PooledPointText(Nearest(points, at.x())))
                : QString();
        // When the pointer leaves (state false), the tooltip is hidden and empty text is emitted.
        if (text.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(QCursor::pos(), text, this);
        emit PointHovered(text);
    });
    return series;
}
