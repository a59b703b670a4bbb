#pragma once
// The tables the explorer's design tabs show their inputs and figures in.

#include <QString>
#include <QStringList>

#include <string>
#include <utility>
#include <vector>

class QTableWidget;

// A table with these column headers, its rows as high as a line of text so
// that the figures fit without scrolling.
QTableWidget* NewTable(const QString& name, const QStringList& headers);

// The same, read-only, its columns as wide as their figures.
QTableWidget* NewFiguresTable(const QString& name, const QStringList& headers);

QStringList Headers(const std::vector<std::string>& headers);

// A cell's text; empty where there is no item.
QString CellText(const QTableWidget* table, int row, int column);

// One row a line of texts, one cell each, right-aligned.
void ShowRows(QTableWidget* table, const std::vector<std::vector<std::string>>& rows);

// One row a label and its value, the label left-aligned.
void ShowLabelledRows(QTableWidget* table, const std::vector<std::pair<std::string, std::string>>& lines);

// An editable table's rows. A row added at the end, blank, its first cell
// being edited.
void AddBlankRow(QTableWidget* table);
// The selected rows, or the current one; false when there was none.
bool RemoveChosenRows(QTableWidget* table);
// Rows pasted from the current row down (after the last row when none is
// current), the table growing as needed, each row's cells blank beyond
// those given and cut at the table's columns; without the table's signals.
void PasteRows(QTableWidget* table, const std::vector<std::vector<std::string>>& rows);
