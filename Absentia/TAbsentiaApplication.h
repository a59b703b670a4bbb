#pragma once
// The application object. An exception that escapes an event handler ends up
// here and is shown in the default error box (the error icon, the application
// title as caption, the message with a full stop, OK); the program goes on.

#include <QApplication>

inline constexpr const char* ApplicationTitle = "Absentia v.2.0";

class TAbsentiaApplication : public QApplication {
    Q_OBJECT

public:
    TAbsentiaApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The message as the default error box words it: a full stop is added
    // when the message does not end in one.
    static QString DefaultErrorText(const QString& message);
    static void ShowDefaultErrorBox(const QString& message);
};
