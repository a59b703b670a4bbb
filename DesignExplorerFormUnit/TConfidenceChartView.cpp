#include "TConfidenceChartView.h"

#include <QChart>
#include <QCursor>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "ExplorerControls.h"

namespace {

// Beyond this many periods the points would crowd into a thick line.
constexpr std::size_t MostMarkedPoints = 50;

// A whole step of 1, 2 or 5 times a power of ten that cuts 0..periods into
// at most 5 parts, whose labels fit the narrowest plot.
int PeriodStep(int periods) {
    for (int decade = 1;; decade *= 10)
        for (const int lead : {1, 2, 5})
            if (periods <= 5 * lead * decade) return lead * decade;
}

// The confidence axis runs from the tenth below the lowest of the curve and
// the marks up to 1: a survey that works keeps its course, the target and
// the equilibrium close to 1, where on the whole of 0..1 they would merge.
struct ConfidenceRange {
    double From;
    double Step;
};

ConfidenceRange RangeOf(const Absentia::ConfidenceFigures& figures) {
    double lowest = std::min(figures.Target, figures.Answer.Course.Equilibrium);
    for (const Absentia::ConfidencePeriod& p : figures.Answer.Course.Periods) lowest = std::min(lowest, p.Confidence);
    const double from = std::clamp(std::floor(lowest * 10) / 10, 0.0, 0.9);
    const double span = 1.0 - from;
    return {from, span > 0.45 ? 0.1 : span > 0.15 ? 0.05 : 0.02};
}

}  // namespace

TConfidenceChartView::TConfidenceChartView(QWidget* parent) : QChartView(parent) {
    setObjectName("ConfidenceChartView");
    setFocusPolicy(Qt::StrongFocus);
    // The plot shares the tab with the table: no title (the axis names the
    // confidence) and thin margins.
    StyleCompactPlot(this);
}

void TConfidenceChartView::Clear() {
    ClearPlot(chart());
    FCourse = nullptr;
    FMarks.clear();
    FPeriods.clear();
}

void TConfidenceChartView::ShowCourse(const Absentia::ConfidenceFigures& figures) {
    Clear();
    FPeriods = figures.Answer.Course.Periods;
    if (FPeriods.empty()) return;
    SetAxes(figures);

    QList<QPointF> points;
    for (const Absentia::ConfidencePeriod& p : FPeriods) points.append({double(p.Period), p.Confidence});
    const auto periods = FPeriods.size();
    QPen pen(QColor(0x1f, 0x4e, 0x9c));
    pen.setWidthF(2.5);
    FCourse = AddSeries("ConfidenceCourse", pen, points);
    // The axis names the curve; the legend is the marks'.
    for (QLegendMarker* marker : chart()->legend()->markers(FCourse)) marker->setVisible(false);
    FCourse->setPointsVisible(periods <= MostMarkedPoints);
    connect(FCourse, &QLineSeries::hovered, this, [this](const QPointF& point, bool state) {
        const QString text = state ? HoverText(point.x()) : QString();
        if (text.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(QCursor::pos(), text, this);
        emit PointHovered(text);
    });

    AddMark("TargetMark", Absentia::TargetMarkText(figures), QColor(0x00, 0x70, 0x00), Qt::DashLine,
            figures.Target);
    AddMark("EquilibriumMark", Absentia::EquilibriumMarkText(figures), QColor(0xc0, 0x00, 0x00), Qt::DotLine,
            figures.Answer.Course.Equilibrium);
}

void TConfidenceChartView::SetAxes(const Absentia::ConfidenceFigures& figures) {
    const int periods = int(figures.Answer.Course.Periods.size());
    const int step = PeriodStep(periods);
    auto* x = new QValueAxis;
    x->setObjectName("PeriodAxis");
    x->setTitleText("Period");
    x->setRange(0, std::ceil(double(periods) / step) * step);
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(0);
    x->setTickInterval(step);
    x->setLabelFormat("%.0f");
    auto* y = new QValueAxis;
    y->setObjectName("ConfidenceAxis");
    y->setTitleText("Confidence of freedom");
    const ConfidenceRange range = RangeOf(figures);
    y->setRange(range.From, 1.0);
    y->setTickCount(int(std::lround((1.0 - range.From) / range.Step)) + 1);
    y->setLabelFormat(range.Step < 0.1 ? "%.2f" : "%.1f");
    chart()->addAxis(x, Qt::AlignBottom);
    chart()->addAxis(y, Qt::AlignLeft);
}

QLineSeries* TConfidenceChartView::AddSeries(const QString& name, const QPen& pen, const QList<QPointF>& points) {
    auto* series = new QLineSeries;
    series->setObjectName(name);
    series->setPen(pen);
    series->append(points);
    chart()->addSeries(series);
    for (QAbstractAxis* axis : chart()->axes()) series->attachAxis(axis);
    return series;
}

void TConfidenceChartView::AddMark(const QString& name, const std::string& label, const QColor& colour,
                                   Qt::PenStyle style, double level) {
    QPen pen(colour);
    pen.setWidthF(1.5);
    pen.setStyle(style);
    const auto* x = static_cast<QValueAxis*>(chart()->axes(Qt::Horizontal).front());
    QLineSeries* line = AddSeries(name, pen, {{x->min(), level}, {x->max(), level}});
    line->setName(QString::fromStdString(label));
    FMarks.append(line);
}

QStringList TConfidenceChartView::MarkTexts() const {
    QStringList texts;
    for (const QLineSeries* line : FMarks) texts << line->name();
    return texts;
}

QString TConfidenceChartView::HoverText(double period) const {
    if (FPeriods.empty()) return {};
    const auto index = std::clamp<long>(std::lround(period) - 1, 0, long(FPeriods.size()) - 1);
    return QString::fromStdString(Absentia::ConfidencePeriodText(FPeriods[std::size_t(index)]));
}
