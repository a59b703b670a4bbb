#pragma once
// The explorer's table as shown: sorted on the numbers behind the texts, and
// when asked, only the smallest n that meets both alpha and beta for each c.

#include <QSortFilterProxyModel>

class TDesignFilterModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit TDesignFilterModel(QObject* parent = nullptr);

    void SetSmallestOnly(bool smallestOnly);
    bool SmallestOnly() const { return FSmallestOnly; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    bool FSmallestOnly = false;
};
