#pragma once

// The job files a pass works through, listed without being read: each job's
// summary is taken from its file just before the pass works on it, so that a
// request answered while the pass yields (a cancel, a hold, an edit) is seen.

#include <QDir>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace orvo::server {

struct ListedJobFile
{
    QString queue; // "automation" or "printSpool"
    QString state;
    QString path;
};

enum class ListedQueues { Both, Automation, PrintSpool };

// The files of `state` in listing order: the automation files first, then
// the print-spool sidecars, each folder by file name.
QList<ListedJobFile> listedJobFiles(const QDir &workspace, const QString &state,
                                    ListedQueues queues = ListedQueues::Both);

// The job's summary as its file is now; empty when the file has gone.
QJsonObject currentJobSummary(const ListedJobFile &file);

} // namespace orvo::server
