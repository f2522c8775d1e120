/*
 * Flows items into rows. arrange does the work for both measuring and placing: heightForWidth runs
 * it without moving anything and setGeometry runs it for real, so the height asked for and the
 * rows laid out agree. FlowRow wraps such a layout in a widget and, when its width or its items
 * change, sets the measured height as its minimum height.
 */
#include "services/FlowLayout.h"

#include <QEvent>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace vestra {

FlowLayout::FlowLayout(QWidget *parent) : QLayout(parent) {}

FlowLayout::~FlowLayout()
{
    // A QLayout must delete its own items; the widgets in them belong to their parent widget.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    mItems.append(item);
}

int FlowLayout::count() const
{
    return int(mItems.size());
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    return mItems.value(index);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= mItems.size())
        return nullptr;
    return mItems.takeAt(index);
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const
{
    // One item per row at the least: as wide as the widest item.
    QSize size;
    for (const QLayoutItem *item : mItems)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const
{
    int width = minimumSize().width();
    if (mPrefersOneRow) {
        const QMargins margins = contentsMargins();
        int row = 0;
        for (const QLayoutItem *item : mItems)
            if (!item->isEmpty())
                row += (row > 0 ? horizontalGap() : 0) + item->sizeHint().width();
        width = std::max(width, row + margins.left() + margins.right());
    }
    return {width, heightForWidth(width)};
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

namespace {

int styleGap(const QWidget *widget, QStyle::PixelMetric metric, Qt::Orientation orientation)
{
    if (!widget)
        return 6;
    int gap = widget->style()->pixelMetric(metric, nullptr, widget);
    // A style may give a negative metric and state the gap per pair of controls instead; 6 pixels
    // stand in when neither answers.
    if (gap < 0)
        gap = widget->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton,
                                             orientation, nullptr, widget);
    return gap < 0 ? 6 : gap;
}

} // namespace

int FlowLayout::horizontalGap() const
{
    return spacing() >= 0 ? spacing()
                          : styleGap(parentWidget(), QStyle::PM_LayoutHorizontalSpacing, Qt::Horizontal);
}

int FlowLayout::verticalGap() const
{
    return spacing() >= 0 ? spacing()
                          : styleGap(parentWidget(), QStyle::PM_LayoutVerticalSpacing, Qt::Vertical);
}

int FlowLayout::arrange(const QRect &rect, bool apply) const
{
    const QMargins margins = contentsMargins();
    const QRect area = rect.marginsRemoved(margins);
    const int hGap = horizontalGap();
    const int vGap = verticalGap();
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    for (QLayoutItem *item : mItems) {
        if (item->isEmpty())
            continue;
        // An item wider than the area is narrowed to it, but not below its own minimum: a hint of
        // 400 with a minimum of 350 gets 350 in an area of 300.
        const QSize hint = item->sizeHint().boundedTo(QSize(std::max(area.width(), 1), QWIDGETSIZE_MAX))
                               .expandedTo(item->minimumSize());
        // With three items of 90, a gap of 6 and a width of 200, the third would end at 282 and
        // starts a new row. The first item of a row never wraps, however wide, so no row stays
        // empty.
        if (x > area.x() && x + hint.width() > area.x() + area.width()) {
            x = area.x();
            y += rowHeight + vGap;
            rowHeight = 0;
        }
        if (apply)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x += hint.width() + hGap;
        rowHeight = std::max(rowHeight, hint.height());
    }
    return y + rowHeight - rect.y() + margins.bottom();
}

FlowRow::FlowRow(QWidget *parent) : QWidget(parent), mFlow(new FlowLayout(this))
{
    mFlow->setContentsMargins(0, 0, 0, 0);
}

bool FlowRow::event(QEvent *event)
{
    const bool done = QWidget::event(event);
    // An item was added, shown or changed its text.
    if (event->type() == QEvent::LayoutRequest)
        fitHeight();
    return done;
}

void FlowRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitHeight();
}

void FlowRow::fitHeight()
{
    // Until it is laid out the row may be narrower than its widest item; measuring at that width
    // would ask for too many rows.
    const int needed = mFlow->heightForWidth(std::max(width(), mFlow->minimumSize().width()));
    // A new minimum sends the parent another layout request, so an unchanged one is not set again.
    if (minimumHeight() != needed)
        setMinimumHeight(needed);
}

} // namespace vestra
