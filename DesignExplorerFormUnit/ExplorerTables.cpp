#include "ExplorerTables.h"

#include <QHeaderView>
#include <QTableWidget>

#include "ExplorerControls.h"

QTableWidget* NewTable(const QString& name, const QStringList& headers) {
    auto* table = Named(new QTableWidget(0, int(headers.size())), name);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    return table;
}

QTableWidget* NewFiguresTable(const QString& name, const QStringList& headers) {
    QTableWidget* table = NewTable(name, headers);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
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
