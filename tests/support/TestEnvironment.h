#pragma once

#include <QString>

namespace orvo::test {

// Gives the test process its own temporary HOME and XDG folders and the
// offscreen platform, before the application object exists, so that no test
// reads or writes the user's own settings, templates or workspaces.
class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment &) = delete;
    TestEnvironment &operator=(const TestEnvironment &) = delete;

    QString home() const { return mHome; }

private:
    QString mHome;
};

// Source and build folders of the project, for fixtures.
QString sourceDir();
QString binaryDir();

} // namespace orvo::test
