#include "server/PassListing.h"

#include "server/Listings.h"
#include "server/PassGate.h"
#include "server/Workspace.h"

#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace orvo::server {

namespace {

// Readable, visible files of a workspace folder by name, as the listings
// take them; a folder that is not a real folder of the workspace lists none.
QStringList listedNames(const QDir &workspace, const QString &relative, QString &folder)
{
    folder = workspaceFolderPath(workspace.path(), relative);
    if (folder.isEmpty())
        return {};
    // A folder of many thousand files takes a while: requests are served
    // meanwhile.
    QStringList names;
    PassGate &gate = PassGate::instance();
    QDirIterator entries(folder, QDir::Files | QDir::Readable);
    while (entries.hasNext()) {
        names.append(QFileInfo(entries.next()).fileName());
        if (names.size() % 64 == 0)
            gate.between();
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

QList<ListedJobFile> listedJobFiles(const QDir &workspace, const QString &state, ListedQueues queues)
{
    QList<ListedJobFile> files;
    QString folder;
    if (queues != ListedQueues::PrintSpool) {
        for (const QString &name : listedNames(workspace, QStringLiteral("automation/") + state, folder))
            files.append({QStringLiteral("automation"), state, folder + QLatin1Char('/') + name});
    }
    if (queues != ListedQueues::Automation) {
        for (const QString &name : listedNames(workspace, QStringLiteral("print-spool/") + state, folder)) {
            if (name.endsWith(kSidecarSuffix))
                files.append({QStringLiteral("printSpool"), state, folder + QLatin1Char('/') + name});
        }
    }
    return files;
}

QJsonObject currentJobSummary(const ListedJobFile &file)
{
    const QFileInfo info(file.path);
    if (!info.exists() && !info.isSymLink())
        return {};
    return jobSummary(file.queue, file.state, info);
}

} // namespace orvo::server
