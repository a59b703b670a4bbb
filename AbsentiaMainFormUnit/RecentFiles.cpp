/*
 * Reads and rewrites the recent-file list in the user's native settings under one key. Each path
 * is made absolute before it is removed or added.
 */
#include "RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace RecentFiles {

namespace {

constexpr const char* Key = "RecentFiles";

void Store(const QStringList& files) {
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "absentia", "absentia").setValue(Key, files);
}

QString Absolute(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

}  // namespace

QStringList List() {
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "absentia", "absentia");
    // A longer stored list is cut to MostRecentFiles when it is read.
    return settings.value(Key).toStringList().mid(0, MostRecentFiles);
}

void Add(const QString& path) {
    QStringList files = List();
    // Removing the path first stops a re-added file from appearing twice, so it simply moves to
    // the front.
    files.removeAll(Absolute(path));
    files.prepend(Absolute(path));
    Store(files.mid(0, MostRecentFiles));
}

void Remove(const QString& path) {
    QStringList files = List();
    // No trim is needed here, because List already caps the length.
    files.removeAll(Absolute(path));
    Store(files);
}

void Clear() { Store({}); }

}  // namespace RecentFiles
