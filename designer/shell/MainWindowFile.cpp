// The main window's project-file commands, close question and recovery copies.

#include "model/Model.h"
#include "model/XmlLabelCreator.h"
#include "services/Prompter.h"
#include "services/UsersRoles.h"
#include "shell/AutoSave.h"
#include "shell/File.h"
#include "shell/MainWindow.h"
#include "shell/RecoveryCopiesDialog.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QPushButton>
#include <QStatusBar>
#include <QtDebug>

#include <memory>

namespace vestra {

void MainWindow::fileNew()
{
    File::newLabel(this);
}

void MainWindow::fileOpen()
{
    File::open(this);
}

void MainWindow::fileOpenRecent()
{
    // The path travels in the data of the action that fired the slot. Called directly, sender() is
    // null, the cast yields null and nothing opens.
    if (auto *action = qobject_cast<QAction *>(sender()))
        File::open(action->data().toString(), this);
}

void MainWindow::fileSave()
{
    if (!mModel)
        return;
    File::save(this);
    // The recovery copy goes only once the model reports no changes, so a save that leaves it
    // modified keeps the copy.
    if (mModel && !mModel->isModified())
        cleanupAutoSave();
}

void MainWindow::fileSaveAs()
{
    if (!mModel)
        return;
    File::saveAs(this);
    if (mModel && !mModel->isModified())
        cleanupAutoSave();
}

void MainWindow::fileClose()
{
    File::close(this);
}

void MainWindow::fileExit()
{
    File::exit();
}

// True lets the caller go on closing. With no model, or an unmodified one, no question is asked.
bool MainWindow::isOkToClose()
{
    if (!mModel || !mModel->isModified())
        return true;
    // The message is shown as rich text, so the project name is escaped; a name like "a<b" would
    // otherwise be read as markup.
    const QString text =
        QStringLiteral("<b>")
        + tr("Save changes to project \"%1\" before closing?").arg(mModel->shortName().toHtmlEscaped())
        + QStringLiteral("</b><p>") + tr("Your changes will be lost if you don't save them.")
        + QStringLiteral("</p>");
    switch (runMessageBox(this, QMessageBox::Warning, tr("Save project?"), text, Qt::RichText,
                          QString(), QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                          QMessageBox::Save)) {
    case QMessageBox::Save:
        // The save result is the answer: if it returns false, the window stays open and the
        // changes stay in memory.
        return File::save(this);
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (isOkToClose()) {
        // Settings are written only when the close goes ahead, not when the user cancels.
        writeSettings();
        event->accept();
    } else {
        event->ignore();
    }
}

QString MainWindow::autoSaveDirectoryPath() const
{
    return autosave::directoryPath();
}

QString MainWindow::autoSavePath() const
{
    if (!mModel)
        return QString();
    // mAutoSaveId is part of the file name along with the base name derived from the model.
    return QDir(autoSaveDirectoryPath())
        .filePath(autosave::copyFileName(autosave::baseNameFor(mModel), mAutoSaveId));
}

void MainWindow::onAutoSaveTimeout()
{
    if (!mModel || !mModel->isModified())
        return;
    const QString path = autoSavePath();
    if (path.isEmpty())
        return;
    // The file is written from the model that save() returns, not from the live one, and the
    // unique_ptr deletes it on every exit.
    std::unique_ptr<model::Model> copy(mModel->save());
    if (!copy)
        return;
    if (model::XmlLabelCreator::writeFile(copy.get(), path)) {
        // Recorded only after a successful write, so after a failure the member still names the
        // previous copy.
        mAutoSavePath = path;
        statusBar()->showMessage(tr("Autosaved recovery copy"), 3000);
    } else {
        qWarning() << "Autosave failed:" << path;
    }
}

void MainWindow::promptRecoveryCopiesIfAvailable()
{
    if (autosave::offerMade())
        return;
    const QList<autosave::Copy> copies = autosave::listCopies(autoSaveDirectoryPath());
    if (copies.isEmpty())
        return;
    // Marked before the box is shown, so choosing Later also counts as an offer. An empty listing
    // returns earlier and leaves the offer still to be made.
    autosave::setOfferMade();

    QMessageBox box(QMessageBox::Information, tr("Recovery Copies Available"),
                    tr("%n autosaved recovery copy/copies are available.", nullptr, int(copies.size())),
                    QMessageBox::NoButton, this);
    box.setInformativeText(tr("Open the recovery manager to review, open or delete them."));
    QPushButton *open = box.addButton(tr("Open Recovery Manager"), QMessageBox::AcceptRole);
    box.addButton(tr("Later"), QMessageBox::RejectRole);
    prompter().exec(&box);
    if (box.clickedButton() == open)
        fileRecoveryCopies();
}

void MainWindow::fileRecoveryCopies()
{
    RecoveryCopiesDialog dialog(autoSaveDirectoryPath(), this);
    prompter().exec(&dialog);
    // The dialog only reports a choice; the file is opened here after it has ended, and an empty
    // path means nothing was chosen.
    const QString path = dialog.chosenPath();
    if (!path.isEmpty())
        File::open(path, this);
}

} // namespace vestra

namespace vestra {

void MainWindow::fileTemplateDesigner()
{
    if (!requireActiveOperatorPermission(this, QStringLiteral("design"), tr("Template Designer")))
        return;
    File::templateDesigner(this);
}

} // namespace vestra
