#pragma once

// ORVO_TEST_MAIN(TestClass): like QTEST_MAIN, but the test first gets its own
// temporary HOME and XDG folders and the offscreen platform.

#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QtTest/QtTest>

#define ORVO_TEST_MAIN(TestObject)                                  \
    int main(int argc, char *argv[])                                \
    {                                                               \
        orvo::test::TestEnvironment orvoTestEnvironment;            \
        QApplication app(argc, argv);                               \
        app.setAttribute(Qt::AA_Use96Dpi, true);                    \
        TestObject tc;                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                  \
        return QTest::qExec(&tc, argc, argv);                       \
    }
