/*
 * Keeps the place, size, transform, shadow and selection of a label object, and does the drawing
 * and hit-testing that build on them. A point in the object's own coordinates goes through mMatrix
 * and is then shifted by x0 and y0; isLocatedAt() runs these steps backwards. draw() and drawAt()
 * prepare the painter and hand over to the subclass's drawShadow() and drawObject(). Position
 * setters emit moved() and the other property setters changed(), while selecting an object emits
 * nothing.
 */
#include "model/ModelObject.h"

#include "model/PainterState.h"
#include "model/Variables.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace vestra::model {

// Next id to hand out. Each constructor takes a fresh one, the copying one included, so a clone
// does not share its source's id.
int ModelObject::msNextId = 0;

namespace {

const Handle &sharedNullHandle()
{
    static const Handle handle(nullptr, Handle::NoLocation);
    return handle;
}

} // namespace

ModelObject::ModelObject() : mId(msNextId++) {}

ModelObject::ModelObject(Distance x0, Distance y0, Distance w, Distance h, bool lockAspectRatio,
                         const QTransform &matrix, bool shadowState, Distance shadowX,
                         Distance shadowY, double shadowOpacity, const ColorNode &shadowColorNode)
    : mX0(x0), mY0(y0), mW(w), mH(h), mLockAspectRatio(lockAspectRatio),
      mShadowState(shadowState), mShadowX(shadowX), mShadowY(shadowY),
      mShadowOpacity(shadowOpacity), mShadowColorNode(shadowColorNode), mId(msNextId++),
      mMatrix(matrix)
{
}

// The QObject base is built afresh, so the copy has no parent and none of the source's signal
// connections. The selected flag is copied: a clone of a selected object starts out selected.
ModelObject::ModelObject(const ModelObject *object)
    : mSelectedFlag(object->mSelectedFlag), mX0(object->mX0), mY0(object->mY0), mW(object->mW),
      mH(object->mH), mLockAspectRatio(object->mLockAspectRatio), mLocked(object->mLocked),
      mVisible(object->mVisible), mGroupId(object->mGroupId),
      mShadowState(object->mShadowState), mShadowX(object->mShadowX),
      mShadowY(object->mShadowY), mShadowOpacity(object->mShadowOpacity),
      mShadowColorNode(object->mShadowColorNode), mWhiteInkSettings(object->mWhiteInkSettings),
      mId(msNextId++), mMatrix(object->mMatrix)
{
    if (object->mOutline.isEnabled())
        mOutline.copyFrom(object->mOutline, this);
    // Handles are built anew with this object as their owner; plain copies would stay tied to the
    // source.
    for (const Handle &handle : object->mHandles)
        mHandles.append(Handle(this, handle.location()));
}

ModelObject::~ModelObject() = default;

// Call once per object, from a constructor that does not copy: addHandle() appends without looking
// for duplicates. The order here is the order in which handleAt() tests the handles.
void ModelObject::createBoxHandles()
{
    mOutline.setOwner(this);
    for (Handle::Location location :
         {Handle::TopLeft, Handle::Top, Handle::TopRight, Handle::Right, Handle::BottomRight,
          Handle::Bottom, Handle::BottomLeft, Handle::Left})
        addHandle(location);
}

void ModelObject::setX0(Distance value)
{
    if (mX0 != value) {
        mX0 = value;
        emit moved();
    }
}

void ModelObject::setY0(Distance value)
{
    if (mY0 != value) {
        mY0 = value;
        emit moved();
    }
}

void ModelObject::setW(Distance value)
{
    if (mW != value) {
        mW = value;
        // Runs before the signal, so that listeners see the object after a subclass has reacted to
        // the new size.
        sizeUpdated();
        emit changed();
    }
}

void ModelObject::setH(Distance value)
{
    if (mH != value) {
        mH = value;
        sizeUpdated();
        emit changed();
    }
}

// Generates a setter that emits changed() only on a real difference, so a listener that writes an
// equal value back does not set off another round. None of these setters calls sizeUpdated().
#define ORVO_SETTER(Setter, member, Type)       \
    void ModelObject::Setter(Type value)        \
    {                                           \
        if (member != value) {                  \
            member = value;                     \
            emit changed();                     \
        }                                       \
    }

ORVO_SETTER(setLockAspectRatio, mLockAspectRatio, bool)
ORVO_SETTER(setLocked, mLocked, bool)
ORVO_SETTER(setVisible, mVisible, bool)
ORVO_SETTER(setGroupId, mGroupId, int)
ORVO_SETTER(setMatrix, mMatrix, const QTransform &)
ORVO_SETTER(setShadow, mShadowState, bool)
ORVO_SETTER(setShadowX, mShadowX, Distance)
ORVO_SETTER(setShadowY, mShadowY, Distance)
ORVO_SETTER(setShadowOpacity, mShadowOpacity, double)
ORVO_SETTER(setShadowColorNode, mShadowColorNode, const ColorNode &)
ORVO_SETTER(setWhiteInkSettings, mWhiteInkSettings, const WhiteInkSettings &)

#undef ORVO_SETTER

void ModelObject::setPosition(Distance x0, Distance y0)
{
    if (mX0 != x0 || mY0 != y0) {
        mX0 = x0;
        mY0 = y0;
        emit moved();
    }
}

void ModelObject::setPositionRelative(Distance dx, Distance dy)
{
    if (dx.pt() != 0 || dy.pt() != 0) {
        mX0 += dx;
        mY0 += dy;
        emit moved();
    }
}

void ModelObject::setSize(Distance w, Distance h)
{
    // Nothing is compared here, unlike in setW() and setH(): sizeUpdated() and changed() follow
    // even when the size stays the same.
    mW = w;
    mH = h;
    sizeUpdated();
    emit changed();
}

void ModelObject::setSize(const Size &size)
{
    setSize(size.w(), size.h());
}

// Fits the object into w by h at its present proportions by reducing the side that is too long. At
// 100 by 50 the aspect is 0.5: a request for 80 by 60 gives 80 by 40, and one for 80 by 20 gives
// 40 by 20. The present width is a divisor and must not be zero.
void ModelObject::setSizeHonorAspect(Distance w, Distance h)
{
    const double aspect = mH / mW;
    if (h > w * aspect)
        h = w * aspect;
    else
        w = h / aspect;
    setSize(w, h);
}

void ModelObject::setWHonorAspect(Distance w)
{
    // The ratio has to be taken before either side is overwritten. From 100 by 50, a width of 60
    // gives a height of 30, with one signal for both sides.
    const double aspect = mH / mW;
    const Distance h = w * aspect;
    if (mW != w || mH != h) {
        mW = w;
        mH = h;
        sizeUpdated();
        emit changed();
    }
}

void ModelObject::setHHonorAspect(Distance h)
{
    const double aspect = mH / mW;
    const Distance w = h / aspect;
    if (mW != w || mH != h) {
        mW = w;
        mH = h;
        sizeUpdated();
        emit changed();
    }
}

// Maps the four corners, pushed out by half the stroke, and takes their smallest and largest
// coordinates, so the result is upright even for a turned object. At (10, 20) with size 100 by 50
// and stroke 2, the identity matrix gives (9, 19) to (111, 71), and a quarter turn gives (-41, 19)
// to (11, 121). The shadow is not counted.
Region ModelObject::getExtent() const
{
    const double lw = lineWidth().pt();
    const double w = mW.pt();
    const double h = mH.pt();
    const QPointF corners[4] = {
        mMatrix.map(QPointF(-lw / 2, -lw / 2)), mMatrix.map(QPointF(w + lw / 2, -lw / 2)),
        mMatrix.map(QPointF(w + lw / 2, h + lw / 2)), mMatrix.map(QPointF(-lw / 2, h + lw / 2))};
    double xMin = corners[0].x(), xMax = xMin, yMin = corners[0].y(), yMax = yMin;
    for (const QPointF &p : corners) {
        xMin = std::min(xMin, p.x());
        xMax = std::max(xMax, p.x());
        yMin = std::min(yMin, p.y());
        yMax = std::max(yMax, p.y());
    }
    return Region(Distance::pt(xMin) + mX0, Distance::pt(yMin) + mY0, Distance::pt(xMax) + mX0,
                  Distance::pt(yMax) + mY0);
}

void ModelObject::rotate(double thetaDegs)
{
    if (thetaDegs == 0)
        return;
    QTransform rotation;
    rotation.rotate(thetaDegs);
    // QTransform applies the left factor first, so the turn comes after what the matrix already
    // does and pivots on (x0, y0), not on the centre. With y pointing down, 90 degrees takes (10,
    // 0) to (0, 10).
    mMatrix = mMatrix * rotation;
    emit changed();
}

void ModelObject::flipHoriz()
{
    // Mirrors about the vertical line through x0 and leaves x0 alone: an untransformed object 100
    // wide then lies from x0 - 100 to x0.
    mMatrix = mMatrix * QTransform::fromScale(-1, 1);
    emit changed();
}

void ModelObject::flipVert()
{
    mMatrix = mMatrix * QTransform::fromScale(1, -1);
    emit changed();
}

bool ModelObject::isLocatedAt(double scale, Distance x, Distance y) const
{
    // Undoes the position, then the matrix, because hoverPath() is in the object's own
    // coordinates. For a matrix without an inverse, inverted() returns the identity.
    const QPointF p = mMatrix.inverted().map(QPointF((x - mX0).pt(), (y - mY0).pt()));
    if (hoverPath(scale).contains(p))
        return true;
    if (isSelected())
        return mOutline.hoverPath(scale).contains(p);
    return false;
}

// The first match in list order wins where handles overlap. The pointer refers to an entry of
// mHandles, so it holds only while this object lives and its list is unchanged.
const Handle *ModelObject::handleAt(double scale, Distance x, Distance y) const
{
    if (isSelected()) {
        const QPointF p((x - mX0).pt(), (y - mY0).pt());
        for (const Handle &handle : mHandles) {
            if (mMatrix.map(handle.path(scale)).contains(p))
                return &handle;
        }
    }
    return &sharedNullHandle();
}

void ModelObject::draw(QPainter *painter, bool inEditor, const merge::Record &record,
                       const Variables &variables) const
{
    const PainterStateGuard guard(painter);
    drawAt(painter, QPointF(0, 0), inEditor, record, variables);
}

void ModelObject::drawAt(QPainter *painter, const QPointF &origin, bool inEditor,
                         const merge::Record &record, const Variables &variables) const
{
    const QPointF at = origin + QPointF(mX0.pt(), mY0.pt());
    // Without rotation or scale the matrix is just an offset, which can be added to the start
    // point. The shadow is drawn first so that the object covers it.
    if (mMatrix.type() <= QTransform::TxTranslate) {
        const QPointF shift(mMatrix.dx(), mMatrix.dy());
        if (mShadowState)
            drawShadow(painter, at + shift + QPointF(mShadowX.pt(), mShadowY.pt()), inEditor,
                       record, variables);
        drawObject(painter, at + shift, inEditor, record, variables);
        return;
    }
    const QTransform outer = painter->transform();
    painter->translate(at);
    if (mShadowState) {
        const QTransform placed = painter->transform();
        // The shadow offset is applied outside the matrix, so the shadow falls the same way
        // however the object is turned.
        painter->translate(mShadowX.pt(), mShadowY.pt());
        painter->setTransform(mMatrix, true);
        drawShadow(painter, QPointF(0, 0), inEditor, record, variables);
        // Drops the shadow's offset and matrix, which would otherwise carry over to the object.
        painter->setTransform(placed);
    }
    painter->setTransform(mMatrix, true);
    drawObject(painter, QPointF(0, 0), inEditor, record, variables);
    painter->setTransform(outer);
}

void ModelObject::drawSelectionHighlight(QPainter *painter, double scale) const
{
    drawSelectionHighlights(painter, scale, {this});
}

void ModelObject::drawSelectionHighlights(QPainter *painter, double scale,
                                          const QList<const ModelObject *> &objects)
{
    // Transform and antialiasing are read before the painter is reset, because an object that
    // cannot be drawn on pixels needs both back.
    const QTransform label = painter->transform();
    const bool antialiased = painter->testRenderHint(QPainter::Antialiasing);
    const PainterStateGuard guard(painter);
    painter->resetTransform();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const ModelObject *object : objects) {
        if (object->drawHighlightOnPixels(painter, label))
            continue;
        painter->setTransform(label);
        painter->setRenderHint(QPainter::Antialiasing, antialiased);
        object->drawHighlightTransformed(painter, scale);
        painter->resetTransform();
        painter->setRenderHint(QPainter::Antialiasing, false);
    }
}

bool ModelObject::drawHighlightOnPixels(QPainter *painter, const QTransform &labelToDevice) const
{
    const QTransform toDevice =
        mMatrix * QTransform::fromTranslate(mX0.pt(), mY0.pt()) * labelToDevice;
    // Shifts, scales and mirrorings pass, and so does a half turn, which is a scale by -1 both
    // ways; a quarter turn does not.
    if (toDevice.type() > QTransform::TxScale)
        return false;
    const QRectF r = toDevice.mapRect(QRectF(0, 0, mW.pt(), mH.pt()));
    const double far = 1 << 24;
    // The test is negated so that NaN, for which every comparison is false, is refused too. The
    // bound is 16777216, well within the int that qFloor() returns. Both refusals must come before
    // any drawing, since the caller then draws the whole highlight another way.
    if (!(std::fabs(r.left()) < far && std::fabs(r.right()) < far && std::fabs(r.top()) < far
          && std::fabs(r.bottom()) < far))
        return false;
    if (mOutline.isEnabled()) {
        const int left = qFloor(r.left());
        const int top = qFloor(r.top());
        // Each edge is floored by itself and the size is their difference. From 10.6 to 20.4 the
        // left is 10 and the width 10, where flooring the width of 9.8 would give 9.
        mOutline.drawOnPixels(painter,
                              QRect(left, top, qFloor(r.right()) - left, qFloor(r.bottom()) - top));
    }
    for (const Handle &handle : mHandles)
        handle.drawOnPixels(painter, toDevice);
    return true;
}

void ModelObject::drawHighlightTransformed(QPainter *painter, double scale) const
{
    painter->save();
    painter->translate(mX0.pt(), mY0.pt());
    painter->setTransform(mMatrix, true);
    mOutline.draw(painter);
    for (const Handle &handle : mHandles)
        handle.draw(painter, scale);
    painter->restore();
}

QColor ModelObject::resolvedShadowColor(const merge::Record &record,
                                        const Variables &variables) const
{
    QColor color = mShadowColorNode.color(record, variables);
    // Replaces the alpha that the colour node gave, so even a transparent shadow colour shows at
    // the shadow opacity.
    color.setAlphaF(float(mShadowOpacity));
    return color;
}

// Hook for a subclass that must react to a new size. An override that settles on a size of its own
// needs storeSize(), as setSize() would call this again without end.
void ModelObject::sizeUpdated() {}

Size ModelObject::naturalSize() const { return Size(Distance(), Distance()); }

// A subclass overrides the pairs it supports; for the others a value that is set is dropped and
// the getter keeps its default.
QString ModelObject::text() const { return QString(); }
void ModelObject::setText(const QString &) {}
QString ModelObject::fontFamily() const { return QString(); }
void ModelObject::setFontFamily(const QString &) {}
double ModelObject::fontSize() const { return 0; }
void ModelObject::setFontSize(double) {}
QFont::Weight ModelObject::fontWeight() const { return QFont::Normal; }
void ModelObject::setFontWeight(QFont::Weight) {}
bool ModelObject::fontItalicFlag() const { return false; }
void ModelObject::setFontItalicFlag(bool) {}
bool ModelObject::fontUnderlineFlag() const { return false; }
void ModelObject::setFontUnderlineFlag(bool) {}
ColorNode ModelObject::textColorNode() const { return ColorNode(); }
void ModelObject::setTextColorNode(const ColorNode &) {}
Qt::Alignment ModelObject::textHAlign() const { return Qt::AlignLeft; }
void ModelObject::setTextHAlign(Qt::Alignment) {}
Qt::Alignment ModelObject::textVAlign() const { return Qt::AlignTop; }
void ModelObject::setTextVAlign(Qt::Alignment) {}
QTextOption::WrapMode ModelObject::textWrapMode() const { return QTextOption::WordWrap; }
void ModelObject::setTextWrapMode(QTextOption::WrapMode) {}
double ModelObject::textLineSpacing() const { return 0; }
void ModelObject::setTextLineSpacing(double) {}
bool ModelObject::textAutoShrink() const { return false; }
void ModelObject::setTextAutoShrink(bool) {}

TextNode ModelObject::filenameNode() const { return TextNode(); }
void ModelObject::setFilenameNode(const TextNode &) {}

const QImage &ModelObject::image() const
{
    static const QImage nullImage;
    return nullImage;
}

void ModelObject::setImage(const QImage &) {}
void ModelObject::setImage(const QString &, const QImage &) {}

const QByteArray &ModelObject::svg() const
{
    static const QByteArray empty;
    return empty;
}

void ModelObject::setSvg(const QString &, const QByteArray &) {}

Distance ModelObject::lineWidth() const { return Distance(); }
void ModelObject::setLineWidth(Distance) {}
ColorNode ModelObject::lineColorNode() const { return ColorNode(); }
void ModelObject::setLineColorNode(const ColorNode &) {}
ColorNode ModelObject::fillColorNode() const { return ColorNode(); }
void ModelObject::setFillColorNode(const ColorNode &) {}

QString ModelObject::bcData() const { return QString(); }
void ModelObject::setBcData(const QString &) {}
bool ModelObject::bcTextFlag() const { return false; }
void ModelObject::setBcTextFlag(bool) {}
bool ModelObject::bcChecksumFlag() const { return false; }
void ModelObject::setBcChecksumFlag(bool) {}
bool ModelObject::bcQuietZoneFlag() const { return true; }
void ModelObject::setBcQuietZoneFlag(bool) {}
ColorNode ModelObject::bcColorNode() const { return ColorNode(); }
void ModelObject::setBcColorNode(const ColorNode &) {}
barcode::Style ModelObject::bcStyle() const { return barcode::Style(); }
void ModelObject::setBcStyle(const barcode::Style &) {}
int ModelObject::bcFormatDigits() const { return 0; }
void ModelObject::setBcFormatDigits(int) {}

// A subclass that stores one of these properties overrides the answer too, as ModelLineObject does
// for line colour and width.
bool ModelObject::canText() const { return false; }
bool ModelObject::canFill() const { return false; }
bool ModelObject::canLineColor() const { return false; }
bool ModelObject::canLineWidth() const { return false; }
bool ModelObject::isBarcodeObject() const { return false; }

} // namespace vestra::model
