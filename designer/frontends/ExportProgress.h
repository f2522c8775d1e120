#pragma once

// The progress of a long export over its window: a window-modal dialog with
// the page reached and a Cancel button, shown once the export has run for
// about a second; the window repaints while the export goes on.

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

class QProgressDialog;
class QWidget;

namespace vestra {

class ExportProgress
{
public:
    ExportProgress(QWidget *window, const QString &title);
    ~ExportProgress();
    ExportProgress(const ExportProgress &) = delete;
    ExportProgress &operator=(const ExportProgress &) = delete;

    // After `done` of `total` pages: shows or updates the dialog and lets
    // the window repaint; false once the user has cancelled.
    bool step(int done, int total);
    bool wasShown() const { return mShown; }

    // How long an export runs before the dialog shows, in ms.
    static int showAfterMs();
    // Tests show it at once with 0; a negative value restores the default.
    static void setShowAfterMs(int ms);

private:
    QPointer<QWidget> mWindow;
    QString mTitle;
    QElapsedTimer mTimer;
    // A child of the window, gone with it should the window go first.
    QPointer<QProgressDialog> mDialog;
    bool mShown = false;
    bool mCancelled = false;
};

} // namespace vestra
