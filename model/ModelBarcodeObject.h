#pragma once

#include "barcode/Style.h"
#include "model/ModelObject.h"
#include "model/RawText.h"

#include <QPen>

#include <memory>

namespace plexbar {
class Barcode;
class QtRenderer;
}

namespace vestra::model {

// One barcode. Its size is not free: it always takes the size that the
// encoder lays out for the current data, style and options.
class ModelBarcodeObject : public ModelObject
{
    Q_OBJECT

public:
    ModelBarcodeObject();
    ModelBarcodeObject(Distance x0, Distance y0, Distance w, Distance h, bool lockAspectRatio,
                       const barcode::Style &bcStyle, bool bcTextFlag, bool bcChecksumFlag,
                       const QString &bcData, const ColorNode &bcColorNode,
                       const QTransform &matrix = QTransform(), bool bcQuietZoneFlag = true);
    explicit ModelBarcodeObject(const ModelBarcodeObject *object);
    ~ModelBarcodeObject() override;

    ModelBarcodeObject *clone() const override;

    QString bcData() const override { return mBcData.toString(); }
    void setBcData(const QString &value) override;
    bool bcTextFlag() const override { return mBcTextFlag; }
    void setBcTextFlag(bool value) override;
    bool bcChecksumFlag() const override { return mBcChecksumFlag; }
    void setBcChecksumFlag(bool value) override;
    bool bcQuietZoneFlag() const override { return mBcQuietZoneFlag; }
    void setBcQuietZoneFlag(bool value) override;
    ColorNode bcColorNode() const override { return mBcColorNode; }
    void setBcColorNode(const ColorNode &value) override;
    barcode::Style bcStyle() const override { return mBcStyle; }
    void setBcStyle(const barcode::Style &value) override;
    int bcFormatDigits() const override { return mBcFormatDigits; }
    void setBcFormatDigits(int value) override;

    bool isBarcodeObject() const override { return true; }

    void drawShadow(QPainter *painter, const QPointF &at, bool inEditor,
                    const merge::Record &record, const Variables &variables) const override;
    void drawObject(QPainter *painter, const QPointF &at, bool inEditor,
                    const merge::Record &record, const Variables &variables) const override;
    QPainterPath hoverPath(double scale) const override;

    void drawBc(QPainter *painter, const QPointF &at, const QColor &color,
                const merge::Record &record, const Variables &variables) const;
    void drawBcInEditor(QPainter *painter, const QPointF &at, const QColor &color) const;
    void drawPlaceHolder(QPainter *painter, const QPointF &at, const QColor &color,
                         const QString &text) const;

    // The rectangle, in the object's coordinates, that drawBc covers for this
    // record: the bars and the human-readable text, which can reach past the box.
    QRectF printReach(const merge::Record &record, const Variables &variables) const;

protected:
    void sizeUpdated() override;

private:
    void update();
    // A barcode for the current style and options, built from data; falls back to
    // the default style (with a warning) when the encoder does not know the style.
    std::unique_ptr<plexbar::Barcode> makeBarcode(const QString &data);
    plexbar::QtRenderer &renderer(QPainter *painter, const QPointF &at = QPointF()) const;
    // The barcode printed for resolved data, built when the data changed;
    // null when the style has no encoder.
    const plexbar::Barcode *printBarcode(const QString &data) const;

    barcode::Style mBcStyle;
    bool mBcTextFlag;
    bool mBcChecksumFlag;
    bool mBcQuietZoneFlag = true;
    int mBcFormatDigits;
    RawText mBcData;
    ColorNode mBcColorNode = ColorNode(QColor(0, 0, 0));

    std::unique_ptr<plexbar::Barcode> mEditorBarcode;
    std::unique_ptr<plexbar::Barcode> mEditorDefaultBarcode;
    QPainterPath mHoverPath;

    // The barcode of the last printed label, built again only when the
    // resolved data changes; dropped by every change of the object.
    mutable std::unique_ptr<plexbar::Barcode> mPrintBarcode;
    mutable bool mPrintBuilt = false;
    mutable QString mPrintData;
    mutable bool mPrintReachValid = false;
    mutable QRectF mPrintReach;
    // Kept between drawings for its buffers and its laid-out texts.
    mutable std::unique_ptr<plexbar::QtRenderer> mRenderer;
    // The pen of the last printed colour, set again without a new pen.
    mutable QPen mPrintPen{QColor(0, 0, 0)};
};

} // namespace vestra::model
