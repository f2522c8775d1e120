// Feeds arbitrary bytes to the server as one HTTP request: framing, header
// and query readers and the routes over one scratch workspace, emptied
// before each input (only the folders that the previous one changed). No route may leave a hidden or half-written file, or a
// name with a control character, in the incoming folder.
#include "server/HttpFraming.h"
#include "server/RestRoutes.h"
#include "server/Workspace.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

QTemporaryDir *scratch = nullptr;
// Folders of the workspace (relative, "." for the root) and the parents of
// its queue folders; the watch on each tells which ones an input changed.
QStringList folders;
QSet<QString> kept;
int watcher = -1;
QHash<int, QString> watches;

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

QString workspacePath()
{
    return scratch->filePath(QStringLiteral("ws"));
}

void watchFolders()
{
    watches.clear();
    if (watcher < 0)
        return;
    for (const QString &folder : folders) {
        const QByteArray path = QFile::encodeName(QDir(workspacePath()).filePath(folder));
        const int watch = inotify_add_watch(watcher, path.constData(),
                                            IN_CREATE | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF);
        if (watch >= 0)
            watches.insert(watch, folder);
    }
}

// The folders that something was added to since the last call; all of them
// when the watches cannot tell (or a folder itself went away).
QSet<QString> changedFolders(bool &lost)
{
    QSet<QString> changed;
    lost = watcher < 0;
    alignas(inotify_event) char buffer[16384];
    for (;;) {
        const ssize_t got = watcher < 0 ? -1 : read(watcher, buffer, sizeof buffer);
        if (got <= 0)
            break;
        for (ssize_t at = 0; at < got;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            if (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_Q_OVERFLOW))
                lost = true;
            changed.insert(watches.value(event->wd));
            at += ssize_t(sizeof(inotify_event)) + event->len;
        }
    }
    if (lost)
        changed = QSet<QString>(folders.cbegin(), folders.cend());
    return changed;
}

// Puts the one workspace back as it was made: its folders empty and nothing
// beside them. Only the folders that the input changed are read again.
void emptyWorkspace()
{
    bool lost = false;
    const QSet<QString> changed = changedFolders(lost);
    const QDir root(workspacePath());
    const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QString &folder : changed) {
        for (const QFileInfo &entry : QDir(root.filePath(folder)).entryInfoList(all)) {
            const bool realFolder = entry.isDir() && !entry.isSymLink();
            if (realFolder && kept.contains(root.relativeFilePath(entry.filePath())))
                continue;
            if (realFolder)
                QDir(entry.filePath()).removeRecursively();
            else
                QFile::remove(entry.filePath());
        }
    }
    if (lost) {
        QString error;
        orvo::server::ensureWorkspace(workspacePath(), error);
        watchFolders();
    }
    // What the emptying itself reported.
    changedFolders(lost);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    qInstallMessageHandler(quiet);
    // In memory where there is such a folder: the routes sync what they
    // write. Removed when the run ends.
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm/orvo-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/orvo-fuzz-XXXXXX"));
    scratch = &dir;
    folders = QStringList{QStringLiteral(".")};
    for (const QString &folder : orvo::server::workspaceFolders()) {
        for (QString path = folder; path != QLatin1String("."); path = QFileInfo(path).path()) {
            kept.insert(path);
            if (!folders.contains(path))
                folders.append(path);
        }
    }
    QString error;
    orvo::server::ensureWorkspace(workspacePath(), error);
    watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    watchFolders();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orvo::server;
    const QByteArray request(reinterpret_cast<const char *>(data), qsizetype(size));

    const HttpRequestParts parts = splitHttpRequest(request);
    declaredContentLength(request);
    httpHeaderValue(request, "host");
    queryParameterString(parts.query, "jobId");
    queryParameterInt(parts.query, "limit", 25);

    // The render route would start a program: it is left out.
    if (parts.path == "/automation/jobs/render")
        return 0;
    emptyWorkspace();
    const QByteArray answer = routeHttpRequest(workspacePath(), request, QStringLiteral("/nonexistent/batch"));
    if (!answer.startsWith("HTTP/1.1 "))
        __builtin_trap();

    const QStringList names = QDir(workspacePath() + QStringLiteral("/automation/incoming"))
                                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const bool control = std::any_of(name.cbegin(), name.cend(),
                                         [](QChar c) { return c.category() == QChar::Other_Control; });
        if (name.startsWith(QLatin1Char('.')) || control)
            __builtin_trap();
    }
    return 0;
}
