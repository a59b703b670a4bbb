#pragma once
// Draws the rows of the iteration list: a fixed height of 12 pixels, each row
// one line of text on a cleared background, vertically centred, 2 pixels from
// the left edge, the selected row in the highlight colours.

#include <QStyledItemDelegate>

class TIterationListDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int RowHeight = 12;
    static constexpr int TextIndent = 2;

    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
