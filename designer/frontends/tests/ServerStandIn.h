#pragma once

// Stand-in server programs for the failure paths of the label server
// manager: a shell script named like the server in a folder of its own.

#include "frontends/LabelServerManager.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace vestra::test {

class ServerStandIn
{
public:
    // `body` is the shell script after the first line.
    explicit ServerStandIn(const QByteArray &body)
    {
        QFile file(program());
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write("#!/bin/sh\n" + body);
        file.close();
        QFile::setPermissions(program(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString folder() const { return mDir.path(); }
    QString program() const { return mDir.filePath(LabelServerManager::serverFileName()); }
    QString file(const QString &name) const { return mDir.filePath(name); }

    // Lines the script wrote into a file of its folder.
    QStringList lines(const QString &name) const
    {
        QFile f(file(name));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList list = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        if (!list.isEmpty() && list.last().isEmpty())
            list.removeLast();
        return list;
    }

private:
    QTemporaryDir mDir;
};

// Records the manager's signals in the order they come.
class ServerSignalLog : public QObject
{
public:
    explicit ServerSignalLog(LabelServerManager *manager)
    {
        connect(manager, &LabelServerManager::outputReady, this,
                [this](const QString &output) { events.append(QStringLiteral("output:") + output); });
        connect(manager, &LabelServerManager::statusChanged, this,
                [this]() { events.append(QStringLiteral("status")); });
        connect(manager, &LabelServerManager::stopped, this,
                [this](int code) { events.append(QStringLiteral("stopped:%1").arg(code)); });
    }

    QStringList startingWith(const QString &prefix) const
    {
        QStringList found;
        for (const QString &event : events) {
            if (event.startsWith(prefix))
                found.append(event);
        }
        return found;
    }

    QStringList events;
};

} // namespace vestra::test
