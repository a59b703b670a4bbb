#pragma once
// The main of every GUI test program: the program's own application object
// (its style and error report) in place of a plain QApplication, and the
// user's settings (the recent files) in a folder of the test's own, never
// the user's.

#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "TAbsentiaApplication.h"

#define ABSENTIA_GUI_TEST_MAIN(TestClass)                      \
    int main(int argc, char** argv) {                          \
        QLocale::setDefault(QLocale::c());                     \
        const QTemporaryDir settings;                          \
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path()); \
        TAbsentiaApplication application(argc, argv);          \
        application.setAttribute(Qt::AA_Use96Dpi, true);       \
        QTEST_SET_MAIN_SOURCE_PATH                             \
        TestClass test;                                        \
        return QTest::qExec(&test, argc, argv);                \
    }
