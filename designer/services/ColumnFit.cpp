/*
 * Fits the columns of table and tree views into the visible width and gives cut-off cells a tool
 * tip. fitColumns puts one ColumnFitter on a view, as its child, and reuses it on later calls; the
 * fitter measures the wanted widths, passes them to shareColumnWidths and resizes the header, both
 * at once and when the viewport's width changes. Its first creation also asks for a
 * CutTextToolTip. Both helpers filter the viewport's events, are deleted with the view and are
 * found again among its children.
 */
#include "services/ColumnFit.h"

#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPointer>
#include <QStyle>
#include <QTableView>
#include <QToolTip>
#include <QTreeView>

#include <algorithm>
#include <numeric>

namespace vestra {

namespace {

constexpr int kMinimumColumnWidth = 48;

// What each column needs for its contents and its header.
template<typename View>
QList<int> wantedWidths(View *view, const QHeaderView *header)
{
    // Called through the base class because the table and tree views make sizeHintForColumn
    // protected in their own classes. A hidden column wants 0, so it takes no room from the
    // others.
    const QAbstractItemView *items = view;
    QList<int> widths;
    const int columns = view->model() ? view->model()->columnCount(view->rootIndex()) : 0;
    for (int c = 0; c < columns; ++c)
        widths << (view->isColumnHidden(c)
                       ? 0
                       : std::max(items->sizeHintForColumn(c), header->sectionSizeHint(c)));
    return widths;
}

template<typename View>
void applyFit(View *view, QHeaderView *header, int yielding)
{
    const QList<int> wanted = wantedWidths(view, header);
    if (wanted.isEmpty())
        return;
    const QList<int> widths =
        shareColumnWidths(wanted, view->viewport()->width(), kMinimumColumnWidth, yielding);
    for (int c = 0; c < widths.size(); ++c)
        if (!view->isColumnHidden(c))
            header->resizeSection(c, widths.at(c));
}

// Fits the columns again when the visible width changes.
template<typename View>
class ColumnFitter : public QObject
{
public:
    ColumnFitter(View *view, QHeaderView *header, int yielding)
        : QObject(view), mView(view), mHeader(header), mYielding(yielding)
    {
        view->viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize && mView) {
            const int width = mView->viewport()->width();
            // A change of height alone needs no new fit. The width is stored before fitting, so a
            // resize event set off by the fit itself ends here when the width is the same.
            if (width != mWidth) {
                mWidth = width;
                applyFit(mView.data(), mHeader.data(), mYielding);
            }
        }
        return false;
    }

    void fitNow(int yielding)
    {
        // Fits even when the width is unchanged, since the contents may have changed. The column
        // named last is the one that later resizes narrow first.
        mYielding = yielding;
        mWidth = mView->viewport()->width();
        applyFit(mView.data(), mHeader.data(), mYielding);
    }

private:
    QPointer<View> mView;
    QPointer<QHeaderView> mHeader;
    int mYielding = -1;
    int mWidth = -1;
};

template<typename View>
void fitColumns(View *view, QHeaderView *header, int yielding = -1)
{
    if (!view || !header)
        return;
    ColumnFitter<View> *fitter = nullptr;
    // The fitter has no Q_OBJECT, so findChild and qobject_cast could not tell it apart;
    // dynamic_cast can.
    for (QObject *child : view->children())
        if ((fitter = dynamic_cast<ColumnFitter<View> *>(child)))
            break;
    if (!fitter) {
        fitter = new ColumnFitter<View>(view, header, yielding);
        showCutTextAsToolTip(view);
    }
    fitter->fitNow(yielding);
}

class CutTextToolTip : public QObject
{
public:
    explicit CutTextToolTip(QAbstractItemView *view) : QObject(view), mView(view)
    {
        view->viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip || !mView)
            return false;
        auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = mView->indexAt(help->pos());
        if (!index.isValid() || index.data(Qt::ToolTipRole).isValid())
            return false;
        const QString text = index.data(Qt::DisplayRole).toString();
        const QRect cell = mView->visualRect(index);
        if (text.isEmpty() || mView->sizeHintForIndex(index).width() <= cell.width())
            return false;
        QToolTip::showText(help->globalPos(), text, mView->viewport(), cell);
        return true;
    }

private:
    QPointer<QAbstractItemView> mView;
};

} // namespace

QList<int> shareColumnWidths(const QList<int> &wanted, int available, int minimum)
{
    const int total = std::accumulate(wanted.cbegin(), wanted.cend(), 0);
    if (total <= available)
        return wanted;
    QList<int> sorted = wanted;
    std::sort(sorted.begin(), sorted.end());
    // The cap is one equal share of what the columns narrower than it leave.
    int remaining = std::max(available, 0);
    int cap = 0;
    // Example: wanting 50, 100 and 300 in 300 pixels, the shares are 100, then 250 / 2 = 125, then
    // 150; the first two fit and the third is capped at 150.
    for (int i = 0; i < sorted.size(); ++i) {
        const int share = remaining / int(sorted.size() - i);
        if (sorted.at(i) > share) {
            cap = share;
            break;
        }
        remaining -= sorted.at(i);
    }
    // Four columns wanting 60 in 100 pixels get a cap of 25, raised to 48 with that minimum: 192
    // in all, which overflows.
    cap = std::max(cap, minimum);
    QList<int> widths;
    widths.reserve(wanted.size());
    for (int width : wanted)
        widths << std::min(width, cap);
    return widths;
}

QList<int> shareColumnWidths(const QList<int> &wanted, int available, int minimum, int yielding)
{
    const int total = std::accumulate(wanted.cbegin(), wanted.cend(), 0);
    if (total <= available || yielding < 0 || yielding >= wanted.size())
        return shareColumnWidths(wanted, available, minimum);
    QList<int> widths = wanted;
    // Takes the whole excess from the one column: wanting 100 and 400 in 300 pixels, the second
    // goes down to 200. If the minimum stops it early, the equal share below narrows the rest.
    widths[yielding] = std::max(minimum, std::min(wanted.at(yielding), wanted.at(yielding) - (total - available)));
    if (std::accumulate(widths.cbegin(), widths.cend(), 0) <= available)
        return widths;
    return shareColumnWidths(widths, available, minimum);
}

void fitColumnsToView(QTableView *view)
{
    fitColumns(view, view ? view->horizontalHeader() : nullptr);
}

void fitColumnsToView(QTableView *view, int yielding)
{
    fitColumns(view, view ? view->horizontalHeader() : nullptr, yielding);
}

void fitColumnsToView(QTreeView *view)
{
    fitColumns(view, view ? view->header() : nullptr);
}

int wholeColumnsWidth(QTreeView *view)
{
    if (!view)
        return 0;
    // Style and font must be applied first, or the size hints could be measured with the wrong
    // ones.
    view->ensurePolished();
    const QList<int> wanted = wantedWidths(view, view->header());
    return std::accumulate(wanted.cbegin(), wanted.cend(), 0) + 2 * view->frameWidth()
           + view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
}

void showCutTextAsToolTip(QAbstractItemView *view)
{
    if (!view)
        return;
    for (QObject *child : view->children())
        if (dynamic_cast<CutTextToolTip *>(child))
            return;
    new CutTextToolTip(view);
}

} // namespace vestra
