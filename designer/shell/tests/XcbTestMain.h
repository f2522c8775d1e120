#pragma once

// main() of a widget test that runs on a real X server at 1366 x 768 with
// the designer's style and icons: the program starts itself again under
// Xvfb, then runs the test class there.

#include "shell/ModernStyle.h"
#include "tests/support/OnXvfb.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QIcon>
#include <QTest>

namespace orvo::test {

// `setUp` runs once the application exists, before the style is applied.
template <typename Test>
int runOnXcb(int argc, char *argv[], void (*setUp)() = nullptr)
{
    TestEnvironment environment;
    if (!onXvfb())
        return rerunOnXvfb(argc, argv);
    useXcb();
    QApplication app(argc, argv);
    if (setUp)
        setUp();
    QIcon::setThemeName("vestra-flat");
    vestra::ModernStyle::apply(app);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace orvo::test
