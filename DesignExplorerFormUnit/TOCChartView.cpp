/*
 * Draws operating-characteristic curves, P(declared free) against the true prevalence, for the
 * chosen design and any compared ones, with marks for the design prevalence and the alpha and beta
 * levels. ShowCurves rebuilds everything from one CurveFigures: it clears, sets the axes from the
 * first curve's prevalence range, adds the curves, then the marks, and places the labels. Every
 * series attaches to the axes already on the chart, so the axes must come first. Hovering a curve
 * shows and emits the nearest point's text, and the chart renders to an image, PNG bytes or SVG
 * bytes.
 */
#include "TOCChartView.h"

#include <QBuffer>
#include <QChart>
#include <QCursor>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QSvgGenerator>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "ExplorerControls.h"

namespace {

// The chosen design first, then the compared ones: told apart by colour
// alone, so each colour differs in lightness too.
const QColor CurveColours[] = {QColor(0x1f, 0x4e, 0x9c), QColor(0xd9, 0x6c, 0x1b),
                               QColor(0x2e, 0x8b, 0x57), QColor(0x8e, 0x44, 0xad)};

// A curve at whole numbers of diseased units shows each of its points, up
// to this many: more would run together into a line anyway.
constexpr qsizetype MostMarkedPoints = 200;

// About this many pixels between two labels of the prevalence axis.
constexpr double LabelSpacing = 70;

// The smallest of 1, 2, 2.5 and 5 times a power of ten that is at least `wanted`.
double RoundStep(double wanted) {
    // E.g. wanted 3.7 gives power 1; 1, 2 and 2.5 fall short, so 5. Wanted 7 passes all four and
    // gets 10, and wanted 0.037 gets 0.05.
    const double power = std::pow(10.0, std::floor(std::log10(wanted)));
    for (const double multiple : {1.0, 2.0, 2.5, 5.0})
        if (multiple * power >= wanted) return multiple * power;
    return 10 * power;
}


}  // namespace

TOCChartView::TOCChartView(QWidget* parent) : QChartView(parent) {
    setObjectName("OCChartView");
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::StrongFocus);
    chart()->setAnimationOptions(QChart::NoAnimation);
    chart()->legend()->setAlignment(Qt::AlignBottom);
    chart()->setTitle("Operating characteristic: P(declared free) against the true prevalence");
    // Label positions and the tick step depend on the plot area in pixels, so both are redone
    // whenever it changes.
    connect(chart(), &QChart::plotAreaChanged, this, [this] {
        PlacePrevalenceLabels();
        PlaceMarkLabels();
    });
}

void TOCChartView::Clear() {
    ClearPlot(chart());
    FCurveSeries.clear();
    // The mark labels are separate graphics items, deleted here with their list, so a new
    // ShowCurves starts with none.
    for (const MarkLabel& label : FMarkLabels) delete label.Item;
    FMarkLabels.clear();
    // A null axis keeps PlacePrevalenceLabels from touching the axis of the previous plot.
    FPrevalenceAxis = nullptr;
    FFigures = {};
}

void TOCChartView::ShowCurves(const Absentia::CurveFigures& figures) {
    Clear();
    FFigures = figures;
    // With no curve, or a first curve without points, nothing is drawn, but the figures are kept
    // for HoverText.
    if (figures.Curves.empty() || figures.Curves.front().Points.empty()) return;
    const auto& points = figures.Curves.front().Points;
    double from = points.front().Prevalence.Percent;
    // The axis spans the first curve's first to last prevalence, and every other curve is drawn on
    // that same axis.
    double to = points.back().Prevalence.Percent;
    // A single prevalence still gets an axis of some width.
    if (!(to > from)) {
        // E.g. a single point at 99.5% gives 99 to 100, and one at 0% gives 0 to 1; the negated
        // test also catches a reversed range.
        to = std::min(100.0, from + 1.0);
        from = std::max(0.0, to - 1.0);
    }
    SetAxes(from, to);
    for (std::size_t i = 0; i < figures.Curves.size(); ++i) AddCurve(figures.Curves[i], int(i));
    AddMarks(from, to);
    PlacePrevalenceLabels();
    PlaceMarkLabels();
}

void TOCChartView::SetAxes(double fromPercent, double toPercent) {
    auto* x = new QValueAxis;
    x->setObjectName("PrevalenceAxis");
    x->setTitleText("True prevalence (%)");
    x->setRange(fromPercent, toPercent);
    x->setLabelFormat("%g");
    x->setTickType(QValueAxis::TicksDynamic);
    // Dynamic ticks anchored at 0 fall on multiples of the interval that PlacePrevalenceLabels
    // sets.
    x->setTickAnchor(0.0);
    FPrevalenceAxis = x;
    auto* y = new QValueAxis;
    y->setObjectName("ProbabilityAxis");
    y->setTitleText("P(declared free)");
    y->setRange(0.0, 1.0);
    // Eleven ticks put the probability axis in steps of 0.1.
    y->setTickCount(11);
    y->setLabelFormat("%.1f");
    chart()->addAxis(x, Qt::AlignBottom);
    chart()->addAxis(y, Qt::AlignLeft);
}

QLineSeries* TOCChartView::AddLine(const QString& name, const QPen& pen, const QList<QPointF>& points) {
    auto* series = new QLineSeries;
    series->setName(name);
    series->setPen(pen);
    series->append(points);
    chart()->addSeries(series);
    // Attaching to every axis on the chart requires the axes from SetAxes to be there already.
    for (QAbstractAxis* axis : chart()->axes()) series->attachAxis(axis);
    return series;
}

void TOCChartView::AddCurve(const Absentia::DesignCurve& curve, int index) {
    QList<QPointF> points;
    for (const Absentia::OperatingPoint& point : curve.Points)
        points.append({point.Prevalence.Percent, point.PDeclaredFree});
    // Colours repeat after four curves, so the fifth shares the chosen design's colour; the chosen
    // curve, index 0, is also drawn thicker.
    QPen pen(CurveColours[index % std::size(CurveColours)]);
    pen.setWidthF(index == 0 ? 2.5 : 2.0);
    QLineSeries* series = AddLine(QString::fromStdString(Absentia::DesignName(curve.Design)), pen, points);
    series->setObjectName(QString("Curve%1").arg(index));
    // Defined at whole numbers of diseased units only: each of them marked,
    // so that the steps between them read as steps of one unit.
    if (FFigures.AtWholeUnits && points.size() <= MostMarkedPoints) {
        series->setPointsVisible(true);
        series->setMarkerSize(index == 0 ? 4 : 3.5);
    }
    // The captured index selects the curve in FFigures for HoverText; leaving a curve emits an
    // empty text and hides the tooltip.
    connect(series, &QLineSeries::hovered, this, [this, index](const QPointF& point, bool state) {
        const QString text = state ? HoverText(index, point.x()) : QString();
        if (text.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(QCursor::pos(), text, this);
        emit PointHovered(text);
    });
    FCurveSeries.append(series);
}

// The marks stay out of the legend, which names the designs; each is
// labelled beside its line instead.
void TOCChartView::AddMark(const QString& name, const QString& label, const QColor& colour,
                           Qt::PenStyle style, const QList<QPointF>& line, Qt::Corner labelCorner,
                           double labelHeight) {
    QPen pen(colour);
    pen.setWidthF(1.5);
    pen.setStyle(style);
    QLineSeries* series = AddLine(label, pen, line);
    series->setObjectName(name);
    // The series keeps its name, but its legend marker is hidden.
    for (QLegendMarker* marker : chart()->legend()->markers(series)) marker->setVisible(false);
    auto* item = new QGraphicsSimpleTextItem(label, chart());
    item->setBrush(colour);
    // The label is anchored at the line's last x and the given height, in chart values;
    // PlaceMarkLabels turns that anchor into pixels.
    FMarkLabels.append({item, {line.back().x(), labelHeight}, labelCorner});
}

void TOCChartView::AddMarks(double fromPercent, double toPercent) {
    if (FFigures.DesignPrevalence) {
        const double p = FFigures.DesignPrevalence->Percent;
        // A design prevalence outside the plotted range gets no mark.
        if (p >= fromPercent && p <= toPercent)
            AddMark("DesignPrevalenceMark",
                    QString::fromStdString(Absentia::DesignPrevalenceMarkText(FFigures.DesignPrevalence->Text)),
                    Qt::darkGray, Qt::DashLine, {{p, 0.0}, {p, 1.0}}, Qt::TopLeftCorner, 0.75);
    }
    if (FFigures.Levels) {
        // The beta mark sits at 1 − beta on the P(declared free) axis and the alpha mark at alpha
        // itself; both span the whole prevalence range and are labelled at its right end.
        const double specificityTarget = static_cast<double>(SurveyStats::Extended{1} - FFigures.Levels->Beta);
        const double alpha = FFigures.Levels->Alpha;
        AddMark("BetaMark",
                QString::fromStdString(Absentia::SpecificityTargetMarkText(FFigures.Targets.Beta)),
                QColor(0x00, 0x70, 0x00), Qt::DotLine,
                {{fromPercent, specificityTarget}, {toPercent, specificityTarget}}, Qt::BottomRightCorner,
                specificityTarget);
        AddMark("AlphaMark",
                QString::fromStdString(Absentia::SensitivityTargetMarkText(FFigures.Targets.Alpha)),
                QColor(0xc0, 0x00, 0x00), Qt::DotLine, {{fromPercent, alpha}, {toPercent, alpha}},
                Qt::BottomRightCorner, alpha);
    }
}

// The design prevalence is labelled to the right of its line, where every
// curve that meets alpha has come down; the levels above the right end of
// theirs.
void TOCChartView::PlaceMarkLabels() {
    constexpr qreal Gap = 4;
    for (const MarkLabel& label : FMarkLabels) {
        // Anchors are mapped to pixels on each call, since the plot area can move.
        const QPointF at = chart()->mapToPosition(label.Anchor);
        const QRectF box = label.Item->boundingRect();
        // TopLeftCorner puts the label's top-left just right of the anchor; any other corner puts
        // the label's bottom-right just left of and above it.
        if (label.Corner == Qt::TopLeftCorner) label.Item->setPos(at.x() + Gap, at.y());
        else label.Item->setPos(at.x() - box.width() - Gap, at.y() - box.height() - 1);
    }
}

void TOCChartView::PlacePrevalenceLabels() {
    if (FPrevalenceAxis == nullptr) return;
    const double width = chart()->plotArea().width();
    const double span = FPrevalenceAxis->max() - FPrevalenceAxis->min();
    // E.g. a span of 10 points over 700 pixels wants 1 per 70 pixels and gets 1; a span of 100
    // over 500 pixels wants 14 and gets 20. A zero width or span leaves the interval unchanged.
    if (width > 0 && span > 0) FPrevalenceAxis->setTickInterval(RoundStep(span * LabelSpacing / width));
}

QStringList TOCChartView::MarkTexts() const {
    QStringList texts;
    for (const MarkLabel& label : FMarkLabels) texts << label.Item->text();
    return texts;
}

QString TOCChartView::HoverText(int curve, double percent) const {
    // An index with no curve, or a curve without points, gives an empty text, which hides the
    // tooltip.
    if (curve < 0 || std::size_t(curve) >= FFigures.Curves.size()) return {};
    const Absentia::DesignCurve& shown = FFigures.Curves[std::size_t(curve)];
    if (shown.Points.empty()) return {};
    // The nearest point is chosen by prevalence alone; on a tie, the first one wins.
    const auto nearest = std::min_element(
        shown.Points.begin(), shown.Points.end(), [percent](const auto& a, const auto& b) {
            return std::abs(a.Prevalence.Percent - percent) < std::abs(b.Prevalence.Percent - percent);
        });
    return QString::fromStdString(Absentia::PointText(shown.Design, *nearest, FFigures.AtWholeUnits));
}

QImage TOCChartView::Image() {
    // Rendered at the view's current size onto white, so transparent parts of the chart come out
    // white.
    QImage image(size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    render(&painter);
    return image;
}

QByteArray TOCChartView::PngBytes() {
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    // The PNG is encoded into an in-memory buffer, not a file.
    Image().save(&png, "PNG");
    return png.data();
}

QByteArray TOCChartView::SvgBytes() {
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    // The SVG's size and view box are the widget's own, in pixels, at its logical horizontal DPI.
    generator.setSize(size());
    generator.setViewBox(rect());
    generator.setResolution(logicalDpiX());
    generator.setTitle("Operating characteristic");
    QPainter painter(&generator);
    render(&painter);
    // Ending the painter before reading the buffer lets the generator finish writing the document.
    painter.end();
    return svg.data();
}
