/*
 * Converts between menu entry text, where "&" marks the access letter, and plain words, in both
 * directions.
 */
#include "services/ActionText.h"

#include <QRegularExpression>

namespace vestra {

QString withoutAccessLetter(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // The blanks before the bracket go with it: "Open (&O)..." becomes "Open...", with no stray
    // letter or gap left behind.
    static const QRegularExpression cjkLetter(QStringLiteral("\\s*\\(&[A-Za-z0-9]\\)"));
    const QString plain = QString(text).remove(cjkLetter);
    for (int i = 0; i < plain.size(); ++i) {
        // "&&" gives "&", "&x" gives "x"; an "&" before a blank is a plain "and".
        if (plain.at(i) == QLatin1Char('&') && i + 1 < plain.size() && !plain.at(i + 1).isSpace()) {
            ++i;
            out += plain.at(i);
        } else {
            out += plain.at(i);
        }
    }
    return out;
}

QString inMenuEntry(const QString &text)
{
    return QString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace vestra
