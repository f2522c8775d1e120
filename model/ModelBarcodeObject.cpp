/*
 * Draws a barcode as a label object whose size comes from the encoder's layout. The setters and
 * sizeUpdated() go through update(), which builds the editor's barcodes, stores the resulting size
 * and drops the print cache. Drawing then splits: the editor shows the prebuilt barcode or a
 * placeholder, while printing expands the data for the record and asks printBarcode(), which
 * encodes again when the resolved data differ. printReach() shares that cache and measures by
 * rendering into a collector of rectangles. The const methods change mutable caches, so one object
 * must not be drawn from two threads at once.
 */
#include "model/ModelBarcodeObject.h"

#include "barcode/Backends.h"
#include "barcode/plexbar/Barcode.h"
#include "barcode/plexbar/Factory.h"
#include "barcode/plexbar/QtRenderer.h"
#include "barcode/plexbar/Renderer.h"
#include "merge/Record.h"
#include "model/Variables.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace vestra::model {

namespace {

const QColor fillColor(224, 224, 224, 255);
// In points, kept free on each side of a placeholder's label: a box 60 wide leaves 52 for the
// text.
const double pad = 4;

// Runs for each default-constructed object and again in the fallback of makeBarcode(), so init()
// has to tolerate repeated calls.
const barcode::Style &defaultStyle()
{
    barcode::Backends::init();
    return barcode::Backends::defaultStyle();
}

// Styles that only an external renderer could draw.
bool needsPluginRenderer(const barcode::Style &style, const QString &data)
{
    if (style.backendId() != QLatin1String("zint"))
        return false;
    // The data count as well as the style, so the answer for the raw text can differ from the
    // answer for the text expanded for a record. Data such as " [01]12" match once trimmed, even
    // if the style id lacks "gs1".
    return style.id().contains(QLatin1String("gs1"), Qt::CaseInsensitive)
           || data.trimmed().startsWith(QLatin1Char('['));
}

std::unique_ptr<plexbar::Barcode> createBarcode(const barcode::Style &style)
{
    return std::unique_ptr<plexbar::Barcode>(
        plexbar::Factory::createBarcode(style.fullId().toUtf8().toStdString()));
}

// Unites the rectangles that a barcode's drawing covers.
class ReachRenderer : public plexbar::Renderer
{
public:
    explicit ReachRenderer(plexbar::QtRenderer &renderer) : mRenderer(renderer) {}

    QRectF reach;

    void drawBegin(double, double) override {}
    void drawEnd() override {}
    void drawLine(double x, double y, double w, double h) override { add(QRectF(x, y, w, h)); }
    void drawBox(double x, double y, double w, double h) override { add(QRectF(x, y, w, h)); }
    void drawText(double x, double y, double size, const std::string &text,
                  plexbar::HAlign halign) override
    {
        // A text's extent depends on its font, so the Qt renderer has to supply it.
        add(mRenderer.textRect(x, y, size, text, halign));
    }
    void drawRing(double x, double y, double r, double w) override
    {
        // The radius runs to the middle of the stroke: r = 10 and w = 4 reach 12 from the centre,
        // a square of side 24.
        const double outer = r + w / 2;
        add(QRectF(x - outer, y - outer, 2 * outer, 2 * outer));
    }
    void drawHexagon(double x, double y, double h) override
    {
        // Here x is the centre and y the top. A regular hexagon standing on a corner is about
        // 0.866 times as wide as high, so h = 10 spans x - 4.33 to x + 4.33.
        add(QRectF(x - 0.433 * h, y, 0.866 * h, h));
    }

private:
    void add(const QRectF &rect)
    {
        // QRectF's union skips a rectangle only when both its sides are zero; without this test a
        // line of zero width but some height would still stretch the reach.
        if (rect.width() > 0 && rect.height() > 0)
            reach |= rect;
    }

    plexbar::QtRenderer &mRenderer;
};

} // namespace

// The flags and the digit count read mBcStyle, which works because the header declares it before
// them; members are initialised in declaration order.
ModelBarcodeObject::ModelBarcodeObject()
    : mBcStyle(defaultStyle()), mBcTextFlag(mBcStyle.canText()),
      mBcChecksumFlag(mBcStyle.canChecksum()), mBcFormatDigits(mBcStyle.preferedN())
{
    createBoxHandles();
    update();
}

// The given width and height are a request to the encoder; update() replaces them with the size
// that it lays out.
ModelBarcodeObject::ModelBarcodeObject(Distance x0, Distance y0, Distance w, Distance h,
                                       bool lockAspectRatio, const barcode::Style &bcStyle,
                                       bool bcTextFlag, bool bcChecksumFlag,
                                       const QString &bcData, const ColorNode &bcColorNode,
                                       const QTransform &matrix, bool bcQuietZoneFlag)
    : ModelObject(x0, y0, w, h, lockAspectRatio, matrix, false, Distance::pt(0),
                  Distance::pt(0), 1.0, ColorNode()),
      mBcStyle(bcStyle), mBcTextFlag(bcTextFlag), mBcChecksumFlag(bcChecksumFlag),
      mBcQuietZoneFlag(bcQuietZoneFlag), mBcFormatDigits(bcStyle.preferedN()), mBcData(bcData),
      mBcColorNode(bcColorNode)
{
    createBoxHandles();
    update();
}

// Copies the settings but not the built barcodes, which have a single owner; update() builds new
// ones and the print cache starts empty.
ModelBarcodeObject::ModelBarcodeObject(const ModelBarcodeObject *object)
    : ModelObject(object), mBcStyle(object->mBcStyle), mBcTextFlag(object->mBcTextFlag),
      mBcChecksumFlag(object->mBcChecksumFlag), mBcQuietZoneFlag(object->mBcQuietZoneFlag),
      mBcFormatDigits(object->mBcFormatDigits), mBcData(object->mBcData),
      mBcColorNode(object->mBcColorNode)
{
    update();
}

// Defined here because the header only forward-declares the barcode and renderer classes, and
// unique_ptr cannot delete an incomplete type.
ModelBarcodeObject::~ModelBarcodeObject() = default;

ModelBarcodeObject *ModelBarcodeObject::clone() const
{
    return new ModelBarcodeObject(this);
}

// An equal value changes nothing and emits nothing. Otherwise update() runs before changed(), so
// listeners already find the new barcode and size; the other setters keep this order too.
void ModelBarcodeObject::setBcData(const QString &value)
{
    if (mBcData.toString() != value) {
        mBcData = RawText(value);
        update();
        emit changed();
    }
}

void ModelBarcodeObject::setBcTextFlag(bool value)
{
    if (mBcTextFlag != value) {
        mBcTextFlag = value;
        update();
        emit changed();
    }
}

void ModelBarcodeObject::setBcChecksumFlag(bool value)
{
    if (mBcChecksumFlag != value) {
        mBcChecksumFlag = value;
        update();
        emit changed();
    }
}

void ModelBarcodeObject::setBcQuietZoneFlag(bool value)
{
    if (mBcQuietZoneFlag != value) {
        mBcQuietZoneFlag = value;
        update();
        emit changed();
    }
}

void ModelBarcodeObject::setBcColorNode(const ColorNode &value)
{
    if (mBcColorNode != value) {
        mBcColorNode = value;
        update();
        emit changed();
    }
}

// Replaces the style alone: the text and checksum flags and the digit count keep their values,
// whatever the new style prefers.
void ModelBarcodeObject::setBcStyle(const barcode::Style &value)
{
    if (mBcStyle != value) {
        mBcStyle = value;
        update();
        emit changed();
    }
}

void ModelBarcodeObject::setBcFormatDigits(int value)
{
    if (mBcFormatDigits != value) {
        mBcFormatDigits = value;
        update();
        emit changed();
    }
}

void ModelBarcodeObject::sizeUpdated()
{
    update();
}

std::unique_ptr<plexbar::Barcode> ModelBarcodeObject::makeBarcode(const QString &data)
{
    std::unique_ptr<plexbar::Barcode> bc = createBarcode(mBcStyle);
    if (!bc) {
        qWarning() << "Invalid barcode style" << mBcStyle.fullId()
                   << "using \"code39\".";
        // The replacement lasts: bcStyle() reports the default from now on, and printBarcode()
        // encodes with it too.
        mBcStyle = defaultStyle();
        bc.reset(plexbar::Factory::createBarcode(mBcStyle.id().toUtf8().toStdString()));
        if (!bc)
            return bc;
    }
    bc->setChecksum(mBcChecksumFlag);
    bc->setShowText(mBcTextFlag);
    bc->setQuietZone(mBcQuietZoneFlag);
    bc->build(data.toUtf8().toStdString(), w().pt(), h().pt());
    return bc;
}

// One renderer serves all drawing and is aimed anew by each call. It keeps the painter pointer
// afterwards, so go through this method and not mRenderer, or it may draw on a painter that is
// gone.
plexbar::QtRenderer &ModelBarcodeObject::renderer(QPainter *painter, const QPointF &at) const
{
    if (!mRenderer)
        mRenderer = std::make_unique<plexbar::QtRenderer>();
    mRenderer->setPainter(painter);
    mRenderer->setOffset(at.x(), at.y());
    return *mRenderer;
}

void ModelBarcodeObject::update()
{
    // printBarcode() compares nothing but the data, so a cached barcode would keep the old style,
    // options and size if it survived this point.
    mPrintBarcode.reset();
    mPrintBuilt = false;
    mPrintReachValid = false;

    if (needsPluginRenderer(mBcStyle, mBcData.toString()))
        mEditorBarcode.reset();
    else
        mEditorBarcode = makeBarcode(mBcData.toString());

    // Built even when the data are valid: it gives the size when they are not, and the pattern
    // behind a placeholder's label.
    mEditorDefaultBarcode = makeBarcode(mBcStyle.defaultDigits());

    const plexbar::Barcode *sizing = nullptr;
    if (mEditorBarcode && mEditorBarcode->isDataValid())
        sizing = mEditorBarcode.get();
    else
        sizing = mEditorDefaultBarcode.get();
    // Both builds above read the old w() and h() as their request, so the size is stored after
    // them, and before the hover path that uses it. With no barcode at all the object keeps its
    // size.
    if (sizing)
        storeSize(Distance::pt(sizing->width()), Distance::pt(sizing->height()));

    mHoverPath = QPainterPath();
    mHoverPath.addRect(0, 0, w().pt(), h().pt());
}

void ModelBarcodeObject::drawShadow(QPainter *, const QPointF &, bool, const merge::Record &,
                                    const Variables &) const
{
}

void ModelBarcodeObject::drawObject(QPainter *painter, const QPointF &at, bool inEditor,
                                    const merge::Record &record,
                                    const Variables &variables) const
{
    const QColor color = mBcColorNode.color(record, variables);
    if (inEditor)
        drawBcInEditor(painter, at, color);
    else
        drawBc(painter, at, color, record, variables);
}

// The whole box counts, gaps between bars included, so the scale plays no part.
QPainterPath ModelBarcodeObject::hoverPath(double) const
{
    return mHoverPath;
}

void ModelBarcodeObject::drawBc(QPainter *painter, const QPointF &at, const QColor &color,
                                const merge::Record &record,
                                const Variables &variables) const
{
    if (mPrintPen.color() != color)
        mPrintPen = QPen(color);
    painter->setPen(mPrintPen);
    // The renderer sets the brush for the bars; the text before them needs none.
    if (painter->brush().style() != Qt::NoBrush)
        painter->setBrush(Qt::NoBrush);
    const QString data = mBcData.expand(record, variables);

    // Tested on the expanded data, since a record can bring in the leading bracket that the raw
    // text lacks.
    if (needsPluginRenderer(mBcStyle, data)) {
        drawPlaceHolder(painter, at, color, tr("Plugin barcode"));
        return;
    }
    const plexbar::Barcode *bc = printBarcode(data);
    if (!bc) {
        drawPlaceHolder(painter, at, color, tr("Invalid barcode style"));
        return;
    }
    bc->render(renderer(painter, at));
}

const plexbar::Barcode *ModelBarcodeObject::printBarcode(const QString &data) const
{
    if (!mPrintBarcode) {
        mPrintBarcode = createBarcode(mBcStyle);
        if (!mPrintBarcode)
            return nullptr;
        mPrintBarcode->setChecksum(mBcChecksumFlag);
        mPrintBarcode->setShowText(mBcTextFlag);
        mPrintBarcode->setQuietZone(mBcQuietZoneFlag);
        mPrintBuilt = false;
    }
    // The flag is needed besides the text: a new barcode for empty data would match the initially
    // empty mPrintData and never be built. Labels with the data A, A, B build twice.
    if (!mPrintBuilt || mPrintData != data) {
        mPrintBarcode->build(data.toUtf8().toStdString(), w().pt(), h().pt());
        mPrintData = data;
        mPrintBuilt = true;
        mPrintReachValid = false;
    }
    return mPrintBarcode.get();
}

QRectF ModelBarcodeObject::printReach(const merge::Record &record,
                                      const Variables &variables) const
{
    const QRectF box(0, 0, w().pt(), h().pt());
    const QString data = mBcData.expand(record, variables);
    if (needsPluginRenderer(mBcStyle, data))
        return box;
    const plexbar::Barcode *bc = printBarcode(data);
    if (!bc)
        return box;
    if (!mPrintReachValid) {
        // Nothing but textRect() is asked of this renderer, so it needs no painter. The call also
        // resets the offset to (0, 0) from wherever the last drawing left it.
        ReachRenderer reach(renderer(nullptr));
        bc->render(reach);
        mPrintReach = reach.reach;
        mPrintReachValid = true;
    }
    return mPrintReach;
}

void ModelBarcodeObject::drawBcInEditor(QPainter *painter, const QPointF &at,
                                        const QColor &color) const
{
    // The order matters: text with placeholders was encoded unresolved by update() and may be
    // valid, yet its bars would not stand for a record's data.
    if (mBcData.isEmpty()) {
        drawPlaceHolder(painter, at, color, tr("No barcode data"));
    } else if (mBcData.hasPlaceHolders()) {
        drawPlaceHolder(painter, at, color, mBcData.toString());
    } else if (!mEditorBarcode) {
        drawPlaceHolder(painter, at, color, tr("Plugin barcode"));
    } else if (mEditorBarcode->isDataValid()) {
        painter->setPen(QPen(color));
        mEditorBarcode->render(renderer(painter, at));
    } else {
        drawPlaceHolder(painter, at, color, tr("Invalid barcode data"));
    }
}

void ModelBarcodeObject::drawPlaceHolder(QPainter *painter, const QPointF &at,
                                         const QColor &color, const QString &text) const
{
    const QString label = text.left(32);
    const double width = w().pt();
    const double height = h().pt();

    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(fillColor));
    painter->drawRect(QRectF(at.x(), at.y(), width, height));

    painter->setPen(QPen(color));
    if (mEditorDefaultBarcode)
        mEditorDefaultBarcode->render(renderer(painter, at));

    QFont font(QStringLiteral("Sans"));
    font.setPointSizeF(6);
    QRectF textRect = QFontMetricsF(font).boundingRect(label);
    double tw = textRect.width();
    double th = textRect.height();
    if (tw > width - 2 * pad || th > height - 2 * pad) {
        // The tighter direction decides. A label 104 by 8 in a box 60 by 30 gives min(52 / 104, 22
        // / 8) = 0.5, so 3 pt. The floor of 0.4 keeps the size positive in a box narrower or lower
        // than the padding.
        const double scale = std::min((width - 2 * pad) / tw, (height - 2 * pad) / th);
        font.setPointSizeF(std::max(6 * scale, 0.4));
        textRect = QFontMetricsF(font).boundingRect(label);
        tw = textRect.width();
        th = textRect.height();
    }

    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(fillColor));
    // Covers the bars behind the label so that it stays readable; it is centred like the text and
    // wider by the padding on each side.
    painter->drawRect(QRectF(at.x() + (width - tw) / 2 - pad, at.y() + (height - th) / 2 - pad,
                             tw + 2 * pad, th + 2 * pad));

    painter->setFont(font);
    painter->setPen(QPen(color));
    painter->drawText(QRectF(at.x(), at.y(), width, height), Qt::AlignCenter, label);
}

} // namespace vestra::model
