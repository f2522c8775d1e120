/*
 * Holds one paper size as a plain value: the constructor fills it and, without setters, it changes
 * only by assigning a whole new Paper.
 */
#pragma once

#include "model/Distance.h"

#include <QString>

namespace vestra::model {

// A named paper size: a sheet or an envelope.
class Paper
{
public:
    enum Type { SHEET = 0, ENVELOPE = 1 };

    Paper() = default;
    Paper(const QString &id, const QString &name, Distance width, Distance height,
          const QString &pwgClass, Type type);

    QString id() const { return mId; }
    QString name() const { return mName; }
    Distance width() const { return mWidth; }
    Distance height() const { return mHeight; }
    QString pwgClass() const { return mPwgClass; }
    Type type() const { return mType; }

    bool isSizeIso() const;
    bool isSizeUs() const;

private:
    QString mId;
    QString mName;
    Distance mWidth;
    Distance mHeight;
    QString mPwgClass;
    // A default-constructed Paper counts as a sheet; without this initialiser its type would be
    // indeterminate.
    Type mType = SHEET;
};

} // namespace vestra::model
