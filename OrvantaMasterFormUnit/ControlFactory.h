#pragma once
// Creates the controls of a window at fixed pixel places, each named so that it
// can be found by its name (QObject::objectName), as the window layouts give them.

#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace ControlFactory {

// A label sized to its text, its top-left corner at (left, top).
QLabel* AutoSizeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top);

// A label of fixed size; `alignment` is a Qt::Alignment.
QLabel* FixedLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                   int alignment, bool wordWrap);

// A result figure: a fixed-size label in Arial with a 19-pixel character
// height, in black, its text at the top left.
QLabel* ValueLabel(QWidget* parent, const QString& name, const QRect& place);

QPushButton* Button(QWidget* parent, const QString& name, const QString& text, const QRect& place);
QLineEdit* Edit(QWidget* parent, const QString& name, const QString& text, const QRect& place);
QRadioButton* Radio(QWidget* parent, const QString& name, const QString& text, const QRect& place);
QGroupBox* GroupBox(QWidget* parent, const QString& name, const QString& title, const QRect& place);

}  // namespace ControlFactory
