#pragma once

// A test program that runs on a real X server: its main() first calls
// rerunOnXvfb(), which starts the program again under xvfb-run on one
// 1366 x 768 screen with the platform xcb; in that run onXvfb() is true.

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdlib>

namespace orvo::test {

inline constexpr char kOnXvfbVariable[] = "ORVO_ON_XVFB";

inline bool onXvfb()
{
    return qEnvironmentVariableIsSet(kOnXvfbVariable);
}

// In the run on the X server: the platform xcb, whatever the test
// environment set.
inline void useXcb()
{
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
}

// Runs the program again, with the same arguments, on an X server of its
// own; returns that run's exit code.
inline int rerunOnXvfb(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kOnXvfbVariable), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QStringLiteral("xvfb-run"),
                QStringList{QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1366x768x24"),
                            QCoreApplication::applicationFilePath()}
                    + app.arguments().mid(1));
    if (!child.waitForStarted()) {
        qCritical("xvfb-run is missing (Debian package xvfb)");
        return 1;
    }
    child.waitForFinished(-1);
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : 1;
}

} // namespace orvo::test
