#pragma once

// What the server keeps of its job log between queries, so that a report or
// a log query reads only the lines it answers with: running totals, the
// places of the lines of each event type and of each job, and how far the
// log has been read. Lines appended since are taken in before each query; a
// log cut short or replaced is read again from its start.

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QJsonObject>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace orvo::server {

// The job arrays of a log line that name jobs, in the order in which they are
// searched and listed ("waitingJobs" is not among them; "heldJobs", the jobs
// a pass held as possibly printed or could not archive, comes last).
extern const char *const kLogJobArrays[16];

// Whether a log line object names the job (its "jobIdFilter", its
// "queuedJob" or an element of one of the job arrays).
bool logEntryNamesJob(const QJsonObject &entry, const QString &jobId);

// The job objects of a log line that make activity items: "queuedJob" when
// it is an object, then every element of the job arrays; `jobId` (when not
// empty) keeps those whose "jobId" is that text.
void forEachActivityJob(const QJsonObject &entry, const QString &jobId,
                        const std::function<void(const QJsonObject &)> &visit);

// Reads one line of the log (trimmed, without its line feed) as an entry:
// the whole line, or, when a write cut short left the start of another line
// before it, the entry that follows that torn start, so that one torn line
// never hides the entry after it. The result is where the entry begins in
// the line: 0 for a whole line, more for an entry after a torn start (which
// counts as a skipped line too), -1 when the line holds no entry.
qsizetype readLogLine(std::string_view line, QJsonObject &entry);

class JobLogIndex
{
public:
    explicit JobLogIndex(const QString &workspace);

    enum class Progress { Done, More, Failed };

    // Takes in what was appended since the last call, for about `budgetMs`
    // milliseconds (negative: until done). Failed when the log exists but
    // cannot be read (not a regular file, say); `error` then says why.
    Progress update(int budgetMs, QString &error);

    // How many bytes of the log are not taken in yet (the whole of a log
    // that was replaced); only looks at the file's status.
    qint64 lag() const;

    // The figures below hold after update() returned Done.
    qint64 entryCount() const { return m_entries + (m_tailObject ? 1 : 0); }
    qint64 skippedLines() const { return m_skipped + (m_tailSkipped ? 1 : 0); }
    QMap<QString, qint64> eventTypeCounts() const;
    // Activity items of the whole log, of one job when `jobId` is not empty.
    qint64 activityItemCount(const QString &jobId) const;

    enum class Lines { All, OfEventType, OfJob };
    // Calls `visit` with the line objects of the log, newest first, until it
    // returns false: all of them, those whose event type is `key`, or those
    // that name job `key`. False with `error` set when a read fails.
    bool visitNewestFirst(Lines lines, const QString &key, const std::function<bool(const QJsonObject &)> &visit,
                          QString &error);

private:
    // A line that names a job; the lines of one job are chained newest first.
    struct JobRef
    {
        qint64 offset;   // the line's first byte
        quint32 check;   // a second hash of the job id, against collisions
        quint32 items;   // activity items of the job in the line
        qint64 previous; // the job's line before, or -1
    };

    void reset();
    bool openLog(QFile &file, bool &missing, QString &error) const;
    void takeLine(qint64 offset, std::string_view line);
    void addJobRef(const QString &jobId, qint64 offset, quint32 items);
    // The newest line of the job (an index into m_refs), or -1.
    qint64 newestJobRef(const QString &jobId) const;
    bool readTail(QFile &file, qint64 size);
    bool readLineAt(QFile &file, qint64 offset, QByteArray &line) const;
    QByteArray fingerprintAt(QFile &file, qint64 end) const;

    QString m_workspace;
    QString m_path;
    std::unique_ptr<QFile> m_file; // open from a finished update to the next one
    // The log as it was last read: its identity, where the last complete
    // line ends, and the bytes before that point, to notice a rewrite.
    quint64 m_device = 0;
    quint64 m_inode = 0;
    qint64 m_indexedEnd = 0;
    qint64 m_scannedEnd = 0; // how far a line longer than a block has been searched for its end
    QByteArray m_fingerprint;
    bool m_known = false;

    qint64 m_entries = 0;
    qint64 m_skipped = 0;
    qint64 m_items = 0;
    QHash<QString, int> m_typeIds;
    std::vector<QString> m_typeNames;
    std::vector<qint64> m_typeCounts;
    std::vector<std::vector<qint64>> m_typeLines;
    std::vector<JobRef> m_refs;
    // Open addressing from a hash of the job id (never 0) to its newest line.
    std::vector<quint64> m_slotKeys;
    std::vector<qint64> m_slotHeads;
    qsizetype m_slotsUsed = 0;

    // The last line when it has no line feed yet: read when it changed.
    qint64 m_tailStart = 0;
    qint64 m_tailSize = 0;
    bool m_tailObject = false;
    bool m_tailSkipped = false;
    QJsonObject m_tail;
};

// The index of the job log of `workspace`, kept for the process (for a few
// workspaces at a time).
JobLogIndex &jobLogIndex(const QString &workspace);

// Forgets every kept index (for tests).
void forgetJobLogIndexes();

} // namespace orvo::server
