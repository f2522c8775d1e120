#include "model/ModelBarcodeObject.h"

#include "barcode/Backends.h"
#include "barcode/plexbar/Barcode.h"
#include "barcode/plexbar/Factory.h"
#include "barcode/plexbar/QtRenderer.h"
#include "merge/Record.h"
#include "model/Variables.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace vestra::model {

namespace {

const QColor fillColor(224, 224, 224, 255);
const double pad = 4;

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
    return style.id().contains(QLatin1String("gs1"), Qt::CaseInsensitive)
           || data.trimmed().startsWith(QLatin1Char('['));
}

std::unique_ptr<plexbar::Barcode> createBarcode(const barcode::Style &style)
{
    return std::unique_ptr<plexbar::Barcode>(
        plexbar::Factory::createBarcode(style.fullId().toUtf8().toStdString()));
}

} // namespace

ModelBarcodeObject::ModelBarcodeObject()
    : mBcStyle(defaultStyle()), mBcTextFlag(mBcStyle.canText()),
      mBcChecksumFlag(mBcStyle.canChecksum()), mBcFormatDigits(mBcStyle.preferedN())
{
    createBoxHandles();
    update();
}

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

ModelBarcodeObject::ModelBarcodeObject(const ModelBarcodeObject *object)
    : ModelObject(object), mBcStyle(object->mBcStyle), mBcTextFlag(object->mBcTextFlag),
      mBcChecksumFlag(object->mBcChecksumFlag), mBcQuietZoneFlag(object->mBcQuietZoneFlag),
      mBcFormatDigits(object->mBcFormatDigits), mBcData(object->mBcData),
      mBcColorNode(object->mBcColorNode)
{
    update();
}

ModelBarcodeObject::~ModelBarcodeObject() = default;

ModelBarcodeObject *ModelBarcodeObject::clone() const
{
    return new ModelBarcodeObject(this);
}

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

void ModelBarcodeObject::update()
{
    if (needsPluginRenderer(mBcStyle, mBcData.toString()))
        mEditorBarcode.reset();
    else
        mEditorBarcode = makeBarcode(mBcData.toString());

    mEditorDefaultBarcode = makeBarcode(mBcStyle.defaultDigits());

    const plexbar::Barcode *sizing = nullptr;
    if (mEditorBarcode && mEditorBarcode->isDataValid())
        sizing = mEditorBarcode.get();
    else
        sizing = mEditorDefaultBarcode.get();
    if (sizing)
        storeSize(Distance::pt(sizing->width()), Distance::pt(sizing->height()));

    mHoverPath = QPainterPath();
    mHoverPath.addRect(0, 0, w().pt(), h().pt());
}

void ModelBarcodeObject::drawShadow(QPainter *, bool, const merge::Record &,
                                    const Variables &) const
{
}

void ModelBarcodeObject::drawObject(QPainter *painter, bool inEditor,
                                    const merge::Record &record,
                                    const Variables &variables) const
{
    const QColor color = mBcColorNode.color(record, variables);
    if (inEditor)
        drawBcInEditor(painter, color);
    else
        drawBc(painter, color, record, variables);
}

QPainterPath ModelBarcodeObject::hoverPath(double) const
{
    return mHoverPath;
}

void ModelBarcodeObject::drawBc(QPainter *painter, const QColor &color,
                                const merge::Record &record,
                                const Variables &variables) const
{
    painter->setPen(QPen(color));
    const QString data = mBcData.expand(record, variables);

    if (needsPluginRenderer(mBcStyle, data)) {
        drawPlaceHolder(painter, color, tr("Plugin barcode"));
        return;
    }
    std::unique_ptr<plexbar::Barcode> bc = createBarcode(mBcStyle);
    if (!bc) {
        drawPlaceHolder(painter, color, tr("Invalid barcode style"));
        return;
    }
    bc->setChecksum(mBcChecksumFlag);
    bc->setShowText(mBcTextFlag);
    bc->setQuietZone(mBcQuietZoneFlag);
    bc->build(data.toUtf8().toStdString(), w().pt(), h().pt());
    plexbar::QtRenderer renderer(painter);
    bc->render(renderer);
}

void ModelBarcodeObject::drawBcInEditor(QPainter *painter, const QColor &color) const
{
    if (mBcData.isEmpty()) {
        drawPlaceHolder(painter, color, tr("No barcode data"));
    } else if (mBcData.hasPlaceHolders()) {
        drawPlaceHolder(painter, color, mBcData.toString());
    } else if (!mEditorBarcode) {
        drawPlaceHolder(painter, color, tr("Plugin barcode"));
    } else if (mEditorBarcode->isDataValid()) {
        painter->setPen(QPen(color));
        plexbar::QtRenderer renderer(painter);
        mEditorBarcode->render(renderer);
    } else {
        drawPlaceHolder(painter, color, tr("Invalid barcode data"));
    }
}

void ModelBarcodeObject::drawPlaceHolder(QPainter *painter, const QColor &color,
                                         const QString &text) const
{
    const QString label = text.left(32);
    const double width = w().pt();
    const double height = h().pt();

    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(fillColor));
    painter->drawRect(QRectF(0, 0, width, height));

    painter->setPen(QPen(color));
    if (mEditorDefaultBarcode) {
        plexbar::QtRenderer renderer(painter);
        mEditorDefaultBarcode->render(renderer);
    }

    QFont font(QStringLiteral("Sans"));
    font.setPointSizeF(6);
    QRectF textRect = QFontMetricsF(font).boundingRect(label);
    double tw = textRect.width();
    double th = textRect.height();
    if (tw > width - 2 * pad || th > height - 2 * pad) {
        const double scale = std::min((width - 2 * pad) / tw, (height - 2 * pad) / th);
        font.setPointSizeF(std::max(6 * scale, 0.4));
        textRect = QFontMetricsF(font).boundingRect(label);
        tw = textRect.width();
        th = textRect.height();
    }

    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(fillColor));
    painter->drawRect(QRectF((width - tw) / 2 - pad, (height - th) / 2 - pad, tw + 2 * pad,
                             th + 2 * pad));

    painter->setFont(font);
    painter->setPen(QPen(color));
    painter->drawText(QRectF(0, 0, width, height), Qt::AlignCenter, label);
}

} // namespace vestra::model
