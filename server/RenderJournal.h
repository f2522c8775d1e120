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
// The journal also keeps what the pass did with each job it archived
// ("finished"), from just before the move until the pass record names it, so
// that a server killed before its pass was recorded carries those jobs into
// the job log when it next renders or starts.

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace orvo::server {

class RenderJournal
{
public:
    struct Entry
    {
        QString fileName;   // the job file's name in automation/processing
        QString identity;   // the job file's identity (see identityOf)
        QString jobId;
        QString outputPath; // the PDF the renderer was told to write
        QString state;      // "rendering", "spooled" or "failed"
        QString startedAt;  // UTC, ISO 8601 with milliseconds
        QString error;      // the render's error text ("failed")
        bool reported = false; // a failed move was recorded once
    };

    // A job the pass archived (or is archiving) that no record names yet.
    struct Finished
    {
        QString list;      // "renderedJobs" or "failedJobs"
        QJsonObject job;   // the summary as the pass record names it
        QString identity;  // the job file's identity (kept by the move)
        bool moved = false; // false while the move is under way
    };

    // A sidecar in the print spool that names a render's output.
    struct SpooledSidecar
    {
        QString state; // its print-spool folder: "incoming", "processing", ...
        QString path;
    };

    explicit RenderJournal(const QString &workspace);

    // Reads the journal; a missing file is an empty journal. On failure the
    // error text names the file.
    bool load(QString &error);
    // Writes it through a temporary file; an empty journal removes the file.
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

    // Inode, size and modification time: kept by the renames that move a job
    // between folders, new for a file written anew.
    static QString identityOf(const QString &path);

    // Whether the renderer's output reached the print spool: a sidecar in one
    // of the print-spool folders names it as its source and names `jobId` as
    // its automation job (another job's output is never taken for this one's).
    static bool outputSpooled(const QString &workspace, const QString &outputPath, const QString &startedAt,
                              const QString &jobId);
    static QList<SpooledSidecar> spooledSidecars(const QString &workspace, const QString &outputPath,
                                                 const QString &startedAt, const QString &jobId);

private:
    QString m_workspace;
    QList<Entry> m_entries;
    QList<Finished> m_finished;
};

} // namespace orvo::server
