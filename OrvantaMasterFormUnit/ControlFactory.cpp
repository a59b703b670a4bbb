/*
 * Creates Qt controls as children of a parent widget, so the parent owns and deletes them. Each
 * control gets its object name and either a fixed geometry or, for an auto-sized label, a position
 * and a size fitted to its text. Every creator goes through Named, so no control is returned
 * without its name. ValueLabel builds on FixedLabel and then sets the font and colour of result
 * figures.
 */
#include "ControlFactory.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "OrvantaFonts.h"

namespace ControlFactory {

namespace {

// Sets the object name and returns the same pointer, so that creating and naming fit in one
// expression.
template <class Control>
Control* Named(Control* control, const QString& name) {
    control->setObjectName(name);
    return control;
}

}  // namespace

QLabel* AutoSizeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top) {
    auto* label = Named(new QLabel(text, parent), name);
    label->move(left, top);
    // Sizes the label to the text it holds at this point.
    label->adjustSize();
    return label;
}

QLabel* FixedLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                   int alignment, bool wordWrap) {
    auto* label = Named(new QLabel(text, parent), name);
    label->setAlignment(Qt::Alignment(alignment));
    label->setWordWrap(wordWrap);
    label->setGeometry(place);
    return label;
}

QLabel* ValueLabel(QWidget* parent, const QString& name, const QRect& place) {
    // The name is also the label's first text.
    QLabel* label = FixedLabel(parent, name, name, place, Qt::AlignLeft | Qt::AlignTop, false);
    label->setFont(OrvantaFonts::Arial(19));
    QPalette palette = label->palette();
    // WindowText is the palette role a QLabel draws its text with.
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& text, const QRect& place) {
    auto* button = Named(new QPushButton(text, parent), name);
    button->setGeometry(place);
    return button;
}

QLineEdit* Edit(QWidget* parent, const QString& name, const QString& text, const QRect& place) {
    auto* edit = Named(new QLineEdit(text, parent), name);
    edit->setGeometry(place);
    return edit;
}

QRadioButton* Radio(QWidget* parent, const QString& name, const QString& text, const QRect& place) {
    auto* radio = Named(new QRadioButton(text, parent), name);
    radio->setGeometry(place);
    return radio;
}

QGroupBox* GroupBox(QWidget* parent, const QString& name, const QString& title, const QRect& place) {
    auto* box = Named(new QGroupBox(title, parent), name);
    box->setGeometry(place);
    return box;
}

}  // namespace ControlFactory
