// Feeds arbitrary bytes to the server as one HTTP request: framing, header
// and query readers and the routes over one scratch workspace, emptied
// before each input. No route may leave a hidden or half-written file, or a
// name with a control character, in the incoming folder.
#include "server/HttpFraming.h"
#include "server/RestRoutes.h"
#include "server/Workspace.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

QTemporaryDir *scratch = nullptr;

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

QString workspacePath()
{
    return scratch->filePath(QStringLiteral("ws"));
}

// Puts the one workspace back as it was made: its folders empty and no file
// beside them. Cheaper than making it anew for every input.
void emptyWorkspace()
{
    const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    const QDir root(workspacePath());
    QStringList folders = orvo::server::workspaceFolders();
    folders.append(QStringLiteral("."));
    for (const QString &folder : folders) {
        const QDir dir(root.filePath(folder));
        for (const QFileInfo &entry : dir.entryInfoList(all)) {
            const bool kept = folder == QLatin1String(".") && entry.isDir() && !entry.isSymLink();
            if (kept)
                continue;
            if (entry.isDir() && !entry.isSymLink())
                QDir(entry.filePath()).removeRecursively();
            else
                QFile::remove(entry.filePath());
        }
    }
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
    QString error;
    orvo::server::ensureWorkspace(workspacePath(), error);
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
    QString error;
    if (!ensureWorkspace(workspacePath(), error))
        return 0;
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
