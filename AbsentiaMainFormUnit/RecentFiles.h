#pragma once
// The scenario files opened or saved lately, the latest first, kept in the
// user's settings (QSettings, "absentia"/"absentia") so that they outlast
// the program. A file appears once, by its absolute path; the list holds at
// most MostRecentFiles.

#include <QString>
#include <QStringList>

namespace RecentFiles {

inline constexpr int MostRecentFiles = 8;

QStringList List();
// The file to the top of the list.
void Add(const QString& path);
void Remove(const QString& path);
void Clear();

}  // namespace RecentFiles
