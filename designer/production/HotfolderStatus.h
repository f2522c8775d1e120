#pragma once

// The hot folder manager's folder table without a window: the eighteen rows
// built from the six path fields, their status against the file system, the
// summary line and the plain-text diagnostic.

#include "production/HotfolderConfig.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace vestra {

// What the status needs to know of the file system; tests replace parts.
class FolderProbe
{
public:
    virtual ~FolderProbe();
    // An existing folder (not a file).
    virtual bool isFolder(const QString &path) const;
    // Whether the permissions let the current user write into the folder.
    virtual bool isWritable(const QString &folder) const;
    // Non-hidden files directly in the folder.
    virtual int fileCount(const QString &folder) const;
};

struct HotfolderRow
{
    QString role;
    QString path; // trimmed
    bool exists = false;
    bool writable = false;
    int files = 0;
    QString status;
    bool ready() const;
};

struct HotfolderStatus
{
    QString workspace; // trimmed Workspace field
    QList<HotfolderRow> rows;
    int emptyPaths = 0;
    int missingFolders = 0;
    int notWritable = 0;
    bool attention() const { return emptyPaths > 0 || missingFolders > 0 || notWritable > 0; }
};

// The eighteen rows (role and trimmed path) in table order, status unset.
QList<HotfolderRow> hotfolderRows(const HotfolderConfig &fields);

HotfolderStatus hotfolderStatus(const HotfolderConfig &fields, const FolderProbe &probe);
QString hotfolderSummary(const HotfolderStatus &status);
QString hotfolderDiagnostic(const HotfolderStatus &status, const QDateTime &generated);

// Makes a row's folder with its missing parents. A folder of the workspace
// (below it by its name) is made only as a real folder inside it, and is
// refused, with `error` naming it, where a link leads out; a folder the
// operator chose elsewhere is made as it is.
bool makeHotfolder(const QString &workspace, const QString &path, QString *error = nullptr);

// Why a row's folder of the workspace cannot be used (a link out of it), or
// an empty text.
QString refusedHotfolder(const QString &workspace, const QString &path);

// Create Missing: creates every non-empty row path that is no folder yet,
// in row order, each once.
struct FolderCreation
{
    int created = 0;
    QStringList failed; // the path, or the reason naming a refused folder
};
FolderCreation createMissingHotfolders(const QString &workspace, const QList<HotfolderRow> &rows);

// Prepare Folders: creates the non-empty row paths in order and stops at the
// first that cannot be created, whose path is returned (empty: all there),
// with `error` naming a refused folder.
QString prepareHotfolders(const QString &workspace, const QList<HotfolderRow> &rows, QString *error = nullptr);

} // namespace vestra
