#pragma once
// Every file a window saves is written here: whole or not at all (a
// QSaveFile, so a failed write leaves no half file and an existing file as
// it was), and a file that cannot be written (a read-only folder, a full
// disk, a missing folder) is reported in a message box over the window:
// "Could not save PATH: reason".

#include <QByteArray>
#include <QString>

#include <string>

class QWidget;

// false when the file could not be written, after the message box.
bool WriteFileOrReport(QWidget* window, const QString& path, const QByteArray& contents);
bool WriteFileOrReport(QWidget* window, const QString& path, const std::string& contents);

// An error named in a modal message box over `window`.
void ShowFailure(QWidget* window, const QString& text);
