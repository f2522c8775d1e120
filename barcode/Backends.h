#pragma once

#include "barcode/Style.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>

namespace vestra::barcode {

// Process-wide registry of barcode backends and styles, filled once by init().
class Backends : public QObject
{
    Q_OBJECT

public:
    static void init();

    static const QStringList &backendList();
    static const QList<Style> &styleList();
    static const Style &defaultStyle();
    // The registered style with exactly these ids; the default style when there is none.
    static const Style &style(const QString &backendId, const QString &id);
    static QString backendName(const QString &backendId);

    static void registerBackend(const QString &id, const QString &name);
    static void registerStyle(const QString &id, const QString &backendId, const QString &name,
                              bool canText, bool textOptional, bool canChecksum,
                              bool checksumOptional, const QString &defaultDigits,
                              bool canFreeform, int preferedN);

private:
    Backends();

    static QStringList mBackendIdList;
    static QMap<QString, QString> mBackendNameMap;
    static QList<Style> mStyleList;
};

} // namespace vestra::barcode
