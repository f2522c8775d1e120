// Reads arbitrary bytes as a reusable object asset file: the stored text made
// by copying the file's long plain strings must be the toolkit's own text of
// the parsed object.
#include "library/LibraryLogic.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace vestra::library;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QHash<QString, QByteArrayView> known = longVerbatimStringValues(bytes);
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isObject())
        return 0;
    QJsonObject object = doc.object();
    object.insert(QStringLiteral("assetPath"), QStringLiteral("/folder/a.labelasset"));
    known.remove(QStringLiteral("assetPath"));
    if (storedEntryText(object, known) != QJsonDocument(object).toJson(QJsonDocument::Indented))
        __builtin_trap();
    return 0;
}
