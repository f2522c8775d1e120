#pragma once

#include "model/ModelObject.h"

namespace vestra::model {

// A raster image or an SVG document stretched over the object's rectangle:
// embedded, or named by a file name that may be a merge field.
class ModelImageObject : public ModelObject
{
    Q_OBJECT

public:
    ModelImageObject();
    ModelImageObject(Distance x0, Distance y0, Distance w, Distance h, bool lockAspectRatio,
                     const QString &filename, const QImage &image,
                     const QTransform &matrix = QTransform(), bool shadowState = false,
                     Distance shadowX = Distance::pt(0), Distance shadowY = Distance::pt(0),
                     double shadowOpacity = 1.0, const ColorNode &shadowColorNode = ColorNode());
    ModelImageObject(Distance x0, Distance y0, Distance w, Distance h, bool lockAspectRatio,
                     const QString &filename, const QByteArray &svg,
                     const QTransform &matrix = QTransform(), bool shadowState = false,
                     Distance shadowX = Distance::pt(0), Distance shadowY = Distance::pt(0),
                     double shadowOpacity = 1.0, const ColorNode &shadowColorNode = ColorNode());
    ModelImageObject(Distance x0, Distance y0, Distance w, Distance h, bool lockAspectRatio,
                     const TextNode &filenameNode, const QTransform &matrix = QTransform(),
                     bool shadowState = false, Distance shadowX = Distance::pt(0),
                     Distance shadowY = Distance::pt(0), double shadowOpacity = 1.0,
                     const ColorNode &shadowColorNode = ColorNode());
    explicit ModelImageObject(const ModelImageObject *object);
    ~ModelImageObject() override;

    ModelImageObject *clone() const override;

    Size naturalSize() const override;

    TextNode filenameNode() const override { return mFilenameNode; }
    void setFilenameNode(const TextNode &value) override;
    const QImage &image() const override { return mImage; }
    void setImage(const QImage &value) override;
    void setImage(const QString &name, const QImage &value) override;
    const QByteArray &svg() const override { return mSvg; }
    void setSvg(const QString &name, const QByteArray &value) override;

    // The PNG bytes an embedded picture was read from. The writer stores
    // them back unchanged, also when they could not be decoded; any change
    // of the picture drops them.
    const QByteArray &embeddedPng() const { return mEmbeddedPng; }
    void keepEmbeddedPng(const QByteArray &png) { mEmbeddedPng = png; }
    // Embedded bytes are kept that gave no picture.
    bool hasUndecodedImage() const
    {
        return mImage.isNull() && mSvg.isEmpty() && !mEmbeddedPng.isEmpty();
    }
    // The picture was not decoded: it needs more memory than its document's
    // picture budget had left (see PictureBudget).
    bool isPictureTooLarge() const { return mPictureTooLarge; }
    void setPictureTooLarge(bool tooLarge) { mPictureTooLarge = tooLarge; }
    // The copy of the picture that its shadow is drawn from, while one is
    // kept; it counts against the picture budget like the picture.
    const QImage &shadowCopy() const { return mShadowImage; }

    void drawShadow(QPainter *painter, const QPointF &at, bool inEditor,
                    const merge::Record &record, const Variables &variables) const override;
    void drawObject(QPainter *painter, const QPointF &at, bool inEditor,
                    const merge::Record &record, const Variables &variables) const override;
    QPainterPath hoverPath(double scale) const override;

    // Reads the literal file name's picture and fits the size to its aspect.
    void loadImage();
    // A relative name is looked up in the document's folder, then in the
    // current folder. A raster file is decoded once while it fits in the
    // document's picture budget and kept for the next labels.
    bool readImageFile(const QString &name, QImage &image, QByteArray &svg) const;
    // The image in the colour, following the image's transparency.
    static QImage createShadowImage(const QImage &image, const QColor &color);

    // The editor's placeholder picture.
    static const QImage &defaultImage();

private:
    // The file a name stands for, or an empty text when there is none.
    QString findImageFile(const QString &name) const;
    void drawPlaceholder(QPainter *painter, const QPointF &at) const;
    // False when there is no room for the shadow's copy of the picture.
    bool drawShadowImage(QPainter *painter, const QRectF &target, const QImage &image,
                         const QColor &color) const;

    TextNode mFilenameNode;
    QImage mImage;
    QByteArray mSvg;
    QByteArray mEmbeddedPng;
    bool mPictureTooLarge = false;

    // Last shadow made, premultiplied for the painter; reused while the
    // picture and colour stay the same. Pictures themselves are drawn as they
    // are: a painter converts them span by span, never as a whole copy.
    mutable qint64 mShadowKey = 0;
    mutable QRgb mShadowRgba = 0;
    mutable QImage mShadowImage;
};

} // namespace vestra::model
