#pragma once

#include "model/ModelObject.h"
#include "model/RawText.h"

#include <QCache>
#include <QPen>

#include <memory>
#include <vector>

class QTextLayout;

namespace vestra::model {

// A block of text in one font, colour, alignment, wrap mode and line
// spacing, filled from merge records and variables through its fields.
class ModelTextObject : public ModelObject
{
    Q_OBJECT

public:
    ModelTextObject();
    ModelTextObject(Distance x0, Distance y0, Distance w, Distance h, bool lockAspectRatio,
                    const QString &text, const QString &fontFamily, double fontSize,
                    QFont::Weight fontWeight, bool fontItalicFlag, bool fontUnderlineFlag,
                    const ColorNode &textColorNode, Qt::Alignment textHAlign,
                    Qt::Alignment textVAlign, QTextOption::WrapMode textWrapMode,
                    double textLineSpacing, bool textAutoShrink,
                    const QTransform &matrix = QTransform(), bool shadowState = false,
                    Distance shadowX = Distance::pt(0), Distance shadowY = Distance::pt(0),
                    double shadowOpacity = 1.0, const ColorNode &shadowColorNode = ColorNode());
    explicit ModelTextObject(const ModelTextObject *object);
    ~ModelTextObject() override;

    ModelTextObject *clone() const override;

    Size naturalSize() const override;

    QString text() const override { return mText.toString(); }
    void setText(const QString &value) override;
    QString fontFamily() const override { return mFontFamily; }
    void setFontFamily(const QString &value) override;
    double fontSize() const override { return mFontSize; }
    void setFontSize(double value) override;
    QFont::Weight fontWeight() const override { return mFontWeight; }
    void setFontWeight(QFont::Weight value) override;
    bool fontItalicFlag() const override { return mFontItalicFlag; }
    void setFontItalicFlag(bool value) override;
    bool fontUnderlineFlag() const override { return mFontUnderlineFlag; }
    void setFontUnderlineFlag(bool value) override;
    ColorNode textColorNode() const override { return mTextColorNode; }
    void setTextColorNode(const ColorNode &value) override;
    Qt::Alignment textHAlign() const override { return mTextHAlign; }
    void setTextHAlign(Qt::Alignment value) override;
    Qt::Alignment textVAlign() const override { return mTextVAlign; }
    void setTextVAlign(Qt::Alignment value) override;
    QTextOption::WrapMode textWrapMode() const override { return mTextWrapMode; }
    void setTextWrapMode(QTextOption::WrapMode value) override;
    double textLineSpacing() const override { return mTextLineSpacing; }
    void setTextLineSpacing(double value) override;
    bool textAutoShrink() const override { return mTextAutoShrink; }
    void setTextAutoShrink(bool value) override;

    bool canText() const override { return true; }

    void drawShadow(QPainter *painter, const QPointF &at, bool inEditor,
                    const merge::Record &record, const Variables &variables) const override;
    void drawObject(QPainter *painter, const QPointF &at, bool inEditor,
                    const merge::Record &record, const Variables &variables) const override;
    QPainterPath hoverPath(double scale) const override;

    // The font size at which the resolved text fits the box.
    double autoShrinkFontSize(const merge::Record &record, const Variables &variables) const;
    void drawText(QPainter *painter, const QPointF &at, const QColor &color,
                  const merge::Record &record, const Variables &variables) const;
    void drawTextInEditor(QPainter *painter, const QPointF &at, const QColor &color) const;

protected:
    void sizeUpdated() override;

private:
    using Layouts = std::vector<std::unique_ptr<QTextLayout>>;

    void update();
    QFont font(double size) const;
    QTextOption textOption() const;
    // Lays the text out in lines of the given width (negative: no width)
    // and returns the united bounding rectangle.
    QRectF layoutParagraphs(const QString &text, const QFont &font, double lineWidth,
                            Layouts &layouts) const;
    void placeVertically(const QFont &font, const QRectF &bounds, Layouts &layouts) const;
    double lineStep(const QFont &font) const;

    RawText mText;
    QString mFontFamily = QStringLiteral("Sans");
    double mFontSize = 10;
    QFont::Weight mFontWeight = QFont::Normal;
    bool mFontItalicFlag = false;
    bool mFontUnderlineFlag = false;
    ColorNode mTextColorNode = ColorNode(QColor(0, 0, 0));
    Qt::Alignment mTextHAlign = Qt::AlignLeft;
    Qt::Alignment mTextVAlign = Qt::AlignTop;
    QTextOption::WrapMode mTextWrapMode = QTextOption::WordWrap;
    double mTextLineSpacing = 1.0;
    bool mTextAutoShrink = false;

    Layouts mLayouts;
    QPainterPath mHoverPath;

    // A resolved text laid out for printing, with whether its ink reaches
    // outside the box (only then is it clipped).
    struct PrintText
    {
        Layouts layouts;
        bool clip = false;
    };
    const PrintText &printText(const QString &text, const merge::Record &record,
                               const Variables &variables) const;

    // Print layouts by resolved text, the 128 most recently used kept;
    // cleared by every change of the object.
    mutable QCache<QString, PrintText> mPrintTexts{128};
    // The pen of the last printed colour, set again without a new pen.
    mutable QPen mPrintPen{QColor(0, 0, 0)};
    mutable bool mShrinkValid = false;
    mutable QString mShrinkText;
    mutable double mShrinkSize = 0;
};

} // namespace vestra::model
