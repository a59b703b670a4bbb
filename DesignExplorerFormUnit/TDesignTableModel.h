#pragma once
// The designs of the explorer's table, one row each, in the columns of
// `absentia-cli table` and with its texts. Sorting reads the numbers behind
// the texts (SortRole); a design that meets both alpha and beta is shaded.

#include <QAbstractTableModel>

#include <optional>
#include <vector>

#include "ExplorerFigures.h"

class TDesignTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Role {
        SortRole = Qt::UserRole,           // the number the text shows
        SmallestMeetingBothRole,           // the smallest n that meets both for its c
    };

    explicit TDesignTableModel(QObject* parent = nullptr);

    void SetTable(Absentia::TableFigures table);
    void Clear();
    // Rows of older inputs than those on show are greyed.
    void SetOutOfDate(bool outOfDate);

    const Absentia::TableFigures& Table() const { return FTable; }
    const Absentia::DesignFigures& Design(int row) const { return FTable.Designs.at(std::size_t(row)); }
    std::optional<int> RowOf(const Absentia::ExplorerDesign& design) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVariant SortValue(const Absentia::DesignFigures& design, int column) const;

    Absentia::TableFigures FTable;
    std::vector<bool> FSmallest;
    bool FOutOfDate = false;
};
