/*
 * Builds the folder and file names of recovery copies and lists the copies found. A document's
 * name goes from baseNameFor through copyFileName into the folder given by directoryPath, and
 * listCopies finds it again by the ".autosave.orvo" ending, which must stay the same in both
 * functions. The offer flag lives for the whole process and is never reset here.
 */
#include "shell/AutoSave.h"

#include "model/Model.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace vestra::autosave {

namespace {
bool gOfferMade = false;
}

QString directoryPath()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty())
        base = QDir::home().filePath(QStringLiteral(".quillmark"));
    QDir().mkpath(base);
    const QString path = QDir(base).filePath(QStringLiteral("autosave"));
    QDir().mkpath(path);
    return path;
}

QString copyFileName(const QString &baseName, const QString &id)
{
    QString name = baseName;
    if (name.trimmed().isEmpty())
        name = QStringLiteral("untitled");
    QString safe;
    safe.reserve(name.size());
    for (int i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        // A character outside the basic plane takes two QChars and is judged as one, so an emoji
        // becomes a single "_". A lone surrogate falls through to the plain test below and is
        // replaced too.
        if (c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            const char32_t ucs = QChar::surrogateToUcs4(c, name.at(i + 1));
            if (QChar::isLetterOrNumber(ucs)) {
                safe += c;
                safe += name.at(i + 1);
            } else {
                safe += QLatin1Char('_');
            }
            ++i;
            continue;
        }
        if (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_'))
            safe += c;
        else
            safe += QLatin1Char('_');
    }
    return QStringLiteral("%1-%2.autosave.orvo").arg(safe, id);
}

QString baseNameFor(model::Model *document)
{
    if (!document)
        return QString();
    // Only the last extension is dropped: "label.v2.orvo" gives "label.v2".
    if (!document->fileName().isEmpty())
        return QFileInfo(document->fileName()).completeBaseName();
    return document->shortName();
}

QString sizeText(qint64 bytes)
{
    // The division rounds down, so 1536 bytes show as 1 KB, as does an empty file.
    return QStringLiteral("%1 KB").arg(std::max<qint64>(1, bytes / 1024));
}

QList<Copy> listCopies(const QString &folder)
{
    QList<Copy> copies;
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*.autosave.orvo")}, QDir::Files, QDir::Time);
    for (const QFileInfo &info : files) {
        // isFile() follows links, so a link to a regular file has to be excluded separately.
        if (!info.isFile() || info.isSymLink())
            continue;
        Copy copy;
        copy.path = info.absoluteFilePath();
        copy.project = info.completeBaseName();
        copy.modified = info.lastModified();
        copy.size = info.size();
        copies << copy;
    }
    std::stable_sort(copies.begin(), copies.end(),
                     [](const Copy &a, const Copy &b) { return a.modified > b.modified; });
    return copies;
}

bool offerMade()
{
    return gOfferMade;
}

void setOfferMade()
{
    gOfferMade = true;
}

} // namespace vestra::autosave
