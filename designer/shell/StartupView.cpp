/*
 * Fills the welcome page and turns its buttons into File calls on the main window it was given.
 * The recent projects menu is rebuilt from the settings at construction and on each changed()
 * signal, and every action carries the full path while showing the bare file name.
 */
#include "shell/StartupView.h"

#include "model/Settings.h"
#include "shell/File.h"
#include "shell/MainWindow.h"

#include <QAction>
#include <QCommandLinkButton>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>

namespace vestra {

StartupView::StartupView(MainWindow *window) : QWidget(window), mWindow(window)
{
    mUi.setupUi(this);
    mUi.titleLabel->setText(tr("Quillmark"));
    mUi.recentProjectButton->setEnabled(!model::Settings::recentFileList().isEmpty());
    loadRecentsMenu();
    connect(model::Settings::instance(), SIGNAL(changed()), this, SLOT(onSettingsChanged()));
}

StartupView::~StartupView()
{
    // The menu has no parent and setMenu takes no ownership, so it is freed here.
    delete mRecentMenu;
}

void StartupView::onNewProjectButtonClicked()
{
    File::newLabel(mWindow);
}

void StartupView::onOpenProjectButtonClicked()
{
    File::open(mWindow);
}

void StartupView::onOpenRecentAction()
{
    if (auto *action = qobject_cast<QAction *>(sender()))
        File::open(action->data().toString(), mWindow);
}

void StartupView::onSettingsChanged()
{
    loadRecentsMenu();
}

void StartupView::loadRecentsMenu()
{
    const QStringList files = model::Settings::recentFileList();
    auto *menu = new QMenu();
    for (const QString &file : files) {
        QAction *action = menu->addAction(QIcon(QStringLiteral(":/images/quillmark-logo-48.png")),
                                          QFileInfo(file).completeBaseName());
        action->setData(file);
        connect(action, SIGNAL(triggered()), this, SLOT(onOpenRecentAction()));
    }
    menu->setMinimumWidth(mUi.recentProjectButton->minimumWidth());
    mUi.recentProjectButton->setMenu(menu);
    mUi.recentProjectButton->setEnabled(!files.isEmpty());
    // Deletion is deferred because the change may arrive while an action of the old menu is still
    // being handled.
    if (mRecentMenu)
        mRecentMenu->deleteLater();
    mRecentMenu = menu;
}

} // namespace vestra
