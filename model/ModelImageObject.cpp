/*
 * Shows a raster picture or an SVG document in the object's rectangle. A literal file name is read
 * at once by loadImage, which keeps the result in mImage or mSvg; a field name leaves both empty,
 * and the file is looked up for each record while drawing. The setters take embedded pictures
 * instead and clear the form they replace. Decoding files and copying a picture for its shadow
 * both go through the PictureBudget of the parent, so either can be refused and drawing has to
 * cope with that.
 */
#include "model/ModelImageObject.h"

#include "model/Model.h"
#include "model/PictureBudget.h"
#include "model/Variables.h"
#include "merge/Record.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QSvgRenderer>

namespace vestra::model {

namespace {

// Margin in points around the placeholder's caption.
const double pad = 2.0;

QImage makeCheckerboard()
{
    QImage image(24, 24, QImage::Format_RGB32);
    const QRgb light = qRgb(224, 224, 224);
    const QRgb dark = qRgb(153, 153, 153);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x)
            image.setPixel(x, y, ((x / 2 + y / 2) % 2) == 0 ? light : dark);
    }
    return image;
}

} // namespace

// The picture is made on the first call and kept until the program ends, so the returned reference
// stays valid. The drawn pattern stands in if the resource cannot be loaded.
const QImage &ModelImageObject::defaultImage()
{
    static const QImage image = [] {
        QImage loaded(QStringLiteral(":images/checkerboard.png"));
        return loaded.isNull() ? makeCheckerboard() : loaded;
    }();
    return image;
}

ModelImageObject::ModelImageObject()
{
    setLockAspectRatio(true);
    createBoxHandles();
}

ModelImageObject::ModelImageObject(Distance x0, Distance y0, Distance w, Distance h,
                                   bool lockAspectRatio, const QString &filename,
                                   const QImage &image, const QTransform &matrix,
                                   bool shadowState, Distance shadowX, Distance shadowY,
                                   double shadowOpacity, const ColorNode &shadowColorNode)
    : ModelObject(x0, y0, w, h, lockAspectRatio, matrix, shadowState, shadowX, shadowY,
                  shadowOpacity, shadowColorNode),
      mFilenameNode(false, filename), mImage(image)
{
    createBoxHandles();
}

ModelImageObject::ModelImageObject(Distance x0, Distance y0, Distance w, Distance h,
                                   bool lockAspectRatio, const QString &filename,
                                   const QByteArray &svg, const QTransform &matrix,
                                   bool shadowState, Distance shadowX, Distance shadowY,
                                   double shadowOpacity, const ColorNode &shadowColorNode)
    : ModelObject(x0, y0, w, h, lockAspectRatio, matrix, shadowState, shadowX, shadowY,
                  shadowOpacity, shadowColorNode),
      mFilenameNode(false, filename)
{
    createBoxHandles();
    // Data that does not parse is dropped while the name stays, leaving the object without a
    // picture.
    if (QSvgRenderer(svg).isValid())
        mSvg = svg;
}

// The given width and height act as a limit: when a picture loads, loadImage reduces one of them
// to match its aspect.
ModelImageObject::ModelImageObject(Distance x0, Distance y0, Distance w, Distance h,
                                   bool lockAspectRatio, const TextNode &filenameNode,
                                   const QTransform &matrix, bool shadowState, Distance shadowX,
                                   Distance shadowY, double shadowOpacity,
                                   const ColorNode &shadowColorNode)
    : ModelObject(x0, y0, w, h, lockAspectRatio, matrix, shadowState, shadowX, shadowY,
                  shadowOpacity, shadowColorNode),
      mFilenameNode(filenameNode)
{
    createBoxHandles();
    loadImage();
}

// Copies the picture itself instead of loading it again, since the name of an embedded picture
// need not be a file. The shadow cache is left out and gets built when the copy first needs it.
ModelImageObject::ModelImageObject(const ModelImageObject *object)
    : ModelObject(object), mFilenameNode(object->mFilenameNode), mImage(object->mImage),
      mSvg(object->mSvg), mEmbeddedPng(object->mEmbeddedPng),
      mPictureTooLarge(object->mPictureTooLarge)
{
}

ModelImageObject::~ModelImageObject() = default;

ModelImageObject *ModelImageObject::clone() const
{
    return new ModelImageObject(this);
}

// Counts one pixel as one point, so a 300 by 200 image is 300 by 200 pt. Without a picture it is a
// square inch.
Size ModelImageObject::naturalSize() const
{
    if (!mImage.isNull())
        return Size(Distance::pt(mImage.width()), Distance::pt(mImage.height()));
    if (!mSvg.isEmpty()) {
        const QSize size = QSvgRenderer(mSvg).defaultSize();
        return Size(Distance::pt(size.width()), Distance::pt(size.height()));
    }
    return Size(Distance::pt(72), Distance::pt(72));
}

void ModelImageObject::setFilenameNode(const TextNode &value)
{
    // Setting an equal node does not read the file again. A different one sends changed even if no
    // picture could be loaded.
    if (mFilenameNode != value) {
        mFilenameNode = value;
        loadImage();
        emit changed();
    }
}

void ModelImageObject::setImage(const QImage &value)
{
    if (value.isNull())
        return;
    mSvg.clear();
    mEmbeddedPng.clear();
    mPictureTooLarge = false;
    mImage = value;
    // Builds a name from the pixel bytes, such as %image_4660% for the checksum 4660. It has to
    // follow the assignment to mImage, whose bytes it reads; constBits does so without detaching a
    // copy.
    const quint16 checksum =
        qChecksum(QByteArrayView(reinterpret_cast<const char *>(mImage.constBits()),
                                 mImage.sizeInBytes()));
    mFilenameNode = TextNode(false, QStringLiteral("%image_%1%").arg(checksum));
    emit changed();
}

// Stores the name as literal text without looking for a file. A null image is ignored and the
// current picture stays.
void ModelImageObject::setImage(const QString &name, const QImage &value)
{
    if (value.isNull())
        return;
    mSvg.clear();
    mEmbeddedPng.clear();
    mPictureTooLarge = false;
    mImage = value;
    mFilenameNode = TextNode(false, name);
    emit changed();
}

// Empty data changes nothing, but data that is not valid SVG still removes the old picture and
// takes over the name.
void ModelImageObject::setSvg(const QString &name, const QByteArray &value)
{
    if (value.isEmpty())
        return;
    mImage = QImage();
    mSvg.clear();
    mEmbeddedPng.clear();
    mPictureTooLarge = false;
    if (QSvgRenderer(value).isValid())
        mSvg = value;
    mFilenameNode = TextNode(false, name);
    emit changed();
}

void ModelImageObject::loadImage()
{
    // Everything is reset first, so each early return below leaves an object without a picture
    // rather than with the previous one.
    mImage = QImage();
    mSvg.clear();
    mEmbeddedPng.clear();
    mPictureTooLarge = false;
    if (mFilenameNode.isField())
        return;
    const QString path = findImageFile(mFilenameNode.data());
    if (path.isEmpty())
        return;
    const PictureBudget::Result result = PictureBudget::of(parent()).readFile(path, mImage, mSvg);
    mPictureTooLarge = result == PictureBudget::Result::TooLarge;
    if (result != PictureBudget::Result::Decoded)
        return;

    // Height divided by width; zero means unknown, which keeps the size as it is and avoids
    // dividing by zero below.
    double aspect = 0;
    if (!mSvg.isEmpty()) {
        const QRectF box = QSvgRenderer(mSvg).viewBoxF();
        if (box.width() != 0)
            aspect = box.height() / box.width();
    } else if (mImage.width() != 0) {
        aspect = double(mImage.height()) / mImage.width();
    }
    if (aspect != 0) {
        Distance w = this->w();
        Distance h = this->h();
        // Shrinks one side and enlarges neither. With an aspect of 0.5, a 100 by 100 box becomes
        // 100 by 50, and a 100 by 40 box becomes 80 by 40.
        if (h > aspect * w)
            h = aspect * w;
        else
            w = h / aspect;
        // Quietly: the caller announces the change.
        const QSignalBlocker blocker(this);
        setSize(w, h);
    }
}

bool ModelImageObject::readImageFile(const QString &name, QImage &image, QByteArray &svg) const
{
    // Clears the caller's variables before the lookup, so a name without a file cannot leave the
    // picture of an earlier record in them. The object's own picture is not touched.
    image = QImage();
    svg.clear();
    const QString path = findImageFile(name);
    return !path.isEmpty() && PictureBudget::of(parent()).readFieldFile(path, image, svg);
}

// An absolute name is returned without checking that it exists; a relative one has to be found in
// a folder.
QString ModelImageObject::findImageFile(const QString &name) const
{
    if (name.isEmpty())
        return QString();
    QString path = name;
    if (QFileInfo(name).isRelative()) {
        QStringList folders;
        if (auto model = qobject_cast<const Model *>(parent()))
            folders << model->dirPath();
        folders << QDir::currentPath();
        // Drops an empty document folder, which QDir would take for the current folder.
        folders.removeAll(QString());
        // Without this, a relative name found nowhere would be returned as if it were a path.
        path.clear();
        for (const QString &folder : std::as_const(folders)) {
            const QFileInfo candidate(QDir(folder), name);
            if (candidate.exists()) {
                path = candidate.absoluteFilePath();
                break;
            }
        }
    }
    return path;
}

QImage ModelImageObject::createShadowImage(const QImage &image, const QColor &color)
{
    // Straight, not premultiplied, alpha is needed because the loop writes plain qRgba values.
    // Writing through scanLine detaches, so the source image keeps its pixels.
    QImage shadow = image.convertToFormat(QImage::Format_ARGB32);
    const int red = color.red();
    const int green = color.green();
    const int blue = color.blue();
    const int alpha = color.alpha();
    for (int y = 0; y < shadow.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(shadow.scanLine(y));
        for (int x = 0; x < shadow.width(); ++x)
            line[x] = qRgba(red, green, blue, alpha * qAlpha(line[x]) / 255);
    }
    return shadow;
}

bool ModelImageObject::drawShadowImage(QPainter *painter, const QRectF &target,
                                       const QImage &image, const QColor &color) const
{
    // cacheKey changes when the image's content does, so a new picture or colour rebuilds the copy
    // and repeated draws reuse it.
    if (mShadowImage.isNull() || mShadowKey != image.cacheKey() || mShadowRgba != color.rgba()) {
        // The old copy is released before asking for room, so both need not be held at once. After
        // a refusal the cache stays empty and the next draw asks again.
        mShadowImage = QImage();
        mShadowKey = 0;
        if (!PictureBudget::of(parent()).fitsCopy(PictureBudget::decodedBytes(image)))
            return false;
        mShadowImage = createShadowImage(image, color);
        // Converted last, since createShadowImage fills in straight alpha.
        mShadowImage.convertTo(QImage::Format_ARGB32_Premultiplied);
        mShadowKey = image.cacheKey();
        mShadowRgba = color.rgba();
    }
    painter->drawImage(target, mShadowImage);
    return true;
}

void ModelImageObject::drawShadow(QPainter *painter, const QPointF &at, bool inEditor,
                                  const merge::Record &record, const Variables &variables) const
{
    const QRectF target(at.x(), at.y(), w().pt(), h().pt());
    const QColor shadowColor = resolvedShadowColor(record, variables);

    auto drawRect = [&] {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QBrush(shadowColor));
        painter->drawRect(target);
    };

    // Without room for a copy of the picture, the shadow is its box.
    if (!mImage.isNull() && mImage.hasAlphaChannel() && mImage.depth() == 32) {
        if (!drawShadowImage(painter, target, mImage, shadowColor))
            drawRect();
    } else if (!mImage.isNull() || !mSvg.isEmpty() || inEditor) {
        drawRect();
    } else {
        QImage image;
        QByteArray svg;
        // Without a readable file no shadow is drawn at all, unlike a file that was read but has
        // no usable transparency, which gets the box.
        if (!readImageFile(mFilenameNode.text(record, variables).trimmed(), image, svg))
            return;
        if (image.isNull() || !image.hasAlphaChannel() || image.depth() != 32
            || !drawShadowImage(painter, target, image, shadowColor))
            drawRect();
    }
}

void ModelImageObject::drawPlaceholder(QPainter *painter, const QPointF &at) const
{
    const double w = this->w().pt();
    const double h = this->h().pt();
    const QRectF target(at.x(), at.y(), w, h);

    painter->save();
    // Keeps the squares sharp when the small pattern is stretched.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(target, defaultImage());
    painter->restore();

    // Boxes up to 12 pt wide or 8 pt high show just the pattern. This also keeps the space left
    // for the caption positive in the scaling below.
    if (w <= 6 * pad || h <= 4 * pad)
        return;

    // A field shows its name, so ADDR appears as ${ADDR}; the memory limit is mentioned only for
    // literal names.
    const QString caption = mFilenameNode.isField() ? QStringLiteral("${%1}").arg(mFilenameNode.data())
                            : mPictureTooLarge      ? tr("Too large to show or print")
                                                    : tr("No image");
    QFont font(QStringLiteral("Sans"));
    font.setPointSizeF(6);
    QRectF box = QFontMetricsF(font).boundingRect(caption);
    if (box.width() > w - 2 * pad || box.height() > h - 2 * pad) {
        // The tighter direction decides. A caption of 80 by 8 pt in a 44 by 44 box has 40 pt each
        // way, so the factor is 0.5 and the font 3 pt. It is measured again because text need not
        // scale exactly.
        const double factor = std::min((w - 2 * pad) / box.width(), (h - 2 * pad) / box.height());
        font.setPointSizeF(6 * factor);
        box = QFontMetricsF(font).boundingRect(caption);
    }

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(QColor(224, 224, 224)));
    // Centred on the object like the text below, so the plate lies behind the caption with the
    // margin on each side.
    painter->drawRect(QRectF(at.x() + (w - box.width()) / 2 - pad,
                             at.y() + (h - box.height()) / 2 - pad, box.width() + 2 * pad,
                             box.height() + 2 * pad));
    painter->setFont(font);
    painter->setPen(QPen(QColor(102, 102, 102)));
    painter->drawText(target, Qt::AlignCenter, caption);
    painter->restore();
}

void ModelImageObject::drawObject(QPainter *painter, const QPointF &at, bool inEditor,
                                  const merge::Record &record, const Variables &variables) const
{
    const QRectF target(at.x(), at.y(), w().pt(), h().pt());
    // Tested first, so in the editor a field shows its placeholder whatever picture is held.
    // Outside the editor, a literal name without a picture falls through all branches and draws
    // nothing.
    if (inEditor && (mFilenameNode.isField() || (mImage.isNull() && mSvg.isEmpty()))) {
        drawPlaceholder(painter, at);
    } else if (!mImage.isNull()) {
        painter->drawImage(target, mImage);
    } else if (!mSvg.isEmpty()) {
        QSvgRenderer(mSvg).render(painter, target);
    } else if (mFilenameNode.isField()) {
        QImage image;
        QByteArray svg;
        // Trimming lets a field value with spaces around it still name its file.
        if (!readImageFile(mFilenameNode.text(record, variables).trimmed(), image, svg))
            return;
        // The read succeeded, so a null image means that the file held an SVG document.
        if (!image.isNull())
            painter->drawImage(target, image);
        else
            QSvgRenderer(svg).render(painter, target);
    }
}

// The whole rectangle in the object's own coordinates responds, including transparent parts of the
// picture. There is no outline to widen, so the scale is not used.
QPainterPath ModelImageObject::hoverPath(double) const
{
    QPainterPath path;
    path.addRect(QRectF(0, 0, w().pt(), h().pt()));
    return path;
}

} // namespace vestra::model
