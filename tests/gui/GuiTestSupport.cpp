/*
 * Helpers that drive the program's windows from GUI tests and read what they show. StartProgram
 * and EndProgram create and destroy the windows. The typing and focus helpers go through
 * ShowTabOf, which first activates the control's window and then selects the main form's page
 * holding the control, since focus moves happen only in the active window. MessageAnswerer and
 * DialogAnswerer poll the active modal widget on a timer and answer it while the test's own call
 * is blocked in that modal. RunCli and the PDF helpers run external programs as child processes
 * and return their output.
 */
#include "GuiTestSupport.h"

#include <QAbstractButton>
#include <QDialog>
#include <QApplication>
#include <QProcess>
#include <QTabWidget>
#include <QTest>

#include "AbsentiaWindows.h"
#include "TAbsentiaMainForm.h"

namespace GuiTest {

MessageAnswerer::MessageAnswerer() {
    // Polls every 5 ms for as long as the object lives, so every message box opened meanwhile is
    // recorded and answered.
    FPoll.setInterval(5);
    connect(&FPoll, &QTimer::timeout, this, &MessageAnswerer::AnswerOpenBox);
    FPoll.start();
}

QStringList MessageAnswerer::SeenTexts() const {
    QStringList texts;
    for (const SeenMessage& message : FSeen) texts << message.Text;
    return texts;
}

void MessageAnswerer::AnswerOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Returns when no visible message box is the active modal widget, so nothing is recorded
    // between boxes.
    if (box == nullptr || !box->isVisible()) return;
    SeenMessage seen;
    seen.Caption = box->windowTitle();
    seen.Text = box->text();
    seen.DetailedText = box->detailedText();
    seen.Icon = box->icon();
    seen.Buttons = box->standardButtons();
    FSeen.append(seen);

    QMessageBox::StandardButton answer = seen.Buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok
                                                                                : QMessageBox::No;
    // Queued answers are used one per box, in order, and override the default of Ok when the box
    // offers it, else No.
    if (!FAnswers.isEmpty()) answer = FAnswers.takeFirst();
    QAbstractButton* button = box->button(answer);
    // When the chosen button is not on the box, the box is rejected instead.
    if (button != nullptr) button->click();
    else box->reject();
}

void ChooseFileName(QFileDialog* files, const QString& name) {
    files->selectFile(name);
    if (auto* field = files->findChild<QLineEdit*>("fileNameEdit")) field->setText(name);
}

DialogAnswerer::DialogAnswerer(const QString& name, std::function<void(QDialog*)> answer) {
    // The poll stops at the first modal dialog it finds, so one answerer handles one dialog; a
    // dialog with another object name is rejected, and its name and the name of the window it was
    // opened over stay in FSeen and FSeenOver for the test to check.
    QObject::connect(&FPoll, &QTimer::timeout, [this, name, answer] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        FSeen = dialog->objectName();
        FSeenOver = dialog->parentWidget() != nullptr ? dialog->parentWidget()->window()->objectName() : QString();
        FPoll.stop();
        if (FSeen != name) {
            dialog->reject();
            return;
        }
        answer(dialog);
        dialog->accept();
    });
    FPoll.start(20);
}

TAbsentiaMainForm* StartProgram() {
    // Resets the shared CalcState before the windows are created, so each test starts from its
    // defaults.
    CalcState = {};
    CreateAbsentiaWindows();
    AbsentiaMainForm->show();
    AbsentiaMainForm->activateWindow();
    if (!QTest::qWaitForWindowActive(AbsentiaMainForm)) qWarning("main window not active");
    return AbsentiaMainForm;
}

void EndProgram() {
    DestroyAbsentiaWindows();
    QApplication::processEvents();
}

// The window itself must be the active one: a results window counts as
// active while the main window that owns it is.
void WaitUntilActive(QWidget* window) {
    if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
        qWarning("%s not active", qPrintable(window->objectName()));
}

// A message box takes the activation from the main window; focus moves
// between controls happen only in the active window.
void MakeActive(QWidget* window) {
    if (QApplication::activeWindow() == window) return;
    window->activateWindow();
    WaitUntilActive(window);
}

void ShowTabOf(QWidget* control) {
    MakeActive(control->window());
    auto* pages = Find<QTabWidget>(AbsentiaMainForm, "PageControl1");
    // Expects the main form's tab widget to be named PageControl1.
    for (int i = 0; i < pages->count(); ++i)
        if (pages->widget(i)->isAncestorOf(control)) pages->setCurrentIndex(i);
}

void TypeInto(QLineEdit* field, const QString& text) {
    ShowTabOf(field);
    if (!field->hasFocus()) field->setFocus(Qt::TabFocusReason);
    field->selectAll();
    // After selectAll, Backspace deletes the old text; typing an empty string would leave it in
    // place.
    if (text.isEmpty()) QTest::keyClick(field, Qt::Key_Backspace);
    else QTest::keyClicks(field, text);
}

void MoveFocusTo(QWidget* next) {
    ShowTabOf(next);
    next->setFocus(Qt::TabFocusReason);
}

void PressEnter() {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused, Qt::Key_Return);
}

QString CliOutput(const QStringList& arguments, QString* err) {
    const CliOutcome run = RunCli(arguments);
    if (err != nullptr) *err = run.Err;
    return run.Out;
}

CliOutcome RunCli(const QStringList& arguments) {
    QProcess cli;
    cli.start(ABSENTIA_CLI, arguments);
    // A run that hangs ends the whole test program after 60 s instead of blocking it.
    if (!cli.waitForFinished(60000)) qFatal("absentia-cli did not finish");
    return {cli.exitCode(), QString::fromUtf8(cli.readAllStandardOutput()),
            QString::fromUtf8(cli.readAllStandardError())};
}

namespace {

QString Output(const QString& program, const QStringList& arguments) {
    QProcess run;
    run.start(program, arguments);
    if (!run.waitForFinished(60000)) qFatal("%s did not finish", qPrintable(program));
    return QString::fromUtf8(run.readAllStandardOutput());
}

}  // namespace

QString PdfFonts(const QString& path) { return Output("pdffonts", {path}); }

// With "-" as the output file, pdftotext writes the text, laid out as on the page, to standard
// output.
QString PdfText(const QString& path) { return Output("pdftotext", {"-layout", path, "-"}); }

}  // namespace GuiTest
