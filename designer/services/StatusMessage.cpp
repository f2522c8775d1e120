#include "services/StatusMessage.h"

#include <QMainWindow>
#include <QStatusBar>

namespace vestra {

QStatusBar *statusBarOf(QWidget *window)
{
    auto *mainWindow = qobject_cast<QMainWindow *>(window);
    return mainWindow ? mainWindow->statusBar() : nullptr;
}

void showStatusMessage(QWidget *window, const QString &text, int timeout)
{
    if (QStatusBar *bar = statusBarOf(window))
        bar->showMessage(text, timeout);
}

} // namespace vestra
