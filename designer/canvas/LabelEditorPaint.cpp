// Painting of the label canvas, layer by layer.

#include "canvas/CanvasPaintMath.h"
#include "canvas/LabelEditor.h"
#include "merge/Record.h"
#include "model/Frame.h"
#include "model/FrameRect.h"
#include "model/Markup.h"
#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/Settings.h"
#include "model/Variables.h"
#include "render/ColorManagement.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QSet>
#include <cmath>

namespace vestra {

using model::Distance;
using model::Settings;

// Colours with an alpha below 255 are blended over what is already painted, so their result
// depends on layer order. The shadow's 64 grey at alpha 128 over the 192 background gives roughly
// 128.
const QColor LabelEditor::backgroundColor(192, 192, 192, 255);
const QColor LabelEditor::shadowColor(64, 64, 64, 128);
const QColor LabelEditor::labelColor(255, 255, 255, 255);
const QColor LabelEditor::labelOutlineColor(0, 0, 0, 255);
const QColor LabelEditor::gridLineColor(192, 192, 192, 255);
const QColor LabelEditor::gridMinorLineColor(218, 222, 227, 255);
const QColor LabelEditor::markupLineColor(240, 99, 99, 255);
const QColor LabelEditor::guideLineColor(68, 124, 255, 190);
const QColor LabelEditor::snapIndicatorColor(0, 176, 132, 220);
const QColor LabelEditor::prepressBleedColor(0, 128, 220, 180);
const QColor LabelEditor::prepressMarginColor(245, 130, 32, 190);
const QColor LabelEditor::prepressSafetyColor(0, 150, 110, 190);
const QColor LabelEditor::selectRegionFillColor(192, 192, 255, 128);
const QColor LabelEditor::selectRegionOutlineColor(0, 0, 255, 128);

namespace {

QPen cosmeticPen(const QColor &color, double width, Qt::PenStyle style = Qt::SolidLine)
{
    // A cosmetic pen ignores the painter's scale, so callers pass 1, 2 or 3 directly and lines
    // keep their thickness at every zoom. Other pixel-sized lengths in this code are divided by
    // mScale instead.
    QPen pen(color, width, style, Qt::SquareCap, Qt::BevelJoin);
    pen.setCosmetic(true);
    return pen;
}

// Switches a label-coordinate painter to the frame's own coordinates.
void toFrameCoordinates(QPainter *painter, const model::Model *model, const model::Frame *frame)
{
    // For a rotated label a frame point (x, y) lands on (y, w - x). Corner (w, 0) goes to the
    // origin and (w, h) to (h, 0), so the frame fills a box h wide and w high. The painter's
    // transform is changed in place, so callers save and restore around this.
    if (model->rotate()) {
        painter->rotate(-90);
        painter->translate(-frame->w().pt(), 0);
    }
}

QFont badgeFont(QFont font, double scale)
{
    font.setWeight(QFont::Bold);
    // The painter's scale multiplies the font again, which cancels the division. At scale 2 the
    // font is 5 points and shows as 10.
    font.setPointSizeF(10 / scale);
    return font;
}

} // namespace

QColor LabelEditor::objectGroupColor(int groupId) const
{
    return canvas::groupColor(groupId);
}

QString LabelEditor::objectGroupDisplayName(int groupId) const
{
    // The model is asked for a name only for ids from 1 up; otherwise an empty name is passed on,
    // which also covers a missing model.
    return canvas::groupDisplayName(groupId,
                                    mModel && groupId >= 1 ? mModel->groupDisplayName(groupId)
                                                           : QString());
}

QSet<int> LabelEditor::activeGroups() const
{
    QSet<int> groups;
    if (!mModel)
        return groups;
    for (const model::ModelObject *object : mModel->objectList()) {
        // One selected member makes its whole group active. Ids of 0 and below are not counted as
        // groups.
        if (object->isSelected() && object->groupId() > 0)
            groups.insert(object->groupId());
    }
    return groups;
}

QMap<int, QRectF> LabelEditor::activeGroupBounds() const
{
    QMap<int, QRectF> bounds;
    if (!mModel)
        return bounds;
    const QSet<int> active = activeGroups();
    if (active.isEmpty())
        return bounds;
    // Three screen pixels expressed in label units, the same margin drawHighlightLayer puts around
    // each member, so the group box encloses the member outlines.
    const double m = 3 / mScale;
    for (const model::ModelObject *object : mModel->objectList()) {
        // Unselected members count too, so the box spans the whole visible group. A group whose
        // members are all hidden gets no entry and therefore no badge.
        if (!object->isVisible() || !active.contains(object->groupId()))
            continue;
        const QRectF r = object->getExtent().rect().adjusted(-m, -m, m, m);
        auto it = bounds.find(object->groupId());
        if (it == bounds.end())
            bounds.insert(object->groupId(), r);
        else
            *it = it->united(r);
    }
    return bounds;
}

QRectF LabelEditor::activeGroupBadgeRect(int groupId) const
{
    // An empty rectangle is the answer when there is no badge: for an id that is not a group, an
    // inactive group, or one with no visible member.
    if (groupId <= 0)
        return QRectF(0, 0, 0, 0);
    const QMap<int, QRectF> bounds = activeGroupBounds();
    const auto it = bounds.constFind(groupId);
    if (it == bounds.cend())
        return QRectF(0, 0, 0, 0);
    return badgeRectFor(groupId, *it);
}

QRectF LabelEditor::badgeRectFor(int groupId, const QRectF &bounds) const
{
    // Both the painted badge and activeGroupBadgeRect get their rectangle here, so they agree. The
    // widget font is used for measuring; a painter opened on the widget starts with that same
    // font, so the painted text has the measured size.
    const QFontMetricsF metrics(badgeFont(font(), mScale));
    const QSizeF text = metrics.size(Qt::TextSingleLine, objectGroupDisplayName(groupId));
    return canvas::badgeRect(bounds, text, mScale);
}

void LabelEditor::paintEvent(QPaintEvent *event)
{
    // The layer methods and underlayKey use mModel without testing it, so they rely on this check.
    if (!mModel)
        return;
    QPainter painter(this);
    // Must run before the scale and translate below, because the cached image is copied in widget
    // coordinates.
    drawUnderlay(&painter, event->rect());
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                           | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.setBrush(backgroundColor);
    // Scaling first and translating second means the origin is in label units: widget = (label +
    // origin) * scale. With scale 2 and origin 10, label x 5 appears at 30.
    painter.scale(mScale, mScale);
    painter.translate(mX0.pt(), mY0.pt());
    // The repaint area mapped back to label coordinates, for skipping objects outside it. With
    // scale 2 and origin 10, widget x 30 becomes 5.
    const QRectF exposed = painter.transform().inverted().mapRect(QRectF(event->rect()));

    // Each layer covers the ones before it: markup and prepress lines lie beneath the objects,
    // while the outline, highlights and selection region lie above them.
    drawMarkupLayer(&painter);
    drawPrepressZonesLayer(&painter);
    drawObjectsLayer(&painter, exposed);
    drawFgLayer(&painter);
    drawHighlightLayer(&painter, exposed);
    drawSelectRegionLayer(&painter);
}

QString LabelEditor::underlayKey() const
{
    const model::Frame *frame = mModel->frame();
    // Whatever drawBgLayer and drawGridLayer read that can change must be part of this key, or a
    // stale image stays on screen. Seventeen significant digits tell any two different doubles
    // apart, so even a tiny zoom or scroll step counts.
    QString key = QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                      .arg(width())
                      .arg(height())
                      .arg(devicePixelRatioF(), 0, 'g', 17)
                      .arg(mScale, 0, 'g', 17)
                      .arg(mX0.pt(), 0, 'g', 17)
                      .arg(mY0.pt(), 0, 'g', 17)
                      .arg(mModel->rotate());
    if (frame) {
        key += QStringLiteral(" %1 %2 %3")
                   .arg(quintptr(frame))
                   .arg(frame->w().pt(), 0, 'g', 17)
                   .arg(frame->h().pt(), 0, 'g', 17);
        // The address and size alone would miss a shape altered in place, or a new frame allocated
        // at the old address with the same size, so every path element is added.
        const QPainterPath path = frame->path();
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            key += QStringLiteral(" %1,%2,%3").arg(int(e.type)).arg(e.x, 0, 'g', 17).arg(e.y, 0, 'g', 17);
        }
    }
    // Grid settings count only while the grid is shown; changing them with the grid hidden does
    // not force a repaint of the image.
    if (mGridVisible) {
        key += QStringLiteral(" grid %1 %2 %3")
                   .arg(Settings::gridSpacing().pt(), 0, 'g', 17)
                   .arg(Settings::gridSubdivisionCount())
                   .arg(int(Settings::gridOrigin()));
    }
    return key;
}

// The bottom layers change only with the view, the label's shape and the grid
// settings: they are painted once into an image and copied from it.
void LabelEditor::drawUnderlay(QPainter *painter, const QRect &area)
{
    const QString key = underlayKey();
    if (key != mUnderlayKey || mUnderlayImage.isNull()) {
        const qreal ratio = devicePixelRatioF();
        // The image is sized in device pixels, and the ratio set on it lets the painter keep using
        // widget units. An 800 by 600 widget at ratio 1.5 gets 1200 by 900 pixels.
        mUnderlayImage = QImage((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        mUnderlayImage.setDevicePixelRatio(ratio);
        // A new QImage holds uninitialised pixels, so it has to be cleared before anything is
        // blended onto it.
        mUnderlayImage.fill(Qt::transparent);
        QPainter p(&mUnderlayImage);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                         | QPainter::SmoothPixmapTransform);
        p.setPen(Qt::NoPen);
        p.setBrush(backgroundColor);
        p.drawRect(QRect(0, 0, width() - 1, height() - 1));
        // The same transform as in paintEvent; the two must stay equal or the label and grid would
        // shift against the layers painted live.
        p.scale(mScale, mScale);
        p.translate(mX0.pt(), mY0.pt());
        drawBgLayer(&p);
        drawGridLayer(&p);
        p.end();
        mUnderlayKey = key;
    }
    // The target is in widget units but the source rectangle is in image pixels. At ratio 2, an
    // area at (10, 20) of 100 by 50 is read from (20, 40) at 200 by 100.
    painter->drawImage(area, mUnderlayImage, QRectF(area.topLeft() * mUnderlayImage.devicePixelRatio(),
                                                    QSizeF(area.size()) * mUnderlayImage.devicePixelRatio()));
}

void LabelEditor::drawBgLayer(QPainter *painter)
{
    const model::Frame *frame = mModel->frame();
    if (!frame)
        return;
    painter->save();
    painter->setBrush(shadowColor);
    painter->setPen(Qt::NoPen);
    // Applied before the frame rotation, so the shadow falls four pixels right and down on screen
    // for rotated labels as well.
    painter->translate(4 / mScale, 4 / mScale);
    toFrameCoordinates(painter, mModel, frame);
    painter->drawPath(frame->path());
    painter->restore();

    // Restoring dropped the shadow offset, so the label now covers all of the shadow but a strip
    // along its right and bottom edges.
    painter->save();
    painter->setBrush(labelColor);
    painter->setPen(Qt::NoPen);
    toFrameCoordinates(painter, mModel, frame);
    painter->drawPath(frame->path());
    painter->restore();
}

void LabelEditor::drawGridLayer(QPainter *painter)
{
    if (!mGridVisible)
        return;
    const model::Frame *frame = mModel->frame();
    const double spacing = Settings::gridSpacing().pt();
    // Written as a negated comparison so that NaN is rejected along with zero and negative
    // spacing.
    if (!frame || !(spacing > 0))
        return;
    const double minor = spacing / Settings::gridSubdivisionCount();
    const double w = frame->w().pt();
    const double h = frame->h().pt();
    // Only rectangular frames can have the grid start at the corner; for other shapes the top-left
    // setting has no effect.
    const bool fromCorner = Settings::gridOrigin() == Settings::TOP_LEFT
                            && dynamic_cast<const model::FrameRect *>(frame) != nullptr;

    painter->save();
    toFrameCoordinates(painter, mModel, frame);
    // Lines run across the full bounding box, and the clip trims them to the label's outline.
    painter->setClipPath(frame->path());
    const int wi = int(w);
    const int hi = int(h);
    // Lines outside the area being painted (a drag repaints a small one) are left out.
    QRectF shown(-1, -1, w + 2, h + 2);
    const QPaintEngine *engine = painter->paintEngine();
    if (engine && !engine->systemClip().isEmpty()) {
        // The system clip is in device pixels, so it is mapped back through the full device
        // transform, rotation included, after widening by two pixels. With an empty clip the whole
        // frame stays in range.
        shown &= painter->deviceTransform().inverted().mapRect(
            QRectF(engine->systemClip().boundingRect()).adjusted(-2, -2, 2, 2));
    }
    const auto drawLines = [&](double step, const QColor &color) {
        painter->setPen(cosmeticPen(color, 1));
        for (int x : canvas::gridLinePositions(canvas::gridStart(fromCorner, w, step), step, w)) {
            if (x >= shown.left() && x <= shown.right())
                painter->drawLine(x, 0, x, hi);
        }
        for (int y : canvas::gridLinePositions(canvas::gridStart(fromCorner, h, step), step, h)) {
            if (y >= shown.top() && y <= shown.bottom())
                painter->drawLine(0, y, wi, y);
        }
    };
    // Minor lines go first so that the main lines cover them where both fall on the same position.
    drawLines(minor, gridMinorLineColor);
    drawLines(spacing, gridLineColor);
    painter->restore();
}

void LabelEditor::drawMarkupLayer(QPainter *painter)
{
    // The snap lines further down also depend on this test: with markup and guides both off, they
    // are not drawn.
    if (!mMarkupVisible && !mGuidesVisible)
        return;
    const model::Frame *frame = mModel->frame();
    painter->save();
    painter->setBrush(Qt::NoBrush);
    if (mMarkupVisible && frame) {
        // The inner save confines the frame rotation to the markups; the guides below need the
        // unrotated label coordinates back.
        painter->save();
        toFrameCoordinates(painter, mModel, frame);
        painter->setPen(cosmeticPen(markupLineColor, 1));
        for (const auto &markup : frame->markups())
            painter->drawPath(markup->path(*frame));
        painter->restore();
    }
    // Guides and snap lines are label coordinates across the label as shown.
    const int lw = int(mModel->w().pt());
    const int lh = int(mModel->h().pt());
    if (mGuidesVisible) {
        painter->setPen(cosmeticPen(guideLineColor, 1, Qt::DashLine));
        for (Distance x : std::as_const(mVerticalGuides))
            painter->drawLine(int(x.pt()), 0, int(x.pt()), lh);
        for (Distance y : std::as_const(mHorizontalGuides))
            painter->drawLine(0, int(y.pt()), lw, int(y.pt()));
    }
    if (mSnapIndicatorXVisible || mSnapIndicatorYVisible) {
        painter->setPen(cosmeticPen(snapIndicatorColor, 1));
        if (mSnapIndicatorXVisible)
            painter->drawLine(int(mSnapIndicatorX.pt()), 0, int(mSnapIndicatorX.pt()), lh);
        if (mSnapIndicatorYVisible)
            painter->drawLine(0, int(mSnapIndicatorY.pt()), lw, int(mSnapIndicatorY.pt()));
    }
    painter->restore();
}

void LabelEditor::drawPrepressZonesLayer(QPainter *painter)
{
    if (!mPrepressZonesVisible)
        return;
    // The cast also yields null for a missing frame, so one test covers both cases.
    const auto *frame = dynamic_cast<const model::FrameRect *>(mModel->frame());
    if (!frame)
        return;
    const double w = frame->w().pt();
    const double h = frame->h().pt();
    const double bleed = mModel->prepressBleed().pt();
    const double margin = mModel->prepressMargin().pt();
    const double safety = mModel->prepressSafety().pt();
    painter->save();
    toFrameCoordinates(painter, mModel, frame);
    painter->setBrush(Qt::NoBrush);
    QPen pen = cosmeticPen(prepressBleedColor, 1, Qt::DashLine);
    painter->setPen(pen);
    // Bleed grows outwards: a width of 100 with a bleed of 3 runs from -3 to 103.
    painter->drawRect(QRectF(-bleed, -bleed, w + 2 * bleed, h + 2 * bleed));
    pen.setColor(prepressMarginColor);
    pen.setStyle(Qt::DotLine);
    painter->setPen(pen);
    // Margin and safety shrink inwards, with sizes held at zero. A width of 10 with a margin of 6
    // would otherwise give -2 and an inverted rectangle.
    painter->drawRect(QRectF(margin, margin, std::max(w - 2 * margin, 0.0),
                             std::max(h - 2 * margin, 0.0)));
    pen.setColor(prepressSafetyColor);
    pen.setStyle(Qt::DashDotLine);
    painter->setPen(pen);
    painter->drawRect(QRectF(safety, safety, std::max(w - 2 * safety, 0.0),
                             std::max(h - 2 * safety, 0.0)));
    painter->restore();
}

QRectF LabelEditor::paintedExtent(const model::ModelObject *object)
{
    QRectF r = object->getExtent().rect();
    if (object->shadow()) {
        // The offset is added on both sides whatever its sign, so the result may be too large.
        // That costs at most a needless draw, whereas too small an extent would drop a shadow from
        // a partial repaint.
        const double sx = std::fabs(object->shadowX().pt());
        const double sy = std::fabs(object->shadowY().pt());
        r.adjust(-sx, -sy, sx, sy);
    }
    return r;
}

bool LabelEditor::softProofActive() const
{
    // Enabling the preview is not enough; without a destination profile path the objects are drawn
    // normally.
    return Settings::softProofPreviewEnabled()
           && !Settings::softProofDestinationIccPath().trimmed().isEmpty();
}

void LabelEditor::drawObjectsLayer(QPainter *painter, const QRectF &exposed)
{
    if (softProofActive()) {
        drawSoftProofObjectsLayer(painter);
        return;
    }
    // Only objects that reach into the exposed area, in drawing order.
    const merge::Record record;
    const model::Variables variables;
    for (const model::ModelObject *object : mModel->objectList()) {
        if (!object->isVisible())
            continue;
        // The widening also matters for extents with no width or height, since QRectF::intersects
        // reports false for those.
        if (!paintedExtent(object).adjusted(-1, -1, 1, 1).intersects(exposed))
            continue;
        object->draw(painter, true, record, variables);
    }
}

void LabelEditor::drawSoftProofObjectsLayer(QPainter *painter)
{
    const double w = mModel->w().pt();
    const double h = mModel->h().pt();
    // The image is kept until invalidateSoftProof clears it. Changes to objects, label size or
    // profile settings are not noticed here, so they need that call to become visible.
    if (mSoftProofImage.isNull()) {
        // Two pixels per point, rounded up: a width of 180.3 gives 361. The minimum of 1 avoids a
        // null image for an empty label.
        QImage image(std::max(1, int(std::ceil(2 * w))), std::max(1, int(std::ceil(2 * h))),
                     QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(1);
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is handed to the colour transform.
            QPainter p(&image);
            p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                             | QPainter::SmoothPixmapTransform);
            p.scale(2, 2);
            mModel->draw(&p, true, merge::Record(), model::Variables());
        }
        model::ColorManagementOptions options;
        options.sourceIccPath = Settings::softProofSourceIccPath();
        options.destinationIccPath = Settings::softProofDestinationIccPath();
        options.renderingIntent = Settings::softProofRenderingIntent();
        options.blackPointCompensation = Settings::softProofBlackPointCompensation();
        mSoftProofImage = model::ColorManagement::applyIccPreviewTransform(image, options);
    }
    painter->save();
    painter->drawImage(QRectF(0, 0, w, h), mSoftProofImage);
    painter->restore();
}

void LabelEditor::invalidateSoftProof()
{
    // A null image makes the next soft-proof paint render afresh. No repaint is requested here.
    mSoftProofImage = QImage();
}

void LabelEditor::drawFgLayer(QPainter *painter)
{
    const model::Frame *frame = mModel->frame();
    if (!frame)
        return;
    painter->save();
    // Drawn after the objects, so artwork reaching over the edge does not hide the label's
    // outline.
    painter->setPen(cosmeticPen(labelOutlineColor, 1));
    painter->setBrush(Qt::NoBrush);
    toFrameCoordinates(painter, mModel, frame);
    painter->drawPath(frame->path());
    painter->restore();
}

void LabelEditor::drawHighlightLayer(QPainter *painter, const QRectF &exposed)
{
    painter->save();
    // Outlines and handles reach a few pixels beyond an object.
    const double reach = 12 / mScale;
    const auto shown = [&](const model::ModelObject *object) {
        return object->getExtent().rect().adjusted(-reach, -reach, reach, reach).intersects(exposed);
    };
    const QSet<int> active = activeGroups();
    if (!active.isEmpty()) {
        const double m = 3 / mScale;
        painter->setBrush(Qt::NoBrush);
        for (const model::ModelObject *object : mModel->objectList()) {
            if (!object->isVisible() || !active.contains(object->groupId()) || !shown(object))
                continue;
            // Every visible member of an active group is outlined, selected or not, in the group's
            // colour.
            painter->setPen(cosmeticPen(objectGroupColor(object->groupId()), 2));
            painter->drawRoundedRect(object->getExtent().rect().adjusted(-m, -m, m, m),
                                     4 / mScale, 4 / mScale);
        }
    }
    painter->setFont(badgeFont(painter->font(), mScale));
    const QMap<int, QRectF> bounds = activeGroupBounds();
    for (auto it = bounds.cbegin(); it != bounds.cend(); ++it) {
        const QColor color = objectGroupColor(it.key());
        const double o = 4 / mScale;
        painter->setPen(cosmeticPen(color.darker(115), 2, Qt::DashLine));
        painter->setBrush(Qt::NoBrush);
        // The bounds already include three pixels of margin, so the dashed box runs seven pixels
        // outside the outermost members.
        painter->drawRoundedRect(it->adjusted(-o, -o, o, o), 6 / mScale, 6 / mScale);

        const QRectF badge = badgeRectFor(it.key(), *it);
        painter->setPen(Qt::NoPen);
        painter->setBrush(color);
        painter->drawRoundedRect(badge, 6 / mScale, 6 / mScale);
        painter->setPen(Qt::white);
        painter->drawText(badge.adjusted(8 / mScale, 4 / mScale, -8 / mScale, -4 / mScale),
                          Qt::AlignLeft | Qt::AlignVCenter, objectGroupDisplayName(it.key()));
    }
    QList<const model::ModelObject *> selected;
    for (const model::ModelObject *object : mModel->objectList()) {
        if (object->isSelected() && shown(object))
            selected.append(object);
    }
    // Selected objects are gathered first and highlighted in one call, above the group boxes and
    // badges.
    model::ModelObject::drawSelectionHighlights(painter, mScale, selected);
    painter->restore();
}

void LabelEditor::drawSelectRegionLayer(QPainter *painter)
{
    if (!mSelectRegionVisible)
        return;
    painter->save();
    painter->setPen(cosmeticPen(selectRegionOutlineColor, 3));
    painter->setBrush(selectRegionFillColor);
    // The painter is still scaled, so the region is given in label units. The half-transparent
    // fill keeps the layers beneath visible.
    painter->drawRect(mSelectRegion.rect());
    painter->restore();
}

} // namespace vestra
