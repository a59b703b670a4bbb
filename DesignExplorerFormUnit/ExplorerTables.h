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
