/*
 * Thin wrappers that fix the options of two shared helpers, so that every write result except Ok
 * comes back as false.
 */
#include "production/ProductionFiles.h"

#include "plugins-api/AtomicFiles.h"
#include "services/StatusMessage.h"


namespace vestra {

bool writeProductionFile(const QString &path, const QByteArray &bytes)
{
    return orvo::files::writeFileThroughTemporary(path, bytes, true) == orvo::files::WriteResult::Ok;
}

void showProductionStatus(QWidget *mainWindow, const QString &text)
{
    showStatusMessage(mainWindow, text);
}

} // namespace vestra
