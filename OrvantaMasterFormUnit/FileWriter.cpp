/*
 * Writes bytes through QSaveFile and shows a critical message box when opening, writing or
 * committing fails.
 */
#include "FileWriter.h"

#include <QDir>
#include <QMessageBox>
#include <QSaveFile>

bool WriteFileOrReport(QWidget* window, const QString& path, const QByteArray& contents) {
    QSaveFile file(path);
    // Short-circuits: a failed open skips the write, and a short write skips commit, so the target
    // file is left as it was.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.commit();
    if (!written) ShowFailure(window, QString("Could not save %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    return written;
}

bool WriteFileOrReport(QWidget* window, const QString& path, const std::string& contents) {
    return WriteFileOrReport(window, path, QByteArray::fromStdString(contents));
}

void ShowFailure(QWidget* window, const QString& text) {
    QMessageBox box(QMessageBox::Critical, "Error", text, QMessageBox::Ok, window);
    box.setObjectName("MessageDialog");
    box.exec();
}
