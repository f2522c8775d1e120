#pragma once

// What the render worker has under way, kept in logs/render-journal.json so
// that a job whose output reached the print spool is never rendered again:
// not after the server was killed or stopped during a render, and not when
// the move that archives the job fails.
//
// An entry is written before the renderer starts ("rendering", with the
// output path it is given) and removed once the job has been archived. An
// entry found on a later pass tells what happened: a "rendering" job whose
// output lies in the print spool was spooled; a "spooled" or "failed" job
// waits only for its move. Entries belong to a job file of
// automation/processing by name and by the file's identity, so a new file
// under an old name is a new job.
//
// The dispatch worker keeps a journal of the same form in
// logs/dispatch-journal.json: an entry is written before lp is started
// ("dispatching") and becomes "submitted" with the sidecar as lp left it;
// its identity is the payload's inode and size, which the moves of a
// print-spool job keep and a touch does not change.
//
// The journal also keeps what the pass did with each job it archived
// ("finished"), from just before the move until the job log names it, so
// that a server killed or refused by logs/ before its pass was recorded
// carries those jobs into the job log on a later pass or start. A journal
// that could not be written stays in memory, and is used from there, until a
// write succeeds.

#include "server/PassListing.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace orvo::server {

class RenderJournal
{
public:
    enum class Kind { Render, Dispatch };

    struct Entry
    {
        QString fileName;   // the job file's name in its processing folder
        QString identity;   // the job file's identity (see identityOf); a sidecar's payload's
        QString jobId;
        QString outputPath; // the PDF the renderer was told to write
        QString state;      // "rendering", "spooled", "failed"; "dispatching", "submitted"
        QString startedAt;  // UTC, ISO 8601 with milliseconds
        QString error;      // the render's error text ("failed")
        bool reported = false; // a failed move was recorded once
        QJsonObject details;   // the dispatch: "printer", and once submitted "sidecar", "accepted", "error"
    };

    // A job the pass archived (or is archiving) that no record names yet.
    struct Finished
    {
        QString list;        // "renderedJobs", "dispatchedJobs", "failedJobs" or "heldJobs"
        QJsonObject job;     // the summary as the pass record names it
        QString identity;    // the identity of the file the move renames
        QString trackedPath; // that file's path before the move (the job's own when empty)
        bool moved = false;  // false while the move is under way
    };

    // A sidecar in the print spool that names a render's output.
    struct SpooledSidecar
    {
        QString state; // its print-spool folder: "incoming", "processing", ...
        QString path;
    };

    explicit RenderJournal(const QString &workspace, Kind kind = Kind::Render);

    // Reads the journal; a missing file is an empty journal. On failure the
    // error text names the file.
    bool load(QString &error);
    // Reads it for a pass over `files` (the jobs now in processing): the
    // entries of jobs that left processing are dropped.
    bool loadForPass(const QList<ListedJobFile> &files, QString &error);
    // Writes it through a temporary file and flushes it to the disk; an
    // empty journal removes the file. On failure the error text names the
    // folder, and the journal is kept in memory for the next load.
    bool save(QString &error);

    Entry *find(const QString &fileName);
    void put(const Entry &entry);
    void remove(const QString &fileName);
    // Drops the entries whose job file is not among `fileNames`; true when
    // one was dropped.
    bool keepOnly(const QStringList &fileNames);
    bool isEmpty() const { return m_entries.isEmpty() && m_finished.isEmpty(); }

    QList<Finished> &finished() { return m_finished; }

    QString path() const;

    // The job lists of the pass record that finished outcomes of `kind` go to.
    static QStringList outcomeLists(Kind kind);

    // The finished outcomes that no line of the job log names yet, each once
    // however often the journal holds it, as arrays by list. An outcome whose
    // move was under way is given to `settleUnmoved` first, which tells
    // whether the move happened (and may name the job's new place); when it
    // did not, the outcome is dropped. Outcomes the log names already are
    // dropped too, and the journal is saved when it changed. False when the
    // job log cannot be read: then nothing is carried, every outcome stays,
    // and `error` says why.
    bool outcomesToCarry(const std::function<bool(Finished &)> &settleUnmoved, QJsonObject &carried,
                         QString &error);

    // Inode, size and modification time: kept by the renames that move a job
    // between folders, new for a file written anew. Without `withTimes`,
    // inode and size alone, which a touch keeps too (a payload's).
    static QString identityOf(const QString &path, bool withTimes = true);

    // The identity without times of an open file (Unix), or an empty text.
    static QString identityOfOpenFile(int descriptor);

    // Whether two identities name the same file, compared by the fields both
    // have (an identity noted with times matches one without them).
    static bool sameIdentity(const QString &a, const QString &b);

    // The regular file of `folder` (relative to the workspace) with that
    // identity, or an empty text.
    static QString fileWithIdentity(const QString &workspace, const QString &folder, const QString &identity);

    // Whether the renderer's output reached the print spool: a sidecar in one
    // of the print-spool folders names it as its source and names `jobId` as
    // its automation job (another job's output is never taken for this one's).
    static bool outputSpooled(const QString &workspace, const QString &outputPath, const QString &startedAt,
                              const QString &jobId);
    static QList<SpooledSidecar> spooledSidecars(const QString &workspace, const QString &outputPath,
                                                 const QString &startedAt, const QString &jobId);

private:
    QString fileName() const;
    QString pendingKey() const;

    QString m_workspace;
    Kind m_kind;
    QList<Entry> m_entries;
    QList<Finished> m_finished;
};

// Hands `record` the finished outcomes of the journal of `kind` that no line
// of the job log names yet (see outcomesToCarry), after dropping the entries
// of jobs that left processing. A journal that cannot be read is left to the
// pass to report; a job log that cannot be read records nothing and is
// reported once. The result of `record`, or true when nothing was carried.
bool carryFinishedOutcomes(const QString &workspace, RenderJournal::Kind kind,
                           const std::function<bool(RenderJournal::Finished &)> &settleUnmoved,
                           const std::function<bool(const QJsonObject &, QString &)> &record, QString &error);

// Drops from the journal of `kind` the finished outcomes that `record` (a
// pass record now in the job log) names.
void forgetRecordedOutcomes(const QString &workspace, RenderJournal::Kind kind, const QJsonObject &record);

} // namespace orvo::server
