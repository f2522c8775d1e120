#include "shell/StartupView.h"

#include "shell/MainWindow.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vestra {

StartupView::StartupView(MainWindow *window) : QWidget(window), mWindow(window)
{
    setObjectName(QStringLiteral("StartupView"));
    auto *grid = new QGridLayout(this);
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("startupPanel"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Plain);
    auto *column = new QVBoxLayout(panel);
    auto *label = new QLabel(tr("Welcome to Quillmark. Let's get started:"), panel);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumSize(319, 53);
    column->addWidget(label);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding), 0, 0);
    grid->addWidget(panel, 1, 1);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding), 0, 2);
    grid->addItem(new QSpacerItem(20, 108, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
}

} // namespace vestra
