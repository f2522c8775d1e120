#pragma once

#include "ui_StartupView.h"

#include <QPointer>
#include <QWidget>

class QMenu;

namespace vestra {
class MainWindow;

// The welcome page of an empty main window: new, open and recent projects.
class StartupView : public QWidget
{
    Q_OBJECT

public:
    explicit StartupView(MainWindow *window);
    ~StartupView() override;

    const Ui_StartupView &ui() const { return mUi; }
    QMenu *recentMenu() const { return mRecentMenu; }

public slots:
    void loadRecentsMenu();

private slots:
    void onNewProjectButtonClicked();
    void onOpenProjectButtonClicked();
    void onOpenRecentAction();
    void onSettingsChanged();

private:
    MainWindow *mWindow;
    Ui_StartupView mUi;
    QPointer<QMenu> mRecentMenu;
};

} // namespace vestra
