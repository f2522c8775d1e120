#pragma once

// Project version snapshots: the traceability record of an open label
// document, its history folder with archived project copies, and the
// comparison of a stored snapshot with the document as it is now.

#include "services/FileDigest.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>

namespace vestra {
namespace model {
class Model;
}

namespace library {

constexpr double kPointsPerMm = 2.83464566929;
// Snapshot files are read only as regular files of at most this size.
constexpr qint64 kMaxSnapshotBytes = 64LL * 1024 * 1024;

// Clock and UUID source of the snapshot builder; tests replace them.
using SnapshotClock = std::function<QDateTime()>;
using SnapshotUuidSource = std::function<QUuid()>;
void setSnapshotClock(SnapshotClock clock);
void setSnapshotUuidSource(SnapshotUuidSource source);
QDateTime snapshotNow();

// The snapshot record of a document (which must have a frame "0").
QJsonObject buildProjectVersionSnapshot(model::Model *document);
// Indented JSON text of a record, UTF-8.
QByteArray snapshotText(const QJsonObject &record);
// "Project snapshot: 12 objects, 2 spot colors, modified: no".
QString snapshotSummaryLine(const QJsonObject &record);

// The history folder, created when missing; empty without a data location.
QString projectVersionSnapshotDirectoryPath();
// "<base>-version-snapshot-<yyyyMMddTHHmmssZ>.json" for the document.
QString projectVersionSnapshotFileName(model::Model *document, const QDateTime &nowUtc);
// A free name in the folder: the name itself or "<stem>-N<suffix>".
QString freeHistoryFileName(const QString &folder, const QString &stem, const QString &suffix);
// The archived copy's free name beside the entry named entryFileName.
QString archivedCopyFileName(const QString &folder, const QString &entryFileName,
                             const QString &projectFile);

// Writes bytes through a temporary file renamed into place.
bool writeFileAtomically(const QString &path, const QByteArray &bytes);

struct HistoryEntryResult
{
    QString entryPath;   // where the entry goes
    bool written = false;
    QString copyPath;    // empty when no archived copy was made
    QJsonObject entry;
};

// Writes a history entry of the record into the folder, with an archived
// copy of the project file when it exists. A copy already made stays when
// the entry cannot be written.
HistoryEntryResult writeHistoryEntry(const QString &folder, const QJsonObject &record,
                                     model::Model *document, const QDateTime &nowUtc);

// The top-level object of a snapshot file, or empty when it is none.
QJsonObject readProjectVersionSnapshotFile(const QString &path);

// The archived copy of a history entry in folder, when it is a regular file
// inside the folder (and matches its recorded digest when checkDigest);
// empty otherwise.
QString restorableArchivedCopy(const QString &folder, const QJsonObject &entry,
                               bool checkDigest);

struct SnapshotHistoryRow
{
    QString path;
    QString fileName;
    QString createdAt;
    QString document;
    int objects = 0;
    int spots = 0;
    bool modified = false;
    bool archive = false;
};

// The entries of the history folder, newest file first.
QList<SnapshotHistoryRow> snapshotHistoryRows(const QString &folder);

// The proposed name of a restored copy ("<base>-restored.<suffix>").
QString restoredCopyFileName(const QJsonObject &entry, const QString &archivedCopy);

// Comparison of a stored snapshot with a current record.
QString snapshotValueText(const QJsonValue &value);
// Lengths of two snapshots agree when they differ by no more than this part
// of the larger one: a project file keeps lengths to six significant digits,
// so a saved and reopened document reads back that close.
constexpr double kSnapshotLengthTolerance = 1e-5;
// Same type and content. Numbers that are not whole may differ by
// lengthTolerance of the larger one; whole numbers (counts, ids) never do.
bool snapshotValuesEqual(const QJsonValue &a, const QJsonValue &b, double lengthTolerance = 0);
void appendSnapshotFieldChange(QStringList &lines, const QString &label,
                               const QJsonObject &reference, const QJsonObject &current,
                               const QString &key);
QString projectSnapshotComparisonReport(const QJsonObject &reference,
                                        const QJsonObject &current,
                                        const QString &referenceLabel);

// Texts of the snapshot dialog and its reports.
struct SnapshotText
{
    Q_DECLARE_TR_FUNCTIONS(ProjectVersionSnapshot)
};

QString snapshotTr(const char *text);

} // namespace library
} // namespace vestra
