#include "server/JobLog.h"

#include "server/ServerCommon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <cctype>
#include <cstring>
#include <string_view>
#include <vector>

namespace orvo::server {

namespace {

QString logPath(const QString &workspace)
{
    return QDir(workspace).filePath(QStringLiteral("logs/jobs.jsonl"));
}

const char *const kJobArrays[] = {"incomingJobs", "queuedJob", "claimedJobs", "processedJobs",
                                  "renderedJobs", "dispatchedJobs", "waitingJobs", "completedJobs",
                                  "failedJobs", "prioritizedJobs", "pausedJobs", "resumedJobs",
                                  "deletedJobs", "duplicatedJobs", "retriedJobs", "reprintedJobs",
                                  "canceledJobs"};
const char *const kTextKeys[] = {"jobIdFilter", "cancelReason", "pauseReason", "deleteReason",
                                 "newJobId", "priority"};
const char *const kSearchedArrays[] = {"incomingJobs", "claimedJobs", "processedJobs", "failedJobs",
                                       "completedJobs", "prioritizedJobs", "pausedJobs", "resumedJobs",
                                       "deletedJobs", "duplicatedJobs", "renderedJobs", "dispatchedJobs",
                                       "retriedJobs", "reprintedJobs", "canceledJobs"};

bool entryNamesJob(const QJsonObject &entry, const QString &jobId)
{
    if (jsonText(entry.value(QLatin1String("jobIdFilter"))) == jobId)
        return true;
    const QJsonValue queued = entry.value(QLatin1String("queuedJob"));
    if (queued.isObject() && jsonText(queued.toObject().value(QLatin1String("jobId"))) == jobId)
        return true;
    for (const char *key : kSearchedArrays) {
        for (const QJsonValue &job : entry.value(QLatin1String(key)).toArray()) {
            if (jsonText(job.toObject().value(QLatin1String("jobId"))) == jobId)
                return true;
        }
    }
    return false;
}

// A text that JSON writers store as it is (no escapes), so that its bytes
// appear in every line that holds it as a value.
bool plainJsonText(const QString &text)
{
    for (const QChar ch : text) {
        if (ch.unicode() < 0x20 || ch.unicode() >= 0x7f || ch == QLatin1Char('"') || ch == QLatin1Char('\\')
            || ch == QLatin1Char('/'))
            return false;
    }
    return true;
}

// The shape of a whole line object; lines that are not are counted as
// skipped even when they need not be parsed. A torn write has no closing brace.
bool looksLikeObject(std::string_view line)
{
    return !line.empty() && line.front() == '{' && line.back() == '}';
}

} // namespace

bool writeStateFile(const QString &workspace, const QJsonObject &state, QString &error)
{
    const QString target = QDir(workspace).filePath(QStringLiteral("server-state.json"));
    switch (writeFileThroughTemporary(target, indentedJson(state), true)) {
    case WriteResult::Ok:
        return true;
    case WriteResult::OpenFailed:
        error = QStringLiteral("could not write server state file.");
        return false;
    case WriteResult::WriteFailed:
        error = QStringLiteral("could not write server state data.");
        return false;
    case WriteResult::FinalizeFailed:
        break;
    }
    error = QStringLiteral("could not finalize server state file.");
    return false;
}

bool appendJobLog(const QString &workspace, const QJsonObject &record, const QString &eventType,
                  QString &error)
{
    QFile file(logPath(workspace));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        error = QStringLiteral("could not write job log.");
        return false;
    }
    QJsonObject line;
    line.insert(QStringLiteral("format"), QStringLiteral("ORVO_LABEL_SERVER_LOG_ENTRY"));
    line.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    line.insert(QStringLiteral("eventType"), eventType);
    line.insert(QStringLiteral("createdAt"), utcNowText());
    line.insert(QStringLiteral("workspace"), jsonText(record.value(QLatin1String("workspace"))));
    line.insert(QStringLiteral("mode"), jsonText(record.value(QLatin1String("mode"))));
    line.insert(QStringLiteral("status"), jsonText(record.value(QLatin1String("status"))));
    line.insert(QStringLiteral("queues"), record.value(QLatin1String("queues")).toObject());
    for (const char *key : kJobArrays) {
        const QLatin1String name(key);
        if (!record.contains(name))
            continue;
        if (name == QLatin1String("queuedJob"))
            line.insert(name, record.value(name).toObject());
        else
            line.insert(name, record.value(name).toArray());
    }
    for (const char *key : kTextKeys) {
        const QLatin1String name(key);
        if (record.contains(name))
            line.insert(name, jsonText(record.value(name)));
    }
    // A failed worker pass names the worker and its error.
    if (eventType == QLatin1String("server.workerError")) {
        line.insert(QStringLiteral("worker"), jsonText(record.value(QLatin1String("worker"))));
        line.insert(QStringLiteral("error"), jsonText(record.value(QLatin1String("error"))));
    }
    // One write per line, so that a line of another writer cannot fall inside it.
    QByteArray bytes = compactJson(line);
    bytes.append('\n');
    const qint64 written = file.write(bytes);
    const bool flushed = file.flush();
    if (written != bytes.size() || !flushed) {
        file.close();
        error = QStringLiteral("could not append job log entry.");
        return false;
    }
    file.close();
    return true;
}

namespace {

// The log is read in blocks, never mapped: a log that is cut short or
// replaced while a query reads it must give a short answer, not a crash.
constexpr qint64 kReadBlockBytes = 1024 * 1024;
// A longer line is no entry of this server's; it is skipped unread.
constexpr qsizetype kMaxLineBytes = 64 * 1024 * 1024;

std::string_view trimmedView(const char *data, qsizetype size, qsizetype *leading = nullptr)
{
    qsizetype first = 0;
    qsizetype last = size;
    while (first < last && std::isspace(static_cast<unsigned char>(data[first])))
        ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(data[last - 1])))
        --last;
    if (leading)
        *leading = first;
    return std::string_view(data + first, size_t(last - first));
}

// Calls `onLine(offset, line, oversize)` for every line that is not blank,
// trimmed, with the file offset of its first byte. A line over the size
// bound comes as oversize, without its bytes. False when a read fails.
template<typename OnLine>
bool forEachLogLine(QFile &file, OnLine onLine)
{
    QByteArray block(kReadBlockBytes, Qt::Uninitialized);
    QByteArray carry; // the start of a line that runs past a block
    qint64 carryStart = 0;
    bool oversize = false;
    qint64 position = 0;
    auto emitLine = [&](qint64 start, const char *data, qsizetype size) {
        if (oversize) {
            onLine(start, std::string_view(), true);
            return;
        }
        qsizetype leading = 0;
        const std::string_view line = trimmedView(data, size, &leading);
        if (!line.empty())
            onLine(start + leading, line, false);
    };
    for (;;) {
        const qint64 count = file.read(block.data(), kReadBlockBytes);
        if (count < 0)
            return false;
        if (count == 0)
            break;
        const char *data = block.constData();
        qsizetype i = 0;
        while (i < count) {
            const char *found = static_cast<const char *>(std::memchr(data + i, '\n', size_t(count - i)));
            const qsizetype end = found ? qsizetype(found - data) : qsizetype(count);
            if (found && carry.isEmpty() && !oversize) {
                emitLine(position + i, data + i, end - i);
            } else {
                if (!oversize) {
                    if (carry.size() + (end - i) > kMaxLineBytes) {
                        oversize = true;
                        carry = QByteArray();
                    } else {
                        if (carry.isEmpty())
                            carryStart = position + i;
                        carry.append(data + i, end - i);
                    }
                }
                if (found) {
                    emitLine(carryStart, carry.constData(), carry.size());
                    carry.clear();
                }
            }
            if (found) {
                oversize = false;
                carryStart = position + end + 1;
            }
            i = end + 1;
        }
        position += count;
    }
    if (!carry.isEmpty() || oversize)
        emitLine(carryStart, carry.constData(), carry.size());
    return true;
}

// Where a line lies, for the second look of a tail query.
struct LineRef
{
    qint64 offset;
    qint32 length;
    bool objectShape;
    bool oversize;
};

} // namespace

QJsonArray jobLogEntries(const QString &workspace, int limit, const QString &eventType,
                         const QString &jobId, QString &error, int *skippedLines)
{
    if (skippedLines)
        *skippedLines = 0;
    const QString path = logPath(workspace);
    if (!QFileInfo::exists(path))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("could not read job log.");
        return {};
    }

    // Parsing is the cost of a query: a line is parsed only when it can
    // match, that is when it holds the filter texts as they are written.
    QList<QByteArray> needleBytes;
    for (const QString &filter : {eventType, jobId}) {
        if (!filter.isEmpty() && plainJsonText(filter))
            needleBytes.append(filter.toUtf8());
    }
    std::vector<std::string_view> needles;
    for (const QByteArray &needle : needleBytes)
        needles.emplace_back(needle.constData(), size_t(needle.size()));
    const bool filtered = !eventType.isEmpty() || !jobId.isEmpty();
    // Without filters only the newest `limit` entries are needed.
    const bool tailOnly = !filtered && limit > 0;

    int skipped = 0;
    QList<QJsonObject> kept;
    auto examine = [&](std::string_view line) {
        for (const std::string_view needle : needles) {
            if (line.find(needle) == std::string_view::npos) {
                if (!looksLikeObject(line))
                    ++skipped;
                return;
            }
        }
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(
            QByteArray::fromRawData(line.data(), qsizetype(line.size())), &parseError);
        if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
            ++skipped;
            return;
        }
        const QJsonObject entry = document.object();
        if (!eventType.isEmpty() && jsonText(entry.value(QLatin1String("eventType"))) != eventType)
            return;
        if (!jobId.isEmpty() && !entryNamesJob(entry, jobId))
            return;
        kept.append(entry);
    };

    QJsonArray result;
    if (tailOnly) {
        // First note where every line lies, then parse from the end until
        // enough entries are found.
        std::vector<LineRef> lines;
        const bool read = forEachLogLine(file, [&](qint64 offset, std::string_view line, bool oversize) {
            lines.push_back({offset, qint32(line.size()), !oversize && looksLikeObject(line), oversize});
        });
        if (!read) {
            error = QStringLiteral("could not read job log.");
            return {};
        }
        QByteArray bytes;
        qsizetype i = qsizetype(lines.size()) - 1;
        for (; i >= 0 && kept.size() < limit; --i) {
            const LineRef &ref = lines[size_t(i)];
            if (ref.oversize || !ref.objectShape) {
                ++skipped;
                continue;
            }
            bytes.resize(ref.length);
            // A log cut short since the first look has lost this line.
            if (!file.seek(ref.offset) || file.read(bytes.data(), ref.length) != ref.length) {
                ++skipped;
                continue;
            }
            examine(std::string_view(bytes.constData(), size_t(bytes.size())));
        }
        for (; i >= 0; --i) {
            if (!lines[size_t(i)].objectShape)
                ++skipped;
        }
        for (auto it = kept.crbegin(); it != kept.crend(); ++it)
            result.append(*it);
    } else {
        const bool read = forEachLogLine(file, [&](qint64, std::string_view line, bool oversize) {
            if (oversize)
                ++skipped;
            else
                examine(line);
        });
        if (!read) {
            error = QStringLiteral("could not read job log.");
            return {};
        }
        const qsizetype first = (limit > 0 && limit < kept.size()) ? kept.size() - limit : 0;
        for (qsizetype i = first; i < kept.size(); ++i)
            result.append(kept.at(i));
    }
    if (skippedLines)
        *skippedLines = skipped;
    return result;
}

bool visitJobLogEntries(const QString &workspace, const std::function<void(const QJsonObject &)> &visit,
                        QString &error, int *skippedLines)
{
    if (skippedLines)
        *skippedLines = 0;
    const QString path = logPath(workspace);
    if (!QFileInfo::exists(path))
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("could not read job log.");
        return false;
    }
    int skipped = 0;
    const bool read = forEachLogLine(file, [&](qint64, std::string_view line, bool oversize) {
        if (oversize) {
            ++skipped;
            return;
        }
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(
            QByteArray::fromRawData(line.data(), qsizetype(line.size())), &parseError);
        if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
            ++skipped;
            return;
        }
        visit(document.object());
    });
    if (!read) {
        error = QStringLiteral("could not read job log.");
        return false;
    }
    if (skippedLines)
        *skippedLines = skipped;
    return true;
}

QJsonArray limitedLogEntries(const QJsonArray &entries, int limit)
{
    if (limit <= 0 || limit >= entries.size())
        return entries;
    QJsonArray tail;
    for (qsizetype i = entries.size() - limit; i < entries.size(); ++i)
        tail.append(entries.at(i));
    return tail;
}

void addSkippedLogLines(QJsonObject &document, int skippedLines)
{
    if (skippedLines > 0)
        document.insert(QStringLiteral("skippedLogLines"), skippedLines);
}

} // namespace orvo::server
