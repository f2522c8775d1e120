#pragma once

#include "barcode/Style.h"
#include "model/ColorNode.h"
#include "model/Distance.h"
#include "model/Handle.h"
#include "model/Outline.h"
#include "model/Region.h"
#include "model/TextNode.h"
#include "model/WhiteInkSettings.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QTextOption>
#include <QTransform>

class QPainter;

namespace vestra::merge {
class Record;
}

namespace vestra::model {

class Variables;

// Base of every object on a label. Declares, with neutral defaults, the
// properties of all kinds of objects so that the document, the editors and
// the project files can reach any object through this type.
class ModelObject : public QObject
{
    Q_OBJECT

protected:
    ModelObject();
    ModelObject(Distance x0, Distance y0, Distance w, Distance h, bool lockAspectRatio,
                const QTransform &matrix, bool shadowState, Distance shadowX, Distance shadowY,
                double shadowOpacity, const ColorNode &shadowColorNode);
    explicit ModelObject(const ModelObject *object);

public:
    ~ModelObject() override;

    virtual ModelObject *clone() const = 0;

    int id() const { return mId; }

    bool isSelected() const { return mSelectedFlag; }
    void select(bool value = true) { mSelectedFlag = value; }
    void unselect() { mSelectedFlag = false; }

    Distance x0() const { return mX0; }
    void setX0(Distance value);
    Distance y0() const { return mY0; }
    void setY0(Distance value);
    Distance w() const { return mW; }
    void setW(Distance value);
    Distance h() const { return mH; }
    void setH(Distance value);

    bool lockAspectRatio() const { return mLockAspectRatio; }
    void setLockAspectRatio(bool value);
    bool isLocked() const { return mLocked; }
    void setLocked(bool value);
    bool isVisible() const { return mVisible; }
    void setVisible(bool value);
    int groupId() const { return mGroupId; }
    void setGroupId(int value);

    const QTransform &matrix() const { return mMatrix; }
    void setMatrix(const QTransform &value);

    bool shadow() const { return mShadowState; }
    void setShadow(bool value);
    Distance shadowX() const { return mShadowX; }
    void setShadowX(Distance value);
    Distance shadowY() const { return mShadowY; }
    void setShadowY(Distance value);
    double shadowOpacity() const { return mShadowOpacity; }
    void setShadowOpacity(double value);
    ColorNode shadowColorNode() const { return mShadowColorNode; }
    void setShadowColorNode(const ColorNode &value);

    WhiteInkSettings whiteInkSettings() const { return mWhiteInkSettings; }
    void setWhiteInkSettings(const WhiteInkSettings &value);

    void setPosition(Distance x0, Distance y0);
    void setPositionRelative(Distance dx, Distance dy);

    Size size() const { return Size(mW, mH); }
    void setSize(Distance w, Distance h);
    void setSize(const Size &size);
    void setSizeHonorAspect(Distance w, Distance h);
    void setWHonorAspect(Distance w);
    void setHHonorAspect(Distance h);

    // Bounds of the transformed object, border stroke included.
    Region getExtent() const;

    void rotate(double thetaDegs);
    void flipHoriz();
    void flipVert();

    bool isLocatedAt(double scale, Distance x, Distance y) const;
    // The handle under the point; a null handle (never a null pointer).
    const Handle *handleAt(double scale, Distance x, Distance y) const;
    const QList<Handle> &handles() const { return mHandles; }

    // Draws the object and puts the painter's state back.
    void draw(QPainter *painter, bool inEditor, const merge::Record &record,
              const Variables &variables) const;
    // Draws the object as if the painter were translated by origin. Where the
    // object's own transform is a plain shift the painter's transform is not
    // touched (a print engine writes out every change of it); the pen, brush
    // and font are left as the drawing set them.
    void drawAt(QPainter *painter, const QPointF &origin, bool inEditor,
                const merge::Record &record, const Variables &variables) const;
    void drawSelectionHighlight(QPainter *painter, double scale) const;
    // The selection highlights of many objects, one after the other, as
    // drawSelectionHighlight draws each.
    static void drawSelectionHighlights(QPainter *painter, double scale,
                                        const QList<const ModelObject *> &objects);

    // Draw the shadow or the object with its top-left corner at `at`, in
    // the painter's coordinates. Each sets the pen and brush it draws with.
    virtual void drawShadow(QPainter *painter, const QPointF &at, bool inEditor,
                            const merge::Record &record, const Variables &variables) const = 0;
    virtual void drawObject(QPainter *painter, const QPointF &at, bool inEditor,
                            const merge::Record &record, const Variables &variables) const = 0;
    // Where the pointer counts as over the object, in its own coordinates.
    virtual QPainterPath hoverPath(double scale) const = 0;
    virtual void sizeUpdated();


    virtual Size naturalSize() const;

    virtual QString text() const;
    virtual void setText(const QString &value);
    virtual QString fontFamily() const;
    virtual void setFontFamily(const QString &value);
    virtual double fontSize() const;
    virtual void setFontSize(double value);
    virtual QFont::Weight fontWeight() const;
    virtual void setFontWeight(QFont::Weight value);
    virtual bool fontItalicFlag() const;
    virtual void setFontItalicFlag(bool value);
    virtual bool fontUnderlineFlag() const;
    virtual void setFontUnderlineFlag(bool value);
    virtual ColorNode textColorNode() const;
    virtual void setTextColorNode(const ColorNode &value);
    virtual Qt::Alignment textHAlign() const;
    virtual void setTextHAlign(Qt::Alignment value);
    virtual Qt::Alignment textVAlign() const;
    virtual void setTextVAlign(Qt::Alignment value);
    virtual QTextOption::WrapMode textWrapMode() const;
    virtual void setTextWrapMode(QTextOption::WrapMode value);
    virtual double textLineSpacing() const;
    virtual void setTextLineSpacing(double value);
    virtual bool textAutoShrink() const;
    virtual void setTextAutoShrink(bool value);

    virtual TextNode filenameNode() const;
    virtual void setFilenameNode(const TextNode &value);
    virtual const QImage &image() const;
    virtual void setImage(const QImage &value);
    virtual void setImage(const QString &name, const QImage &value);
    virtual const QByteArray &svg() const;
    virtual void setSvg(const QString &name, const QByteArray &value);

    virtual Distance lineWidth() const;
    virtual void setLineWidth(Distance value);
    virtual ColorNode lineColorNode() const;
    virtual void setLineColorNode(const ColorNode &value);
    virtual ColorNode fillColorNode() const;
    virtual void setFillColorNode(const ColorNode &value);

    virtual QString bcData() const;
    virtual void setBcData(const QString &value);
    virtual bool bcTextFlag() const;
    virtual void setBcTextFlag(bool value);
    virtual bool bcChecksumFlag() const;
    virtual void setBcChecksumFlag(bool value);
    virtual bool bcQuietZoneFlag() const;
    virtual void setBcQuietZoneFlag(bool value);
    virtual ColorNode bcColorNode() const;
    virtual void setBcColorNode(const ColorNode &value);
    virtual barcode::Style bcStyle() const;
    virtual void setBcStyle(const barcode::Style &value);
    virtual int bcFormatDigits() const;
    virtual void setBcFormatDigits(int value);

    virtual bool canText() const;
    virtual bool canFill() const;
    virtual bool canLineColor() const;
    virtual bool canLineWidth() const;
    virtual bool isBarcodeObject() const;

signals:
    void moved();
    void changed();

protected:
    // An upright outline and upright handles (no rotation or shear) are
    // drawn on whole device pixels without antialiasing, which keeps
    // thousands of them cheap; false when the object is turned, or too far
    // out to count in pixels, and nothing was drawn. The painter has no
    // world transform; `labelToDevice` is the one it had.
    bool drawHighlightOnPixels(QPainter *painter, const QTransform &labelToDevice) const;
    void drawHighlightTransformed(QPainter *painter, double scale) const;

    // The resolved shadow colour with the shadow opacity as its alpha.
    QColor resolvedShadowColor(const merge::Record &record, const Variables &variables) const;
    // The eight handles of a rectangular object and the outline.
    void createBoxHandles();
    void addHandle(Handle::Location location) { mHandles.append(Handle(this, location)); }
    // Stores a size that the object computed itself: no sizeUpdated(), no changed().
    void storeSize(Distance w, Distance h)
    {
        mW = w;
        mH = h;
    }

    Outline mOutline;

private:
    static int msNextId;

    bool mSelectedFlag = false;
    Distance mX0;
    Distance mY0;
    Distance mW;
    Distance mH;
    bool mLockAspectRatio = false;
    bool mLocked = false;
    bool mVisible = true;
    int mGroupId = 0;
    bool mShadowState = false;
    Distance mShadowX = Distance::pt(1.3);
    Distance mShadowY = Distance::pt(1.3);
    double mShadowOpacity = 0.5;
    ColorNode mShadowColorNode = ColorNode(QColor(0, 0, 0));
    WhiteInkSettings mWhiteInkSettings;
    QList<Handle> mHandles;
    int mId;
    QTransform mMatrix;
};

} // namespace vestra::model
