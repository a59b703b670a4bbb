/*
 * Narrows the design table to the rows whose source model flags them as the smallest n that meets
 * both targets for their c. It sorts on the table model's SortRole, the numbers behind the texts,
 * rather than on the shown text.
 */
#include "TDesignFilterModel.h"

#include "TDesignTableModel.h"

TDesignFilterModel::TDesignFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {
    setSortRole(TDesignTableModel::SortRole);
}

void TDesignFilterModel::SetSmallestOnly(bool smallestOnly) {
    // Setting the same value again skips the refilter.
    if (smallestOnly == FSmallestOnly) return;
    FSmallestOnly = smallestOnly;
    invalidateRowsFilter();
}

bool TDesignFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (!FSmallestOnly) return true;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    return index.data(TDesignTableModel::SmallestMeetingBothRole).toBool();
}
