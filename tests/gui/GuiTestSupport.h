#pragma once
// What the GUI tests share: a running set of the program's windows, typing
// and leaving fields as a user would, and an answerer for modal message boxes.

#include <QFileDialog>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QDialog;
class TAbsentiaMainForm;

namespace GuiTest {

// A message box as it was shown, and the button the test pressed.
struct SeenMessage {
    QString Caption;
    QString Text;
    QString DetailedText;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons;
};

// Watches for modal message boxes and answers each at once: with the next
// queued answer, or OK / No when none is queued (No so that a question the
// test did not expect never starts a long calculation).
class MessageAnswerer : public QObject {
    Q_OBJECT

public:
    MessageAnswerer();
    void QueueAnswer(QMessageBox::StandardButton button) { FAnswers.append(button); }
    const QList<SeenMessage>& Seen() const { return FSeen; }
    QStringList SeenTexts() const;
    void Clear() { FSeen.clear(); }

private:
    void AnswerOpenBox();

    QTimer FPoll;
    QList<QMessageBox::StandardButton> FAnswers;
    QList<SeenMessage> FSeen;
};

// Puts `name` into a file dialog's file-name field. QFileDialog::selectFile
// leaves the field as it is while the field has the focus, which it may or
// may not have yet when a test answers the dialog.
void ChooseFileName(QFileDialog* files, const QString& name);

// Once the modal dialog of that name opens, `answer` fills it in and accepts
// it; any other dialog is rejected. Seen() is the dialog's objectName, or
// "none" when none opened; SeenOver() the window it opened over.
class DialogAnswerer {
public:
    DialogAnswerer(const QString& name, std::function<void(QDialog*)> answer);
    QString Seen() const { return FSeen; }
    QString SeenOver() const { return FSeenOver; }

private:
    QTimer FPoll;
    QString FSeen = "none";
    QString FSeenOver;
};

// The control of that name in the window; ends the test program when there is none.
template <class Control>
Control* Find(const QWidget* window, const QString& name) {
    auto* control = window->findChild<Control*>(name);
    if (control == nullptr) qFatal("no control named %s", qPrintable(name));
    return control;
}

// Waits until the window is the application's active window.
void WaitUntilActive(QWidget* window);
// Activates the window and waits until it is the application's active window.
void MakeActive(QWidget* window);

// Brings the tab that holds `control` to the front of the main window, so that
// its controls can take the focus.
void ShowTabOf(QWidget* control);

// Creates the three windows as the program does, shows the main window and
// waits until it is active. Resets the shared calculation state.
TAbsentiaMainForm* StartProgram();
void EndProgram();

// Puts the focus in the field as a Tab press would (running its enter handler),
// selects its text and types `text` key by key (an empty text clears the field).
void TypeInto(QLineEdit* field, const QString& text);
// Moves the focus to `next` as a Tab press would, which leaves the focused field.
void MoveFocusTo(QWidget* next);
// Presses Enter in the focused control.
void PressEnter();

// What absentia-cli writes to its output for these arguments; its error output in `err`.
QString CliOutput(const QStringList& arguments, QString* err = nullptr);

// absentia-cli run with these arguments: its exit status and both outputs.
struct CliOutcome {
    int Status = -1;
    QString Out, Err;
};
CliOutcome RunCli(const QStringList& arguments);
// The fonts of a PDF file as pdffonts lists them, and its text as pdftotext
// gives it.
QString PdfFonts(const QString& path);
QString PdfText(const QString& path);

}  // namespace GuiTest
