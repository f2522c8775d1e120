/*
 * Makes the toolkit's own file dialogs show their captions and names whole. An application-wide
 * event filter notices each QFileDialog being shown and, once the event loop has run, fits the
 * places list, then the header sections, then the dialog's width. The fit is repeated when a
 * folder is entered and when its contents have loaded, since the widths depend on the rows.
 */
#include "services/ToolkitDialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QSplitter>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStringList>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace vestra {

namespace {

// Widest share, in pixels, that a column's entries may claim; a longer caption still gets its full
// width.
constexpr int kWidestContent = 200;

// The toolkit looks these up in its own context.
const char *const kFileIconProviderTexts[] = {
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Folder"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "File"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Drive"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Shortcut"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Unknown"),
};

// Widens the places list beside the files ("Computer") to its longest name.
void fitSidebar(QFileDialog *dialog)
{
    // Found by the toolkit's internal object name. If that name or the splitter around the list is
    // absent, the dialog stays as it is.
    auto *sidebar = dialog->findChild<QListView *>(QStringLiteral("sidebar"));
    auto *splitter = sidebar ? qobject_cast<QSplitter *>(sidebar->parentWidget()) : nullptr;
    if (!splitter || splitter->count() < 2 || !sidebar->model())
        return;
    int want = 0;
    for (int row = 0; row < sidebar->model()->rowCount(); ++row)
        want = qMax(want, sidebar->sizeHintForIndex(sidebar->model()->index(row, 0)).width());
    // Room for the frame and a scroll bar is added even when no bar shows, so one appearing later
    // doesn't cut the names.
    want += sidebar->frameWidth() * 2 + sidebar->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    QList<int> sizes = splitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    // Never narrows the list, and leaves the files at least 240. With sizes 120 and 480 and a want
    // of 180, the total of 600 is enough and the split becomes 180 and 420.
    if (sizes.value(0) >= want || total < want + 240)
        return;
    sizes[1] = total - want;
    sizes[0] = want;
    splitter->setSizes(sizes);
}

// Widens the dialog, as far as its screen allows, until the detail view shows
// every column whole ("Date de modification" beside a long name).
void widenToColumns(QFileDialog *dialog, QTreeView *view)
{
    QHeaderView *header = view->header();
    if (!view->isVisible() || header->count() == 0)
        return;
    // The user can drag columns around, so the last one on screen is looked up by its visual
    // place; its right edge is the width of all columns together.
    const int last = header->logicalIndex(header->count() - 1);
    const int right = header->sectionPosition(last) + header->sectionSize(last);
    const int missing = right - view->viewport()->width();
    if (missing <= 0)
        return;
    const QScreen *screen = dialog->screen();
    const int room = screen ? screen->availableGeometry().width() - dialog->frameGeometry().width() : 0;
    // The two extra pixels keep rounding from leaving a scroll bar. Missing 100 with room for 60
    // grows the dialog by 60; no room, or no screen, leaves it alone.
    const int grow = std::min(missing + 2, room);
    if (grow <= 0)
        return;
    QRect place = dialog->geometry();
    // Growth goes to the right, and the dialog slides left only if that passes the screen's edge.
    place.setWidth(place.width() + grow);
    if (screen && place.right() > screen->availableGeometry().right())
        place.moveRight(screen->availableGeometry().right());
    dialog->setGeometry(place);
}

class HeaderFitter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *dialog = qobject_cast<QFileDialog *>(watched)) {
                // The timers and connections can fire after the dialog is gone; the guard then
                // reads null and the fit does nothing.
                const QPointer<QFileDialog> guard(dialog);
                auto fit = [guard] {
                    if (!guard)
                        return;
                    fitSidebar(guard);
                    for (QTreeView *view : guard->findChildren<QTreeView *>()) {
                        // Comes before widenToColumns(), which measures the section widths set
                        // here.
                        fitHeaderSections(view->header());
                        widenToColumns(guard, view);
                    }
                };
                // At the Show event the layout isn't settled, so the fit waits for the next turn
                // of the event loop.
                QTimer::singleShot(0, dialog, fit);
                // A dialog may be shown several times. The property marks it as connected, so the
                // signals aren't connected twice; the fit above still runs on each showing.
                if (!dialog->property("orvoHeadersFitted").toBool()) {
                    dialog->setProperty("orvoHeadersFitted", true);
                    connect(dialog, &QFileDialog::directoryEntered, dialog, [fit] { QTimer::singleShot(50, fit); });
                    // The rows, their sizes and dates arrive after the folder is
                    // entered, read by the model's own thread.
                    if (auto *files = dialog->findChild<QFileSystemModel *>())
                        connect(files, &QFileSystemModel::directoryLoaded, dialog,
                                [fit] { QTimer::singleShot(0, fit); });
                }
            }
        }
        // The base class lets the event through, so the dialog is shown as usual.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Asks in the toolkit's context, so the result is what the file dialogs themselves would show in
// the current language.
QStringList toolkitTexts()
{
    QStringList out;
    for (const char *text : kFileIconProviderTexts)
        out << QCoreApplication::translate("QAbstractFileIconProvider", text);
    return out;
}

void fitToolkitDialogHeaders(QApplication &app)
{
    // Owned by the application, which keeps the filter alive as long as events arrive.
    app.installEventFilter(new HeaderFitter(&app));
}

// Widens every visible section but the first to its caption and entries, then takes the sum from
// the first. If the others need 20 more and the first is 300 with a minimum of 200, it becomes
// 280; if they need 150, it stops at 200 and the header grows.
void fitHeaderSections(QHeaderView *header, int minimumFirst)
{
    if (!header || header->count() < 2)
        return;
    const int first = header->logicalIndex(0);
    const QFontMetrics metrics(header->font());
    const int padding = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) * 2
                        + header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + 8;
    int needed = 0;
    for (int visual = 1; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (header->isSectionHidden(logical))
            continue;
        const QString text = header->model()->headerData(logical, header->orientation()).toString();
        int want = metrics.horizontalAdvance(text) + padding;
        // The column's own entries too, within reason ("XML document").
        if (auto *view = qobject_cast<QAbstractItemView *>(header->parentWidget()))
            want = qMax(want, qMin(view->sizeHintForColumn(logical), kWidestContent));
        if (header->sectionSize(logical) < want) {
            needed += want - header->sectionSize(logical);
            header->resizeSection(logical, want);
        }
    }
    // Only a section the user may drag is shrunk; in the other modes the header or the program
    // sets its size.
    if (needed > 0 && header->sectionResizeMode(first) == QHeaderView::Interactive)
        header->resizeSection(first, qMax(minimumFirst, header->sectionSize(first) - needed));
}

} // namespace vestra
