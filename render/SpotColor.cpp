/*
 * Checks a spot colour and writes it as JSON, trimming its texts on the way.
 */
#include "render/SpotColor.h"

namespace vestra::model {

bool SpotColor::isValid() const
{
    return !name.trimmed().isEmpty() && alternateColor.isValid();
}

QJsonObject SpotColor::toJson() const
{
    const QString lib = library.trimmed();
    QJsonObject json;
    json.insert(QStringLiteral("name"), name.trimmed());
    // The trimmed text is tested, so a library of blanks counts as none.
    json.insert(QStringLiteral("library"), lib.isEmpty() ? QStringLiteral("User") : lib);
    // HexRgb leaves out the alpha: a half-transparent red is written as "#FF0000".
    json.insert(QStringLiteral("alternateColor"),
                alternateColor.name(QColor::HexRgb).toUpper());
    json.insert(QStringLiteral("alternateColorSpace"), QStringLiteral("sRGB"));
    json.insert(QStringLiteral("tintPercent"), tintPercent);
    json.insert(QStringLiteral("overprint"), overprint);
    return json;
}

} // namespace vestra::model
