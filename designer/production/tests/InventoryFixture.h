#pragma once

// Helpers for the inventory tests: a workspace in a temporary folder, JSON
// fixtures, and the sqlite3 and jq command-line tools to check results.

#include "production/InventoryFiles.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QDirIterator>
#include <QtTest/QtTest>

#include <unistd.h>

namespace inventorytest {

// Runs a program with arguments; returns its standard output trimmed, or a
// text starting with "FAILED" when it did not exit with 0.
inline QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return QStringLiteral("FAILED: ") + QString::fromUtf8(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

inline QString sqlite(const QString &database, const QString &sql)
{
    return run(QStringLiteral("sqlite3"), {database, sql});
}

inline QString jq(const QString &filter, const QStringList &files, bool exitStatus = false)
{
    QStringList arguments{QStringLiteral("-c")};
    if (exitStatus)
        arguments << QStringLiteral("-e");
    return run(QStringLiteral("jq"), arguments << filter << QStringLiteral("--") << files);
}

inline void writeText(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

inline void writeJson(const QString &path, const QJsonObject &object)
{
    writeText(path, QJsonDocument(object).toJson());
}

inline void setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// The example run: 100 labels of 50 mm, gap 3, setup 120, calibration 80.
inline QJsonObject movement(const QString &id, const QString &rollId)
{
    return QJsonObject{{"format", "ORVO_INVENTORY_MOVEMENT"},
                       {"movementId", id},
                       {"rollId", rollId},
                       {"quantity", 100},
                       {"labelLengthMm", 50.0},
                       {"gapMm", 3.0},
                       {"setupWasteMm", 120.0},
                       {"calibrationWasteMm", 80.0},
                       {"remainingBeforeMm", -1.0},
                       {"reorderThresholdMm", -1.0},
                       {"createdAt", "2025-03-01T14:05:09.123Z"}};
}

inline QJsonObject roll(const QString &id, const QString &mediaId, double remaining,
                        double threshold)
{
    return QJsonObject{{"format", "ORVO_ROLL_STOCK"},
                       {"rollId", id},
                       {"mediaId", mediaId},
                       {"initialLengthMm", 50000.0},
                       {"remainingMm", remaining},
                       {"reorderThresholdMm", threshold},
                       {"updatedAt", "2025-03-01T10:00:00.000Z"}};
}

inline QJsonObject media(const QString &id, double unitCost)
{
    return QJsonObject{{"format", "ORVO_MEDIA_PROFILE"}, {"mediaId", id}, {"name", "Gloss"},
                       {"widthMm", 100.0}, {"material", "PP"}, {"supplier", "ACME"},
                       {"unitCost", unitCost}, {"updatedAt", "2025-03-01T10:00:00.000Z"}};
}

// Every file under a folder with its content, sorted: compared before and
// after a command that must change nothing.
inline QString allFiles(const QString &root)
{
    QStringList entries;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        entries << path + "=" + QString::fromUtf8(f.readAll());
    }
    entries.sort();
    return entries.join('\n');
}

// A temporary workspace with its inventory folder prepared.
struct Workspace
{
    QTemporaryDir dir;
    QString root() const { return dir.path() + QStringLiteral("/ws"); }
    QString inventory() const { return vestra::inventoryDir(root()); }
    QString file(const QString &relative) const { return inventory() + QLatin1Char('/') + relative; }
    Workspace() { vestra::prepareInventoryFolders(root()); }
};

// Opens a tree to every user, so that code run unprivileged can use it.
inline void openToAll(const QString &root)
{
    const auto all = QFileDevice::Permissions(0x7777);
    QFile::setPermissions(root, all);
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile::setPermissions(path, QFileInfo(path).isDir() ? all : QFileDevice::Permissions(0x6666));
    }
}

// Root ignores permission bits: for the scope, a test run as root acts as
// the unprivileged user "nobody" (the tree must be open to all).
struct Unprivileged
{
    bool switched = false;
    Unprivileged()
    {
        if (geteuid() == 0)
            switched = setegid(65534) == 0 && seteuid(65534) == 0;
    }
    ~Unprivileged()
    {
        if (switched) {
            [[maybe_unused]] int a = seteuid(0);
            [[maybe_unused]] int b = setegid(0);
        }
    }
};

// Makes a folder read-only for the scope; restores it afterwards.
struct ReadOnly
{
    QString path;
    QFileDevice::Permissions saved;
    explicit ReadOnly(const QString &p) : path(p), saved(QFile::permissions(p))
    {
        QFile::setPermissions(path, QFileDevice::Permissions(0x5555));
    }
    ~ReadOnly() { QFile::setPermissions(path, saved); }
};

} // namespace inventorytest
