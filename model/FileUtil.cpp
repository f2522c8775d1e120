/*
 * Finds the folders the program reads templates and translations from, and offers two small
 * helpers for file names. Installed data is searched for in a fixed order: the bundle layout, then
 * the "bin" layout, then the folder set at build time; the first that exists wins. The user
 * folders are instead created when absent. The first two searches start from the program's own
 * folder, so a QCoreApplication must exist before they run.
 */
#include "model/FileUtil.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <cstdlib>

#include "orvo_build_config.h"


namespace vestra::model {

namespace {

// Walks from the start folder into each sub-folder in turn; true when every
// step succeeds, with `dir` on the last one.
bool enterAll(QDir &dir, const QStringList &steps)
{
    for (const QString &step : steps) {
        // Steps already taken are not undone on failure, so dir is meaningful only after a true
        // result.
        if (!dir.cd(step))
            return false;
    }
    return true;
}

// The bundle layout: <program folder>/../Resources/share/orvo-quillmark/<leaf>.
bool findInBundle(QDir &dir, const QString &leaf)
{
    // Starts afresh from the program folder, discarding whatever an earlier failed search left in
    // dir.
    dir = QDir(QCoreApplication::applicationDirPath());
    return dir.cdUp()
        && enterAll(dir, {QStringLiteral("Resources"), QStringLiteral("share"),
                          QStringLiteral("orvo-quillmark"), leaf});
}

// The "bin" layout: <program folder named bin>/../share/orvo-quillmark/<leaf>.
bool findBesideBin(QDir &dir, const QString &leaf)
{
    dir = QDir(QCoreApplication::applicationDirPath());
    // For /opt/app/bin the search goes on in /opt/app/share; a program folder with another name is
    // rejected here.
    if (dir.dirName() != QLatin1String("bin"))
        return false;
    return dir.cdUp()
        && enterAll(dir, {QStringLiteral("share"), QStringLiteral("orvo-quillmark"), leaf});
}

// <base>/<leaf>, the base being an absolute folder fixed at build time.
bool findBelow(QDir &dir, const QString &base, const QString &leaf)
{
    if (base.isEmpty())
        return false;
    // Starting at the root keeps the result independent of the current working directory.
    dir = QDir::root();
    return dir.cd(base) && dir.cd(leaf);
}

} // namespace

namespace Config {
const QString DATA_DIR = QStringLiteral(ORVO_INSTALL_DATA_DIR);
const QString PROJECT_SOURCE_DIR = QStringLiteral(ORVO_SOURCE_DIR);
} // namespace Config

namespace FileUtil {

QString addExtension(const QString &name, const QString &extension)
{
    // The match is case-sensitive and the extension must bring its own dot: with ".xml", "card"
    // becomes "card.xml" and "card.XML" becomes "card.XML.xml".
    if (name.endsWith(extension))
        return name;
    return name + extension;
}

QDir systemTemplatesDir()
{
    const QString leaf = QStringLiteral("templates");
    QDir dir;
    if (findInBundle(dir, leaf) || findBesideBin(dir, leaf) || findBelow(dir, Config::DATA_DIR, leaf))
        return dir;

    qCritical("Cannot locate system template directory!");
    // Ends the whole process, so callers get a folder that was found or do not get control back.
    std::exit(EXIT_FAILURE);
}

QDir userTemplatesDir()
{
    QString path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // An empty path or one still holding the placeholder is no usable application folder, so a
    // fixed sub-folder of the general configuration location takes its place.
    if (path.isEmpty() || path.contains(QLatin1String("<APPNAME>"))) {
        QDir config(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        const QString sub = QStringLiteral("ORVO/orvo-quillmark");
        config.mkpath(sub);
        path = config.filePath(sub);
    }
    QDir dir(path);
    // Making "." creates the folder itself together with any missing parents.
    if (!dir.exists())
        dir.mkpath(QStringLiteral("."));
    return dir;
}

QDir manualUserTemplatesDir()
{
    QDir dir(QStandardPaths::writableLocation(QStandardPaths::HomeLocation));
    const QString sub = QStringLiteral(".orvo");
    if (!dir.exists(sub))
        dir.mkdir(sub);
    dir.cd(sub);
    return dir;
}

QDir translationsDir()
{
    const QString leaf = QStringLiteral("translations");
    QDir dir;
    if (findInBundle(dir, leaf) || findBesideBin(dir, leaf) || findBelow(dir, Config::DATA_DIR, leaf))
        return dir;

    // The source tree comes last, so that compiled translations are preferred whenever they are
    // found.
    if (findBelow(dir, Config::PROJECT_SOURCE_DIR, leaf)) {
        qWarning() << "Compiled translations not found; falling back to source translations directory:"
                   << dir.absolutePath();
        return dir;
    }

    qWarning("Cannot locate translations directory; continuing without application translations.");
    return QDir::root();
}

QString makeRelativeIfInDir(const QDir &dir, const QString &path)
{
    const QString relative = dir.relativeFilePath(path);
    // A leading "../" means the path lies outside dir. With dir /a/b, /a/b/c.xml becomes c.xml,
    // while /a/x.xml comes back unchanged.
    if (relative.startsWith(QLatin1String("../")))
        return path;
    return relative;
}

} // namespace FileUtil

} // namespace vestra::model
