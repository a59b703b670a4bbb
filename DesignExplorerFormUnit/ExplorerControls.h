#pragma once
// The pieces the explorer's tabs build their controls and files from.

#include <QString>
#include <QTableWidgetItem>

#include <string>

class QPushButton;

template <class Control>
Control* Named(Control* control, const QString& name) {
    control->setObjectName(name);
    return control;
}

// Enter in a field must not press a button of the explorer.
QPushButton* NewButton(const QString& name, const QString& caption);

// A cell of a table, its text right-aligned unless told otherwise.
QTableWidgetItem* TableCell(const std::string& text, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter);

// The text written whole or not at all; false when it could not be.
bool SaveTextFile(const QString& path, const std::string& text);
