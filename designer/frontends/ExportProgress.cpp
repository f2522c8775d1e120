/*
 * Paces a page-by-page export and lets the user stop it. The clock starts in the constructor; each
 * step then returns at once, or shows or updates the dialog and processes pending events.
 * Cancelling is sticky: once a step has returned false, later steps do too.
 */
#include "frontends/ExportProgress.h"

#include "frontends/FrontendText.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace vestra {

namespace {

constexpr int kDefaultShowAfterMs = 1000;
int gShowAfterMs = kDefaultShowAfterMs;

} // namespace

ExportProgress::ExportProgress(QWidget *window, const QString &title) : mWindow(window), mTitle(title)
{
    mTimer.start();
}

ExportProgress::~ExportProgress()
{
    // The guarded pointer is null if the window has already deleted its child, so the dialog is
    // not deleted twice.
    delete mDialog.data();
}

int ExportProgress::showAfterMs()
{
    return gShowAfterMs;
}

void ExportProgress::setShowAfterMs(int ms)
{
    gShowAfterMs = ms < 0 ? kDefaultShowAfterMs : ms;
}

bool ExportProgress::step(int done, int total)
{
    if (mCancelled)
        return false;
    if (!mShown) {
        // Before the dialog shows nothing else runs: the window cannot
        // change the document while it is read.
        if (mTimer.elapsed() < gShowAfterMs || done >= total)
            return true;
        mDialog = new QProgressDialog(mWindow);
        mDialog->setObjectName(QStringLiteral("exportProgress"));
        mDialog->setWindowTitle(mTitle);
        mDialog->setWindowModality(Qt::WindowModal);
        // Reaching the maximum must not hide or reset the dialog.
        mDialog->setAutoClose(false);
        mDialog->setAutoReset(false);
        mDialog->setMinimumDuration(0);
        mDialog->setRange(0, total);
        mDialog->show();
        mShown = true;
    }
    if (!mDialog) {
        // The window went, and its document with it.
        mCancelled = true;
        return false;
    }
    mDialog->setMaximum(total);
    mDialog->setValue(done);
    // Names the page under way: 2 done of 5 reads page 3, while 5 of 5 stays at 5.
    mDialog->setLabelText(FrontendText::tr("Exporting page %1 of %2…").arg(qMin(done + 1, total)).arg(total));
    QCoreApplication::processEvents();
    mCancelled = mDialog->wasCanceled();
    return !mCancelled;
}

} // namespace vestra
