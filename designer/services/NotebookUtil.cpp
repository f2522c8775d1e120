/*
 * Shows the window and visits each tab in turn, so that its layout can measure the pages, then
 * hides it and restores the starting tab.
 */
#include "services/NotebookUtil.h"

#include <QLayout>
#include <QTabWidget>

namespace vestra {

void NotebookUtil::establishSize(QTabWidget *notebook)
{
    const int current = notebook->currentIndex();
    const int count = notebook->count();
    QWidget *window = notebook->window();

    window->show();
    for (int i = 0; i < count; ++i) {
        notebook->setCurrentIndex(i);
        if (window->layout())
            window->layout()->invalidate();
    }
    window->hide();
    notebook->setCurrentIndex(current);
}

} // namespace vestra
