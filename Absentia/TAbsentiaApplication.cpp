#include "TAbsentiaApplication.h"

#include <QIcon>
#include <QMessageBox>

#include <exception>

TAbsentiaApplication::TAbsentiaApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The title is the name on the task bar and the caption of the error box.
    // (Not the display name, which Qt would append to every window caption.)
    setApplicationName(ApplicationTitle);
    setApplicationVersion(ABSENTIA_VERSION);
    // Ties the windows to the installed desktop entry and its icon (none
    // when the program runs from its build folder).
    setDesktopFileName(ABSENTIA_APP_ID);
    setWindowIcon(QIcon::fromTheme("absentia"));
    setStyle("Fusion");
}

bool TAbsentiaApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowDefaultErrorBox(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowDefaultErrorBox("Unknown error");
    }
    return false;
}

QString TAbsentiaApplication::DefaultErrorText(const QString& message) {
    if (message.isEmpty() || message.endsWith(u'.')) return message;
    return message + u'.';
}

void TAbsentiaApplication::ShowDefaultErrorBox(const QString& message) {
    QMessageBox box(QMessageBox::Critical, ApplicationTitle, DefaultErrorText(message), QMessageBox::Ok,
                    activeWindow());
    box.setObjectName("DefaultErrorBox");
    box.exec();
}
