#include "services/ToolkitDialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QTreeView>

namespace vestra {

namespace {

// The toolkit looks these up in its own context.
const char *const kFileIconProviderTexts[] = {
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Folder"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "File"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Drive"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Shortcut"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Unknown"),
};

class HeaderFitter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *dialog = qobject_cast<QFileDialog *>(watched)) {
                const QPointer<QFileDialog> guard(dialog);
                auto fit = [guard] {
                    if (!guard)
                        return;
                    for (QTreeView *view : guard->findChildren<QTreeView *>())
                        fitHeaderSections(view->header());
                };
                QTimer::singleShot(0, dialog, fit);
                if (!dialog->property("orvoHeadersFitted").toBool()) {
                    dialog->setProperty("orvoHeadersFitted", true);
                    connect(dialog, &QFileDialog::directoryEntered, dialog, [fit] { QTimer::singleShot(50, fit); });
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QStringList toolkitTexts()
{
    QStringList out;
    for (const char *text : kFileIconProviderTexts)
        out << QCoreApplication::translate("QAbstractFileIconProvider", text);
    return out;
}

void fitToolkitDialogHeaders(QApplication &app)
{
    app.installEventFilter(new HeaderFitter(&app));
}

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
        const int want = metrics.horizontalAdvance(text) + padding;
        if (header->sectionSize(logical) < want) {
            needed += want - header->sectionSize(logical);
            header->resizeSection(logical, want);
        }
    }
    if (needed > 0 && header->sectionResizeMode(first) == QHeaderView::Interactive)
        header->resizeSection(first, qMax(minimumFirst, header->sectionSize(first) - needed));
}

} // namespace vestra
