/*
 * Implements the whole-number field. The validator filters typed characters, two arrow buttons sit
 * over the right text margin, and the buttons or the Up/Down keys step the value by the increment.
 * Value() parses the text afresh on every call, while SetValue() passes its value through
 * BroughtIntoRange first. Focus events go through MovesBetweenControls, so a message box or a
 * window switch neither enters nor leaves the field. Leaving emits Left before any range
 * correction.
 */
#include "TSpinEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QToolButton>
#include <QValidator>

#include <limits>

namespace {

constexpr int ButtonWidth = 15;

// Typing accepts only digits, the signs and the decimal separator; whether the
// text is a number is decided when the value is read.
class SpinCharValidator : public QValidator {
public:
    explicit SpinCharValidator(QObject* parent) : QValidator(parent) {}

    // Never answers Intermediate, so text such as "1-2." is accepted while typing and refused only
    // by ParseInt32. QChar::isDigit also accepts non-ASCII digits, and the check above 127 refuses
    // them.
    State validate(QString& input, int&) const override {
        const QString separator = QLocale().decimalPoint();
        for (const QChar c : input) {
            const bool allowed = c.isDigit() || c == u'+' || c == u'-' || c == u'.' ||
                                 separator.contains(c);
            if (!allowed || c.unicode() > 127) return Invalid;
        }
        return Acceptable;
    }
};

QToolButton* ArrowButton(QWidget* parent, Qt::ArrowType arrow, const char* name) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    // With no focus of its own, a button click never takes the focus from the field, so clicking
    // does not run Leave. Auto-repeat steps again and again while a button is held.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    button->setCursor(Qt::ArrowCursor);
    return button;
}

}  // namespace

// Focus that comes and goes with the whole window (a message box opening, the
// user switching windows) is no move between the window's controls.
bool MovesBetweenControls(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

TSpinEdit::TSpinEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new SpinCharValidator(this));
    FUpButton = ArrowButton(this, Qt::UpArrow, "UpButton");
    FDownButton = ArrowButton(this, Qt::DownArrow, "DownButton");
    // The right margin keeps the text from running under the buttons.
    setTextMargins(0, 0, ButtonWidth, 0);
    // Pressing a button puts the focus in the field first, as a click into it would.
    auto stepBy = [this](int direction) {
        // MouseFocusReason counts as a move between controls, so Entered fires when a button press
        // is what first focuses the field.
        if (!hasFocus()) setFocus(Qt::MouseFocusReason);
        Step(direction);
    };
    connect(FUpButton, &QToolButton::clicked, this, [stepBy] { stepBy(+1); });
    connect(FDownButton, &QToolButton::clicked, this, [stepBy] { stepBy(-1); });
    PlaceButtons();
}

// On failure, value is left untouched. Examples: "" and "-" fail at the size check. "-2147483648"
// gives a magnitude of max+1 and fits. "+2147483648" passes the loop but fails the final check.
bool TSpinEdit::ParseInt32(const QString& text, int32_t& value) {
    int pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        negative = text[pos] == u'-';
        ++pos;
    }
    if (pos == text.size()) return false;
    int64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const QChar c = text[pos];
        if (c < u'0' || c > u'9') return false;
        magnitude = magnitude * 10 + (c.unicode() - u'0');
        // Stopping as soon as the magnitude passes max+1 keeps the int64 from overflowing on a
        // long run of digits.
        if (magnitude > int64_t(std::numeric_limits<int32_t>::max()) + 1) return false;
    }
    const int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue > std::numeric_limits<int32_t>::max()) return false;
    value = static_cast<int32_t>(signedValue);
    return true;
}

int32_t TSpinEdit::Value() const {
    int32_t value = 0;
    // For example, text "abc" with a minimum of 1 reads as 1.
    return ParseInt32(text(), value) ? value : FMinValue;
}

int64_t TSpinEdit::BroughtIntoRange(int64_t value) const {
    // Both limits start at 0, so a new field has no range until they are set.
    if (FMinValue == FMaxValue) return value;
    if (value < FMinValue) return FMinValue;
    if (value > FMaxValue) return FMaxValue;
    return value;
}

void TSpinEdit::SetValue(int64_t value) {
    setText(QString::number(BroughtIntoRange(value)));
}

void TSpinEdit::Leave() {
    emit Left();
    const int32_t value = Value();
    // Text already in range, such as "007", is not rewritten. With min 1 and max 10, "15" becomes
    // "10". Unparsable text reads as the minimum, which is in range, so it stays as typed.
    if (BroughtIntoRange(value) != value) SetValue(value);
}

void TSpinEdit::Step(int direction) {
    if (isReadOnly()) return;
    // The sum is formed in 64 bits, so max + increment cannot wrap before clamping. A read-only
    // field ignores both the buttons and the keys.
    SetValue(int64_t(Value()) + int64_t(direction) * FIncrement);
}

void TSpinEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (MovesBetweenControls(event)) emit Entered();
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (MovesBetweenControls(event)) Leave();
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
    // Up and Down would otherwise go to QLineEdit. Accepting them keeps the event from reaching
    // the parent.
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        Step(event->key() == Qt::Key_Up ? +1 : -1);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TSpinEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    // The buttons are placed by hand, so every resize has to place them again.
    PlaceButtons();
}

// The buttons split the height inside a 1-pixel frame. For example, height 21 gives an inner
// height of 19, an up button 9 high, and a down button 10 high at y = 10.
void TSpinEdit::PlaceButtons() {
    const int frame = 1;
    const int inner = height() - 2 * frame;
    const int upper = inner / 2;
    FUpButton->setGeometry(width() - ButtonWidth - frame, frame, ButtonWidth, upper);
    FDownButton->setGeometry(width() - ButtonWidth - frame, frame + upper, ButtonWidth, inner - upper);
}
