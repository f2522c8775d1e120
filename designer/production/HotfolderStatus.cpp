/*
 * Expands a configuration into a fixed list of folders, judges each one and turns the result into
 * a summary and a diagnostic text; it also creates the folders. hotfolderRows() sets role, path
 * and order, and hotfolderStatus() fills in the rest through a FolderProbe, so the judging can run
 * against a substitute for the file system. The status text and the counters are set in the same
 * loop, which keeps the summary in step with the rows. The creating functions take the same rows
 * but work directly on the disk.
 */
#include "production/HotfolderStatus.h"

#include "production/ProductionData.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace vestra {

FolderProbe::~FolderProbe() = default;

// Links are followed, and a plain file gives false, so a file at a hot folder's path is reported
// as a missing folder.
bool FolderProbe::isFolder(const QString &path) const
{
    return QFileInfo(path).isDir();
}

bool FolderProbe::isWritable(const QString &folder) const
{
    return QFileInfo(folder).isWritable();
}

// Counts the files directly in the folder: subfolders are not entered, and hidden files are left
// out because the filter does not ask for them.
int FolderProbe::fileCount(const QString &folder) const
{
    int count = 0;
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

// Both are needed, since hotfolderStatus() also sets `writable` for a folder that does not exist
// yet, meaning that it could be created.
bool HotfolderRow::ready() const
{
    return exists && writable;
}

// Gives 18 rows: six paths come trimmed from the fields and twelve are fixed places below the
// workspace. Moving the print-spool incoming folder elsewhere therefore does not move
// "print-spool/done". The order here is the order of the table and of the diagnostic.
QList<HotfolderRow> hotfolderRows(const HotfolderConfig &fields)
{
    const QString w = fields.workspacePath.trimmed();
    // Without a workspace the fixed folders are relative to the current folder.
    const auto under = [&w](const char *relative) {
        return w.isEmpty() ? QString::fromLatin1(relative) : joinWorkspacePath(w, QLatin1String(relative));
    };
    const QList<std::pair<const char *, QString>> entries{
        {QT_TRANSLATE_NOOP("vestra::MainWindow", "Workspace"), w},
        {QT_TRANSLATE_NOOP("vestra::MainWindow", "Automation incoming"), fields.automationIncoming.trimmed()},
        {QT_TRANSLATE_NOOP("vestra::MainWindow", "Automation retry"), fields.automationRetry.trimmed()},
        {QT_TRANSLATE_NOOP("vestra::MainWindow", "Automation reprint"), fields.automationReprint.trimmed()},
        {QT_TRANSLATE_NOOP("vestra::MainWindow", "Automation processing"), under("automation/processing")},
        {QT_TRANSLATE_NOOP("vestra::MainWindow", "Automation done"), under("automation/done")},
        {QT_TRANSLATE_NOOP("vestra::MainWindow", "Automation error"), under("automation/error")},
        {QT_TRANSLATE_NOOP("vestra::MainWindow", "Automation hold"), under("automation/hold")},
        {QT_TRANSLATE_NOOP("vestra::MainWindow", "Automation deleted"), under("automation/deleted")},
        {QT_TRANSLATE_NOOP("vestra::MainWindow", "Print-spool incoming"), fields.printSpoolIncoming.trimmed()},
        {QT_TRANSLATE_NOOP("vestra::MainWindow", "Print-spool processing"), under("print-spool/processing")},
        {QT_TRANSLATE_NOOP("vestra::MainWindow", "Print-spool done"), under("print-spool/done")},
        {QT_TRANSLATE_NOOP("vestra::MainWindow", "Print-spool error"), under("print-spool/error")},
        {QT_TRANSLATE_NOOP("vestra::MainWindow", "Print-spool hold"), under("print-spool/hold")},
        {QT_TRANSLATE_NOOP("vestra::MainWindow", "Print-spool deleted"), under("print-spool/deleted")},
        {QT_TRANSLATE_NOOP("vestra::MainWindow", "RIP hotfolder"), fields.ripHotfolder.trimmed()},
        {QT_TRANSLATE_NOOP("vestra::MainWindow", "Config"), under("config")},
        {QT_TRANSLATE_NOOP("vestra::MainWindow", "Logs"), under("logs")},
    };
    QList<HotfolderRow> rows;
    for (const auto &[role, path] : entries) {
        HotfolderRow row;
        // The list above holds untranslated role names; they are translated here, each time rows
        // are built.
        row.role = productionTr(role);
        row.path = path;
        rows.append(row);
    }
    return rows;
}

namespace {

// The first existing folder on the way from `path`'s containing folder up
// to the root; empty when none exists.
QString nearestExistingFolder(const QString &path, const FolderProbe &probe)
{
    // For "/srv/ws/automation/done" with only "/srv" present, the loop tries "/srv/ws/automation",
    // "/srv/ws" and then "/srv", which it returns.
    QString folder = QFileInfo(path).absolutePath();
    for (;;) {
        if (probe.isFolder(folder))
            return folder;
        const QString parent = QFileInfo(folder).absolutePath();
        // The root is its own parent; without this test the loop would not end when no folder on
        // the way exists.
        if (parent == folder)
            return QString();
        folder = parent;
    }
}

} // namespace

// The counters can overlap: a missing folder below an unwritable parent adds one to missingFolders
// and one to notWritable, while an empty path adds to emptyPaths alone. Their sum is thus not the
// number of rows in trouble.
HotfolderStatus hotfolderStatus(const HotfolderConfig &fields, const FolderProbe &probe)
{
    HotfolderStatus status;
    status.workspace = fields.workspacePath.trimmed();
    status.rows = hotfolderRows(fields);
    for (HotfolderRow &row : status.rows) {
        if (row.path.isEmpty()) {
            row.status = ProductionText::tr("Missing path");
            ++status.emptyPaths;
        } else if (probe.isFolder(row.path)) {
            row.exists = true;
            row.writable = probe.isWritable(row.path);
            row.files = probe.fileCount(row.path);
            if (row.writable) {
                row.status = ProductionText::tr("Ready");
            } else {
                row.status = ProductionText::tr("Not writable");
                ++status.notWritable;
            }
        } else {
            ++status.missingFolders;
            const QString parent = nearestExistingFolder(row.path, probe);
            // There is no folder to test yet, so this tells whether the nearest existing folder
            // above would allow it to be created.
            row.writable = !parent.isEmpty() && probe.isWritable(parent);
            if (row.writable) {
                row.status = ProductionText::tr("Needs create");
            } else {
                row.status = ProductionText::tr("Parent not writable");
                ++status.notWritable;
            }
        }
    }
    return status;
}

QString hotfolderSummary(const HotfolderStatus &status)
{
    if (!status.attention())
        return ProductionText::tr("Hotfolder configuration ready: all folders exist and are writable.");
    //: %1 and %2 are the counted texts, e.g. "2 empty paths" and "3 missing folders".
    return ProductionText::tr("Hotfolder configuration needs attention: %1, %2, %3 not writable.")
        .arg(ProductionText::tr("%n empty path(s)", nullptr, status.emptyPaths),
             ProductionText::tr("%n missing folder(s)", nullptr, status.missingFolders),
             QString::number(status.notWritable));
}

// The fixed words stay in English whatever the language of the program, but role and status were
// translated when the rows were made.
QString hotfolderDiagnostic(const HotfolderStatus &status, const QDateTime &generated)
{
    QStringList lines;
    lines << QStringLiteral("Hotfolder Manager diagnostic")
          << QStringLiteral("Workspace: %1").arg(status.workspace)
          << QStringLiteral("Generated: %1").arg(generated.toUTC().toString(Qt::ISODateWithMs)) << QString();
    for (const HotfolderRow &row : status.rows) {
        // Passing all texts to one arg() call replaces the markers in a single pass, so a path
        // that itself contains "%3" is kept as it is; chained calls would fill it in.
        lines << QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6")
                     .arg(row.role, row.path, row.exists ? QStringLiteral("exists") : QStringLiteral("missing"),
                          row.writable ? QStringLiteral("writable") : QStringLiteral("not writable"),
                          QString::number(row.files), row.status);
    }
    lines << QString()
          << QStringLiteral("Summary: %1 empty path(s), %2 missing folder(s), %3 not writable.")
                 .arg(status.emptyPaths)
                 .arg(status.missingFolders)
                 .arg(status.notWritable);
    return lines.join(QLatin1Char('\n'));
}

// Carries on after a failure, so one bad path does not keep the others from being created.
FolderCreation createMissingHotfolders(const QList<HotfolderRow> &rows)
{
    FolderCreation result;
    for (const HotfolderRow &row : rows) {
        // mkpath() also succeeds for a folder that is already there, so without this test
        // `created` would count existing folders.
        if (row.path.isEmpty() || QFileInfo(row.path).isDir())
            continue;
        if (QDir().mkpath(row.path))
            ++result.created;
        else
            result.failed.append(row.path);
    }
    return result;
}

// Stops at the first folder that cannot be made and returns its path; those made before it remain.
// Rows without a path are skipped, so an empty result can only mean success.
QString prepareHotfolders(const QList<HotfolderRow> &rows)
{
    for (const HotfolderRow &row : rows) {
        if (row.path.isEmpty())
            continue;
        if (!QDir().mkpath(row.path))
            return row.path;
    }
    return QString();
}

} // namespace vestra
