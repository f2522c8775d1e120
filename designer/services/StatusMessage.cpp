/*
 * Routes short notes to a main window's status bar and stored-file refusals to both that bar and a
 * modal warning.
 */
#include "services/StatusMessage.h"

#include "model/StoreNotices.h"
#include "services/Prompter.h"

#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>

namespace vestra {

// QMainWindow creates an empty status bar when it has none, so asking can add one.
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

bool showPendingStoreNotices(QWidget *window)
{
    const QStringList texts = model::StoreNotices::takePending();
    if (texts.isEmpty())
        return false;
    // Stays until the next message replaces it.
    showStatusMessage(window, texts.last(), 0);
    // A box parented to a window behind a modal dialog could open underneath it.
    QWidget *modal = QApplication::activeModalWidget();
    runMessageBox(modal ? modal : window, QMessageBox::Warning, QStringLiteral("Quillmark"),
                  texts.join(QStringLiteral("\n\n")), Qt::PlainText, QString(), QMessageBox::Ok,
                  QMessageBox::Ok);
    return true;
}

} // namespace vestra
