/*
 * Shows product templates in a QListView, either as a list with rich text or as a grid of
 * thumbnails with plain names. The mode lives in the settings, and setMode brings the stored item
 * texts, the delegate and the cell size into line with it, because HTML text drawn by the grid's
 * delegate would show its tags. Filters hide rows in the view and leave the model untouched, so
 * row numbers stay valid. Hiding a row also deselects it, which keeps selectedTemplate from
 * returning something the user cannot see.
 */
#include "views/TemplatePicker.h"

#include "model/Frame.h"
#include "model/Settings.h"
#include "views/MiniPreviewPixmap.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QtDebug>

namespace vestra {

namespace {

// Icon and grid sizes are in pixels. The margin is taken off each cell's size hint, so a 160 by
// 140 cell holds an item of 152 by 132.
constexpr int kIconSize = 80;
constexpr int kGridWidth = 160;
constexpr int kGridHeight = 140;
constexpr int kGridMargin = 8;

// Draws an item's display text as rich text.
class HtmlDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();

        QTextDocument doc;
        doc.setHtml(opt.text);
        // The style draws the background, icon and selection with the text removed; otherwise the
        // raw HTML would appear beneath the formatted text.
        opt.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

        QAbstractTextDocumentLayout::PaintContext context;
        // The document knows nothing of the item's state, so the text colour is passed in. Both
        // cases use the active colour group, which keeps the text's colour when the window loses
        // focus.
        if (opt.state & QStyle::State_Selected)
            context.palette.setColor(QPalette::Text,
                                     opt.palette.color(QPalette::Active, QPalette::HighlightedText));
        else
            context.palette.setColor(QPalette::Text,
                                     opt.palette.color(QPalette::Active, QPalette::Text));

        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt);
        painter->save();
        // The document draws from its own origin, so the painter is moved to the text area and the
        // clip is expressed relative to it. The view reuses the painter for other items, hence
        // save and restore.
        painter->translate(textRect.topLeft());
        painter->setClipRect(textRect.translated(-textRect.topLeft()));
        doc.documentLayout()->draw(painter, context);
        painter->restore();
    }

    // Measured on the laid-out document, because the base class would measure the tags as ordinary
    // characters.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        QTextDocument doc;
        doc.setHtml(opt.text);
        doc.setTextWidth(opt.rect.width());
        return QSize(int(doc.idealWidth()), int(doc.size().height()));
    }
};

// The plain item drawing, in cells of one size: the name wraps within the
// cell's width instead of being cut at the thumbnail's.
class GridCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Ignores the item altogether, as the view is told that item sizes are uniform.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return {kGridWidth - kGridMargin, kGridHeight - kGridMargin};
    }
};

// Templates with the same sheet, frame shape and layouts draw the same
// thumbnail.
QString thumbnailKey(const model::Template &t)
{
    QString key = QStringLiteral("%1|%2|%3|%4|%5")
                      .arg(t.pageWidth().pt())
                      .arg(t.pageHeight().pt())
                      .arg(t.rollWidth().pt())
                      .arg(t.isRoll());
    // A template without a frame still gets a key, made of its sheet alone.
    const model::Frame *frame = t.frame();
    if (!frame)
        return key + QStringLiteral("|none");
    const QRectF bounds = frame->path().boundingRect();
    // Size alone does not settle the shape: a circle and an ellipse can share a bounding box. The
    // dynamic type's name and the number of path elements tell such frames apart.
    key += QStringLiteral("|%1|%2|%3|%4|%5|%6")
               .arg(frame->w().pt())
               .arg(frame->h().pt())
               .arg(frame->path().elementCount())
               .arg(bounds.width())
               .arg(bounds.height())
               .arg(typeid(*frame).name());
    // Every label position goes into the key, so equal labels placed differently on the sheet get
    // separate thumbnails.
    for (const model::Point &p : frame->getOrigins())
        key += QStringLiteral("|%1,%2").arg(p.x().pt()).arg(p.y().pt());
    return key;
}

} // namespace

// Renders a thumbnail for this one item. setTemplates uses the other constructor, which lets many
// items share an icon.
TemplatePickerItem::TemplatePickerItem(const model::Template &tmplate, QListView::ViewMode mode)
    : TemplatePickerItem(tmplate, mode,
                         QIcon(MiniPreviewPixmap(tmplate, kIconSize, kIconSize)))
{
}

TemplatePickerItem::TemplatePickerItem(const model::Template &tmplate, QListView::ViewMode mode,
                                       const QIcon &icon)
    : mTmplate(tmplate)
{
    setIcon(icon);
    // The whole name and description, for names that the grid cuts.
    setToolTip(tmplate.description().isEmpty() ? tmplate.name()
                                                : tmplate.name() + QLatin1Char('\n') + tmplate.description());
    setMode(mode);
    // Leaves out the editable and drag flags that a QStandardItem has by default, so a double
    // click cannot change the name.
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

QString TemplatePickerItem::displayText(const model::Template &t, QListView::ViewMode mode)
{
    // Plain text, as the grid's delegate draws it literally; escaping here would turn an ampersand
    // into a visible entity.
    if (mode == QListView::IconMode)
        return t.name();
    const model::Frame *frame = t.frame();
    const QString size = frame ? frame->sizeDescription(model::Settings::units()) : QString();
    const QString layout = frame ? frame->layoutDescription() : QString();
    // Names and descriptions are escaped because they may contain characters such as < or &, which
    // HTML would interpret. Without a frame the last two lines are empty but their breaks remain.
    return QStringLiteral("<b>") + t.name().toHtmlEscaped() + QStringLiteral("</b><br/>")
           + t.description().toHtmlEscaped() + QStringLiteral("<br/>") + size.toHtmlEscaped()
           + QStringLiteral("<br/>") + layout.toHtmlEscaped();
}

void TemplatePickerItem::setMode(QListView::ViewMode mode)
{
    if (mode != QListView::ListMode && mode != QListView::IconMode) {
        qWarning() << "TemplatePickerItem: unknown mode!";
        return;
    }
    // The finished text is stored, with sizes in the unit set at this moment. A later change of
    // unit shows only after setMode runs again.
    setData(displayText(mTmplate, mode), Qt::DisplayRole);
}

TemplatePicker::TemplatePicker(QWidget *parent) : QListView(parent)
{
    mModel = new QStandardItemModel(this);
    setModel(mModel);

    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setWordWrap(true);
    setIconSize(QSize(kIconSize, kIconSize));
    setSpacing(24);

    // Must follow setModel, since setMode walks the model's rows and asks for the selection.
    setMode(model::Settings::templatePickerMode());

    // Connected after setModel, which installs a new selection model; a connection made earlier
    // would watch the wrong object.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TemplatePicker::onSelectionChanged);
}

// Rows are added after those already present, and new rows start out visible, so a filter in force
// has to be applied again.
void TemplatePicker::setTemplates(const QList<model::Template> &templates)
{
    const QListView::ViewMode viewMode = mode();
    QHash<QString, QIcon> thumbnails;
    for (const model::Template &t : templates) {
        const QString key = thumbnailKey(t);
        auto found = thumbnails.constFind(key);
        // Rendering is the costly step, so it is done once per distinct key: a hundred products on
        // the same sheet need one pixmap. The cache lasts for this call.
        if (found == thumbnails.constEnd())
            found = thumbnails.insert(key, QIcon(MiniPreviewPixmap(t, kIconSize, kIconSize)));
        mModel->appendRow(new TemplatePickerItem(t, viewMode, found.value()));
    }
}

QListView::ViewMode TemplatePicker::mode() const
{
    return model::Settings::templatePickerMode();
}

void TemplatePicker::setMode(QListView::ViewMode viewMode)
{
    model::Settings::setTemplatePickerMode(viewMode);
    setViewMode(viewMode);

    // The cast relies on the rows being TemplatePickerItem objects, as setTemplates creates them.
    for (int row = 0; row < mModel->rowCount(); ++row)
        static_cast<TemplatePickerItem *>(mModel->item(row))->setMode(viewMode);

    QAbstractItemDelegate *old = itemDelegate();
    if (viewMode == QListView::ListMode) {
        setItemDelegate(new HtmlDelegate(this));
        setSpacing(8);
        // An empty size switches QListView's fixed grid off, so rows take their height from the
        // delegate.
        setGridSize(QSize());
    } else if (viewMode == QListView::IconMode) {
        setItemDelegate(new GridCellDelegate(this));
        setSpacing(24);
        // Cells wide enough for a vendor and part number on two lines.
        setGridSize(QSize(kGridWidth, kGridHeight));
    } else {
        qWarning() << "TemplatePicker: unknown mode!";
        // No new delegate was installed in this branch, so the current one must be kept.
        old = nullptr;
    }
    // A view does not own its delegate, so the replaced one would linger until the view itself is
    // destroyed. Deletion is deferred in case the delegate is still in use, and one with another
    // parent is left alone.
    if (old && old->parent() == this)
        old->deleteLater();

    centreSelection();
}

// Text, size and category must all match, while within sizes or categories one hit is enough. An
// empty search string matches everything; no size mask set, or an empty category list without
// anyCategory, matches nothing.
bool TemplatePicker::passesSearchFilter(const model::Template &t, const QString &searchString,
                                        bool isoMask, bool usMask, bool otherMask,
                                        bool anyCategory, const QStringList &categoryIds)
{
    const bool textOk = searchString.isEmpty()
                        || t.name().contains(searchString, Qt::CaseInsensitive)
                        || t.description().contains(searchString, Qt::CaseInsensitive);
    if (!textOk)
        return false;
    const bool sizeOk = (isoMask && t.isSizeIso()) || (usMask && t.isSizeUs())
                        || (otherMask && t.isSizeOther());
    if (!sizeOk)
        return false;
    if (anyCategory)
        return true;
    for (const QString &id : categoryIds)
        if (t.hasCategory(id))
            return true;
    return false;
}

TemplatePicker::HiddenMatches TemplatePicker::hiddenMatches(
    const QList<model::Template> &templates, const QString &searchString, bool isoMask,
    bool usMask, bool otherMask, bool anyCategory, const QStringList &categoryIds)
{
    HiddenMatches hidden;
    for (const model::Template &t : templates) {
        // Only the text decides here, with sizes and categories opened wide. Whatever fails this
        // test cannot be brought back by changing the other filters.
        if (!passesSearchFilter(t, searchString, true, true, true, true, {}))
            continue;
        hidden.any = true;
        const bool sizes = passesSearchFilter(t, searchString, isoMask, usMask, otherMask, true, {});
        const bool categories =
            passesSearchFilter(t, searchString, true, true, true, anyCategory, categoryIds);
        // Tells which single filter is to blame. A template of an unselected size in a selected
        // category sets bySizesAlone; one that fails on both counts sets neither flag. Different
        // templates may set both.
        hidden.bySizesAlone = hidden.bySizesAlone || (!sizes && categories);
        hidden.byCategoriesAlone = hidden.byCategoriesAlone || (sizes && !categories);
    }
    return hidden;
}

void TemplatePicker::applyFilter(const QString &searchString, bool isoMask, bool usMask,
                                 bool otherMask, bool anyCategory,
                                 const QStringList &categoryIds)
{
    for (int row = 0; row < mModel->rowCount(); ++row) {
        const auto *item = static_cast<const TemplatePickerItem *>(mModel->item(row));
        setRowShown(row, passesSearchFilter(item->templateRef(), searchString, isoMask, usMask, otherMask,
                                            anyCategory, categoryIds));
    }
    centreSelection();
}

void TemplatePicker::applyFilter(const QStringList &names)
{
    for (int row = 0; row < mModel->rowCount(); ++row) {
        const auto *item = static_cast<const TemplatePickerItem *>(mModel->item(row));
        // Compares whole names and respects case, unlike the search, which accepts any part in
        // either case.
        setRowShown(row, names.contains(item->templateRef().name(), Qt::CaseSensitive));
    }
    centreSelection();
}

model::Template TemplatePicker::selectedTemplate() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    // An empty selection gives a default-constructed template, so callers must be ready for one
    // that describes no product.
    if (selected.isEmpty())
        return model::Template();
    const auto *item = static_cast<const TemplatePickerItem *>(mModel->item(selected.first().row()));
    return item ? item->tmplate() : model::Template();
}

int TemplatePicker::shownCount() const
{
    int shown = 0;
    // The negated bool adds 1 for each visible row and 0 for each hidden one.
    for (int row = 0; row < mModel->rowCount(); ++row)
        shown += !isRowHidden(row);
    return shown;
}

void TemplatePicker::onSelectionChanged()
{
    // Also reached when a filter hides the selected row, so listeners learn that the selection is
    // gone.
    emit selectionChanged();
}

void TemplatePicker::setRowShown(int row, bool shown)
{
    setRowHidden(row, !shown);
    // Qt keeps a hidden row selected unless told otherwise. Showing the row again later does not
    // restore the selection.
    if (!shown)
        selectionModel()->select(mModel->index(row, 0), QItemSelectionModel::Deselect);
}

void TemplatePicker::centreSelection()
{
    // Called after filtering and mode changes, both of which move rows about. With nothing
    // selected the scroll position stays as it is.
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (!selected.isEmpty())
        scrollTo(selected.first(), QAbstractItemView::PositionAtCenter);
}

} // namespace vestra
