/*
 * Implements a style as a plain value: ids, name, capability flags and sample data are fixed at
 * construction, and the texts for display and lookup are derived from them on request, with
 * Backends supplying the backend's name.
 */
#include "barcode/Style.h"

#include "barcode/Backends.h"

#include <algorithm>

namespace vestra::barcode {

Style::Style() = default;

Style::Style(const QString &id, const QString &backendId, const QString &name, bool canText,
             bool textOptional, bool canChecksum, bool checksumOptional,
             const QString &defaultDigits, bool canFreeform, int preferedN)
    : mId(id), mBackendId(backendId), mName(name), mCanText(canText),
      mTextOptional(textOptional), mCanChecksum(canChecksum), mChecksumOptional(checksumOptional),
      mDefaultDigits(defaultDigits), mCanFreeform(canFreeform), mPreferedN(preferedN)
{
}

QString Style::fullId() const
{
    if (mBackendId.isEmpty())
        return mId;
    return mBackendId + "::" + mId;
}

QString Style::fullName() const
{
    if (mBackendId.isEmpty())
        return mName;
    // A backend id that was not registered yields an empty name, so the result then starts with "
    // / ".
    return Backends::backendName(mBackendId) + " / " + mName;
}

QString Style::exampleDigits(int n) const
{
    // n counts for free-form styles only; 0 or a negative n still gives "0", so this sample is not
    // empty.
    if (mCanFreeform)
        return QString(std::max(n, 1), QChar('0'));
    return mDefaultDigits;
}

bool Style::operator!=(const Style &other) const
{
    return mBackendId != other.mBackendId || mId != other.mId;
}

} // namespace vestra::barcode
