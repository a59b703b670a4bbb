/*
 * Paints each iteration-list row itself instead of leaving it to the style. sizeHint keeps the
 * width Qt offers and fixes the height at RowHeight. paint fills the row, writes its display text
 * in the option's font, and restores the painter so that the next row starts unchanged.
 */
#include "TIterationListDelegate.h"

#include <QPainter>

QSize TIterationListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return QSize(option.rect.width(), RowHeight);
}

void TIterationListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& palette = option.palette;
    painter->save();
    painter->fillRect(option.rect, selected ? palette.highlight() : palette.base());
    // Unselected text is black whatever the palette says; only a selected row takes its colour
    // from the palette.
    painter->setPen(selected ? palette.highlightedText().color() : QColor(Qt::black));
    painter->setFont(option.font);
    const QRect textPlace = option.rect.adjusted(TextIndent, 0, 0, 0);
    painter->drawText(textPlace, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}
