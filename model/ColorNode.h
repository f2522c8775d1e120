#pragma once

#include "render/SpotColor.h"

#include <QColor>
#include <QMetaType>
#include <QString>
#include <cstdint>

namespace vestra::merge {
class Record;
}

namespace vestra::model {

class Variables;

// A colour of a label object: a literal colour, or the key of a merge field or
// variable whose text names the colour. It may also stand for a spot ink.
class ColorNode
{
public:
    ColorNode();
    ColorNode(bool isField, const QColor &color, const QString &key);
    ColorNode(bool isField, uint32_t rgba, const QString &key);
    ColorNode(const QColor &color);
    ColorNode(const QString &key);

    bool operator==(const ColorNode &other) const;
    bool operator!=(const ColorNode &other) const;

    bool isField() const { return mIsField; }
    void setField(bool isField) { mIsField = isField; }

    const QColor &color() const { return mColor; }
    void setColor(const QColor &color) { mColor = color; }

    const QString &key() const { return mKey; }
    void setKey(const QString &key) { mKey = key; }

    bool hasSpotColor() const { return mHasSpotColor; }
    const SpotColor &spotColor() const { return mSpotColor; }
    void setSpotColor(const SpotColor &spot);
    void clearSpotColor();

    // The literal colour packed as 0xRRGGBBAA.
    uint32_t rgba() const;

    // The colour to draw with for one label.
    QColor color(const merge::Record &record, const Variables &variables) const;

    // Drawn for a field colour that resolves to nothing.
    static QColor fallbackColor() { return QColor(192, 192, 192, 128); }

private:
    bool mIsField;
    QColor mColor;
    QString mKey;
    SpotColor mSpotColor;
    bool mHasSpotColor;
};

} // namespace vestra::model

Q_DECLARE_METATYPE(vestra::model::ColorNode)
