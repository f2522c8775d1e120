/*
 * Puts one shared event filter on the spin boxes and combo boxes inside a scroll area. Wheel
 * events over a field without the focus go to one of the area's scroll bars; a focused field keeps
 * them.
 */
#include "shell/WheelGuard.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace vestra {

namespace {

class WheelGuard : public QObject
{
public:
    explicit WheelGuard(QScrollArea *area) : QObject(area), mArea(area) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        const auto *field = qobject_cast<QWidget *>(watched);
        if (!field || field->hasFocus())
            return false;
        const auto *wheel = static_cast<QWheelEvent *>(event);
        // Any vertical part wins: a delta of (30, 120) goes whole to the vertical bar, (30, 0) to
        // the horizontal one.
        QScrollBar *bar = wheel->angleDelta().y() != 0 ? mArea->verticalScrollBar()
                                                       : mArea->horizontalScrollBar();
        QCoreApplication::sendEvent(bar, event);
        // Stops the event here, so the field's value stays unchanged.
        return true;
    }

private:
    QScrollArea *mArea;
};

} // namespace

void guardFieldsFromTheWheel(QScrollArea *area)
{
    if (!area || !area->widget())
        return;
    // The area owns the guard, which serves all its fields.
    auto *guard = new WheelGuard(area);
    for (QWidget *w : area->widget()->findChildren<QWidget *>()) {
        if (!qobject_cast<QAbstractSpinBox *>(w) && !qobject_cast<QComboBox *>(w))
            continue;
        // The wheel would give the field the focus before the guard saw it.
        if (w->focusPolicy() == Qt::WheelFocus)
            w->setFocusPolicy(Qt::StrongFocus);
        w->installEventFilter(guard);
    }
}

} // namespace vestra
