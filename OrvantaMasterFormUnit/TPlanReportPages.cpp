/*
 * Lays out a survey plan report in the constructor as lists of deferred drawing closures, one list
 * per page; Paint later replays them on the device and adds each page's foot. A single cursor, FY,
 * runs down the text area FText. Each block measures its height at the device's resolution, calls
 * Reserve to start a new page when the block won't fit, records its drawings through Text, Rule or
 * the plot routine, and moves FY past itself. Because all pages are laid out before painting, the
 * foot can give the total page count. The device and report are held by reference and are used
 * again in Paint.
 */
#include "TPlanReportPages.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <cctype>

#include <algorithm>
#include <numeric>

#include "OrvantaFonts.h"
#include "PlanReportPlot.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QFont Weighted(QFont font, bool bold) {
    font.setBold(bold);
    return font;
}

// A column of figures is right-aligned: every cell starts as a number does.
bool Figures(const Absentia::ReportTable& table, std::size_t column) {
    // Empty cells don't count against a column. For example "12", "" and "-0.5" make a figures
    // column, while "n/a" anywhere does not. A table with no rows is never figures.
    for (const auto& row : table.Rows) {
        const std::string& cell = row[column];
        if (!cell.empty() && !(std::isdigit(static_cast<unsigned char>(cell[0])) || cell[0] == '-' || cell[0] == '.'))
            return false;
    }
    return !table.Rows.empty();
}

constexpr int Wrapped = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

// A word wider than its room (a long list of herd classes typed without
// blanks) breaks anywhere rather than run past the margin.
int FittingFlags(const QFontMetricsF& metrics, const QString& text, qreal width, int flags) {
    // Without word wrapping there is nothing to fall back from.
    if (!(flags & Qt::TextWordWrap)) return flags;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts))
        if (metrics.horizontalAdvance(word) > width) return (flags & ~Qt::TextWordWrap) | Qt::TextWrapAnywhere;
    return flags;
}

}  // namespace

TPlanReportPages::TPlanReportPages(QPagedPaintDevice& device, const Absentia::SurveyPlanReport& report)
    : FDevice(device), FReport(report) {
    FBody = OrvantaFonts::PrintedText(10);
    FSmall = OrvantaFonts::PrintedText(8.5);
    FSmallBold = Weighted(FSmall, true);
    FHeading = Weighted(OrvantaFonts::PrintedText(13), true);
    FTitle = Weighted(OrvantaFonts::PrintedText(18), true);
    // The full paper in device pixels at the logical resolution, with its origin at 0,0; the
    // margin is then taken from every edge.
    const QRectF paper(QPointF(0, 0), device.pageLayout().fullRectPixels(device.logicalDpiX()).size());
    const qreal margin = Millimetres(MarginMillimetres);
    // The foot takes two lines of small text below the text's area.
    FText = paper.adjusted(margin, margin, -margin, -margin - 2.5 * QFontMetricsF(FSmall, &device).height());

    // Draw appends to the last page, so a first page must exist before anything is drawn.
    NewPage();
    TitleBlock();
    for (const Absentia::ReportPart& part : report.Parts) {
        // A heading stays with the plot under it, or with four lines of text.
        const bool plotFirst = !part.Blocks.empty() && part.Blocks.front().Kind == Absentia::BlockKind::Plot;
        // A part with no blocks keeps nothing with its heading; otherwise the heading needs room
        // for a whole plot or for four body lines.
        Heading(part.Heading, part.Blocks.empty() ? 0
                              : plotFirst         ? PlotHeight()
                                                  : 4 * QFontMetricsF(FBody, &device).height());
        for (const Absentia::ReportBlock& block : part.Blocks) Block(block);
    }
}

// At 1200 dots an inch, 1 point comes to about 16.7 pixels.
qreal TPlanReportPages::Points(qreal points) const { return points * FDevice.logicalDpiY() / 72.0; }
qreal TPlanReportPages::Millimetres(qreal millimetres) const { return millimetres * FDevice.logicalDpiY() / 25.4; }

qreal TPlanReportPages::TextHeight(const QFont& font, const QString& text, qreal width) const {
    const QFontMetricsF metrics(font, &FDevice);
    // The 1e9-high box leaves the height unbounded. The same FittingFlags that Text uses keeps the
    // measured wrapping equal to the drawn wrapping.
    return metrics.boundingRect(QRectF(0, 0, width, 1e9), FittingFlags(metrics, text, width, Wrapped), text).height();
}

// The FY > top test keeps a block already at a page's top from forcing one empty page after
// another.
void TPlanReportPages::Reserve(qreal height) {
    // A block taller than a page starts at the top of one and runs over its foot.
    if (FY + height > FText.bottom() && FY > FText.top()) NewPage();
}

void TPlanReportPages::NewPage() {
    // Starts an empty drawing list and puts the cursor back at the top of the text area.
    FPages.emplace_back();
    FY = FText.top();
}

void TPlanReportPages::Draw(Drawing drawing) { FPages.back().push_back(std::move(drawing)); }

void TPlanReportPages::Text(const QRectF& rect, const QFont& font, const QString& text, int flags, const QColor& colour) {
    // The flags are worked out once, at layout time, and copied into the closure with the rest.
    flags = FittingFlags(QFontMetricsF(font, &FDevice), text, rect.width(), flags);
    Draw([=](QPainter& painter) {
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(rect, flags, text);
    });
}

void TPlanReportPages::Rule(qreal left, qreal y, qreal width) {
    const QLineF line(left, y, left + width, y);
    const qreal thickness = Points(0.5);
    Draw([=](QPainter& painter) {
        painter.setPen(QPen(QColor(0x80, 0x80, 0x80), thickness));
        painter.drawLine(line);
    });
}

void TPlanReportPages::TitleBlock() {
    // Title and stamp are wrapped to the full text width, and the cursor advances by their
    // measured heights.
    const qreal title = TextHeight(FTitle, Q(FReport.Title), FText.width());
    Text(QRectF(FText.left(), FY, FText.width(), title), FTitle, Q(FReport.Title), Wrapped);
    FY += title;
    const qreal stamp = TextHeight(FBody, Q(Absentia::ReportStamp(FReport)), FText.width());
    Text(QRectF(FText.left(), FY, FText.width(), stamp), FBody, Q(Absentia::ReportStamp(FReport)), Wrapped,
         QColor(0x40, 0x40, 0x40));
    FY += stamp + Points(4);
    Rule(FText.left(), FY, FText.width());
    FY += Points(6);
}

void TPlanReportPages::Heading(const std::string& heading, qreal keepWith) {
    const qreal height = TextHeight(FHeading, Q(heading), FText.width());
    // A heading at the top of a page gets no space above it.
    const qreal above = FY > FText.top() ? Points(10) : 0;
    // Reserving the following content's height as well moves the heading to the next page together
    // with what follows it.
    Reserve(above + height + keepWith);
    // Checked again because Reserve may have started a page and reset FY to the top.
    if (FY > FText.top()) FY += above;
    Text(QRectF(FText.left(), FY, FText.width(), height), FHeading, Q(heading), Wrapped);
    FY += height + Points(4);
}

void TPlanReportPages::Block(const Absentia::ReportBlock& block) {
    using Kind = Absentia::BlockKind;
    switch (block.Kind) {
    case Kind::Sentence: Sentence(block.Sentence); break;
    case Kind::Labelled: Labelled(block.Labelled); break;
    case Kind::Table: Table(block.Table); break;
    case Kind::Plot: Plot(block.Plot); break;
    }
    // Six points follow every block, whatever its kind.
    FY += Points(6);
}

void TPlanReportPages::Sentence(const std::string& sentence) {
    const qreal height = TextHeight(FBody, Q(sentence), FText.width());
    Reserve(height);
    Text(QRectF(FText.left(), FY, FText.width(), height), FBody, Q(sentence), Wrapped);
    FY += height;
}

void TPlanReportPages::Labelled(const Absentia::LabelledValues& lines) {
    const QFontMetricsF metrics(FBody, &FDevice);
    qreal labelWidth = 0;
    for (const auto& line : lines) labelWidth = std::max(labelWidth, metrics.horizontalAdvance(Q(line.first)));
    // A long label wraps rather than squeeze its value.
    labelWidth = std::min(labelWidth, FText.width() * 0.5);
    const qreal gap = Points(12);
    const qreal valueWidth = FText.width() - labelWidth - gap;
    for (const auto& [label, value] : lines) {
        // A row is as tall as the taller of its wrapped label and wrapped value.
        const qreal height = std::max(TextHeight(FBody, Q(label), labelWidth), TextHeight(FBody, Q(value), valueWidth));
        Reserve(height);
        Text(QRectF(FText.left(), FY, labelWidth, height), FBody, Q(label), Wrapped, QColor(0x30, 0x30, 0x30));
        Text(QRectF(FText.left() + labelWidth + gap, FY, valueWidth, height), FBody, Q(value), Wrapped);
        FY += height + Points(1.5);
    }
}

void TPlanReportPages::Table(const Absentia::ReportTable& table) {
    const std::size_t columns = table.Headers.size();
    const QFontMetricsF metrics(FSmall, &FDevice), bold(FSmallBold, &FDevice);
    const qreal padding = Points(10);
    std::vector<qreal> widths(columns);
    std::vector<bool> right(columns);
    for (std::size_t c = 0; c < columns; ++c) {
        widths[c] = bold.horizontalAdvance(Q(table.Headers[c]));
        for (const auto& row : table.Rows) widths[c] = std::max(widths[c], metrics.horizontalAdvance(Q(row[c])));
        // A hair over the text's own width, so that no rounding wraps it.
        widths[c] += padding + Points(1);
        right[c] = Figures(table, c);
    }
    // Too wide for the page: every column narrower in proportion, its texts wrapped.
    qreal tableWidth = std::accumulate(widths.begin(), widths.end(), 0.0);
    if (tableWidth > FText.width()) {
        // Proportional shrink: columns of 100 and 200 on a 150-wide page become 50 and 100.
        for (qreal& width : widths) width *= FText.width() / tableWidth;
        tableWidth = FText.width();
    }
    // A long narrow table runs down the page in up to three groups side by
    // side, as a printed table of figures does, each under its own header.
    const qreal groupGap = Points(24);
    // E.g. text width 480, table 150, gap 24: (480 + 24) / (150 + 24) = 2.9, so 2 groups.
    const int groups = table.Rows.size() < LeastRowsInGroups
                           ? 1
                           : std::clamp(int((FText.width() + groupGap) / (tableWidth + groupGap)), 1, MostGroups);

    // Measured at the column width minus the padding, which is the width each cell is drawn in.
    const auto RowHeight = [&](const std::vector<std::string>& cells, const QFont& font) {
        qreal height = 0;
        for (std::size_t c = 0; c < columns; ++c)
            height = std::max(height, TextHeight(font, Q(cells[c]), widths[c] - padding));
        return height + Points(2);
    };
    // The header never stands alone at the foot of a page.
    Reserve(RowHeight(table.Headers, FSmallBold) + Points(4) +
            (table.Rows.empty() ? 0 : RowHeight(table.Rows.front(), FSmall)));
    // Every group on the same page puts its header at this one top, so the headers line up.
    qreal headerTop = FY;
    int group = 0;
    qreal left = FText.left();
    FY = TableHeader(table, widths, right, left, headerTop);
    // Tracks the deepest row over all groups; the next block starts below it.
    qreal lowest = FY;
    for (const auto& row : table.Rows) {
        const qreal height = RowHeight(row, FSmall);
        // The rule closes the current group before the rows move to a new group or a new page.
        if (FY + height > FText.bottom()) {
            Rule(left, FY, tableWidth);
            if (group + 1 < groups) {
                ++group;
                left += tableWidth + groupGap;
                FY = TableHeader(table, widths, right, left, headerTop);
            } else {
                NewPage();
                group = 0;
                left = FText.left();
                // On a new page FY is the page's top, which becomes the shared header top.
                headerTop = FY;
                FY = TableHeader(table, widths, right, left, headerTop);
            }
        }
        qreal x = left;
        for (std::size_t c = 0; c < columns; ++c) {
            const int align = (right[c] ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop | Qt::TextWordWrap;
            Text(QRectF(x + padding / 2, FY, widths[c] - padding, height), FSmall, Q(row[c]), align);
            x += widths[c];
        }
        FY += height;
        lowest = std::max(lowest, FY);
    }
    // After the last group's closing rule, FY jumps to the lowest group's end rather than this
    // group's.
    Rule(left, FY, tableWidth);
    FY = lowest;
}

qreal TPlanReportPages::TableHeader(const Absentia::ReportTable& table, const std::vector<qreal>& widths,
                                    const std::vector<bool>& right, qreal left, qreal top) {
    const qreal padding = Points(10);
    qreal height = 0;
    for (std::size_t c = 0; c < widths.size(); ++c)
        height = std::max(height, TextHeight(FSmallBold, Q(table.Headers[c]), widths[c] - padding));
    qreal x = left;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        // Headers sit at the bottom of the header row, so a wrapped header and a one-line header
        // end on the same line.
        const int align = (right[c] ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignBottom | Qt::TextWordWrap;
        Text(QRectF(x + padding / 2, top, widths[c] - padding, height), FSmallBold, Q(table.Headers[c]), align);
        x += widths[c];
    }
    Rule(left, top + height + Points(2), std::accumulate(widths.begin(), widths.end(), 0.0));
    // The rule lies 2 points below the headers and the rows start 2 points below that.
    return top + height + Points(4);
}

// The smaller of 62% of the width and 55% of the height, so a plot always fits on an empty page.
qreal TPlanReportPages::PlotHeight() const { return std::min(FText.width() * 0.62, FText.height() * 0.55); }

void TPlanReportPages::Plot(const Absentia::ReportPlot& plot) {
    const qreal height = PlotHeight();
    Reserve(height);
    const QRectF area(FText.left(), FY, FText.width(), height);
    const QFont font = FSmall;
    const qreal unit = Points(1);
    // The area, font and unit are copied into the closure; the plot is copied with them by [=].
    Draw([=](QPainter& painter) { DrawReportPlot(painter, area, plot, font, unit); });
    FY += height;
}

void TPlanReportPages::Foot(QPainter& painter, int page) const {
    const qreal line = QFontMetricsF(FSmall, &FDevice).height();
    // One and a fifth lines below the text area, inside the two and a half lines kept free for the
    // foot.
    const QRectF foot(FText.left(), FText.bottom() + 1.2 * line, FText.width(), line);
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), Points(0.5)));
    painter.drawLine(QLineF(foot.left(), foot.top() - 0.3 * line, foot.right(), foot.top() - 0.3 * line));
    painter.setFont(FSmall);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, Q(FReport.Title + " \u2014 " + Absentia::ReportStamp(FReport)));
    // PageCount is final because all layout finished in the constructor.
    painter.drawText(foot, Qt::AlignRight | Qt::AlignVCenter, QString("Page %1 of %2").arg(page).arg(PageCount()));
}

bool TPlanReportPages::Paint() {
    QPainter painter;
    // If the device won't start, nothing is painted.
    if (!painter.begin(&FDevice)) return false;
    for (int page = 0; page < PageCount(); ++page) {
        // A new page comes before every page but the first, since begin already opened one.
        if (page > 0) FDevice.newPage();
        for (const Drawing& drawing : FPages[std::size_t(page)]) drawing(painter);
        Foot(painter, page + 1);
    }
    return painter.end();
}
