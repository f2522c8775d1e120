#pragma once

#include <QMetaType>
#include <QString>

namespace vestra::barcode {

// One barcode style: a symbology as the user chooses it, with what it can do.
class Style
{
public:
    Style();
    Style(const QString &id, const QString &backendId, const QString &name, bool canText,
          bool textOptional, bool canChecksum, bool checksumOptional,
          const QString &defaultDigits, bool canFreeform, int preferedN);

    const QString &id() const { return mId; }
    const QString &backendId() const { return mBackendId; }
    const QString &name() const { return mName; }
    bool canText() const { return mCanText; }
    bool textOptional() const { return mTextOptional; }
    bool canChecksum() const { return mCanChecksum; }
    bool checksumOptional() const { return mChecksumOptional; }
    const QString &defaultDigits() const { return mDefaultDigits; }
    bool canFreeform() const { return mCanFreeform; }
    int preferedN() const { return mPreferedN; }

    // "backend::id", or the id alone for a style without a backend.
    QString fullId() const;
    // "backend name / name", or the name alone for a style without a backend.
    QString fullName() const;
    // Sample data: n zeros (at least one) for a free-form style, else the default digits.
    QString exampleDigits(int n) const;

    // Compares the backend ids and the ids only.
    bool operator!=(const Style &other) const;

private:
    QString mId;
    QString mBackendId;
    QString mName;
    bool mCanText = false;
    bool mTextOptional = false;
    bool mCanChecksum = false;
    bool mChecksumOptional = false;
    QString mDefaultDigits;
    bool mCanFreeform = false;
    int mPreferedN = 0;
};

} // namespace vestra::barcode

Q_DECLARE_METATYPE(vestra::barcode::Style)
