/*
 * Builds a JSON record of an open label document, stores it in a history folder beside a copy of
 * the project file, lists those entries and reports how two records differ. The record made by the
 * builder is the common currency: the history writer extends it, the reader accepts it back by its
 * format tag, and the comparison looks its keys up by name. A key renamed in the builder therefore
 * has to change in the readers and the report too. Time and ids come from two replaceable
 * process-wide sources, so that a record can be made reproducible.
 */
#include "library/ProjectSnapshot.h"

#include "library/LibraryLogic.h"
#include "library/SnapshotObjectDiff.h"
#include "model/Frame.h"
#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/Template.h"
#include "model/Version.h"
#include "model/WhiteInkSettings.h"
#include "model/XmlLabelParser.h"
#include "plugins-api/AtomicFiles.h"
#include "render/SeparationRenderer.h"
#include "render/SpotColor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

namespace vestra::library {

namespace {

// Holds the one clock of the process. It is returned by reference so that the setter can assign to
// it, and it starts as an empty function, which snapshotNow() takes as "use the system clock".
SnapshotClock &clockSlot()
{
    static SnapshotClock clock;
    return clock;
}

// Works like clockSlot(): while the function is empty, the builder makes a random UUID of its own.
SnapshotUuidSource &uuidSlot()
{
    static SnapshotUuidSource source;
    return source;
}

// Converts to UTC first, so that times recorded in different time zones can be compared as text
// and carry the same zone mark.
QString isoMs(const QDateTime &t)
{
    return t.toUTC().toString(Qt::ISODateWithMs);
}

// Divides points by points per millimetre: 72 pt / 2.83464566929 gives 25.4 mm. The lengths in a
// record go through here, so the keys ending in Mm share one unit.
double toMm(const model::Distance &d)
{
    return d.pt() / kPointsPerMm;
}

// Cuts after the last slash or backslash, whichever comes later, because a stored path may come
// from another platform: "C:\labels\box.vestra" gives "box.vestra" everywhere. Without a separator
// both searches return -1 and the name stays whole; a path that ends in a separator gives an empty
// string, which callers must handle.
QString fileNameOnly(const QString &path)
{
    QString name = path;
    const int cut = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    if (cut >= 0)
        name = name.mid(cut + 1);
    return name;
}

} // namespace

// The context has to equal the one in SnapshotText and in the QT_TRANSLATE_NOOP entries of the
// report. With a different context the lookup finds no translation and returns the source text.
QString snapshotTr(const char *text)
{
    return QCoreApplication::translate("ProjectVersionSnapshot", text);
}

// Replaces the clock for the whole process until the next call; an empty function brings back the
// system clock.
void setSnapshotClock(SnapshotClock clock)
{
    clockSlot() = std::move(clock);
}

// Passing an empty function returns to random UUIDs.
void setSnapshotUuidSource(SnapshotUuidSource source)
{
    uuidSlot() = std::move(source);
}

// Converts the result of a replaced clock to UTC as well, so callers get UTC from either source.
QDateTime snapshotNow()
{
    return clockSlot() ? clockSlot()().toUTC() : QDateTime::currentDateTimeUtc();
}

// Reads the document and the file it was loaded from, and writes nothing. The document must not be
// null. Facts about the file are added only when it exists, so a missing key means "not known" and
// later shows as "-" in the report.
QJsonObject buildProjectVersionSnapshot(model::Model *document)
{
    const QString path = document->fileName().trimmed();
    const QUuid uuid = uuidSlot() ? uuidSlot()() : QUuid::createUuid();

    QJsonObject record;
    record.insert(QStringLiteral("format"), QStringLiteral("ORVO_PROJECT_VERSION_SNAPSHOT"));
    record.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    record.insert(QStringLiteral("product"), QStringLiteral("Quillmark"));
    record.insert(QStringLiteral("applicationVersion"), model::Version::LONG_STRING);
    record.insert(QStringLiteral("snapshotId"), uuid.toString(QUuid::WithoutBraces).toLower());
    record.insert(QStringLiteral("createdAt"), isoMs(snapshotNow()));
    record.insert(QStringLiteral("source"), QStringLiteral("tools.project-version-snapshot"));
    record.insert(QStringLiteral("documentName"), document->shortName());
    record.insert(QStringLiteral("documentOriginalPath"), path);
    const QFileInfo info(path);
    // The empty path is ruled out first, since an unsaved document has no file; a path that names
    // a folder does not count as a file either.
    const bool exists = !path.isEmpty() && info.exists() && info.isFile();
    record.insert(QStringLiteral("documentExists"), exists);
    record.insert(QStringLiteral("documentWasModified"), document->isModified());
    if (exists) {
        record.insert(QStringLiteral("documentLastModified"), isoMs(info.lastModified()));
        record.insert(QStringLiteral("documentSizeBytes"), info.size());
        // The digest describes the bytes on disk, so it is recorded only while the document has no
        // unsaved changes. Otherwise it would vouch for content that differs from the objects
        // listed below it.
        if (!document->isModified())
            record.insert(QStringLiteral("documentOriginalSha256"), fileSha256Hex(path));
    }

    const model::Template &t = document->tmplate();
    QJsonObject tmpl;
    tmpl.insert(QStringLiteral("brand"), t.brand());
    tmpl.insert(QStringLiteral("part"), t.part());
    tmpl.insert(QStringLiteral("description"), t.description());
    tmpl.insert(QStringLiteral("paperId"), t.paperId());
    tmpl.insert(QStringLiteral("pageWidthMm"), toMm(t.pageWidth()));
    tmpl.insert(QStringLiteral("pageHeightMm"), toMm(t.pageHeight()));
    tmpl.insert(QStringLiteral("rollWidthMm"), toMm(t.rollWidth()));
    tmpl.insert(QStringLiteral("templateName"), t.name());
    record.insert(QStringLiteral("template"), tmpl);

    QJsonObject label;
    // A document without this frame still gets a label block, but one that holds only the
    // rotation.
    if (const model::Frame *frame = document->frame(QStringLiteral("0"))) {
        label.insert(QStringLiteral("frameId"), frame->id());
        label.insert(QStringLiteral("widthMm"), toMm(frame->w()));
        label.insert(QStringLiteral("heightMm"), toMm(frame->h()));
        label.insert(QStringLiteral("layoutDescription"), frame->layoutDescription());
        label.insert(QStringLiteral("labelsPerPage"), frame->nLabels());
    }
    label.insert(QStringLiteral("rotated"), document->rotate());
    record.insert(QStringLiteral("label"), label);

    int visible = 0, hidden = 0, locked = 0, white = 0;
    // A set counts a group once however many members it has, and hands the ids out in ascending
    // order, which keeps the groups array stable between snapshots.
    std::set<int> groupIds;
    QJsonArray objects;
    for (const model::ModelObject *object : document->objectList()) {
        if (!object)
            continue;
        const model::WhiteInkSettings ink = object->whiteInkSettings();
        (object->isVisible() ? visible : hidden) += 1;
        // An object counts once as white when at least one of these four flags is set. Density,
        // spread, choke and the CMYK flag do not matter here.
        if (ink.printInWhite || ink.useAsWhiteMask || ink.generateUnderprint
            || ink.excludeUnderprint)
            ++white;
        // Only positive ids are groups. An object with id 0 keeps that value in its own entry but
        // adds nothing to the group list.
        if (object->groupId() > 0)
            groupIds.insert(object->groupId());
        if (object->isLocked())
            ++locked;
        QJsonObject inkJson;
        inkJson.insert(QStringLiteral("printInCmyk"), ink.printInCmyk);
        inkJson.insert(QStringLiteral("printInWhite"), ink.printInWhite);
        inkJson.insert(QStringLiteral("useAsWhiteMask"), ink.useAsWhiteMask);
        inkJson.insert(QStringLiteral("generateUnderprint"), ink.generateUnderprint);
        inkJson.insert(QStringLiteral("excludeUnderprint"), ink.excludeUnderprint);
        inkJson.insert(QStringLiteral("densityPercent"), ink.densityPercent);
        inkJson.insert(QStringLiteral("spreadMm"), toMm(ink.spread));
        inkJson.insert(QStringLiteral("chokeMm"), toMm(ink.choke));
        QJsonObject entry;
        entry.insert(QStringLiteral("id"), object->id());
        // This is the runtime class name from Qt's meta-object, so renaming a class changes the
        // type written to new records while stored ones keep the old name.
        entry.insert(QStringLiteral("type"), QString::fromLatin1(object->metaObject()->className()));
        entry.insert(QStringLiteral("xMm"), toMm(object->x0()));
        entry.insert(QStringLiteral("yMm"), toMm(object->y0()));
        entry.insert(QStringLiteral("widthMm"), toMm(object->w()));
        entry.insert(QStringLiteral("heightMm"), toMm(object->h()));
        entry.insert(QStringLiteral("visible"), object->isVisible());
        entry.insert(QStringLiteral("locked"), object->isLocked());
        entry.insert(QStringLiteral("groupId"), object->groupId());
        entry.insert(QStringLiteral("whiteInk"), inkJson);
        objects.append(entry);
    }
    record.insert(QStringLiteral("objects"), objects);

    QJsonObject counts;
    counts.insert(QStringLiteral("totalObjects"), int(document->objectList().size()));
    counts.insert(QStringLiteral("visibleObjects"), visible);
    counts.insert(QStringLiteral("hiddenObjects"), hidden);
    counts.insert(QStringLiteral("lockedObjects"), locked);
    counts.insert(QStringLiteral("groups"), int(groupIds.size()));
    counts.insert(QStringLiteral("whiteObjects"), white);
    record.insert(QStringLiteral("counts"), counts);

    QJsonArray groups;
    for (int id : groupIds) {
        QJsonObject g;
        g.insert(QStringLiteral("groupId"), id);
        g.insert(QStringLiteral("displayName"), document->groupDisplayName(id));
        groups.append(g);
    }
    record.insert(QStringLiteral("groups"), groups);

    QJsonArray spots;
    for (const auto &spot : model::SeparationRenderer::collectSpotColors(*document))
        spots.append(spot.toJson());
    record.insert(QStringLiteral("spotColors"), spots);
    // Taken from the array just filled, so count and list agree. The summary line, the history
    // rows and the report read this number instead of the array.
    record.insert(QStringLiteral("spotColorCount"), int(spots.size()));
    return record;
}

// QJsonObject keeps its keys sorted, so equal records give equal text whatever the order of the
// inserts.
QByteArray snapshotText(const QJsonObject &record)
{
    return QJsonDocument(record).toJson(QJsonDocument::Indented);
}

// Works on the record alone, so it also fits one read from a file. Missing counts read as 0 and a
// missing flag as "no". Each count is translated by itself because a single text can carry only
// one plural number.
QString snapshotSummaryLine(const QJsonObject &record)
{
    const int objects = record.value(QStringLiteral("counts")).toObject()
                            .value(QStringLiteral("totalObjects")).toInt();
    const int spots = record.value(QStringLiteral("spotColorCount")).toInt();
    const bool modified = record.value(QStringLiteral("documentWasModified")).toBool();
    //: %1 and %2 are the counted texts, e.g. "12 objects" and "2 spot colors".
    return SnapshotText::tr("Project snapshot: %1, %2, modified: %3")
        .arg(SnapshotText::tr("%n object(s)", nullptr, objects), SnapshotText::tr("%n spot color(s)", nullptr, spots),
             modified ? SnapshotText::tr("yes") : SnapshotText::tr("no"));
}

// Callers must test for an empty result before they build a file name from it, or the name would
// become relative to the working directory. Creating the folder again when it is already there
// does no harm.
QString projectVersionSnapshotDirectoryPath()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty())
        return QString();
    const QString path = QDir(base).filePath(QStringLiteral("version-snapshots"));
    QDir().mkpath(path);
    return path;
}

// Drops only the last extension, so "box.v2.vestra" gives the base "box.v2". The time has whole
// seconds, so two entries made within one second get the same name; writeHistoryEntry() settles
// that through freeHistoryFileName().
QString projectVersionSnapshotFileName(model::Model *document, const QDateTime &nowUtc)
{
    QString base = QFileInfo(document->shortName()).completeBaseName();
    if (base.isEmpty())
        base = QStringLiteral("label-project");
    return QStringLiteral("%1-version-snapshot-%2.json")
        .arg(base, nowUtc.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")));
}

// Tries the plain name, then counts up: with "a.json" and "a-1.json" taken, the result is
// "a-2.json". The suffix must include its dot.
QString freeHistoryFileName(const QString &folder, const QString &stem, const QString &suffix)
{
    const QDir dir(folder);
    QString name = stem + suffix;
    // exists() follows links and is false for one whose target is gone, so the separate link test
    // is needed to treat such a name as taken.
    for (int n = 1; QFileInfo::exists(dir.filePath(name)) || QFileInfo(dir.filePath(name)).isSymLink(); ++n)
        name = QStringLiteral("%1-%2%3").arg(stem).arg(n).arg(suffix);
    return name;
}

// Builds on the name of the entry, including a counter it may carry, so that entry and copy stay
// recognisable as a pair: "box-1.json" with a project file "old.vestra" leads to "box-1.vestra".
QString archivedCopyFileName(const QString &folder, const QString &entryFileName,
                             const QString &projectFile)
{
    QString stem = entryFileName;
    if (stem.endsWith(QLatin1String(".json")))
        stem.chop(5);
    // Takes the part after the last dot. A project file without an extension gets the default one,
    // as the name would otherwise end in a bare dot.
    QString suffix = QFileInfo(projectFile).suffix();
    if (suffix.isEmpty())
        suffix = QStringLiteral("vestra");
    return freeHistoryFileName(folder, stem, QLatin1Char('.') + suffix);
}

// Folds the detailed write result into a yes or no: anything but Ok is a failure.
bool writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    return orvo::files::writeFileThroughTemporary(path, bytes, true) == orvo::files::WriteResult::Ok;
}

// Works in a fixed order: choose the entry name, settle which state the entry describes, copy the
// project file, then write the entry. The entry comes last because it records the name and digest
// of the copy. A failed copy does not stop it; the entry is then written with a warning and
// without the copy's keys.
HistoryEntryResult writeHistoryEntry(const QString &folder, const QJsonObject &record,
                                     model::Model *document, const QDateTime &nowUtc)
{
    HistoryEntryResult result;
    const QDir dir(folder);
    QString entryName = projectVersionSnapshotFileName(document, nowUtc);
    // Removes ".json" so that a counter lands before the extension and not after it.
    entryName.chop(5);
    entryName = freeHistoryFileName(folder, entryName, QStringLiteral(".json"));

    QJsonObject entry = record;
    const QString projectFile = document->fileName();
    const QFileInfo projectInfo(projectFile);
    const bool fileExists = !projectFile.isEmpty() && projectInfo.exists() && projectInfo.isFile();
    // With unsaved changes the copy holds the file as last saved: the entry
    // describes that file, not the edits that are not in it.
    if (document->isModified() && fileExists) {
        // When the file cannot be read back as a label document, the pointer is null and the
        // record passed in is used instead.
        const std::unique_ptr<model::Model> saved(model::XmlLabelParser::readFile(projectFile));
        if (saved) {
            // The builder takes path, size and time from the document's file name, so the name
            // must be set before the record is built.
            saved->setFileName(projectFile);
            // This is a complete new record: it draws its own snapshot id and creation time, so
            // both can differ from those of the record passed in.
            entry = buildProjectVersionSnapshot(saved.get());
        }
    }
    // Starts as false and is replaced once the copy has succeeded, so every way through leaves a
    // definite answer in the entry.
    entry.insert(QStringLiteral("historyArchivedDocumentCopied"), false);
    // Asks the open document, not the one read back from disk. After a rebuild this key is what
    // still tells that there were unsaved changes.
    entry.insert(QStringLiteral("historyDocumentWasModifiedAtArchive"), document->isModified());
    if (fileExists) {
        const QString copyName = archivedCopyFileName(folder, entryName, projectFile);
        const QString copyPath = dir.filePath(copyName);
        if (QFile::copy(projectFile, copyPath)) {
            result.copyPath = copyPath;
            entry.insert(QStringLiteral("historyArchivedDocumentCopied"), true);
            // Restoring goes by this bare name within the folder it is given, not by the full path
            // below, so a history folder can be moved together with its entries.
            entry.insert(QStringLiteral("historyArchivedDocumentFile"), copyName);
            entry.insert(QStringLiteral("historyArchivedDocumentPath"), copyPath);
            // Computed from the copy and not from the project file, so that the later check
            // compares against the very bytes stored in the folder.
            entry.insert(QStringLiteral("historyArchivedDocumentSha256"), fileSha256Hex(copyPath));
        } else {
            entry.insert(QStringLiteral("historyArchiveWarning"),
                         SnapshotText::tr("Could not copy the current document file into history."));
        }
    } else {
        entry.insert(QStringLiteral("historyArchiveWarning"),
                     SnapshotText::tr("Save the label document before creating a restorable history entry."));
    }
    result.entry = entry;
    result.entryPath = dir.filePath(entryName);
    result.written = writeFileAtomically(result.entryPath, snapshotText(entry));
    return result;
}

// Returns an empty object for a file that is unreadable, too large, not JSON or without the right
// format tag. A valid record holds at least that tag, so isEmpty() is a sufficient test for
// callers.
QJsonObject readProjectVersionSnapshotFile(const QString &path)
{
    QByteArray bytes;
    if (!readBoundedFile(path, kMaxSnapshotBytes, &bytes))
        return QJsonObject();
    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    if (object.value(QStringLiteral("format")).toString()
        != QLatin1String("ORVO_PROJECT_VERSION_SNAPSHOT"))
        return QJsonObject();
    return object;
}

// Turns the name recorded in an entry into a path, and gives an empty string as soon as one
// condition fails. Only the last part of the recorded name is used: "../x.vestra" is looked up as
// "x.vestra" in the folder.
QString restorableArchivedCopy(const QString &folder, const QJsonObject &entry, bool checkDigest)
{
    const QString name =
        fileNameOnly(entry.value(QStringLiteral("historyArchivedDocumentFile")).toString());
    if (folder.isEmpty() || name.isEmpty() || name == QLatin1String(".")
        || name == QLatin1String(".."))
        return QString();
    // Empty when the folder does not exist, which the condition below tests for.
    const QString folderCanonical = QDir(folder).canonicalPath();
    const QFileInfo info(QDir(folder).filePath(name));
    if (folderCanonical.isEmpty() || !info.exists() || info.isSymLink() || !info.isFile())
        return QString();
    const QString canonical = info.canonicalFilePath();
    // Both sides are canonical, so links in the path to the folder itself do not cause a false
    // mismatch. The file has to lie directly in the folder, not in a subfolder.
    if (QFileInfo(canonical).absolutePath() != folderCanonical)
        return QString();
    if (checkDigest) {
        const QJsonValue digest = entry.value(QStringLiteral("historyArchivedDocumentSha256"));
        // The digest is compared only when the entry has one; a present but different value
        // rejects the copy.
        if (!digest.isUndefined() && fileSha256Hex(canonical) != digest.toString())
            return QString();
    }
    return canonical;
}

// Sorts by the modification time of the files, not by the creation time inside the records. Files
// that are no snapshot records are left out, so there can be fewer rows than JSON files.
QList<SnapshotHistoryRow> snapshotHistoryRows(const QString &folder)
{
    QDir dir(folder);
    QFileInfoList files = dir.entryInfoList({QStringLiteral("*.json")},
                                            QDir::Files | QDir::Readable | QDir::NoSymLinks,
                                            QDir::NoSort);
    std::vector<std::pair<QDateTime, QFileInfo>> sorted;
    sorted.reserve(files.size());
    // Reads each time once before sorting, so that the comparison works on fixed keys.
    for (const QFileInfo &info : files)
        sorted.emplace_back(info.lastModified(), info);
    std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) {
        // Files with the same time fall back to their names, which gives the same list on each
        // call.
        if (a.first != b.first)
            return a.first > b.first;
        return a.second.fileName() < b.second.fileName();
    });

    QList<SnapshotHistoryRow> rows;
    for (const auto &item : sorted) {
        const QString path = item.second.absoluteFilePath();
        const QJsonObject entry = readProjectVersionSnapshotFile(path);
        if (entry.isEmpty())
            continue;
        SnapshotHistoryRow row;
        row.path = path;
        row.fileName = item.second.fileName();
        row.createdAt = entry.value(QStringLiteral("createdAt")).toString();
        row.document = entry.value(QStringLiteral("documentName")).toString();
        // Accepts only whole numbers within int range, since the file may hold anything: 12 gives
        // 12, while 12.5, the text "12" and 3e9 all give 0. The limit of 2e9 keeps the conversion
        // to int defined.
        auto wholeNumber = [](const QJsonValue &v) {
            const double d = v.toDouble(0.5);
            return v.isDouble() && std::floor(d) == d && std::fabs(d) < 2e9 ? int(d) : 0;
        };
        row.objects = wholeNumber(entry.value(QStringLiteral("counts")).toObject()
                                      .value(QStringLiteral("totalObjects")));
        row.spots = wholeNumber(entry.value(QStringLiteral("spotColorCount")));
        row.modified = entry.value(QStringLiteral("documentWasModified")).toBool(false);
        // Needs both the recorded flag and a copy that is still in place. The digest is not
        // checked here, which spares reading every archived file just to show the list.
        row.archive = entry.value(QStringLiteral("historyArchivedDocumentCopied")).toBool(false)
                      && !restorableArchivedCopy(folder, entry, false).isEmpty();
        rows.append(row);
    }
    return rows;
}

// Takes the base from the original path and the extension from the copy: "C:\labels\box.vestra"
// and a copy ending in ".vestra" give "box-restored.vestra". An entry of a document that had no
// path yields the name of the copy unchanged.
QString restoredCopyFileName(const QJsonObject &entry, const QString &archivedCopy)
{
    const QString original =
        fileNameOnly(entry.value(QStringLiteral("documentOriginalPath")).toString());
    const QString copyName = QFileInfo(archivedCopy).fileName();
    if (original.isEmpty())
        return copyName;
    return QFileInfo(original).completeBaseName() + QStringLiteral("-restored.")
           + QFileInfo(copyName).suffix();
}

// Gives the text shown on either side of the arrow in a report line: 12 reads "12", 50.8 reads
// "50.800", and a null or missing value reads "-".
QString snapshotValueText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        // Counts read as counts; lengths keep three decimals.
        const double number = value.toDouble();
        // Below 1e15 a whole double converts to a 64-bit integer exactly and without overflow;
        // larger values take the other format.
        if (std::isfinite(number) && number == std::trunc(number) && std::abs(number) < 1e15)
            return QString::number(qint64(number));
        return QString::number(number, 'f', 3);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Array:
        return QStringLiteral("{}");
    default:
        return QStringLiteral("-");
    }
}

// Compares recursively and hands the tolerance down, so lengths nested in arrays and objects get
// the same leeway. A missing value equals only another missing one, not a JSON null, because their
// types differ.
bool snapshotValuesEqual(const QJsonValue &a, const QJsonValue &b, double lengthTolerance)
{
    if (a.type() != b.type())
        return false;
    switch (a.type()) {
    case QJsonValue::Double: {
        const double x = a.toDouble();
        const double y = b.toDouble();
        if (x == y)
            return true;
        // Without this test the tolerance would swallow real changes in large whole numbers:
        // 200000 and 200001 differ by 1, which is below 1e-5 times the larger.
        if (x == std::trunc(x) && y == std::trunc(y))
            return false;
        // With a tolerance of 1e-5, 50.8 and 50.8003 are equal, as 0.0003 is below 0.000508, but
        // 50.8 and 50.801 are not. A whole number paired with a fractional one is judged here too.
        return std::fabs(x - y) <= lengthTolerance * std::max(std::fabs(x), std::fabs(y));
    }
    case QJsonValue::String:
        return a.toString() == b.toString();
    case QJsonValue::Bool:
        return a.toBool() == b.toBool();
    case QJsonValue::Array: {
        const QJsonArray x = a.toArray(), y = b.toArray();
        if (x.size() != y.size())
            return false;
        for (qsizetype i = 0; i < x.size(); ++i)
            if (!snapshotValuesEqual(x.at(i), y.at(i), lengthTolerance))
                return false;
        return true;
    }
    case QJsonValue::Object: {
        const QJsonObject x = a.toObject(), y = b.toObject();
        // With equal sizes, finding each key of one object in the other proves that the key sets
        // match, so one pass is enough.
        if (x.size() != y.size())
            return false;
        for (auto it = x.begin(); it != x.end(); ++it) {
            if (!y.contains(it.key())
                || !snapshotValuesEqual(it.value(), y.value(it.key()), lengthTolerance))
                return false;
        }
        return true;
    }
    default:
        return true; // null == null, undefined == undefined
    }
}

// Adds a line only for a real difference. A key missing from both records counts as equal; one
// missing from a single record shows as "-" on that side.
void appendSnapshotFieldChange(QStringList &lines, const QString &label,
                               const QJsonObject &reference, const QJsonObject &current,
                               const QString &key)
{
    const QJsonValue before = reference.value(key);
    const QJsonValue after = current.value(key);
    if (snapshotValuesEqual(before, after, kSnapshotLengthTolerance))
        return;
    lines << QStringLiteral("- %1: %2 -> %3")
                 .arg(label, snapshotValueText(before), snapshotValueText(after));
}

// Puts four heading lines first, then the changed fields in table order, then the object ids. The
// snapshot id and creation time are not among the fields, as they would turn up as changes in
// nearly every comparison.
QString projectSnapshotComparisonReport(const QJsonObject &reference, const QJsonObject &current,
                                        const QString &referenceLabel)
{
    QStringList lines;
    lines << SnapshotText::tr("Project Version Snapshot comparison")
          << SnapshotText::tr("Reference: %1").arg(referenceLabel)
          << SnapshotText::tr("Current snapshot: %1")
                 .arg(current.value(QStringLiteral("snapshotId")).toString())
          << QString();

    // One compared value: its key, the nested object that holds it, or null for the top level, and
    // its untranslated label.
    struct Field
    {
        const char *key;
        const char *block;
        const char *label;
    };
    // The table is built once, so the labels are only marked for translation here and translated
    // in the loop, in the language then in use.
    static const Field fields[] = {
        {"documentOriginalPath", nullptr, QT_TRANSLATE_NOOP("ProjectVersionSnapshot", "Document path")},
        {"documentWasModified", nullptr, QT_TRANSLATE_NOOP("ProjectVersionSnapshot", "Document modified")},
        {"documentOriginalSha256", nullptr, QT_TRANSLATE_NOOP("ProjectVersionSnapshot", "Document SHA-256")},
        {"templateName", "template", QT_TRANSLATE_NOOP("ProjectVersionSnapshot", "Template")},
        {"part", "template", QT_TRANSLATE_NOOP("ProjectVersionSnapshot", "Template part")},
        {"widthMm", "label", QT_TRANSLATE_NOOP("ProjectVersionSnapshot", "Label width mm")},
        {"heightMm", "label", QT_TRANSLATE_NOOP("ProjectVersionSnapshot", "Label height mm")},
        {"labelsPerPage", "label", QT_TRANSLATE_NOOP("ProjectVersionSnapshot", "Labels per page")},
        {"totalObjects", "counts", QT_TRANSLATE_NOOP("ProjectVersionSnapshot", "Total objects")},
        {"visibleObjects", "counts", QT_TRANSLATE_NOOP("ProjectVersionSnapshot", "Visible objects")},
        {"hiddenObjects", "counts", QT_TRANSLATE_NOOP("ProjectVersionSnapshot", "Hidden objects")},
        {"lockedObjects", "counts", QT_TRANSLATE_NOOP("ProjectVersionSnapshot", "Locked objects")},
        {"whiteObjects", "counts", QT_TRANSLATE_NOOP("ProjectVersionSnapshot", "White objects")},
        {"groups", "counts", QT_TRANSLATE_NOOP("ProjectVersionSnapshot", "Groups")},
        {"spotColorCount", nullptr, QT_TRANSLATE_NOOP("ProjectVersionSnapshot", "Spot colors")},
    };
    for (const Field &f : fields) {
        // A record without the block yields an empty object, so its fields count as missing
        // instead of stopping the report.
        const QJsonObject ref = f.block ? reference.value(QLatin1String(f.block)).toObject() : reference;
        const QJsonObject cur = f.block ? current.value(QLatin1String(f.block)).toObject() : current;
        appendSnapshotFieldChange(lines, snapshotTr(f.label), ref, cur, QLatin1String(f.key));
    }

    const SnapshotObjectChanges objects =
        compareSnapshotObjects(reference.value(QStringLiteral("objects")).toArray(),
                               current.value(QStringLiteral("objects")).toArray());
    const auto ids = [](const QList<int> &list) {
        QStringList texts;
        for (int id : list)
            texts << QString::number(id);
        return texts.join(QStringLiteral(", "));
    };
    if (!objects.added.isEmpty())
        lines << SnapshotText::tr("- Added objects: %1").arg(ids(objects.added));
    if (!objects.removed.isEmpty())
        lines << SnapshotText::tr("- Removed objects: %1").arg(ids(objects.removed));
    if (!objects.changed.isEmpty())
        lines << SnapshotText::tr("- Changed objects: %1").arg(ids(objects.changed));
    // Four is the number of heading lines above, the empty one included. Adding or removing a
    // heading line means changing this number, or the message appears wrongly or not at all.
    if (lines.size() == 4)
        lines << SnapshotText::tr("No tracked differences detected.");
    return lines.join(QLatin1Char('\n'));
}

} // namespace vestra::library
