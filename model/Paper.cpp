/*
 * Describes a paper size by its dimensions and class; the class tests match the exact lower-case
 * strings, so any other belongs to neither.
 */
#include "model/Paper.h"

namespace vestra::model {

Paper::Paper(const QString &id, const QString &name, Distance width, Distance height,
             const QString &pwgClass, Type type)
    : mId(id), mName(name), mWidth(width), mHeight(height), mPwgClass(pwgClass), mType(type)
{
}

bool Paper::isSizeIso() const
{
    return mPwgClass == QLatin1String("iso");
}

bool Paper::isSizeUs() const
{
    return mPwgClass == QLatin1String("na");
}

} // namespace vestra::model
