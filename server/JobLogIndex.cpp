/*
 * Keeps an in-memory index of an append-only log of JSON lines, so that queries read just the
 * lines they answer with. `update` checks that the open file is still the one indexed, then passes
 * each ended line to `takeLine`, which stores its file offset under its event type and under every
 * job it names. What follows the last line feed is kept apart by `readTail` and added in by the
 * queries. When `update` returns `Done` it leaves the file open for `visitNewestFirst`, so queries
 * belong after it. `jobLogIndex` hands out one index per workspace and drops the least recently
 * used.
 */
#include "server/JobLogIndex.h"

#include "plugins-api/AtomicFiles.h"
#include "server/ServerCommon.h"
#include "server/Workspace.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QVarLengthArray>

#include <cctype>
#include <cstring>
#include <limits>
#include <list>
#include <memory>
#include <utility>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace orvo::server {

// The job match and the activity walk both loop over this list, so an array key left out here is
// neither found by job nor counted as activity. Its order is also the order in which the items of
// one entry are visited. The bound is written out: with fewer names than 16, the loops would still
// visit the null entries left over.
const char *const kLogJobArrays[16] = {"incomingJobs", "claimedJobs", "processedJobs", "failedJobs",
                                       "completedJobs", "prioritizedJobs", "pausedJobs", "resumedJobs",
                                       "deletedJobs", "duplicatedJobs", "renderedJobs", "dispatchedJobs",
                                       "retriedJobs", "reprintedJobs", "canceledJobs", "heldJobs"};

namespace {

// A job object of a line names its own id and, for a print, the automation
// job it was rendered for.
bool jobObjectNames(const QJsonObject &job, const QString &jobId)
{
    return jsonText(job.value(QLatin1String("jobId"))) == jobId
        || (!jobId.isEmpty() && jsonText(job.value(QLatin1String("automationJobId"))) == jobId);
}

} // namespace

// Decides whether a full entry belongs to a job. The index only proposes candidate lines by hash;
// `visitNewestFirst` runs this on the parsed entry before passing it on, so what is matched here
// must also be recorded by `takeLine`, or the line is never proposed.
bool logEntryNamesJob(const QJsonObject &entry, const QString &jobId)
{
    if (jsonText(entry.value(QLatin1String("jobIdFilter"))) == jobId)
        return true;
    const QJsonValue queued = entry.value(QLatin1String("queuedJob"));
    if (queued.isObject() && jsonText(queued.toObject().value(QLatin1String("jobId"))) == jobId)
        return true;
    for (const char *key : kLogJobArrays) {
        for (const QJsonValue &job : entry.value(QLatin1String(key)).toArray()) {
            if (jobObjectNames(job.toObject(), jobId))
                return true;
        }
    }
    return false;
}

namespace {

// The one walk behind both the indexed counts and the items visited, which keeps the two in step.
// With an empty `jobId` each array element is visited, even one that is not an object: `toObject`
// turns it into an empty object, and it counts as an item.
template<typename Visit>
void visitActivityJobs(const QJsonObject &entry, const QString &jobId, Visit visit)
{
    auto matches = [&](const QJsonObject &job) {
        return jobId.isEmpty() || jobObjectNames(job, jobId);
    };
    const QJsonValue queued = entry.value(QLatin1String("queuedJob"));
    if (queued.isObject() && matches(queued.toObject()))
        visit(queued.toObject());
    for (const char *key : kLogJobArrays) {
        const QJsonValue array = entry.value(QLatin1String(key));
        if (!array.isArray())
            continue;
        for (const QJsonValue &value : array.toArray()) {
            const QJsonObject job = value.toObject();
            if (matches(job))
                visit(job);
        }
    }
}

} // namespace

void forEachActivityJob(const QJsonObject &entry, const QString &jobId,
                        const std::function<void(const QJsonObject &)> &visit)
{
    visitActivityJobs(entry, jobId, visit);
}

namespace {

// Bytes read at a time; a line longer than that is searched for its end
// without holding it.
constexpr qint64 kBlockBytes = 256 * 1024;
// A longer line is no entry of this server's; it is skipped unread.
constexpr qint64 kMaxLineBytes = 64 * 1024 * 1024;
// Bytes compared at the start of the log and before the point read up to.
constexpr qint64 kFingerprintBytes = 64;

// The result points into `data` and lives no longer than it. `leading` receives the number of
// bytes dropped in front, which the caller needs to turn a place in the view back into a file
// offset: for "  {} " it is 2. The cast to unsigned char is needed because `isspace` is undefined
// for the negative values that UTF-8 bytes can have as plain char.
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

// A torn write has no closing brace: such a line need not be parsed.
bool looksLikeObject(std::string_view line)
{
    return !line.empty() && line.front() == '{' && line.back() == '}';
}

// `object` is written on success alone, so a caller can try several starts of a line with the same
// object.
bool parseObject(std::string_view line, QJsonObject &object)
{
    if (!looksLikeObject(line))
        return false;
    QJsonParseError parseError;
    // `fromRawData` wraps the bytes without copying them, so the buffer behind `line` must stay
    // alive and unchanged during the parse.
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(line.data(), qsizetype(line.size())), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return false;
    object = document.object();
    return true;
}

// At most this many torn starts are tried in one line, so that a line read
// costs a few parses of it at most.
constexpr int kMaxTornStarts = 8;

} // namespace

// Returns where the entry starts in the line: 0 when the whole line is the entry, more when a torn
// write stands before it, -1 when there is none. For `{"a":1,"b{"c":2}` the full parse fails, the
// `{"` at 9 follows a `b`, and the rest `{"c":2}` parses, so the result is 9.
qsizetype readLogLine(std::string_view line, QJsonObject &entry)
{
    if (parseObject(line, entry))
        return 0;
    // Every later start shares the line's last character, so without a closing brace no start can
    // succeed.
    if (line.empty() || line.back() != '}')
        return -1;
    // Inside a line that a complete write made, an object opens only at its
    // start or after ':', ',' or '['; anywhere else a torn write ended before
    // it, and an entry may begin there.
    int tried = 0;
    // The search begins at 1 because start 0 was tried above, which also keeps `line[at - 1]`
    // within the line.
    for (size_t at = line.find("{\"", 1); at != std::string_view::npos && tried < kMaxTornStarts;
         at = line.find("{\"", at + 1)) {
        const char before = line[at - 1];
        if (before == ':' || before == ',' || before == '[')
            continue;
        ++tried;
        if (parseObject(line.substr(at), entry))
            return qsizetype(at);
    }
    return -1;
}

namespace {

// The slot table holds this hash in place of the id, so two ids can share a key and with it a
// chain of refs. `jobCheck` tells them apart.
quint64 jobKey(const QString &jobId)
{
    const quint64 key = quint64(qHash(QStringView(jobId), size_t(0x9e3779b97f4a7c15ULL)));
    return key == 0 ? 1 : key; // 0 marks a free slot
}

// A second hash with another seed, stored in each ref. `activityItemCount` relies on it alone to
// leave out refs of a different job with the same key, since it does not read the lines.
quint32 jobCheck(const QString &jobId)
{
    return quint32(qHash(QStringView(jobId), size_t(0x5bd1e995U)));
}

// The last line feed among the first `size` bytes.
const char *lastLineFeed(const char *data, qsizetype size)
{
    for (qsizetype i = size; i > 0; --i) {
        if (data[i - 1] == '\n')
            return data + i - 1;
    }
    return nullptr;
}

// Reaching the end of the file is no failure: the result is true and `bytes` is cut to what was
// read, possibly nothing. Callers that need the full size must compare it.
bool readAt(QFile &file, qint64 offset, qint64 size, QByteArray &bytes)
{
    bytes.resize(qsizetype(size));
    if (size == 0)
        return true;
    if (!file.seek(offset))
        return false;
    const qint64 count = file.read(bytes.data(), size);
    if (count < 0)
        return false;
    bytes.resize(qsizetype(count));
    return true;
}

// Calls `onLine(offset, line)` for every line that ends before `end`, last
// line first; a line longer than the bound comes without its bytes (as an
// empty view at its offset, never taken for an entry). Stops when `onLine`
// returns false. False when a read fails.
template<typename OnLine>
bool forEachLineBackward(QFile &file, qint64 end, OnLine onLine)
{
    QByteArray block;
    std::vector<QByteArray> parts; // the later pieces of a line that spans blocks, last piece first
    qint64 partsSize = 0;
    bool oversize = false;
    // Hands over one complete line and clears the pieces for the next. `data` is the line's first
    // piece and `parts` holds the later ones back to front, so for a line over three blocks
    // `parts` is end, middle, and the reverse walk appends middle, then end.
    auto finish = [&](qint64 offset, const char *data, qsizetype size) {
        bool go = true;
        if (oversize) {
            go = onLine(offset, std::string_view());
        } else if (parts.empty()) {
            go = onLine(offset, std::string_view(data, size_t(size)));
        } else {
            QByteArray whole(data, size);
            for (auto it = parts.rbegin(); it != parts.rend(); ++it)
                whole += *it;
            go = onLine(offset, std::string_view(whole.constData(), size_t(whole.size())));
        }
        parts.clear();
        partsSize = 0;
        oversize = false;
        return go;
    };
    qint64 position = end;
    while (position > 0) {
        const qint64 start = std::max<qint64>(0, position - kBlockBytes);
        // The range lies before `end`, which was there when the log was indexed, so a short read
        // means that the file has shrunk and counts as a failure.
        if (!readAt(file, start, position - start, block) || block.size() != position - start)
            return false;
        qsizetype i = block.size();
        while (i > 0) {
            const char *found = lastLineFeed(block.constData(), i);
            if (!found) {
                // The line goes on in the block before.
                if (!oversize) {
                    // Past the bound the pieces are dropped to free their memory, but the search
                    // for the line's start goes on, so the lines before it are still found.
                    if (partsSize + i > kMaxLineBytes) {
                        oversize = true;
                        parts.clear();
                    } else {
                        parts.push_back(block.left(i));
                        partsSize += i;
                    }
                }
                break;
            }
            const qsizetype lineStart = found - block.constData() + 1;
            // A stop asked for by `onLine` is a normal end, so it returns true; false is kept for
            // failed reads.
            if (!finish(start + lineStart, block.constData() + lineStart, i - lineStart))
                return true;
            // Steps over the line feed just found. In "a\nbc" the feed is at 1, "bc" is handed
            // over from 2, and `i` becomes 1, which leaves "a". When `end` lies right behind a
            // line feed, the first line handed over is empty.
            i = lineStart - 1;
        }
        position = start;
    }
    // The first line of the file has no line feed before it, so its pieces are still waiting when
    // the loop ends.
    if (!parts.empty() || oversize)
        finish(0, nullptr, 0);
    return true;
}

} // namespace

// `m_path` is built from `m_workspace`, so `m_workspace` must be declared before it in the class:
// members are initialized in order of declaration.
JobLogIndex::JobLogIndex(const QString &workspace)
    : m_workspace(QDir::cleanPath(QDir(workspace).absolutePath())),
      m_path(m_workspace + QStringLiteral("/logs/jobs.jsonl"))
{
}

// Type ids index the type vectors and slot heads index `m_refs`, so these have to be emptied
// together. With `m_known` false the next `update` takes on the identity of whatever file it
// opens. The open file is not touched here; `update` has already let go of it.
void JobLogIndex::reset()
{
    m_known = false;
    m_device = 0;
    m_inode = 0;
    m_indexedEnd = 0;
    m_scannedEnd = 0;
    m_fingerprint.clear();
    m_entries = 0;
    m_skipped = 0;
    m_items = 0;
    m_typeIds.clear();
    m_typeNames.clear();
    m_typeCounts.clear();
    m_typeLines.clear();
    m_refs.clear();
    m_slotKeys.clear();
    m_slotHeads.clear();
    m_slotsUsed = 0;
    m_tailStart = 0;
    m_tailSize = 0;
    m_tailObject = false;
    m_tailSkipped = false;
    m_tail = QJsonObject();
}

// False has two meanings. With `missing` set there is no log to read and `error` is left alone;
// otherwise `error` is filled and reported. `update` treats the first as an empty log and the
// second as a failure.
bool JobLogIndex::openLog(QFile &file, bool &missing, QString &error) const
{
    missing = false;
    orvo::files::FolderError folderError = orvo::files::FolderError::None;
    QString entry;
    if (orvo::files::folderInside(m_workspace, QStringLiteral("logs"), false, &folderError, &entry).isEmpty()) {
        if (!leadsOutside(folderError)) {
            missing = true;
            return false;
        }
        error = QStringLiteral("could not read job log. ") + orvo::files::folderErrorText(folderError, entry);
        reportOnce(error);
        return false;
    }
    orvo::files::ReadError readError = orvo::files::ReadError::None;
    // No size limit applies to the log as a whole, because it is read in blocks and never loaded
    // at once.
    const qint64 unbounded = std::numeric_limits<qint64>::max();
    if (orvo::files::openRegularFile(file, m_path, unbounded, &readError, orvo::files::Links::Refuse))
        return true;
    if (readError == orvo::files::ReadError::Missing) {
        missing = true;
        return false;
    }
    error = QStringLiteral("could not read job log: '%1' %2.")
                .arg(QDir::toNativeSeparators(m_path), orvo::files::readErrorText(readError, unbounded));
    reportOnce(error);
    return false;
}

// Joins the first 64 bytes with up to 64 bytes before `end`, without overlap. For `end` 1000 that
// is 0 to 63 and 936 to 999; for `end` 100 it is 0 to 63 and 64 to 99. Appending leaves both
// ranges unchanged, so a different result means that the indexed part was rewritten.
QByteArray JobLogIndex::fingerprintAt(QFile &file, qint64 end) const
{
    QByteArray head;
    QByteArray before;
    const qint64 headSize = std::min(end, kFingerprintBytes);
    if (!readAt(file, 0, headSize, head))
        return {};
    const qint64 start = std::max(headSize, end - kFingerprintBytes);
    if (!readAt(file, start, end - start, before))
        return {};
    return head + before;
}

// The number of bytes `update` would have to take in, an unfinished last line included: a log of
// 5000 bytes indexed up to 4200 gives 800. An unknown, replaced or shortened log counts in full, a
// missing one as 0. The fingerprint is not compared here, so a rewrite in place that keeps the
// size shows up only in `update`.
qint64 JobLogIndex::lag() const
{
#ifdef Q_OS_UNIX
    struct stat status;
    if (::stat(QFile::encodeName(m_path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return 0;
    if (!m_known || quint64(status.st_dev) != m_device || quint64(status.st_ino) != m_inode
        || status.st_size < m_indexedEnd)
        return status.st_size;
    return status.st_size - m_indexedEnd;
#else
    const QFileInfo info(m_path);
    if (!info.isFile())
        return 0;
    return info.size() < m_indexedEnd ? info.size() : info.size() - m_indexedEnd;
#endif
}

// Takes in what was appended and returns `More` when the budget ran out, in which case the next
// call goes on from there. A negative budget means no limit. The clock is checked before each
// block, so a budget of 0 stops before the first one and makes no headway.
JobLogIndex::Progress JobLogIndex::update(int budgetMs, QString &error)
{
    QElapsedTimer clock;
    clock.start();
    // The log is opened by name on each call. A handle kept from before would go on reading the
    // old file after a replacement.
    m_file.reset();
    auto file = std::make_unique<QFile>();
    bool missing = false;
    if (!openLog(*file, missing, error)) {
        // A missing log leaves an empty index and counts as done, so queries then answer with
        // nothing instead of an error.
        reset();
        return missing ? Progress::Done : Progress::Failed;
    }
    quint64 device = 0;
    quint64 inode = 0;
#ifdef Q_OS_UNIX
    struct stat status;
    // Asks the open handle and not the path, so that the identity belongs to the very file read
    // below.
    if (::fstat(file->handle(), &status) == 0) {
        device = quint64(status.st_dev);
        inode = quint64(status.st_ino);
    }
#endif
    // Fixed for this call: lines appended while it runs are left to the next one.
    const qint64 size = file->size();
    // A log cut short, replaced or rewritten is read again from its start.
    if (!m_known || device != m_device || inode != m_inode || size < m_indexedEnd
        || fingerprintAt(*file, m_indexedEnd) != m_fingerprint) {
        reset();
        m_known = true;
        m_device = device;
        m_inode = inode;
    }

    // What was taken in before a failed read would be counted again: the
    // next update starts over.
    auto readFailed = [&] {
        reset();
        error = QStringLiteral("could not read job log.");
        return Progress::Failed;
    };
    QByteArray block;
    qint64 position = m_indexedEnd;
    bool finished = false;
    while (!finished) {
        if (budgetMs >= 0 && clock.elapsed() >= budgetMs)
            break;
        if (!readAt(*file, position, std::min(kBlockBytes, size - position), block))
            return readFailed();
        if (block.isEmpty()) {
            finished = true;
            break;
        }
        // `position` moves only past the last line feed of a block, so a line cut by the block's
        // end is read again whole. If the last feed is at 262000, the next block starts 262001
        // bytes further on.
        qsizetype i = 0;
        while (i < block.size()) {
            const void *found = std::memchr(block.constData() + i, '\n', size_t(block.size() - i));
            if (!found)
                break;
            const qsizetype lineEnd = static_cast<const char *>(found) - block.constData();
            takeLine(position + i, std::string_view(block.constData() + i, size_t(lineEnd - i)));
            i = lineEnd + 1;
        }
        if (i > 0) {
            position += i;
            // The scanned point belongs to the line that starts at `position`; once that moves on,
            // it says nothing about the next line.
            m_scannedEnd = 0;
            continue;
        }
        // One line longer than a block: find its end first.
        qint64 scan = std::max(position + block.size(), m_scannedEnd);
        qint64 lineEnd = -1;
        // What lies before `scan` is known to hold no line feed, partly from earlier calls, so a
        // long unfinished line is not searched again from its start. This search does not look at
        // the budget.
        while (lineEnd < 0 && scan < size) {
            if (!readAt(*file, scan, std::min(kBlockBytes, size - scan), block) || block.isEmpty())
                break;
            const void *found = std::memchr(block.constData(), '\n', size_t(block.size()));
            if (found)
                lineEnd = scan + (static_cast<const char *>(found) - block.constData());
            else
                scan += block.size();
        }
        // A short unfinished last line ends up here too: the block already reached `size`, so the
        // search loop did not run at all.
        if (lineEnd < 0) {
            // Not ended yet: the tail below is that line.
            m_scannedEnd = scan;
            finished = true;
            break;
        }
        if (lineEnd - position > kMaxLineBytes) {
            ++m_skipped;
        } else {
            QByteArray line;
            if (!readAt(*file, position, lineEnd - position, line))
                return readFailed();
            takeLine(position, std::string_view(line.constData(), size_t(line.size())));
        }
        position = lineEnd + 1;
        m_scannedEnd = 0;
    }
    // Unmoved, the fingerprint is the one just compared.
    if (position != m_indexedEnd) {
        // Stored after an early stop as well, since the next call checks this fingerprint before
        // it resumes here.
        m_indexedEnd = position;
        m_fingerprint = fingerprintAt(*file, m_indexedEnd);
    }
    if (!finished)
        return Progress::More;
    if (!readTail(*file, size))
        return readFailed();
    // Kept only when everything was taken in. The stored offsets are then read through the same
    // file they were taken from.
    m_file = std::move(file);
    return Progress::Done;
}

// Reads what follows the last line feed, which may be a full entry or a write still under way. It
// stays out of the counts and refs because `takeLine` will take in the same bytes once the line
// has ended, and they would then count twice.
bool JobLogIndex::readTail(QFile &file, qint64 size)
{
    const qint64 tailSize = size - m_indexedEnd;
    if (tailSize > 0 && tailSize == m_tailSize && m_indexedEnd == m_tailStart)
        return true; // read at the last update and unchanged since (the fingerprint matched)
    m_tailStart = m_indexedEnd;
    m_tailSize = tailSize;
    m_tailObject = false;
    m_tailSkipped = false;
    m_tail = QJsonObject();
    if (tailSize <= 0)
        return true;
    if (tailSize > kMaxLineBytes) {
        m_tailSkipped = true;
        return true;
    }
    QByteArray bytes;
    if (!readAt(file, m_indexedEnd, tailSize, bytes))
        return false;
    const std::string_view line = trimmedView(bytes.constData(), bytes.size());
    if (line.empty())
        return true;
    const qsizetype start = readLogLine(line, m_tail);
    m_tailObject = start >= 0;
    // As in `takeLine`, an entry found behind a torn start counts both as an entry and as a
    // skipped line.
    m_tailSkipped = start != 0;
    return true;
}

// Adds one ended line to the counts and refs. `offset` is the file position of `raw`. Lines must
// come in file order, because the newest-first queries rely on offsets being stored in rising
// order. Blank lines are neither entries nor skipped.
void JobLogIndex::takeLine(qint64 offset, std::string_view raw)
{
    qsizetype leading = 0;
    const std::string_view line = trimmedView(raw.data(), qsizetype(raw.size()), &leading);
    if (line.empty())
        return;
    QJsonObject entry;
    const qsizetype found = readLogLine(line, entry);
    // Anything above 0 means a torn write in front of a good entry: the line adds one to the
    // skipped count and one to the entries.
    if (found != 0)
        ++m_skipped;
    if (found < 0)
        return;
    ++m_entries;
    // Points at the entry's own brace and not at the line's start. For a line at 1000 with 2
    // leading spaces and a torn start of 9 bytes it is 1011, so a later read from there can parse
    // directly, without looking for torn starts.
    const qint64 start = offset + leading + found;
    const QString type = jsonText(entry.value(QLatin1String("eventType")));
    if (!type.isEmpty()) {
        auto found = m_typeIds.constFind(type);
        int id = 0;
        if (found == m_typeIds.constEnd()) {
            // The id is the index into the three type vectors, which therefore always grow
            // together.
            id = int(m_typeNames.size());
            m_typeIds.insert(type, id);
            m_typeNames.push_back(type);
            m_typeCounts.push_back(0);
            m_typeLines.emplace_back();
        } else {
            id = found.value();
        }
        ++m_typeCounts[size_t(id)];
        m_typeLines[size_t(id)].push_back(start);
    }
    // The jobs the line names, each with its activity items in the line.
    QVarLengthArray<std::pair<QString, quint32>, 8> named;
    // Merges repeated names so that a line gets one ref per job; with two, `visitNewestFirst`
    // would deliver the entry twice. Two jobs B and C, both with automation job A, give B 1, A 2
    // and C 1, while `m_items` grows by 2.
    auto name = [&](const QString &id, quint32 items) {
        if (id.isEmpty())
            return;
        for (auto &known : named) {
            if (known.first == id) {
                known.second += items;
                return;
            }
        }
        named.append({id, items});
    };
    // Zero items: the filter makes the line a candidate for this job but is no activity of its
    // own.
    name(jsonText(entry.value(QLatin1String("jobIdFilter"))), 0);
    visitActivityJobs(entry, QString(), [&](const QJsonObject &job) {
        ++m_items;
        const QString id = jsonText(job.value(QLatin1String("jobId")));
        name(id, 1);
        const QString automationJobId = jsonText(job.value(QLatin1String("automationJobId")));
        // A job whose two ids are equal is one item, not two.
        if (automationJobId != id)
            name(automationJobId, 1);
    });
    for (const auto &job : named)
        addJobRef(job.first, start, job.second);
}

void JobLogIndex::addJobRef(const QString &jobId, qint64 offset, quint32 items)
{
    // At least half of the slots stay free, so the probing loops always meet a free slot and end.
    // With 1024 slots, the table grows once 512 are in use.
    if (2 * (m_slotsUsed + 1) > qsizetype(m_slotKeys.size())) {
        // Twice as many slots, every job placed again.
        const std::vector<quint64> keys = std::move(m_slotKeys);
        const std::vector<qint64> heads = std::move(m_slotHeads);
        // The size must remain a power of two, since `size - 1` serves as the bit mask that picks
        // a slot.
        const size_t size = std::max<size_t>(1024, keys.size() * 2);
        m_slotKeys.assign(size, 0);
        m_slotHeads.assign(size, -1);
        for (size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] == 0)
                continue;
            // The stored key is enough to place a job again, so the ids need not be kept. Keys in
            // the table are distinct, hence the search for a free slot only.
            size_t slot = keys[i] & (size - 1);
            while (m_slotKeys[slot] != 0)
                slot = (slot + 1) & (size - 1);
            m_slotKeys[slot] = keys[i];
            m_slotHeads[slot] = heads[i];
        }
    }
    const quint64 key = jobKey(jobId);
    const size_t mask = m_slotKeys.size() - 1;
    size_t slot = key & mask;
    while (m_slotKeys[slot] != 0 && m_slotKeys[slot] != key)
        slot = (slot + 1) & mask;
    if (m_slotKeys[slot] == 0) {
        m_slotKeys[slot] = key;
        ++m_slotsUsed;
    }
    // Each ref links to the one that headed the chain before, with -1 at the end. If a job has
    // refs 0 and 3, the slot holds 3, ref 3 leads to 0 and ref 0 to -1, so following the chain
    // goes from newest to oldest.
    m_refs.push_back({offset, jobCheck(jobId), items, m_slotHeads[slot]});
    m_slotHeads[slot] = qint64(m_refs.size()) - 1;
}

// Returns an index into `m_refs`, or -1 when the key is unknown. The chain may mix jobs that share
// the key, so callers compare `check` at every ref.
qint64 JobLogIndex::newestJobRef(const QString &jobId) const
{
    if (m_slotKeys.empty())
        return -1;
    const quint64 key = jobKey(jobId);
    const size_t mask = m_slotKeys.size() - 1;
    for (size_t slot = key & mask; m_slotKeys[slot] != 0; slot = (slot + 1) & mask) {
        if (m_slotKeys[slot] == key)
            return m_slotHeads[slot];
    }
    return -1;
}

QMap<QString, qint64> JobLogIndex::eventTypeCounts() const
{
    QMap<QString, qint64> counts;
    for (size_t i = 0; i < m_typeNames.size(); ++i)
        counts.insert(m_typeNames[i], m_typeCounts[i]);
    if (m_tailObject) {
        const QString type = jsonText(m_tail.value(QLatin1String("eventType")));
        if (!type.isEmpty())
            ++counts[type];
    }
    return counts;
}

// Adds up the item counts stored in the refs without reading the log. The tail has no refs and is
// walked directly.
qint64 JobLogIndex::activityItemCount(const QString &jobId) const
{
    qint64 count = 0;
    if (m_tailObject)
        visitActivityJobs(m_tail, jobId, [&](const QJsonObject &) { ++count; });
    if (jobId.isEmpty())
        return count + m_items;
    const quint32 check = jobCheck(jobId);
    for (qint64 ref = newestJobRef(jobId); ref >= 0; ref = m_refs[size_t(ref)].previous) {
        if (m_refs[size_t(ref)].check == check)
            count += m_refs[size_t(ref)].items;
    }
    return count;
}

// Reads from a stored offset up to the line feed, which is left out. It does not go past
// `m_indexedEnd`, and a line that outgrows the bound fails the read.
bool JobLogIndex::readLineAt(QFile &file, qint64 offset, QByteArray &line) const
{
    line.clear();
    QByteArray block;
    qint64 position = offset;
    while (position < m_indexedEnd) {
        if (!readAt(file, position, std::min<qint64>(64 * 1024, m_indexedEnd - position), block) || block.isEmpty())
            return false;
        const qsizetype end = block.indexOf('\n');
        line += end < 0 ? block : block.left(end);
        if (end >= 0)
            return true;
        if (line.size() > kMaxLineBytes)
            return false;
        position += block.size();
    }
    return true;
}

// `visit` returns false to stop, which still gives true here; false means a failed read, with
// `error` set. The log itself is read through the file a finished `update` left open; without one,
// the tail is all that can be visited.
bool JobLogIndex::visitNewestFirst(Lines lines, const QString &key,
                                   const std::function<bool(const QJsonObject &)> &visit, QString &error)
{
    // The tail is the newest line, so it has to come first.
    if (m_tailObject) {
        const bool match = lines == Lines::All
            || (lines == Lines::OfEventType && jsonText(m_tail.value(QLatin1String("eventType"))) == key)
            || (lines == Lines::OfJob && logEntryNamesJob(m_tail, key));
        if (match && !visit(m_tail))
            return true;
    }
    if (!m_file || m_indexedEnd == 0)
        return true;
    QFile &file = *m_file;
    auto readFailed = [&] {
        error = QStringLiteral("could not read job log.");
        return false;
    };

    if (lines == Lines::All) {
        const bool read = forEachLineBackward(file, m_indexedEnd, [&](qint64, std::string_view raw) {
            const std::string_view line = trimmedView(raw.data(), qsizetype(raw.size()));
            QJsonObject entry;
            // This walk hands over whole lines from their line feed on, so torn starts must be
            // looked for again, unlike at the stored offsets below.
            return readLogLine(line, entry) < 0 || visit(entry);
        });
        return read || readFailed();
    }

    // The places of the candidate lines, newest first.
    std::vector<qint64> offsets;
    if (lines == Lines::OfEventType) {
        const auto found = m_typeIds.constFind(key);
        if (found == m_typeIds.constEnd())
            return true;
        const std::vector<qint64> &ofType = m_typeLines[size_t(found.value())];
        offsets.assign(ofType.crbegin(), ofType.crend());
    } else {
        const quint32 check = jobCheck(key);
        for (qint64 ref = newestJobRef(key); ref >= 0; ref = m_refs[size_t(ref)].previous) {
            if (m_refs[size_t(ref)].check == check)
                offsets.push_back(m_refs[size_t(ref)].offset);
        }
    }
    QByteArray bytes;
    for (const qint64 offset : offsets) {
        if (!readLineAt(file, offset, bytes))
            return readFailed();
        QJsonObject entry;
        // The offset leads straight to the entry, so a plain parse is enough; a line that no
        // longer parses is passed over.
        if (!parseObject(trimmedView(bytes.constData(), bytes.size()), entry))
            continue;
        // The same test as a full read makes, so that a shared hash never
        // lets another job's line through.
        if (lines == Lines::OfEventType ? jsonText(entry.value(QLatin1String("eventType"))) != key
                                        : !logEntryNamesJob(entry, key))
            continue;
        if (!visit(entry))
            return true;
    }
    return true;
}

namespace {

// A few workspaces at a time, the most recently used first.
std::list<std::pair<QString, std::unique_ptr<JobLogIndex>>> &indexes()
{
    static std::list<std::pair<QString, std::unique_ptr<JobLogIndex>>> kept;
    return kept;
}

} // namespace

// The reference stays valid until its index is dropped, which can happen on a later call for
// another workspace, so it should not be held across such calls.
JobLogIndex &jobLogIndex(const QString &workspace)
{
    // Cleaned the same way as in the constructor, so different spellings of one folder share an
    // index.
    const QString key = QDir::cleanPath(QDir(workspace).absolutePath());
    auto &kept = indexes();
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it->first == key) {
            // Moves the list node without moving the index, so references handed out earlier still
            // hold.
            kept.splice(kept.begin(), kept, it);
            return *kept.front().second;
        }
    }
    kept.emplace_front(key, std::make_unique<JobLogIndex>(key));
    // A fifth workspace pushes out the one unused for longest; its log is then indexed from the
    // start when next asked for.
    while (kept.size() > 4)
        kept.pop_back();
    return *kept.front().second;
}

// Destroys the indexes along with the files they hold open, so references from `jobLogIndex` are
// invalid afterwards.
void forgetJobLogIndexes()
{
    indexes().clear();
}

} // namespace orvo::server
