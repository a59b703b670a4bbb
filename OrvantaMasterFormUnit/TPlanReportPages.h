#pragma once
// A survey plan report laid out on pages of a PDF: the title block, then each
// part's heading (kept with what follows it) and blocks, sentences wrapped to
// the text's width, labelled values in two columns, tables whose rows break
// across pages with the header repeated on each (a long narrow one in up to
// three groups side by side, each under its header), the plot drawn as vectors;
// at the foot of every page the program, its version and the date, and
// "Page i of N". Text is drawn as text, so a reader can select and search
// it; the fonts are embedded.

#include <QColor>
#include <QFont>
#include <QMarginsF>
#include <QPageSize>
#include <QRectF>

#include <functional>
#include <vector>

#include "SurveyPlanReport.h"

class QPagedPaintDevice;
class QPainter;

class TPlanReportPages {
public:
    // Laid out for `device`, whose page size and resolution are set.
    TPlanReportPages(QPagedPaintDevice& device, const Absentia::SurveyPlanReport& report);

    int PageCount() const { return int(FPages.size()); }
    // Paints every page; false when the device could not start.
    bool Paint();

    static constexpr qreal MarginMillimetres = 20;
    // A narrow table of this many rows or more runs in groups side by side, at most this many.
    static constexpr std::size_t LeastRowsInGroups = 20;
    static constexpr int MostGroups = 3;

private:
    using Drawing = std::function<void(QPainter&)>;

    qreal Points(qreal points) const;
    qreal Millimetres(qreal millimetres) const;
    qreal TextHeight(const QFont& font, const QString& text, qreal width) const;
    // Room for `height` below the cursor, on a new page when this one has too little.
    void Reserve(qreal height);
    void NewPage();
    void Draw(Drawing drawing);
    void Text(const QRectF& rect, const QFont& font, const QString& text, int flags, const QColor& colour = Qt::black);
    // A thin line from `left`, `width` long.
    void Rule(qreal left, qreal y, qreal width);

    void TitleBlock();
    void Heading(const std::string& heading, qreal keepWith);
    void Block(const Absentia::ReportBlock& block);
    void Sentence(const std::string& sentence);
    void Labelled(const Absentia::LabelledValues& lines);
    void Table(const Absentia::ReportTable& table);
    // The header at `left`, `top`, ruled under; gives where the rows start.
    qreal TableHeader(const Absentia::ReportTable& table, const std::vector<qreal>& widths,
                      const std::vector<bool>& right, qreal left, qreal top);
    qreal PlotHeight() const;
    void Plot(const Absentia::ReportPlot& plot);
    void Foot(QPainter& painter, int page) const;

    QPagedPaintDevice& FDevice;
    const Absentia::SurveyPlanReport& FReport;
    QFont FBody, FSmall, FSmallBold, FHeading, FTitle;
    QRectF FText;  // the text's area on a page, the foot below it
    qreal FY = 0;  // the cursor
    std::vector<std::vector<Drawing>> FPages;
};
