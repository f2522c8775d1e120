#pragma once

// Small fixtures for the server tests: JSON written with single quotes,
// files written and read in one call.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <sys/stat.h>

namespace orvo::server::test {

// JSON text written with ' for " (fixtures read better that way).
inline QByteArray json(const char *text)
{
    return QByteArray(text).replace('\'', '"');
}

inline QJsonObject object(const char *text)
{
    return QJsonDocument::fromJson(json(text)).object();
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QJsonObject readObject(const QString &path)
{
    return QJsonDocument::fromJson(readFile(path)).object();
}

inline void setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(time, QFileDevice::FileModificationTime);
}

// The texts of one member of every job in a list.
inline QStringList values(const QJsonArray &jobs, const char *key)
{
    QStringList texts;
    for (const QJsonValue &job : jobs)
        texts.append(job.toObject().value(QLatin1String(key)).toString());
    return texts;
}

inline QStringList namesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Whether every folder above `path` lets any user pass.
inline bool passableByAll(const QString &path)
{
    for (QString folder = QFileInfo(path).absolutePath();; folder = QFileInfo(folder).path()) {
        struct stat entry;
        if (::stat(QFile::encodeName(folder).constData(), &entry) != 0 || !(entry.st_mode & S_IXOTH))
            return false;
        if (folder == QLatin1String("/"))
            return true;
    }
}

} // namespace orvo::server::test
