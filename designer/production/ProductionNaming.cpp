/*
 * Turns a document name into a default file name and finds a free path for a file or folder. The
 * search tests one candidate after another on disk and stops at the first that is free. Nothing is
 * reserved, so the caller has to create the path soon after.
 */
#include "production/ProductionNaming.h"

#include "model/Model.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace vestra {

namespace {

const QString kSidecarEnding = QStringLiteral(".job.json");

// Something is there: a file, a folder, or a link, even one that leads nowhere.
bool pathTaken(const QString &path)
{
    const QFileInfo info(path);
    // exists() follows a link and is false when its target is gone, so the link itself is tested
    // too.
    return info.exists() || info.isSymLink();
}

} // namespace

QString productionFileBaseName(const QString &shortName, const QString &fallback)
{
    static const QRegularExpression unsafeRun(QStringLiteral("[^A-Za-z0-9._-]+"));
    // The fallback goes through the same replacement. "Box / 2" becomes "Box-2", since the run " /
    // " turns into one "-".
    QString base = shortName.trimmed().isEmpty() ? fallback : shortName;
    base.replace(unsafeRun, QStringLiteral("-"));
    return base;
}

QString productionFileBaseName(model::Model *document, const QString &fallback)
{
    return productionFileBaseName(document ? document->shortName() : QString(), fallback);
}

QString uniqueProductionPath(const QString &folder, const QString &fileName)
{
    QDir dir(folder);
    if (!dir.exists())
        dir.mkpath(QStringLiteral("."));
    const QString first = dir.filePath(fileName);
    if (!pathTaken(first))
        return first;

    QString base;
    QString extension;
    if (fileName.endsWith(kSidecarEnding) && fileName.size() > kSidecarEnding.size()) {
        base = fileName.left(fileName.size() - kSidecarEnding.size());
        extension = kSidecarEnding;
    } else {
        // Only the last dot counts: "a.tar.gz" gives "a.tar-1.gz". A dot at the very end is
        // dropped, so "name." gives "name-1".
        const int dot = fileName.lastIndexOf(QLatin1Char('.'));
        if (dot < 0 || dot == fileName.size() - 1) {
            base = dot < 0 ? fileName : fileName.left(dot);
        } else {
            base = fileName.left(dot);
            extension = fileName.mid(dot);
        }
    }
    auto numbered = [&](qint64 number) {
        return dir.filePath(QStringLiteral("%1-%2%3").arg(base, QString::number(number), extension));
    };
    for (qint64 number = 1; number <= 9999; ++number) {
        const QString candidate = numbered(number);
        if (!pathTaken(candidate))
            return candidate;
    }
    const QString copy = dir.filePath(QStringLiteral("%1-copy%2").arg(base, extension));
    if (!pathTaken(copy))
        return copy;
    for (qint64 number = 10000;; ++number) {
        const QString candidate = numbered(number);
        if (!pathTaken(candidate))
            return candidate;
    }
}

} // namespace vestra
