#pragma once
// The pieces the explorer's window and tabs build their controls and files from.

#include <QKeySequence>
#include <QString>
#include <QTableWidgetItem>
#include <QWidget>

#include <limits>
#include <string>

class QAction;
class QChart;
class QChartView;
class QLineEdit;
class QPushButton;
class QSpinBox;

template <class Control>
Control* Named(Control* control, const QString& name) {
    control->setObjectName(name);
    return control;
}

// Enter in a field must not press a button of the explorer.
QPushButton* NewButton(const QString& name, const QString& caption);

// A field for a number typed as text; `help` is its tool tip.
QLineEdit* NewEdit(const QString& name, const QString& help = {}, int maximumWidth = QWIDGETSIZE_MAX);

// A FROM:TO:STEP range.
QLineEdit* NewRangeEdit(const QString& name, const QString& help);

// Every whole number the calculation might refuse is let through, so that it
// is refused with its reason rather than changed by the field.
QSpinBox* NewSpinBox(const QString& name, int most = std::numeric_limits<int>::max());

// An action of `owner` and its children, with its shortcut there.
QAction* NewAction(QWidget* owner, const QString& name, const QString& caption, const QKeySequence& shortcut = {});

// A cell of a table, its text right-aligned unless told otherwise.
QTableWidgetItem* TableCell(const std::string& text, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter);

// A plot that shares its tab with tables: antialiased, not animated, its
// legend below, thin margins and square corners.
void StyleCompactPlot(QChartView* view);

// Every series and axis taken off the plot, and its point's tool tip hidden.
void ClearPlot(QChart* chart);

// The file to save to, asked in the save dialog from `fileName` in the home
// folder; empty when none was chosen.
QString AskSavePath(QWidget* parent, const QString& caption, const QString& fileName, const QString& filter);
