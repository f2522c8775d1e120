#pragma once

#include <QWidget>

namespace vestra {
class MainWindow;

// The welcome page of an empty main window. Stand-in: the panel and its
// greeting; the project buttons come with the welcome page itself.
class StartupView : public QWidget
{
    Q_OBJECT

public:
    explicit StartupView(MainWindow *window);

private:
    MainWindow *mWindow;
};

} // namespace vestra
