/*
 * Builds and fills the explorer's tables: plain tables, read-only figure tables, rows of texts
 * shown as cells, and the editing steps of an input table (adding, removing and pasting rows).
 * Every cell is made through TableCell, so alignment follows its default unless a caller asks for
 * another. Adding and pasting block the table's signals while they change it, so a handler of cell
 * changes never sees a half-filled row.
 */
#include "ExplorerTables.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>
#include <functional>
#include <set>

#include "ExplorerControls.h"

QTableWidget* NewTable(const QString& name, const QStringList& headers) {
    auto* table = Named(new QTableWidget(0, int(headers.size())), name);
    table->setHorizontalHeaderLabels(headers);
    // Each row is one line of the table's font plus 6 pixels of padding.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    return table;
}

QTableWidget* NewFiguresTable(const QString& name, const QStringList& headers) {
    QTableWidget* table = NewTable(name, headers);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With columns sized to their contents and the last one stretched, the columns fill the
    // table's width.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

QStringList Headers(const std::vector<std::string>& headers) {
    QStringList list;
    for (const std::string& header : headers) list << QString::fromStdString(header);
    return list;
}

QString CellText(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item != nullptr ? item->text() : QString();
}

void ShowRows(QTableWidget* table, const std::vector<std::vector<std::string>>& rows) {
    // setRowCount drops any rows beyond the new count, so a shorter set of rows leaves none of a
    // longer earlier one behind.
    table->setRowCount(int(rows.size()));
    for (int row = 0; row < int(rows.size()); ++row)
        for (int column = 0; column < int(rows[std::size_t(row)].size()); ++column)
            table->setItem(row, column, TableCell(rows[std::size_t(row)][std::size_t(column)]));
}

void ShowLabelledRows(QTableWidget* table, const std::vector<std::pair<std::string, std::string>>& lines) {
    table->setRowCount(int(lines.size()));
    for (int row = 0; row < int(lines.size()); ++row) {
        table->setItem(row, 0, TableCell(lines[std::size_t(row)].first, Qt::AlignLeft | Qt::AlignVCenter));
        table->setItem(row, 1, TableCell(lines[std::size_t(row)].second));
    }
}

void AddBlankRow(QTableWidget* table) {
    const int row = table->rowCount();
    {
        // The blocker is scoped to the insertion alone, so setCurrentCell and editItem below still
        // send their signals.
        const QSignalBlocker quiet(table);
        table->insertRow(row);
        for (int column = 0; column < table->columnCount(); ++column) table->setItem(row, column, TableCell(""));
    }
    table->setCurrentCell(row, 0);
    table->editItem(table->item(row, 0));
}

bool RemoveChosenRows(QTableWidget* table) {
    // Rows are kept in descending order and each only once. Removing them from the bottom up keeps
    // the indices still to be removed valid, and several selected cells in one row remove that row
    // once.
    std::set<int, std::greater<>> rows;
    for (const QModelIndex& index : table->selectionModel()->selectedIndexes()) rows.insert(index.row());
    // With nothing selected, the current row is removed; with neither a selection nor a current
    // row, nothing is removed and false is returned.
    if (rows.empty() && table->currentRow() >= 0) rows.insert(table->currentRow());
    for (const int row : rows) table->removeRow(row);
    return !rows.empty();
}

void PasteRows(QTableWidget* table, const std::vector<std::vector<std::string>>& rows) {
    // For example, with row 2 current and 3 rows pasted into a 4-row table, rows 2 to 4 are
    // written and the table grows to 5 rows.
    const int first = table->currentRow() >= 0 ? table->currentRow() : table->rowCount();
    const QSignalBlocker quiet(table);
    table->setRowCount(std::max(table->rowCount(), first + int(rows.size())));
    for (int i = 0; i < int(rows.size()); ++i)
        for (int column = 0; column < table->columnCount(); ++column) {
            const std::vector<std::string>& cells = rows[std::size_t(i)];
            // Cells past the end of a pasted row are blanked, and texts past the table's last
            // column are never read.
            table->setItem(first + i, column, TableCell(std::size_t(column) < cells.size() ? cells[std::size_t(column)] : ""));
        }
}
