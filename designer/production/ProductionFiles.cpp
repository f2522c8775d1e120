#include "production/ProductionFiles.h"

#include "plugins-api/AtomicFiles.h"

#include <QMainWindow>
#include <QStatusBar>

namespace vestra {

bool writeProductionFile(const QString &path, const QByteArray &bytes)
{
    return orvo::files::writeFileThroughTemporary(path, bytes, true) == orvo::files::WriteResult::Ok;
}

void showProductionStatus(QWidget *mainWindow, const QString &text)
{
    if (auto *window = qobject_cast<QMainWindow *>(mainWindow))
        window->statusBar()->showMessage(text, 5000);
}

} // namespace vestra
