/*
 * Converts between the text of XML attributes and typed values. The getters take a default, which
 * they return when the attribute is missing; text that cannot be understood mostly leads to a
 * warning and the same default. The one shared state is mUnits: setLengthAttr writes in that unit,
 * while getLengthAttr goes by the unit word in the text, so changing it affects later writes but
 * not reads. Local helpers hold the number format, the warning text, the splitting of lengths and
 * the alignment words that reading and writing have in common.
 */
#include "model/XmlUtil.h"

#include <QCoreApplication>
#include <QDebug>
#include <QIODevice>
#include <QStringList>
#include <QTextStream>

namespace vestra::model {

// Static, so a unit set for one document stays in force for the next one until setUnits is called
// again. Access is not locked.
Units XmlUtil::mUnits = Units(Units::PT);

namespace {

// Keeps six significant digits, not six decimals: 1.0/3 becomes "0.333333" and 1234567 becomes
// "1.23457e+06". Large or tiny lengths can therefore carry an exponent, which the length splitter
// below has to accept.
QString realText(double value)
{
    return QString::number(value, 'g', 6);
}

void badValue(const char *what, const QDomElement &node, const QString &name,
              const QString &text)
{
    qWarning() << what << node.tagName() << ":" << name << "=" << text;
}

// Splits the common form of a length, a plain decimal number optionally
// followed by a unit word, without a text stream. False for anything else
// (a sign-only, "inf", a cut-off exponent...), which the stream then reads.
bool splitPlainLength(QStringView text, double &value, QStringView &unitWord)
{
    // The index i moves over leading spaces, the number, the spaces after it and then the unit.
    // For " 2.5 in" start is 1, the number ends at 4, and the unit word is "in"; for "2.5in" the
    // result is the same.
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Checks the bound itself, so it can be called with an index at or past the end.
    auto isDigit = [&](qsizetype at) { return at < n && text[at] >= u'0' && text[at] <= u'9'; };
    while (i < n && text[i].isSpace())
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    for (; isDigit(i); ++i)
        ++digits;
    if (i < n && text[i] == u'.')
        for (++i; isDigit(i); ++i)
            ++digits;
    // At least one digit is needed before or after the point: ".5" and "5." pass, while "-" and
    // "." do not.
    if (digits == 0)
        return false;
    // An "e" counts as an exponent only if a digit follows it, after an optional sign. "1e3pt"
    // gives 1000 and "pt", but "5em" is refused here and goes to the stream.
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        if (!isDigit(j))
            return false;
        for (i = j; isDigit(i); ++i) {
        }
    }
    bool ok = false;
    // The conversion can still fail for text of the right form, for example when "1e999"
    // overflows.
    value = text.mid(start, i - start).toDouble(&ok);
    if (!ok)
        return false;
    while (i < n && text[i].isSpace())
        ++i;
    qsizetype end = i;
    while (end < n && !text[end].isSpace())
        ++end;
    // The unit ends at the next space and anything after it is ignored. The view points into the
    // caller's text, so it must not outlive that string.
    unitWord = text.mid(i, end - i);
    return true;
}

struct AlignmentWord
{
    const char *word;
    Qt::AlignmentFlag flag;
};

// One table serves both directions, so a word added here can be read and written at once. Each
// entry is a single flag, not a combination.
const AlignmentWord kAlignments[] = {
    {"left", Qt::AlignLeft},     {"right", Qt::AlignRight},   {"hcenter", Qt::AlignHCenter},
    {"top", Qt::AlignTop},       {"bottom", Qt::AlignBottom}, {"vcenter", Qt::AlignVCenter},
};

} // namespace

Units XmlUtil::units()
{
    return mUnits;
}

void XmlUtil::setUnits(const Units &units)
{
    mUnits = units;
}

// An attribute that is present but empty gives an empty string here. The number, word and length
// getters below treat empty text as missing and return the default.
QString XmlUtil::getStringAttr(const QDomElement &node, const QString &name,
                               const QString &defaultValue)
{
    if (!node.hasAttribute(name))
        return defaultValue;
    return node.attribute(name);
}

double XmlUtil::getDoubleAttr(const QDomElement &node, const QString &name, double defaultValue)
{
    const QString text = node.attribute(name);
    if (text.isEmpty())
        return defaultValue;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (ok)
        return value;
    badValue("Error: bad double value in attribute ", node, name, text);
    return defaultValue;
}

bool XmlUtil::getBoolAttr(const QDomElement &node, const QString &name, bool defaultValue)
{
    const QString text = node.attribute(name);
    if (text.isEmpty())
        return defaultValue;
    // The number is parsed first so that "1" and "0" can stand beside the listed spellings. Other
    // numbers, such as 2, and other words, such as "yes", give a warning and the default.
    bool isInt = false;
    const int intValue = text.toInt(&isInt, 10);
    if (text == QLatin1String("True") || text == QLatin1String("TRUE")
        || text == QLatin1String("true"))
        return true;
    if (isInt && intValue == 1)
        return true;
    if (text == QLatin1String("False") || text == QLatin1String("FALSE")
        || text == QLatin1String("false"))
        return false;
    if (isInt && intValue == 0)
        return false;
    badValue("Error: bad boolean value in attribute ", node, name, text);
    return defaultValue;
}

int XmlUtil::getIntAttr(const QDomElement &node, const QString &name, int defaultValue)
{
    const QString text = node.attribute(name);
    if (text.isEmpty())
        return defaultValue;
    bool ok = false;
    // Base 10 is fixed, so "010" is 10 and "0x10" is an error.
    const int value = text.toInt(&ok, 10);
    if (ok)
        return value;
    badValue("Error: bad integer value in attribute ", node, name, text);
    return defaultValue;
}

uint XmlUtil::getUIntAttr(const QDomElement &node, const QString &name, uint defaultValue)
{
    const QString text = node.attribute(name);
    if (text.isEmpty())
        return defaultValue;
    bool ok = false;
    // Base 0 lets the prefix decide: "0x10" is 16 and "010" is read as octal 8. The hexadecimal
    // form is needed to read back what setUIntAttr writes.
    const uint value = text.toUInt(&ok, 0);
    if (ok)
        return value;
    badValue("Error: bad unsigned integer value in attribute ", node, name, text);
    return defaultValue;
}

Distance XmlUtil::getLengthAttr(const QDomElement &node, const QString &name,
                                const Distance &defaultValue)
{
    QString text = node.attribute(name);
    if (text.isEmpty())
        return defaultValue;
    double value = 0.0;
    QStringView plainUnit;
    QString unitWord;
    if (splitPlainLength(text, value, plainUnit)) {
        unitWord = plainUnit.toString();
    } else {
        // Handles text the splitter refuses. A number that cannot be read counts as 0, and the
        // status is reset before the unit word is read from where the stream stopped. QTextStream
        // takes a pointer to a string it could change, which is why text is not const here.
        QTextStream stream(&text, QIODevice::ReadOnly);
        stream >> value;
        if (stream.status() != QTextStream::Ok)
            value = 0.0;
        stream.resetStatus();
        stream >> unitWord;
    }
    // A bare number passes, and its empty unit word goes on to Distance. A unit that is not valid
    // discards the number as well, because a value without its scale has no meaning.
    if (!unitWord.isEmpty() && !Units::isIdValid(unitWord)) {
        badValue("Error: bad length value in attribute ", node, name, text);
        return defaultValue;
    }
    return Distance(value, unitWord);
}

Units XmlUtil::getUnitsAttr(const QDomElement &node, const QString &name,
                            const Units &defaultValue)
{
    const QString text = node.attribute(name);
    if (text.isEmpty())
        return defaultValue;
    return Units(text);
}

QFont::Weight XmlUtil::getWeightAttr(const QDomElement &node, const QString &name,
                                     QFont::Weight defaultValue)
{
    const QString text = node.attribute(name);
    if (text.isEmpty())
        return defaultValue;
    if (text == QLatin1String("bold"))
        return QFont::Bold;
    if (text == QLatin1String("normal"))
        return QFont::Normal;
    badValue("Error: bad weight value in attribute ", node, name, text);
    return defaultValue;
}

Qt::Alignment XmlUtil::getAlignmentAttr(const QDomElement &node, const QString &name,
                                        Qt::Alignment defaultValue)
{
    const QString text = node.attribute(name);
    if (text.isEmpty())
        return defaultValue;
    // The match is exact and takes one word, so a combination such as "left top" gives the default
    // after a warning.
    for (const AlignmentWord &a : kAlignments)
        if (text == QLatin1String(a.word))
            return a.flag;
    badValue("Error: bad alignment value in attribute ", node, name, text);
    return defaultValue;
}

QTextOption::WrapMode XmlUtil::getWrapModeAttr(const QDomElement &node, const QString &name,
                                               QTextOption::WrapMode defaultValue)
{
    const QString text = node.attribute(name);
    if (text.isEmpty())
        return defaultValue;
    if (text == QLatin1String("none"))
        return QTextOption::NoWrap;
    if (text == QLatin1String("word"))
        return QTextOption::WordWrap;
    if (text == QLatin1String("anywhere"))
        return QTextOption::WrapAnywhere;
    badValue("Error: bad wrap mode value in attribute ", node, name, text);
    return defaultValue;
}

QString XmlUtil::getI18nAttr(const QDomElement &node, const QString &name,
                             const QString &defaultValue)
{
    // The attribute with a leading underscore holds text to translate and wins over the plain one.
    // For the name "description" this is "_description", looked up in the context "XmlStrings"; Qt
    // returns the source text itself when it has no translation.
    const QString translatable = node.attribute(QLatin1Char('_') + name);
    if (!translatable.isEmpty()) {
        const QByteArray utf8 = translatable.toUtf8();
        return QCoreApplication::translate("XmlStrings", utf8.constData());
    }
    return getStringAttr(node, name, defaultValue);
}

ColorNode XmlUtil::getColorNodeAttr(const QDomElement &node, const QString &name, uint rgba)
{
    const QString key = node.attribute(name + QLatin1String("_field"));
    // The packed colour is read even when a field key is present, and both go into the node. If
    // the attribute is missing, the caller's rgba takes its place.
    const uint packed = getUIntAttr(node, name, rgba);
    ColorNode result(!key.isEmpty(), packed, key);

    const QString spotName = node.attribute(name + QLatin1String("_spot_name")).trimmed();
    // The name decides whether there is a spot colour at all. If it is missing or holds nothing
    // but spaces, the other spot attributes are not looked at.
    if (spotName.isEmpty())
        return result;

    SpotColor spot;
    spot.name = spotName;
    spot.library = getStringAttr(node, name + QLatin1String("_spot_library"),
                                 QStringLiteral("User"));
    const QColor literal = result.color();
    // Without an alternate of its own, the spot colour falls back to the node's literal colour.
    // Rebuilding that from red, green and blue drops its alpha.
    const QString alternate = getStringAttr(node, name + QLatin1String("_spot_alternate"),
                                            QColor(literal.red(), literal.green(), literal.blue())
                                                .name(QColor::HexRgb));
    spot.alternateColor = QColor::fromString(alternate);
    spot.tintPercent = getDoubleAttr(node, name + QLatin1String("_spot_tint"), 100.0);
    spot.overprint = getBoolAttr(node, name + QLatin1String("_spot_overprint"), false);
    result.setSpotColor(spot);
    return result;
}

QPainterPath XmlUtil::getPathDataAttr(const QDomElement &node, const QString &name,
                                      const Units &units)
{
    QPainterPath path;
    // Commands and numbers must be separated by spaces, as only the first character of a command
    // piece is looked at. Skipping empty parts also guarantees that at(0) below has a character to
    // return.
    const QStringList pieces = node.attribute(name).split(QLatin1Char(' '), Qt::SkipEmptyParts);

    // Converts one piece from the given units to points, the unit of the resulting path. A piece
    // that is no number counts as 0, so the pieces after it keep their places.
    auto coordinate = [&](int i) {
        bool ok = false;
        double v = pieces.at(i).toDouble(&ok);
        if (!ok)
            v = 0.0;
        return Distance(v, units).pt();
    };

    int i = 0;
    while (i < pieces.size()) {
        const QChar command = pieces.at(i).at(0);
        ++i;
        int needed = 0;
        switch (command.unicode()) {
        case 'M': case 'm': case 'L': case 'l': needed = 2; break;
        case 'H': case 'h': case 'V': case 'v': needed = 1; break;
        case 'Z': case 'z': needed = 0; break;
        default: continue; // not a command: skipped
        }
        // This check protects the at() calls below. It leaves the loop and keeps the part of the
        // path built so far.
        if (i + needed > pieces.size())
            break; // coordinates cut off by the end of the text
        // Lower-case commands are relative to this point, and H and V take their unchanged
        // coordinate from it. In points, "M 10 10 h 5 v -2" runs from (10, 10) to (15, 10) and
        // then to (15, 8).
        const QPointF current = path.currentPosition();
        switch (command.unicode()) {
        case 'M': path.moveTo(coordinate(i), coordinate(i + 1)); break;
        case 'm': path.moveTo(current + QPointF(coordinate(i), coordinate(i + 1))); break;
        case 'L': path.lineTo(coordinate(i), coordinate(i + 1)); break;
        case 'l': path.lineTo(current + QPointF(coordinate(i), coordinate(i + 1))); break;
        case 'H': path.lineTo(coordinate(i), current.y()); break;
        case 'h': path.lineTo(current.x() + coordinate(i), current.y()); break;
        case 'V': path.lineTo(current.x(), coordinate(i)); break;
        case 'v': path.lineTo(current.x(), current.y() + coordinate(i)); break;
        default: path.closeSubpath(); break;
        }
        // Steps over the coordinates just used. A command letter is not repeated implicitly, so
        // further numbers after them are skipped one by one by the default case above.
        i += needed;
    }
    return path;
}

void XmlUtil::setStringAttr(QDomElement &node, const QString &name, const QString &value)
{
    node.setAttribute(name, value);
}

void XmlUtil::setDoubleAttr(QDomElement &node, const QString &name, double value)
{
    node.setAttribute(name, realText(value));
}

void XmlUtil::setBoolAttr(QDomElement &node, const QString &name, bool value)
{
    node.setAttribute(name, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void XmlUtil::setIntAttr(QDomElement &node, const QString &name, int value)
{
    node.setAttribute(name, QString::number(value));
}

void XmlUtil::setUIntAttr(QDomElement &node, const QString &name, uint value)
{
    // The digits are not padded: 255 becomes "0xff". The prefix is required, since getUIntAttr
    // would read bare digits as decimal or octal.
    node.setAttribute(name, QStringLiteral("0x") + QString::number(value, 16));
}

void XmlUtil::setLengthAttr(QDomElement &node, const QString &name, const Distance &value)
{
    // The unit id follows the number without a space, a form the splitter accepts. With inches as
    // the shared unit, 72 points are written as 1 and the inch id.
    node.setAttribute(name, realText(value.inUnits(mUnits)) + mUnits.toIdString());
}

void XmlUtil::setUnitsAttr(QDomElement &node, const QString &name, const Units &value)
{
    node.setAttribute(name, value.toIdString());
}

void XmlUtil::setWeightAttr(QDomElement &node, const QString &name, QFont::Weight value)
{
    // Weights other than Bold are all stored as "normal", so medium or light does not survive a
    // save and a load.
    node.setAttribute(name, value == QFont::Bold ? QStringLiteral("bold")
                                                 : QStringLiteral("normal"));
}

void XmlUtil::setAlignmentAttr(QDomElement &node, const QString &name, Qt::Alignment value)
{
    // "left" remains when no table entry equals the value, which includes combined flags such as
    // left with top.
    QString word = QStringLiteral("left");
    for (const AlignmentWord &a : kAlignments)
        if (value == Qt::Alignment(a.flag))
            word = QLatin1String(a.word);
    node.setAttribute(name, word);
}

void XmlUtil::setWrapModeAttr(QDomElement &node, const QString &name,
                              QTextOption::WrapMode value)
{
    QString word;
    // Five modes map to three words. ManualWrap comes back as NoWrap, and a mode without a case of
    // its own comes back as WordWrap.
    switch (value) {
    case QTextOption::NoWrap:
    case QTextOption::ManualWrap: word = QStringLiteral("none"); break;
    case QTextOption::WrapAnywhere: word = QStringLiteral("anywhere"); break;
    default: word = QStringLiteral("word"); break;
    }
    node.setAttribute(name, word);
}

void XmlUtil::setColorNodeAttr(QDomElement &node, const QString &name, const ColorNode &value)
{
    // A field stores its key and not its colour, so on reading the colour part comes from the
    // default the caller passes.
    if (value.isField())
        node.setAttribute(name + QLatin1String("_field"), value.key());
    else
        setUIntAttr(node, name, value.rgba());

    if (!value.hasSpotColor())
        return;
    const SpotColor &spot = value.spotColor();
    node.setAttribute(name + QLatin1String("_spot_name"), spot.name);
    node.setAttribute(name + QLatin1String("_spot_library"),
                      spot.library.isEmpty() ? QStringLiteral("User") : spot.library);
    // Written as six hexadecimal digits without alpha: red 255, green 128, blue 0 becomes
    // "#FF8000".
    node.setAttribute(name + QLatin1String("_spot_alternate"),
                      spot.alternateColor.name(QColor::HexRgb).toUpper());
    setDoubleAttr(node, name + QLatin1String("_spot_tint"), spot.tintPercent);
    setBoolAttr(node, name + QLatin1String("_spot_overprint"), spot.overprint);
}

void XmlUtil::setPathDataAttr(QDomElement &node, const QString &name, const QPainterPath &path,
                              const Units &units)
{
    QString text;
    const int n = path.elementCount();
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        // Path elements are held in points and converted to the units given by the caller, not to
        // mUnits. Reading needs the same units again, so the caller has to store them beside the
        // path.
        const QString x = realText(Distance::pt(e.x).inUnits(units));
        const QString y = realText(Distance::pt(e.y).inUnits(units));
        if (e.type == QPainterPath::MoveToElement)
            text += QStringLiteral("M %1 %2").arg(x, y);
        else if (e.type == QPainterPath::LineToElement)
            text += QStringLiteral("L %1 %2").arg(x, y);
        if (i + 1 < n)
            text += QLatin1Char(' ');
    }
    node.setAttribute(name, text);
}

} // namespace vestra::model
