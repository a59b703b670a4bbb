/*
 * Serves each computed design as one table row. DisplayRole gives the cell texts, SortRole the
 * numbers behind them, and the other roles shade rows that meet both targets, grey every cell
 * while out of date and flag the smallest n for each c. SetTable and Clear replace the whole table
 * inside a model reset and rebuild FSmallest with it, so FSmallest stays one entry per design.
 * SetOutOfDate repaints the foreground only.
 */
#include "TDesignTableModel.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace {

// The columns of DesignTableHeaders.
enum Column { SampleSize, Cutpoint, TypeIError, HerdSensitivity, HerdSpecificity, TypeIIError,
              MeetsAlpha, MeetsBeta };

const QColor MeetsBothShade(0xd4, 0xed, 0xd4);
const QColor OutOfDateText(0x90, 0x90, 0x90);

bool MeetsBoth(const Absentia::DesignFigures& design) { return design.MeetsAlpha && design.MeetsBeta; }

}  // namespace

TDesignTableModel::TDesignTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void TDesignTableModel::SetTable(Absentia::TableFigures table) {
    beginResetModel();
    FTable = std::move(table);
    // FSmallest is rebuilt inside the reset, so data() can index it by row for
    // SmallestMeetingBothRole without a size check.
    FSmallest = Absentia::SmallestMeetingBoth(FTable.Designs);
    endResetModel();
}

void TDesignTableModel::Clear() {
    beginResetModel();
    FTable = {};
    FSmallest.clear();
    endResetModel();
}

void TDesignTableModel::SetOutOfDate(bool outOfDate) {
    if (outOfDate == FOutOfDate) return;
    FOutOfDate = outOfDate;
    // Only the foreground changes, so one dataChanged over every cell, with ForegroundRole alone,
    // repaints the greying without a reset; an empty table has no cells to report.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::ForegroundRole});
}

std::optional<int> TDesignTableModel::RowOf(const Absentia::ExplorerDesign& design) const {
    for (std::size_t row = 0; row < FTable.Designs.size(); ++row) {
        const Absentia::DesignFigures& d = FTable.Designs[row];
        // A design is matched on n and c alone; the first matching row wins, and nullopt means the
        // table does not hold it, as after Clear.
        if (d.SampleSize == design.SampleSize && d.Cutpoint == design.Cutpoint) return int(row);
    }
    return std::nullopt;
}

int TDesignTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(FTable.Designs.size());
}

int TDesignTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(Absentia::DesignTableHeaders().size());
}

QVariant TDesignTableModel::SortValue(const Absentia::DesignFigures& d, int column) const {
    switch (Column(column)) {
        case SampleSize: return d.SampleSize;
        case Cutpoint: return d.Cutpoint;
        case TypeIError: return d.TypeIError;
        case HerdSensitivity: return d.HerdSensitivity;
        case HerdSpecificity: return d.HerdSpecificity;
        case TypeIIError: return d.TypeIIError;
        // The flags sort as 0 and 1, so in ascending order false rows come before true ones.
        case MeetsAlpha: return int(d.MeetsAlpha);
        case MeetsBeta: return int(d.MeetsBeta);
    }
    return {};
}

QVariant TDesignTableModel::data(const QModelIndex& index, int role) const {
    // Rows past the end give nothing instead of reaching Design(), whose at() would throw.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Absentia::DesignFigures& d = Design(index.row());
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(Absentia::DesignTableCells(d).at(std::size_t(index.column())));
        case SortRole: return SortValue(d, index.column());
        case SmallestMeetingBothRole: return bool(FSmallest[std::size_t(index.row())]);
        case Qt::TextAlignmentRole: return int(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::BackgroundRole: return MeetsBoth(d) ? QVariant(QBrush(MeetsBothShade)) : QVariant();
        case Qt::ForegroundRole: return FOutOfDate ? QVariant(QBrush(OutOfDateText)) : QVariant();
        case Qt::ToolTipRole:
            return MeetsBoth(d) ? QVariant(QString("Meets both alpha %1 and beta %2")
                                               .arg(QString::fromStdString(FTable.Targets.Alpha),
                                                    QString::fromStdString(FTable.Targets.Beta)))
                                : QVariant();
        default: return {};
    }
}

// The headers on two lines ("type I" over "error"), so that the columns fit
// the window at its narrowest.
QVariant TDesignTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    QString header = QString::fromStdString(Absentia::DesignTableHeaders().at(std::size_t(section)));
    const qsizetype lastSpace = header.lastIndexOf(u' ');
    if (lastSpace > 0) header[lastSpace] = u'\n';
    return header;
}
