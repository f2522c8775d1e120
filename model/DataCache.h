#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

namespace vestra::model {

class ModelObject;

// The image and SVG contents of a project or clipboard stream, keyed by file name.
class DataCache
{
public:
    DataCache() = default;
    // Filled from the image objects of the list whose file name is literal.
    explicit DataCache(const QList<ModelObject *> &objects);

    bool hasImage(const QString &name) const { return mImageMap.contains(name); }
    QImage getImage(const QString &name) const { return mImageMap.value(name); }
    void addImage(const QString &name, const QImage &image) { mImageMap.insert(name, image); }
    QStringList imageNames() const { return mImageMap.keys(); }

    // PNG bytes stored as they are under a name, in place of encoding its
    // image again (and also where the bytes gave no image).
    bool hasPng(const QString &name) const { return mPngMap.contains(name); }
    QByteArray getPng(const QString &name) const { return mPngMap.value(name); }
    void addPng(const QString &name, const QByteArray &png) { mPngMap.insert(name, png); }
    // Names written as PNG files: those of images and of stored PNG bytes.
    QStringList pngNames() const;

    // Names whose picture was too large to decode (see PictureBudget).
    bool isTooLarge(const QString &name) const { return mTooLarge.contains(name); }
    void markTooLarge(const QString &name) { mTooLarge.insert(name); }

    bool hasSvg(const QString &name) const { return mSvgMap.contains(name); }
    QByteArray getSvg(const QString &name) const { return mSvgMap.value(name); }
    void addSvg(const QString &name, const QByteArray &svg) { mSvgMap.insert(name, svg); }
    QStringList svgNames() const { return mSvgMap.keys(); }

private:
    QMap<QString, QImage> mImageMap;
    QMap<QString, QByteArray> mPngMap;
    QMap<QString, QByteArray> mSvgMap;
    QSet<QString> mTooLarge;
};

} // namespace vestra::model
