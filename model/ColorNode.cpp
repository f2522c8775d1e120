/*
 * Holds a colour that is either literal or looked up by key when a label is drawn, with an
 * optional spot ink beside it. Constructors delegate to the one taking a QColor, which starts
 * without a spot ink; color() then resolves the key against the record first and the variables
 * second.
 */
#include "model/ColorNode.h"

#include "merge/Record.h"
#include "model/Variables.h"

namespace vestra::model {

namespace {
// Registers the type by name during static initialisation.
const int colorNodeMetaType = qRegisterMetaType<ColorNode>("vestra::model::ColorNode");
}

ColorNode::ColorNode()
    : ColorNode(false, QColor(0, 0, 0, 0), QString())
{
}

ColorNode::ColorNode(bool isField, const QColor &color, const QString &key)
    : mIsField(isField), mColor(color), mKey(key), mHasSpotColor(false)
{
    Q_UNUSED(colorNodeMetaType);
}

ColorNode::ColorNode(bool isField, uint32_t rgba, const QString &key)
    : ColorNode(isField, QColor(), key)
{
    // Multiplying by 257 widens 8 bits to 16 without loss: 0xff becomes 65535 and 0x80 becomes
    // 0x8080.
    mColor.setRgba64(QRgba64::fromRgba64(quint16(((rgba >> 24) & 0xff) * 257),
                                         quint16(((rgba >> 16) & 0xff) * 257),
                                         quint16(((rgba >> 8) & 0xff) * 257),
                                         quint16((rgba & 0xff) * 257)));
}

ColorNode::ColorNode(const QColor &color)
    : ColorNode(false, color, QString())
{
}

ColorNode::ColorNode(const QString &key)
    : ColorNode(true, QColor(0, 0, 0, 0), key)
{
}

bool ColorNode::operator==(const ColorNode &other) const
{
    if (mIsField != other.mIsField || mColor != other.mColor || mKey != other.mKey
        || mHasSpotColor != other.mHasSpotColor)
        return false;
    // Spot details count only when both sides have one.
    if (!mHasSpotColor)
        return true;
    return mSpotColor.name == other.mSpotColor.name
           && mSpotColor.library == other.mSpotColor.library
           && mSpotColor.alternateColor == other.mSpotColor.alternateColor
           && mSpotColor.tintPercent == other.mSpotColor.tintPercent
           && mSpotColor.overprint == other.mSpotColor.overprint;
}

bool ColorNode::operator!=(const ColorNode &other) const
{
    return !(*this == other);
}

// An invalid spot colour is stored but leaves the flag off, so hasSpotColor() reports none.
void ColorNode::setSpotColor(const SpotColor &spot)
{
    mSpotColor = spot;
    mHasSpotColor = spot.isValid();
}

void ColorNode::clearSpotColor()
{
    mSpotColor = SpotColor();
    mHasSpotColor = false;
}

uint32_t ColorNode::rgba() const
{
    return (uint32_t(mColor.red()) << 24) | (uint32_t(mColor.green()) << 16)
           | (uint32_t(mColor.blue()) << 8) | uint32_t(mColor.alpha());
}

QColor ColorNode::color(const merge::Record &record, const Variables &variables) const
{
    if (!mIsField)
        return mColor;

    // An empty record value counts as absent and lets the variable of that key decide.
    auto entry = record.constFind(mKey);
    if (entry != record.constEnd() && !entry.value().isEmpty())
        return QColor::fromString(entry.value());

    auto variable = variables.constFind(mKey);
    if (variable != variables.constEnd()) {
        const QString text = variable.value().value();
        if (!text.isEmpty())
            return QColor::fromString(text);
    }
    return fallbackColor();
}

} // namespace vestra::model
