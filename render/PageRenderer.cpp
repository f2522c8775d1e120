/*
 * Lays out and paints pages of labels by walking the job's items in order, because the variables'
 * values on a label depend on the items before it. The setters and the model's changed signal
 * recompute the page count and drop the kept walk states. printPage draws the crop marks, works
 * out whether labels need clipping and then walks, drawing the items that fall on the requested
 * page. Both print overloads set the sheet size and run printPage for the pages in order, on a
 * painter scaled to points. The const painting calls write the mutable cache and label clip, so
 * calls on one renderer must not overlap.
 */
#include "render/PageRenderer.h"

#include "merge/Merge.h"
#include "merge/None.h"
#include "merge/Record.h"
#include "model/Frame.h"
#include "model/Layout.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelImageObject.h"
#include "model/ModelObject.h"
#include "model/PainterState.h"
#include "model/PictureBudget.h"
#include "model/Variables.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <algorithm>
#include <cmath>

namespace vestra::model {

namespace {

const QColor labelOutlineColor(0, 0, 0, 255);
constexpr double outlineWidth = 0.25;
constexpr double cropMarkGap = 2.25;
constexpr double cropMarkLength = 18.0;

QPen outlinePen()
{
    return QPen(QBrush(labelOutlineColor), outlineWidth, Qt::SolidLine, Qt::SquareCap,
                Qt::BevelJoin);
}

// Everything about the variables that the counters depend on.
struct VariablePrint
{
    QString name;
    int type;
    int increment;
    QString step;
    QString initial;
    QString value;

    bool operator==(const VariablePrint &o) const
    {
        return name == o.name && type == o.type && increment == o.increment && step == o.step
               && initial == o.initial && value == o.value;
    }
};

// Taken afresh on every walk and compared with the cached list in jobCache, so a variable edited
// between two page calls discards the walk states built from its old value.
QList<VariablePrint> variablesPrint(const Variables &variables)
{
    QList<VariablePrint> print;
    for (auto it = variables.cbegin(); it != variables.cend(); ++it) {
        const Variable &v = it.value();
        print.append({it.key(), int(v.type()), int(v.increment()), v.stepSize(),
                      v.initialValue(), v.value()});
    }
    return print;
}

// Whether a path is exactly the rectangle of its bounds.
bool isRectangle(const QPainterPath &path)
{
    const QRectF r = path.boundingRect();
    // A closed rectangle has five elements, a move and four lines with the last one back at the
    // start; left open it has four.
    if (path.elementCount() < 4 || path.elementCount() > 5)
        return false;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        // The comparison is exact. A miss through rounding costs only the shortcut, since holds()
        // then tests against the path itself.
        if (e.isCurveTo() || (e.x != r.left() && e.x != r.right())
            || (e.y != r.top() && e.y != r.bottom()))
            return false;
    }
    return true;
}

// The rectangle, in the object's coordinates, that an object's drawing can
// cover whatever the record; null when it is not known beforehand. Barcodes
// are measured per record, text clips itself to its box.
QRectF staticReach(const ModelObject *object)
{
    // Normalized because a negative width or height would make an invalid rectangle that the
    // containment tests cannot use.
    const QRectF box = QRectF(0, 0, object->w().pt(), object->h().pt()).normalized();
    if (object->isBarcodeObject())
        return QRectF();
    if (object->canText())
        return box;
    if (const auto *image = qobject_cast<const ModelImageObject *>(object)) {
        // A drawing's content may lie outside its view box.
        if (!image->svg().isEmpty() || image->filenameNode().isField())
            return QRectF();
        return box;
    }
    // A stroke centred on the outline reaches half its width outwards. The full width leaves room
    // to spare: 2 pt instead of 1 pt for a 2 pt line.
    const double lw = object->lineWidth().pt();
    return box.adjusted(-lw, -lw, lw, lw);
}

} // namespace

// For the page being painted: the label's clip and where each object's
// content lands in the label.
struct PageRenderer::LabelClip
{
    QPainterPath path;
    QRectF rect;        // the path when it is a plain rectangle
    bool isRect = false;
    double slack = 0.5; // kept free of the edge for antialiasing
    bool always = false; // some content's reach is not known
    // Objects measured per record, with their transform into the label.
    QList<QPair<const ModelBarcodeObject *, QList<QTransform>>> barcodes;

    // The reach is first grown by the slack, so content that merely comes close to the edge
    // already counts as leaving. Plain rectangles take the cheaper rectangle test.
    bool holds(const QRectF &reach) const
    {
        const QRectF r = reach.adjusted(-slack, -slack, slack, slack);
        return isRect ? rect.contains(r) : path.contains(r);
    }
};

// The counters of the item walk between two items.
struct PageRenderer::WalkState
{
    explicit WalkState(const Variables &vars) : variables(vars) {}
    // Copying is how states are kept and resumed: the copy takes the variables along with the
    // positions, so both continue from the same item.
    WalkState(const WalkState &other) = default;
    WalkState &operator=(const WalkState &) = delete;

    // Position counted over all pages, including the positions skipped by the start item. The
    // position on the sheet is the remainder by mNItemsPerPage.
    int iItem = 0;
    // Counts finished copies in simple jobs and finished groups in collated merges; in uncollated
    // merges it is the copy within the current record and wraps to 0.
    int iCopy = 0;
    // Index into the selected records. It wraps to 0 after each group when collated, and otherwise
    // runs up to the number of records, which ends the walk.
    int iRecord = 0;
    int page = 0;
    Variables variables;
};

// Kept between page calls while neither the job nor the document changes.
struct PageRenderer::JobCache
{
    QList<merge::Record> allRecords; // shares the source's list: tells when it changes
    QList<merge::Record> records;    // the selected records
    QList<VariablePrint> variables;
    // The first walk state on the page asked for last, and the first one after it.
    std::unique_ptr<WalkState> pageStart;
    std::unique_ptr<WalkState> next;
};

PageRenderer::PageRenderer(const Model *model)
    : QObject(nullptr)
{
    if (model)
        setModel(model);
}

// Defined here, where JobCache and LabelClip are complete types, as the unique_ptr members need
// for deletion.
PageRenderer::~PageRenderer() = default;

// The model is borrowed, not owned: it has to stay alive until another one, or null, is set here.
void PageRenderer::setModel(const Model *model)
{
    if (mModel)
        disconnect(mModel, nullptr, this, nullptr);
    mModel = model;
    dropCache();
    if (!mModel)
        return;
    // Later changes and the first load go through the same slot, which is therefore called once
    // directly.
    connect(mModel, &Model::changed, this, &PageRenderer::onModelChanged);
    onModelChanged();
}

void PageRenderer::onModelChanged()
{
    dropCache();
    if (!mModel)
        return;
    // The merge, the origins and the items per page are read before updateNPages, which computes
    // from them. Without a frame the origins are empty and the count is 0, which makes an empty
    // job.
    mMerge = mModel->merge();
    const Frame *frame = mModel->frame(QStringLiteral("0"));
    mOrigins = frame ? frame->getOrigins() : QList<Point>();
    mNItemsPerPage = frame ? frame->nLabels() : 0;
    // By class name: a plugin that carries its own engine sees the host's
    // merge objects with the host's meta-objects.
    mIsMerge = mMerge && !mMerge->inherits("vestra::merge::None");
    updateNPages();
    emit changed();
}

// As in the other layout setters, the page count is updated and the cache dropped before changed()
// is emitted, so a slot that repaints at once sees the new layout. Kept states would be wrong, as
// they were reached with the old settings.
void PageRenderer::setNCopies(int nCopies)
{
    mNCopies = nCopies;
    updateNPages();
    dropCache();
    emit changed();
}

void PageRenderer::setStartItem(int startItem)
{
    mStartItem = startItem;
    updateNPages();
    dropCache();
    emit changed();
}

void PageRenderer::setIsCollated(bool isCollated)
{
    mIsCollated = isCollated;
    updateNPages();
    dropCache();
    emit changed();
}

void PageRenderer::setAreGroupsContiguous(bool areGroupsContiguous)
{
    mAreGroupsContiguous = areGroupsContiguous;
    updateNPages();
    dropCache();
    emit changed();
}

void PageRenderer::setPrintOutlines(bool printOutlines)
{
    mPrintOutlines = printOutlines;
    dropCache();
    emit changed();
}

void PageRenderer::setPrintCropMarks(bool printCropMarks)
{
    mPrintCropMarks = printCropMarks;
    dropCache();
    emit changed();
}

void PageRenderer::setPrintReverse(bool printReverse)
{
    mPrintReverse = printReverse;
    dropCache();
    emit changed();
}

// Affects only the printPage overload without a page number; the page count stays as it is.
void PageRenderer::setIPage(int iPage)
{
    mIPage = iPage;
    dropCache();
    emit changed();
}

QRectF PageRenderer::pageRect() const
{
    if (!mModel)
        return QRectF(0, 0, 0, 0);
    return QRectF(0, 0, mModel->tmplate().pageWidth().pt(), mModel->tmplate().pageHeight().pt());
}

// printItem indexes mOrigins by item modulo mNItemsPerPage. This check guarantees both a divisor
// above zero and an origin for every remainder.
bool PageRenderer::hasLabelPositions() const
{
    return mNItemsPerPage > 0 && mOrigins.size() >= mNItemsPerPage;
}

void PageRenderer::updateNPages()
{
    if (!mModel)
        return;

    // A frame without label positions cannot be printed: an empty job.
    if (!hasLabelPositions()) {
        mLastItem = -1;
        mNGroups = 0;
        mNItemsPerGroup = 0;
        mNPagesPerGroup = 0;
        mNItems = 0;
        mNPages = 0;
        return;
    }

    if (!mIsMerge) {
        // Positions count from 0: 5 copies from start item 3 end at 3 + 5 - 1 = 7, and with 4
        // labels per page that gives 7 / 4 + 1 = 2 pages.
        mLastItem = mNCopies + mStartItem - 1;
        mNItems = mNCopies;
        mNGroups = 1;
        mNItemsPerGroup = mNCopies;
    } else {
        const int nRecords = mMerge ? mMerge->nSelectedRecords() : 0;
        // A collated group is one run through all the records, repeated for each copy. Uncollated,
        // a group is all the copies of one record.
        if (mIsCollated) {
            mNItemsPerGroup = nRecords;
            mNGroups = mNCopies;
        } else {
            mNItemsPerGroup = mNCopies;
            mNGroups = nRecords;
        }
        if (mAreGroupsContiguous) {
            mLastItem = mNGroups * mNItemsPerGroup + mStartItem - 1;
        } else {
            // Each group starts on a new page, at the start position again. With 3 groups of 5
            // items, start item 2 and 4 labels per page, a group takes (2 + 5 - 1) / 4 + 1 = 2
            // pages. The last item is 2 * 2 * 4 + 2 + 5 - 1 = 22, so there are 6 pages.
            mNPagesPerGroup = (mStartItem + mNItemsPerGroup - 1) / mNItemsPerPage + 1;
            mLastItem = (mNGroups - 1) * mNPagesPerGroup * mNItemsPerPage + mStartItem
                        + mNItemsPerGroup - 1;
        }
        mNItems = mNGroups * mNItemsPerGroup;
    }
    mNPages = mLastItem / mNItemsPerPage + 1;
}

void PageRenderer::dropCache() const
{
    mCache.reset();
}

// Needs a model. Returns the cache after checking it against the current records and variables,
// and starts an empty one when either has changed.
PageRenderer::JobCache &PageRenderer::jobCache() const
{
    const QList<VariablePrint> print = variablesPrint(*mModel->constVariables());
    if (mCache) {
        // The cached list shares its buffer with the source. A change to the source then has to
        // move it to a buffer of its own, and the old address cannot be reused while the cache
        // holds it, so equal address and size mean the same list.
        const bool recordsKept =
            !mIsMerge || !mMerge
            || (mMerge->recordList().constData() == mCache->allRecords.constData()
                && mMerge->recordList().size() == mCache->allRecords.size());
        if (!recordsKept || !(mCache->variables == print))
            mCache.reset();
    }
    if (!mCache) {
        mCache = std::make_unique<JobCache>();
        mCache->variables = print;
        if (mIsMerge && mMerge) {
            mCache->allRecords = mMerge->recordList();
            mCache->records = mMerge->selectedRecords();
        }
    }
    return *mCache;
}

void PageRenderer::printPage(QPainter *painter) const
{
    printPage(painter, mIPage);
}

void PageRenderer::printPageToImage(QImage *image, int iPage, double scale) const
{
    // Paints over whatever the image holds; the background is left to the caller.
    QPainter painter(image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.scale(scale, scale);
    printPage(&painter, iPage);
}

void PageRenderer::printPage(QPainter *painter, int iPage) const
{
    if (!mModel || !painter)
        return;
    // Crop marks go first, beneath the labels. The label clip depends on the painter's current
    // scale and is read by printItem, so it is prepared for every page before the walk. Crop marks
    // are drawn even when the page number lies beyond the job.
    printCropMarks(painter);
    prepareLabelClip(painter);
    walk(painter, iPage);
}

// Tells whether another item is to be visited. Passing the page is enough to stop, because later
// items do not return to earlier pages. An uncollated merge ends by its records, since its copy
// counter wraps. That branch reads mCache, so jobCache() must have run before.
bool PageRenderer::walkGoesOn(const WalkState &state, int iPage) const
{
    if (state.page > iPage)
        return false;
    if (!mIsMerge || mIsCollated)
        return state.iCopy < mNCopies;
    return state.iRecord < mCache->records.size();
}

void PageRenderer::walk(QPainter *painter, int iPage) const
{
    // At least one copy is needed, as stepMerge takes remainders by the number of copies; the
    // empty record list is turned away below for the same reason.
    if (iPage < 0 || mNCopies < 1 || !hasLabelPositions())
        return;
    JobCache &cache = jobCache();
    if (mIsMerge && cache.records.isEmpty())
        return;

    // Resume from the latest kept state on or before the page: the walk up to
    // it does not depend on the page asked for.
    const WalkState *resume = nullptr;
    // When pages are printed in order, page 3 resumes from the state left behind by page 2 and
    // visits only its own items. Painting page 3 again resumes from its page start.
    for (const WalkState *kept : {cache.pageStart.get(), cache.next.get()}) {
        if (kept && kept->page <= iPage && (!resume || kept->page > resume->page))
            resume = kept;
    }
    // Works on a copy: the kept state must stay at its page's start, and the loop may replace the
    // very object that resume points to.
    WalkState state = resume ? WalkState(*resume) : WalkState(*mModel->constVariables());
    if (!resume)
        state.iItem = mStartItem;

    int previousPage = -1;
    while (walkGoesOn(state, iPage)) {
        if (state.page != previousPage) {
            previousPage = state.page;
            // Saved before the step, so the variables still hold the values for the first item on
            // the page.
            if (state.page == iPage && (!cache.pageStart || cache.pageStart->page != iPage))
                cache.pageStart = std::make_unique<WalkState>(state);
        }
        if (mIsMerge)
            stepMerge(state, painter, iPage);
        else
            stepSimple(state, painter, iPage);
    }
    // The walk has gone past the page, so this state is the start of the following one. When the
    // job ends within the page there is nothing to keep.
    if (state.page > iPage)
        cache.next = std::make_unique<WalkState>(state);
}

void PageRenderer::stepSimple(WalkState &state, QPainter *painter, int iPage) const
{
    // The position follows from the copy counter, so a resumed state continues at the right label.
    state.iItem = mStartItem + state.iCopy;
    if (state.page == iPage)
        printItem(painter, state.iItem, merge::Record(), state.variables);

    // In a simple job every item is also a copy, so both counters move together, after the label
    // has been drawn with the old values.
    state.variables.incrementVariablesOnItem();
    state.variables.incrementVariablesOnCopy();
    // True when the next item opens a new page: with 4 labels per page, item 3 is the last on page
    // 0 and (3 + 1) / 4 gives page 1.
    if ((state.iItem + 1) % mNItemsPerPage == 0)
        state.variables.incrementVariablesOnPage();
    state.page = (state.iItem + 1) / mNItemsPerPage;
    ++state.iCopy;
}

// Draws first and then moves on, so the first label shows the variables as they stand in the
// document. The record list must not be empty.
void PageRenderer::stepMerge(WalkState &state, QPainter *painter, int iPage) const
{
    const QList<merge::Record> &records = mCache->records;
    if (state.page == iPage)
        printItem(painter, state.iItem, records.at(state.iRecord), state.variables);

    bool groupDone = false;
    if (mIsCollated) {
        // Collated, the record changes with every item, and wrapping to 0 marks the end of a
        // group.
        state.iRecord = (state.iRecord + 1) % int(records.size());
        ++state.iItem;
        groupDone = state.iRecord == 0;
        if (groupDone) {
            ++state.iCopy;
            // Skips the rest of the group's last page. With 3 records, start item 2 and 4 labels
            // per page a group takes 2 pages, so the second group starts at 1 * 2 * 4 + 2 = 10,
            // which is position 2 on page 2.
            if (!mAreGroupsContiguous)
                state.iItem = state.iCopy * mNPagesPerGroup * mNItemsPerPage + mStartItem;
        }
        state.variables.incrementVariablesOnItem();
        if (groupDone)
            state.variables.incrementVariablesOnCopy();
    } else {
        // Uncollated, the copy changes with every item and the record advances only when the
        // copies wrap to 0.
        state.iCopy = (state.iCopy + 1) % mNCopies;
        ++state.iItem;
        groupDone = state.iCopy == 0;
        if (groupDone) {
            ++state.iRecord;
            if (!mAreGroupsContiguous)
                state.iItem = state.iRecord * mNPagesPerGroup * mNItemsPerPage + mStartItem;
        }
        state.variables.incrementVariablesOnItem();
        state.variables.incrementVariablesOnCopy();
        // Done when the record changes, after the increments for its last copy. Collated jobs make
        // no such call, as their copies span all the records.
        if (groupDone)
            state.variables.resetOnCopyVariables();
    }
    if (state.iItem % mNItemsPerPage == 0)
        state.variables.incrementVariablesOnPage();
    state.page = state.iItem / mNItemsPerPage;
}

void PageRenderer::printItem(QPainter *painter, int iItem, const merge::Record &record,
                             const Variables &variables) const
{
    if (iItem < 0)
        return;
    // Within range because walk() has already checked hasLabelPositions().
    const Point &o = mOrigins.at(iItem % mNItemsPerPage);
    const QPointF origin(o.x().pt(), o.y().pt());
    const bool clip = contentLeavesLabel(record, variables);
    if (!clip && !mModel->rotate() && !mPrintReverse) {
        // Drawn in page coordinates: a print engine writes no transform per label.
        mModel->draw(painter, origin, false, record, variables);
    } else {
        // Undoes the translation before the outline is drawn, which adds the origin itself.
        const PainterStateGuard guard(painter);
        painter->translate(origin);
        if (clip) {
            painter->save();
            // Set after the move to the label's origin but before printLabel rotates or mirrors,
            // because the frame's shape describes the label as it lies on the sheet.
            clipLabel(painter);
        }
        printLabel(painter, record, variables);
        if (clip)
            painter->restore();
    }
    // Drawn outside the clip, which would otherwise cut off the outer half of a line centred on
    // the label's edge.
    printOutline(painter, origin);
}

void PageRenderer::clipLabel(QPainter *painter) const
{
    if (const Frame *frame = mModel->frame(QStringLiteral("0")))
        painter->setClipPath(frame->clipPath(), Qt::ReplaceClip);
}

void PageRenderer::prepareLabelClip(const QPainter *painter) const
{
    // Starts out empty. Without a frame the path stays empty, which contentLeavesLabel takes as
    // nothing to clip to.
    mLabelClip = std::make_unique<LabelClip>();
    LabelClip &clip = *mLabelClip;
    const Frame *frame = mModel->frame(QStringLiteral("0"));
    if (!frame)
        return;
    clip.path = frame->clipPath();
    clip.isRect = isRectangle(clip.path);
    clip.rect = clip.path.boundingRect();
    // At least a device pixel, for pens that are one pixel wide at any scale.
    const double scale = std::sqrt(std::abs(painter->worldTransform().determinant()));
    if (scale > 0)
        clip.slack = std::max(clip.slack, 1.5 / scale);

    // The same rotation and mirroring, in the same order, as printLabel applies to the painter.
    // The two must be changed together, or the reach is tested in the wrong place.
    QTransform label;
    const double w = mModel->w().pt();
    if (mModel->rotate()) {
        label.rotate(-90.0);
        label.translate(-w, 0);
    }
    if (mPrintReverse) {
        label.translate(w, 0);
        label.scale(-1, 1);
    }
    for (const ModelObject *object : mModel->objectList()) {
        if (!object->isVisible())
            continue;
        // Qt applies the factors from left to right: the object's own matrix, then its position in
        // the label, then the label's rotation and mirroring.
        QList<QTransform> placements{object->matrix()
                                     * QTransform::fromTranslate(object->x0().pt(), object->y0().pt())
                                     * label};
        // The shadow covers the same area at an offset, so it can leave the label even when the
        // object itself does not.
        if (object->shadow())
            placements << object->matrix()
                              * QTransform::fromTranslate(object->x0().pt() + object->shadowX().pt(),
                                                          object->y0().pt() + object->shadowY().pt())
                              * label;
        if (object->isBarcodeObject()) {
            clip.barcodes.append({static_cast<const ModelBarcodeObject *>(object), placements});
            continue;
        }
        const QRectF reach = staticReach(object);
        for (const QTransform &placement : placements) {
            if (reach.isNull() || !clip.holds(placement.mapRect(reach))) {
                // One object with an unknown or outlying reach means every label gets the clip, so
                // the remaining objects need no look.
                clip.always = true;
                return;
            }
        }
    }
}

// Decides for one label. The other objects were settled once for the page, so only the barcodes,
// whose size varies with the record, are measured here.
bool PageRenderer::contentLeavesLabel(const merge::Record &record,
                                      const Variables &variables) const
{
    // Falls back to clipping when nothing is known, which costs a clip but keeps the content
    // inside the label.
    if (!mLabelClip || mLabelClip->always)
        return true;
    if (mLabelClip->path.isEmpty())
        return false; // no frame: nothing to clip to
    for (const auto &barcode : mLabelClip->barcodes) {
        const QRectF reach = barcode.first->printReach(record, variables);
        for (const QTransform &placement : barcode.second) {
            if (!reach.isEmpty() && !mLabelClip->holds(placement.mapRect(reach)))
                return true;
        }
    }
    return false;
}

void PageRenderer::printLabel(QPainter *painter, const merge::Record &record,
                              const Variables &variables) const
{
    const double w = mModel->w().pt();
    // Turns the label a quarter counter-clockwise and brings it back to the origin: point (x, y)
    // lands at (y, w - x). With w = 200 the corner (200, 0) goes to (0, 0) and the corner (0, 0)
    // to (0, 200).
    if (mModel->rotate()) {
        painter->rotate(-90.0);
        painter->translate(-w, 0);
    }
    // Mirrors within the label's own width, x becoming w - x: with w = 200, 20 goes to 180. It
    // comes after the rotation so that it acts in label coordinates, whichever way the label is
    // turned.
    if (mPrintReverse) {
        painter->translate(w, 0);
        painter->scale(-1, 1);
    }
    mModel->draw(painter, false, record, variables);
}

void PageRenderer::printOutline(QPainter *painter, const QPointF &origin) const
{
    if (!mPrintOutlines)
        return;
    const Frame *frame = mModel->frame(QStringLiteral("0"));
    if (!frame)
        return;
    const PainterStateGuard guard(painter);
    painter->setPen(outlinePen());
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(frame->path().translated(origin));
}

void PageRenderer::printCropMarks(QPainter *painter) const
{
    if (!mPrintCropMarks)
        return;
    const Frame *frame = mModel->frame(QStringLiteral("0"));
    if (!frame)
        return;

    const PainterStateGuard guard(painter);
    painter->setPen(outlinePen());
    painter->setBrush(Qt::NoBrush);

    const double w = frame->w().pt();
    const double h = frame->h().pt();
    const double pw = mModel->tmplate().pageWidth().pt();
    const double ph = mModel->tmplate().pageHeight().pt();
    // Cuts the coordinates to whole points, so 12.75 is drawn at 12.
    auto line = [painter](double x1, double y1, double x2, double y2) {
        painter->drawLine(int(x1), int(y1), int(x2), int(y2));
    };

    for (const Layout &layout : frame->layouts()) {
        const double x0 = layout.x0().pt();
        const double y0 = layout.y0().pt();
        const double dx = layout.dx().pt();
        const double dy = layout.dy().pt();
        // Far edge of the last column: x0 = 10, dx = 110, 3 columns and w = 100 give 10 + 220 +
        // 100 = 330. The marks stand around the whole block of labels, not between them.
        const double xMax = x0 + dx * (layout.nx() - 1) + w;
        const double yMax = y0 + dy * (layout.ny() - 1) + h;

        for (int ix = 0; ix < layout.nx(); ++ix) {
            const double xa = x0 + ix * dx;
            const double xb = xa + w;
            // Gap and length are both held to the sheet. With y0 = 10 the mark runs from 7.75 to 0
            // instead of -10.25; with y0 = 1 both ends are 0.
            const double y1 = std::max(y0 - cropMarkGap, 0.0);
            const double y2 = std::max(y1 - cropMarkLength, 0.0);
            const double y3 = std::min(yMax + cropMarkGap, ph);
            const double y4 = std::min(y3 + cropMarkLength, ph);
            line(xa, y1, xa, y2);
            line(xb, y1, xb, y2);
            line(xa, y3, xa, y4);
            line(xb, y3, xb, y4);
        }
        for (int iy = 0; iy < layout.ny(); ++iy) {
            const double ya = y0 + iy * dy;
            const double yb = ya + h;
            const double x1 = std::max(x0 - cropMarkGap, 0.0);
            const double x2 = std::max(x1 - cropMarkLength, 0.0);
            const double x3 = std::min(xMax + cropMarkGap, pw);
            const double x4 = std::min(x3 + cropMarkLength, pw);
            line(x1, ya, x2, ya);
            line(x1, yb, x2, yb);
            line(x3, ya, x4, ya);
            line(x3, yb, x4, yb);
        }
    }
}

bool PageRenderer::print(QPrinter *printer, const PageDone &pageDone) const
{
    if (!mModel || !printer)
        return false;
    // Puts the painter's origin at the corner of the paper instead of the printable area, as the
    // label origins are measured from the sheet's corner.
    printer->setFullPage(true);
    setSheet(printer);
    // Read after setSheet, since both rectangles follow the page size. Their ratio gives pixels
    // per point for each axis, which allows for printers with different resolutions across and
    // down.
    const QRectF device = printer->paperRect(QPrinter::DevicePixel);
    const QRectF points = printer->paperRect(QPrinter::Point);
    return printPages(printer, device.width() / points.width(), device.height() / points.height(), pageDone);
}

bool PageRenderer::print(QPdfWriter *writer) const
{
    if (!mModel || !writer)
        return false;
    setSheet(writer);
    const double scale = writer->resolution() / 72.0;
    return printPages(writer, scale, scale);
}

void PageRenderer::setSheet(QPagedPaintDevice *device) const
{
    // The page layout keeps the exact size, but Qt 6.4's PDF writer writes the
    // page box (and flips the y axis) in whole points: a 100 x 50 mm label
    // gives a 283 x 142 pt page.
    device->setPageSize(QPageSize(pageRect().size(), QPageSize::Point, QString(),
                                  QPageSize::FuzzyMatch));
    device->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

bool PageRenderer::printPages(QPagedPaintDevice *device, double sx, double sy, const PageDone &pageDone) const
{
    // Asked before the painter opens the device, so a job refused here starts no output.
    if (pageDone && !pageDone(0, mNPages))
        return false;
    QPainter painter;
    if (!painter.begin(device))
        return false;
    painter.scale(sx, sy);

    bool ok = true;
    for (int i = 0; i < mNPages; ++i) {
        // Opening the painter already provides the first page, so a new one is requested only from
        // the second page on.
        if (i > 0 && !device->newPage()) {
            ok = false;
            break;
        }
        printPage(&painter, i);
        if (pageDone && !pageDone(i + 1, mNPages)) {
            ok = false;
            break;
        }
    }
    // end() stands first so that it runs even after a stopped job; a failure to finish the output
    // also makes the result false.
    ok = painter.end() && ok;
    // The field pictures of this run are not needed any more.
    mModel->pictureBudget().releaseKeptFiles();
    return ok;
}

QString pageFilePath(const QString &outputPath, int iPage, int nPages)
{
    if (nPages < 2)
        return outputPath;
    // The complete base name keeps inner dots: page 0 of several for "out/a.b.tif" becomes
    // "out/a.b_0001.tif". Four digits are a minimum, so larger page numbers simply grow longer.
    const QFileInfo info(outputPath);
    const QString suffix = info.suffix().isEmpty() ? QStringLiteral("tiff") : info.suffix();
    return QStringLiteral("%1_%2.%3")
        .arg(QDir(info.path()).filePath(info.completeBaseName()))
        .arg(iPage + 1, 4, 10, QLatin1Char('0'))
        .arg(suffix);
}

} // namespace vestra::model
