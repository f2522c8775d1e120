/*
 * Holds the barcode styles and backend names in static lists shared by the whole process, so
 * callers need no object. Control starts in init(), whose one hidden instance runs the constructor
 * and registers the built-in styles. Lookups read the lists in registration order and hand out
 * references into them, and Style::fullName() comes back here for a backend's name.
 */
#include "barcode/Backends.h"

namespace vestra::barcode {

QStringList Backends::mBackendIdList;
QMap<QString, QString> Backends::mBackendNameMap;
QList<Style> Backends::mStyleList;

Backends::Backends()
{
    // tr() is evaluated here, so the names keep the language active when init() runs. With no
    // earlier registration this first entry is also what defaultStyle() returns, so moving it
    // changes the default.
    registerStyle("code39", "", tr("Code 39"), true, true, true, true, "1234567890", true, 10);
    registerStyle("code39ext", "", tr("Code 39 Extended"), true, true, true, true, "1234567890",
                  true, 10);
    registerStyle("upc-a", "", tr("UPC-A"), true, true, true, false, "12345678901", false, 11);
    registerStyle("ean-13", "", tr("EAN-13"), true, true, true, false, "123456789012", false,
                  12);
    registerStyle("postnet", "", tr("POSTNET (any)"), false, false, true, false,
                  "12345-6789-12", false, 11);
    registerStyle("postnet-5", "", tr("POSTNET-5 (ZIP only)"), false, false, true, false,
                  "12345", false, 5);
    registerStyle("postnet-9", "", tr("POSTNET-9 (ZIP+4)"), false, false, true, false,
                  "12345-6789", false, 9);
    registerStyle("postnet-11", "", tr("POSTNET-11 (DPBC)"), false, false, true, false,
                  "12345-6789-12", false, 11);
    registerStyle("cepnet", "", tr("CEPNET"), false, false, true, false, "12345-678", false, 8);
    registerStyle("onecode", "", tr("USPS Intelligent Mail"), false, false, true, false,
                  "12345678901234567890", false, 20);
    registerStyle("datamatrix", "", tr("IEC16022 (DataMatrix)"), false, false, true, false,
                  "1234567890AB", false, 12);
}

void Backends::init()
{
    // A function-local static is constructed on the first call only, so calling init() again does
    // not register the styles twice.
    static Backends singletonInstance;
}

const QStringList &Backends::backendList()
{
    return mBackendIdList;
}

const QList<Style> &Backends::styleList()
{
    return mStyleList;
}

const Style &Backends::defaultStyle()
{
    // Gives the returned reference something to refer to while the list is empty.
    static const Style none;
    return mStyleList.isEmpty() ? none : mStyleList.constFirst();
}

const Style &Backends::style(const QString &backendId, const QString &id)
{
    for (const Style &s : mStyleList) {
        if (s.backendId() == backendId && s.id() == id)
            return s;
    }
    return defaultStyle();
}

QString Backends::backendName(const QString &backendId)
{
    return mBackendNameMap.value(backendId);
}

void Backends::registerBackend(const QString &id, const QString &name)
{
    // Ids are not compared with earlier ones: a repeated id is listed twice, while the map keeps
    // the latest name.
    mBackendIdList.append(id);
    mBackendNameMap.insert(id, name);
}

void Backends::registerStyle(const QString &id, const QString &backendId, const QString &name,
                             bool canText, bool textOptional, bool canChecksum,
                             bool checksumOptional, const QString &defaultDigits,
                             bool canFreeform, int preferedN)
{
    // Appending may reallocate the list, so don't hold a reference from style() or defaultStyle()
    // across this call.
    mStyleList.append(Style(id, backendId, name, canText, textOptional, canChecksum,
                            checksumOptional, defaultDigits, canFreeform, preferedN));
}

} // namespace vestra::barcode
