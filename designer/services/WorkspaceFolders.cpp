#include "services/WorkspaceFolders.h"

#include "plugins-api/AtomicFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vestra {

namespace {

struct FolderText
{
    Q_DECLARE_TR_FUNCTIONS(vestra::WorkspaceFolders)
};

// The refusals only: a folder that is missing, cannot be made or has a file
// in its way is told by the caller's own message, as before.
QString refusalText(orvo::files::FolderError error, const QString &offending)
{
    using orvo::files::FolderError;
    const QString name = QDir::toNativeSeparators(offending);
    switch (error) {
    case FolderError::Linked:
        return FolderText::tr("Folder %1 is a symbolic link; a workspace folder must be a real folder inside "
                              "the workspace.")
            .arg(name);
    case FolderError::Outside:
        return FolderText::tr("Folder %1 is outside the workspace.").arg(name);
    case FolderError::None:
    case FolderError::Missing:
    case FolderError::NotAFolder:
    case FolderError::CreateFailed:
        break;
    }
    return QString();
}

} // namespace

QString workspaceFolder(const QString &root, const QString &folder, bool create, QString *error, bool *linked)
{
    using orvo::files::FolderError;
    FolderError why = FolderError::None;
    QString offending;
    // An empty root is the current folder, as for the workspaces typed empty.
    const QString base = root.isEmpty() ? QStringLiteral(".") : root;
    QString path = orvo::files::folderInside(base, folder, create, &why, &offending);
    // A root that is a link the user chose may be named by where it leads.
    const QString canonicalRoot = QFileInfo(base).canonicalFilePath();
    if (why == FolderError::Outside && !canonicalRoot.isEmpty()
        && canonicalRoot != QDir::cleanPath(QDir(base).absolutePath()))
        path = orvo::files::folderInside(canonicalRoot, folder, create, &why, &offending);
    if (error)
        *error = refusalText(why, offending);
    if (linked)
        *linked = why == FolderError::Linked;
    return path;
}

bool liesInWorkspace(const QString &root, const QString &path)
{
    const QString base = QDir::cleanPath(QDir(root.isEmpty() ? QStringLiteral(".") : root).absolutePath());
    const QString target = QDir::cleanPath(QDir(base).absoluteFilePath(path));
    return target == base || target.startsWith(base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/'));
}

QString userDataFolder(const QString &name, QString *error)
{
    if (error)
        error->clear();
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty())
        return QString();
    QString refused;
    const QString folder = workspaceFolder(base, name, true, &refused);
    if (error)
        *error = refused;
    // A folder that could not be made is named, for the caller's message.
    return folder.isEmpty() && refused.isEmpty() ? QDir(base).filePath(name) : folder;
}

} // namespace vestra
