/*
 * Lays a text out in its box and draws it, with separate layouts for editing and printing.
 * update() rebuilds the editor layouts and the hover path from the unexpanded text and drops the
 * print results; the setters call it when a value changes, and so does a change of size. Printing
 * expands the text first, then finds or builds the layout for that result, shrinking the font if
 * asked. Both paths run layoutParagraphs() and then placeVertically(), which must follow it
 * because it needs the measured height.
 */
#include "model/ModelTextObject.h"

#include "model/Variables.h"
#include "merge/Record.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <climits>
#include <cmath>

namespace vestra::model {

namespace {

// Points kept free on each side of the text, so a box 100 wide leaves lines of 94.
const double margin = 3.0;

// Rounds to whole pixels, halves away from zero: 9.5 and 10 both give 10. The floor of 1 is needed
// because QFont refuses a pixel size of zero or less.
int pixelSize(double points)
{
    const int pixels = int(std::lround(points));
    return pixels <= 0 ? 1 : pixels;
}

// Paragraphs of a plain text: split at every line break.
QStringList paragraphs(const QString &text)
{
    QStringList list;
    QString current;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar::ParagraphSeparator) {
            // "\r\n" is one break: without the skip, "a\r\nb" would get an empty paragraph in the
            // middle.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            list << current;
            current.clear();
        } else {
            current += c;
        }
    }
    // Added even when empty, so "" gives one paragraph and "a\n" gives two; a trailing break thus
    // takes up a line.
    list << current;
    return list;
}

} // namespace

ModelTextObject::ModelTextObject()
{
    createBoxHandles();
}

ModelTextObject::ModelTextObject(Distance x0, Distance y0, Distance w, Distance h,
                                 bool lockAspectRatio, const QString &text,
                                 const QString &fontFamily, double fontSize,
                                 QFont::Weight fontWeight, bool fontItalicFlag,
                                 bool fontUnderlineFlag, const ColorNode &textColorNode,
                                 Qt::Alignment textHAlign, Qt::Alignment textVAlign,
                                 QTextOption::WrapMode textWrapMode, double textLineSpacing,
                                 bool textAutoShrink, const QTransform &matrix, bool shadowState,
                                 Distance shadowX, Distance shadowY, double shadowOpacity,
                                 const ColorNode &shadowColorNode)
    : ModelObject(x0, y0, w, h, lockAspectRatio, matrix, shadowState, shadowX, shadowY,
                  shadowOpacity, shadowColorNode),
      mText(text), mFontFamily(fontFamily), mFontSize(fontSize), mFontWeight(fontWeight),
      mFontItalicFlag(fontItalicFlag), mFontUnderlineFlag(fontUnderlineFlag),
      mTextColorNode(textColorNode), mTextHAlign(textHAlign), mTextVAlign(textVAlign),
      mTextWrapMode(textWrapMode), mTextLineSpacing(textLineSpacing),
      mTextAutoShrink(textAutoShrink)
{
    createBoxHandles();
    update();
}

// Copies the settings only. Layouts are owned by their object, so update() lays the text out anew,
// and the print layouts and shrunk size are found again when first needed.
ModelTextObject::ModelTextObject(const ModelTextObject *object)
    : ModelObject(object), mText(object->mText), mFontFamily(object->mFontFamily),
      mFontSize(object->mFontSize), mFontWeight(object->mFontWeight),
      mFontItalicFlag(object->mFontItalicFlag), mFontUnderlineFlag(object->mFontUnderlineFlag),
      mTextColorNode(object->mTextColorNode), mTextHAlign(object->mTextHAlign),
      mTextVAlign(object->mTextVAlign), mTextWrapMode(object->mTextWrapMode),
      mTextLineSpacing(object->mTextLineSpacing), mTextAutoShrink(object->mTextAutoShrink)
{
    update();
}

ModelTextObject::~ModelTextObject() = default;

ModelTextObject *ModelTextObject::clone() const
{
    return new ModelTextObject(this);
}

void ModelTextObject::setText(const QString &value)
{
    // Compared as plain strings, so setting the same text again neither drops the print layouts
    // nor emits changed().
    if (mText.toString() != value) {
        mText = RawText(value);
        update();
        emit changed();
    }
}

// Body shared by the setters whose member takes the value as it is. update() comes before
// changed(), so a slot that asks for the hover path gets the new one.
#define ORVO_TEXT_SETTER(Setter, member, Type)  \
    void ModelTextObject::Setter(Type value)    \
    {                                           \
        if (member != value) {                  \
            member = value;                     \
            update();                           \
            emit changed();                     \
        }                                       \
    }

ORVO_TEXT_SETTER(setFontFamily, mFontFamily, const QString &)
ORVO_TEXT_SETTER(setFontSize, mFontSize, double)
ORVO_TEXT_SETTER(setFontWeight, mFontWeight, QFont::Weight)
ORVO_TEXT_SETTER(setFontItalicFlag, mFontItalicFlag, bool)
ORVO_TEXT_SETTER(setFontUnderlineFlag, mFontUnderlineFlag, bool)
ORVO_TEXT_SETTER(setTextColorNode, mTextColorNode, const ColorNode &)
ORVO_TEXT_SETTER(setTextHAlign, mTextHAlign, Qt::Alignment)
ORVO_TEXT_SETTER(setTextVAlign, mTextVAlign, Qt::Alignment)
ORVO_TEXT_SETTER(setTextWrapMode, mTextWrapMode, QTextOption::WrapMode)
ORVO_TEXT_SETTER(setTextLineSpacing, mTextLineSpacing, double)
ORVO_TEXT_SETTER(setTextAutoShrink, mTextAutoShrink, bool)

#undef ORVO_TEXT_SETTER

void ModelTextObject::sizeUpdated()
{
    // The box width sets the wrapping and its height the vertical place and the shrunk size, so
    // nothing laid out earlier can be kept.
    update();
}

// Uses a pixel size, not a point size, so that one layout unit is one point of the box whatever
// the resolution of the screen.
QFont ModelTextObject::font(double size) const
{
    QFont font(mFontFamily);
    font.setWeight(mFontWeight);
    font.setItalic(mFontItalicFlag);
    font.setUnderline(mFontUnderlineFlag);
    font.setPixelSize(pixelSize(size));
    return font;
}

QTextOption ModelTextObject::textOption() const
{
    QTextOption option;
    option.setAlignment(mTextHAlign);
    option.setWrapMode(mTextWrapMode);
    return option;
}

// Distance from one line's top to the next, used by both layout passes; they must agree, or the
// measured height would not match the placed lines. A font spacing of 12 with a factor of 1.5 puts
// lines at 0, 18 and 36.
double ModelTextObject::lineStep(const QFont &font) const
{
    return QFontMetricsF(font).lineSpacing() * mTextLineSpacing;
}

QRectF ModelTextObject::layoutParagraphs(const QString &text, const QFont &font, double lineWidth,
                                         Layouts &layouts) const
{
    const QTextOption option = textOption();
    const double step = lineStep(font);
    double y = 0;
    QRectF bounds;
    layouts.clear();
    for (const QString &paragraph : paragraphs(text)) {
        auto layout = std::make_unique<QTextLayout>(paragraph, font);
        layout->setTextOption(option);
        // Keeps the shaped glyphs after endLayout(), since a layout may be drawn many times.
        layout->setCacheEnabled(true);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            // With this column count a line takes its whole paragraph, and the bounds report the
            // natural text width. Otherwise the bounds are at least lineWidth wide, even for short
            // text.
            if (lineWidth < 0)
                line.setNumColumns(INT_MAX);
            else
                line.setLineWidth(lineWidth);
            line.setPosition(QPointF(0, y));
            // y runs on across paragraphs, so their layouts share one coordinate system and can
            // all be drawn at the same point.
            y += step;
        }
        layout->endLayout();
        bounds = bounds.united(layout->boundingRect());
        layouts.push_back(std::move(layout));
    }
    return bounds;
}

// Moves the lines from their measuring positions, which start at 0, to their place in the box.
// Horizontal alignment is already done within the line width, so x is just the margin.
void ModelTextObject::placeVertically(const QFont &font, const QRectF &bounds,
                                      Layouts &layouts) const
{
    const double h = this->h().pt();
    const double height = bounds.height();
    double y;
    // With h 100 and height 40, y is 57 at the bottom, 30 in the centre and 3 at the top. Text
    // taller than the box gives a negative y when centred: h 20 and height 40 start at -10,
    // spilling equally at both ends. Any other alignment value counts as top.
    if (mTextVAlign == Qt::AlignBottom)
        y = h - height - margin;
    else if (mTextVAlign == Qt::AlignVCenter)
        y = h / 2 - height / 2;
    else
        y = margin;
    const double step = lineStep(font);
    for (const auto &layout : layouts) {
        for (int i = 0; i < layout->lineCount(); ++i) {
            layout->lineAt(i).setPosition(QPointF(margin, y));
            y += step;
        }
    }
}

void ModelTextObject::update()
{
    // The print layouts are keyed by text alone, so a change of font, size or spacing would go
    // unnoticed if they were not dropped here.
    mShrinkValid = false;
    mPrintTexts.clear();

    const QFont font = this->font(mFontSize);
    // An empty text shows a translated placeholder, which also gives the object an area to hover
    // over.
    const QString text = mText.isEmpty() ? tr("Text") : mText.toString();
    mLayouts.clear();
    const QRectF bounds = layoutParagraphs(text, font, w().pt() - 2 * margin, mLayouts);
    placeVertically(font, bounds, mLayouts);

    // The union of the line boxes: with the winding rule a point inside any
    // box is inside the path, without merging the boxes line by line.
    mHoverPath = QPainterPath();
    mHoverPath.setFillRule(Qt::WindingFill);
    for (const auto &layout : mLayouts) {
        for (int i = 0; i < layout->lineCount(); ++i)
            mHoverPath.addRect(layout->lineAt(i).naturalTextRect());
    }
}

// Size of the box that holds the unexpanded text at the nominal font size without wrapping. Works
// on its own layouts, leaving those of the editor alone.
Size ModelTextObject::naturalSize() const
{
    const QString text = mText.isEmpty() ? tr("Text") : mText.toString();
    Layouts layouts;
    const QRectF bounds = layoutParagraphs(text, font(mFontSize), -1, layouts);
    return Size(Distance::pt(bounds.width() + 2 * margin),
                Distance::pt(bounds.height() + 2 * margin));
}

QPainterPath ModelTextObject::hoverPath(double) const
{
    return mHoverPath;
}

double ModelTextObject::autoShrinkFontSize(const merge::Record &record,
                                           const Variables &variables) const
{
    const QString text = mText.expand(record, variables);
    // Remembers only the last text; a different one replaces it.
    if (mShrinkValid && mShrinkText == text)
        return mShrinkSize;

    // The sizes tried step down by 0.5 from the nominal size while above 1;
    // the result is the largest of them at which the text fits, or the first
    // size not above 1. Text that fits at one size fits at every smaller one,
    // so the step is found by bisection: a bounded number of layouts whatever
    // the nominal size.
    double size = mFontSize;
    if (size > 1) {
        const double w = this->w().pt();
        const double h = this->h().pt();
        Layouts layouts;
        // Bounds are never narrower than the line width, so the width test fails only for a line
        // that could not be broken to fit.
        const auto fits = [&](qint64 step) {
            const double candidate = mFontSize - 0.5 * double(step);
            const QRectF bounds = layoutParagraphs(text, font(candidate), w - 2 * margin, layouts);
            return w >= bounds.width() + 2 * margin && h >= bounds.height() + 2 * margin;
        };
        // The first step whose size is not above 1.
        const qint64 last = qint64(std::min(std::ceil(2 * (mFontSize - 1)), 4503599627370496.0));
        qint64 found = 0;
        if (!fits(0)) {
            // Step lo is known not to fit; hi either fits or is the last step, which is accepted
            // untested. From size 10, if 8 is the largest that fits, steps 9, 4, 2 and 3 are tried
            // and hi ends at 4, giving 8.
            qint64 lo = 0;
            qint64 hi = last;
            while (hi - lo > 1) {
                const qint64 mid = lo + (hi - lo) / 2;
                if (fits(mid))
                    hi = mid;
                else
                    lo = mid;
            }
            found = hi;
        }
        size = mFontSize - 0.5 * double(found);
    }
    mShrinkValid = true;
    mShrinkText = text;
    mShrinkSize = size;
    return size;
}

// The text must be the one that record and variables expand to, because the shrunk size is worked
// out from them but stored under the text. The reference holds only until the next call or
// update(), either of which may delete the entry. Being const does not make this usable from two
// threads at once, as it changes the cache.
const ModelTextObject::PrintText &ModelTextObject::printText(const QString &text,
                                                             const merge::Record &record,
                                                             const Variables &variables) const
{
    if (const PrintText *print = mPrintTexts.object(text))
        return *print;
    const double size = mTextAutoShrink ? autoShrinkFontSize(record, variables) : mFontSize;
    const QFont font = this->font(size);
    auto print = std::make_unique<PrintText>();
    const QRectF bounds = layoutParagraphs(text, font, w().pt() - 2 * margin, print->layouts);
    placeVertically(font, bounds, print->layouts);

    // The ink of every glyph, and the lines drawn under, over or through it.
    QRectF ink;
    for (const auto &layout : print->layouts) {
        for (const QGlyphRun &run : layout->glyphRuns()) {
            const QRawFont rawFont = run.rawFont();
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            // Glyph positions include the line positions, so the ink is in box coordinates.
            for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
                ink |= rawFont.boundingRect(glyphs.at(i)).translated(positions.at(i));
            if (run.underline() || run.overline() || run.strikeOut())
                ink |= run.boundingRect();
        }
    }
    const double slack = 0.5;
    // Ink must end at least half a point inside each edge: in a box 100 wide, ink reaching 99.6 is
    // clipped. Text without ink, such as spaces, needs no clip.
    print->clip = !ink.isEmpty()
                  && !QRectF(0, 0, w().pt(), h().pt())
                          .contains(ink.adjusted(-slack, -slack, slack, slack));
    // Taken before release(); the pointer stays good because an entry of cost 1 is within the
    // cache's limit and is not dropped on insertion.
    const PrintText *kept = print.get();
    mPrintTexts.insert(text, print.release());
    return *kept;
}

// Without a clip, the pen and brush set here stay on the painter, so restoring them is up to the
// caller.
void ModelTextObject::drawText(QPainter *painter, const QPointF &at, const QColor &color,
                               const merge::Record &record, const Variables &variables) const
{
    const QString text = mText.expand(record, variables);
    if (text.isEmpty())
        return;
    const PrintText &print = printText(text, record, variables);

    // Text whose ink stays inside the box needs no clip.
    if (print.clip) {
        painter->save();
        painter->setClipRect(QRectF(at.x(), at.y(), w().pt(), h().pt()), Qt::IntersectClip);
    }
    if (mPrintPen.color() != color)
        mPrintPen = QPen(color);
    painter->setPen(mPrintPen);
    // Glyphs are filled with the pen; a brush left from an earlier object
    // would only make a print engine restate it around every text.
    if (painter->brush().style() != Qt::NoBrush)
        painter->setBrush(Qt::NoBrush);
    for (const auto &layout : print.layouts)
        layout->draw(painter, at);
    if (print.clip)
        painter->restore();
}

// Draws the layouts made by update(): fields unexpanded and the font at its nominal size, even
// with shrinking on.
void ModelTextObject::drawTextInEditor(QPainter *painter, const QPointF &at,
                                       const QColor &color) const
{
    painter->save();
    painter->setClipRect(QRectF(at.x(), at.y(), w().pt(), h().pt()), Qt::IntersectClip);
    QColor penColor = color;
    // The placeholder is drawn at half opacity, alpha 255 becoming 127, to set it apart from real
    // text.
    if (mText.isEmpty())
        penColor.setAlpha(color.alpha() / 2);
    painter->setPen(QPen(penColor));
    for (const auto &layout : mLayouts)
        layout->draw(painter, at);
    painter->restore();
}

void ModelTextObject::drawObject(QPainter *painter, const QPointF &at, bool inEditor,
                                 const merge::Record &record, const Variables &variables) const
{
    const QColor color = mTextColorNode.color(record, variables);
    if (inEditor)
        drawTextInEditor(painter, at, color);
    else
        drawText(painter, at, color, record, variables);
}

void ModelTextObject::drawShadow(QPainter *painter, const QPointF &at, bool inEditor,
                                 const merge::Record &record, const Variables &variables) const
{
    // Fully transparent text casts no shadow, although the shadow has a colour of its own.
    if (mTextColorNode.color(record, variables).alpha() == 0)
        return;
    const QColor color = resolvedShadowColor(record, variables);
    if (inEditor)
        drawTextInEditor(painter, at, color);
    else
        drawText(painter, at, color, record, variables);
}

} // namespace vestra::model
