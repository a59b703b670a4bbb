#pragma once
// An edit field for a whole number with up and down buttons.
//
// The text is what counts: Value() reads the text as a 32-bit integer, or gives
// the minimum when the text is not one, and does not apply the range, so a value
// typed but not yet confirmed by leaving the field is read as typed. SetValue()
// writes the value brought into the range. When the field is left, the Left
// signal (the leave handler) runs first and only then is the text brought into
// the range. A minimum equal to the maximum means there is no range at all.

#include <QLineEdit>

#include <cstdint>

class QFocusEvent;
class QToolButton;

// Whether a focus change moves between the window's controls, rather than
// coming and going with the whole window (a message box, another window).
bool MovesBetweenControls(const QFocusEvent* event);

class TSpinEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    int32_t MinValue() const { return FMinValue; }
    int32_t MaxValue() const { return FMaxValue; }
    int32_t Increment() const { return FIncrement; }
    // Changing a limit changes only the limit; the text stays as it is.
    void SetMinValue(int32_t value) { FMinValue = value; }
    void SetMaxValue(int32_t value) { FMaxValue = value; }
    void SetIncrement(int32_t value) { FIncrement = value; }

    int32_t Value() const;
    // Writes the value brought into the range; fires textChanged when the text changes.
    void SetValue(int64_t value);

    // What leaving the field does: the leave handler, then the range.
    void Leave();

    // The text as a 32-bit integer: an optional sign and digits, nothing else.
    static bool ParseInt32(const QString& text, int32_t& value);

signals:
    // The field got the keyboard focus from another control of the window.
    void Entered();
    // The field lost the keyboard focus to another control of the window.
    void Left();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Step(int direction);
    int64_t BroughtIntoRange(int64_t value) const;
    void PlaceButtons();

    int32_t FMinValue = 0;
    int32_t FMaxValue = 0;
    int32_t FIncrement = 1;
    QToolButton* FUpButton;
    QToolButton* FDownButton;
};
