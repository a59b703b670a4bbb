#pragma once
// The main of every GUI test program: the program's own application object
// (its style and error report) in place of a plain QApplication.

#include <QLocale>
#include <QTest>

#include "TAbsentiaApplication.h"

#define ABSENTIA_GUI_TEST_MAIN(TestClass)                      \
    int main(int argc, char** argv) {                          \
        QLocale::setDefault(QLocale::c());                     \
        TAbsentiaApplication application(argc, argv);          \
        application.setAttribute(Qt::AA_Use96Dpi, true);       \
        QTEST_SET_MAIN_SOURCE_PATH                             \
        TestClass test;                                        \
        return QTest::qExec(&test, argc, argv);                \
    }
