/*
 * Reads the JSON catalog and the local asset files as entry objects, prepares their stored and
 * searchable text, and turns an entry into a label template or into objects on a document. Local
 * files pass through visitLocalAssets, which adds the file path and writes the stored text,
 * copying long payloads instead of encoding them again. Searching relies on both sides being
 * folded beforehand: rowSearchIndex prepares the row, foldedNeedle the typed text, and rowMatches
 * compares bytes. For insertion, insertLibraryAsset chooses between pasting a saved payload, a
 * pictogram, a layout block and a plain text card. Frame "0" links template and insertion, since
 * libraryLabelTemplate creates it and the drawing code looks for it.
 */
#include "library/LibraryLogic.h"

#include "barcode/Backends.h"
#include "canvas/UndoRedoModel.h"
#include "model/ColorNode.h"
#include "model/Distance.h"
#include "model/FrameRect.h"
#include "model/Layout.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "services/CountedText.h"
#include "plugins-api/AtomicFiles.h"
#include "services/WorkspaceFolders.h"
#include "model/ModelTextObject.h"
#include "model/XmlLabelParser.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMimeData>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vestra::library {

using model::ColorNode;
using model::Distance;

// newReusableObjectAsset writes this mark, and visitLocalAssets skips a file that lacks it, so
// changing the text would hide assets already saved. The validation report compares against its
// own literals for this mark and for the MIME type; they have to change together.
const char *const kAssetFormat = "ORVO_REUSABLE_OBJECT_ASSET";

namespace {

// Serves both as the clipboard type under which a payload is offered for pasting and as the
// "payloadMimeType" written to asset files.
const char kObjectsMime[] = "application/x-vestra-objects";

Distance mm(double value) { return Distance::mm(value); }

// The library palette.
ColorNode ink() { return ColorNode(QColor(0x1f, 0x29, 0x33)); }
ColorNode muted() { return ColorNode(QColor(0x55, 0x64, 0x73)); }
ColorNode rule() { return ColorNode(QColor(0xbe, 0xcc, 0xda)); }
ColorNode white() { return ColorNode(QColor(0xff, 0xff, 0xff)); }
ColorNode teal() { return ColorNode(QColor(0x0f, 0x8f, 0x87)); }
ColorNode paleTeal() { return ColorNode(QColor(0xf0, 0xf9, 0xf8)); }
ColorNode cardText() { return ColorNode(QColor(0x20, 0x2d, 0x3a)); }

// Position and size are in millimetres, but the line width is in points. The box is added to the
// document before it is returned, so the caller gets a pointer to an object already in use there.
model::ModelBoxObject *addBox(model::Model *document, double x, double y, double w, double h,
                              double lineWidthPt, const ColorNode &line, const ColorNode &fill,
                              bool lockAspect = false)
{
    auto *box = new model::ModelBoxObject(mm(x), mm(y), mm(w), mm(h), lockAspect,
                                          Distance::pt(lineWidthPt), line, fill);
    document->addObject(box);
    return box;
}

// Nested arrays and objects are written compactly so that they stay on one line of the details
// text. Null and undefined values give empty text.
QString plainValueText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        // The shortest form that reads back as the same number is used, so 0.1 is shown as 0.1 and
        // not with a tail of rounding digits.
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return QString();
    }
}

QString htmlEscaped(const QString &text)
{
    QString out = text;
    // The ampersand has to be replaced first. If it came after the others, "<" would turn into
    // "&lt;" and then into "&amp;lt;".
    out.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    out.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    out.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    out.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return out;
}

} // namespace

// The context name must equal the one in the QT_TRANSLATE_NOOP entries of assetTypeText, or their
// translations are not found.
QString libraryTr(const char *text)
{
    return QCoreApplication::translate("TemplateAssetLibrary", text);
}

// The table holds untranslated texts, which are looked up on each call and not once at start. A
// type that is not in the table is shown by its raw id.
QString assetTypeText(const QString &type)
{
    static const struct
    {
        const char *id;
        const char *text;
    } known[] = {
        {"pictogram", QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Pictogram")},
        {"layout-block", QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Layout block")},
        {"reusable-object", QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Reusable object")},
    };
    for (const auto &kind : known)
        if (type == QLatin1String(kind.id))
            return libraryTr(kind.text);
    return type;
}

// The output is assigned only after a successful read. The validation report depends on this: it
// ignores the result and expects its empty array to stay empty on failure.
bool readBoundedFile(const QString &path, qint64 maxBytes, QByteArray *bytes)
{
    QByteArray data;
    if (!orvo::files::readRegularFile(path, maxBytes, data))
        return false;
    *bytes = data;
    return true;
}

// ---- Catalog -------------------------------------------------------------

QString catalogRelativePath()
{
    return QStringLiteral("library_templates/catalog.json");
}

// The first folder that has a catalog wins, so the order of the list sets the priority. Empty text
// means none was found, which readCatalog turns into NotFound.
QString findCatalogPath(const QStringList &pluginFolders)
{
    for (const QString &folder : pluginFolders) {
        const QString path = QDir(folder).filePath(catalogRelativePath());
        if (QFileInfo::exists(path))
            return path;
    }
    return QString();
}

// The catalog is written only when the result is Ok, so on a failure the caller keeps what it had.
// A file whose top level is an array also counts as Invalid, since the callers work with an
// object.
CatalogStatus readCatalog(const QString &path, QJsonObject *catalog)
{
    if (path.isEmpty())
        return CatalogStatus::NotFound;
    QByteArray bytes;
    if (!readBoundedFile(path, kMaxCatalogBytes, &bytes))
        return CatalogStatus::Unreadable;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isObject())
        return CatalogStatus::Invalid;
    *catalog = doc.object();
    return CatalogStatus::Ok;
}

QString catalogFailureText(CatalogStatus status, const QString &path)
{
    switch (status) {
    case CatalogStatus::NotFound:
        return LibraryText::tr("Template & Asset Library catalog was not found in the plugin folders.");
    case CatalogStatus::Unreadable:
        return LibraryText::tr("Could not open catalog:\n%1").arg(path);
    case CatalogStatus::Invalid:
        return LibraryText::tr("Catalog is not valid JSON:\n%1").arg(path);
    case CatalogStatus::Ok:
        break;
    }
    return QString();
}

// ---- Entry objects -------------------------------------------------------

QString jsonString(const QJsonObject &object, const QString &key)
{
    // A missing key and a value of another type both give empty text, so the isEmpty tests that
    // use this function treat the two cases alike.
    return object.value(key).toString();
}

namespace {

// Strings at least this long are spliced into written JSON rather than
// written by the toolkit, which is slow on megabyte strings (payloads).
constexpr qsizetype kLargeString = 4096;

// Whether the text is written into JSON unchanged: printable ASCII without
// quotes or backslashes.
bool isVerbatimJsonText(const QString &text)
{
    // The same range also lets the caller convert the text with toLatin1 without loss. A single
    // tab, quote or accented letter is enough to send the value through the toolkit's encoder.
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < 0x20 || u > 0x7e || u == '"' || u == '\\')
            return false;
    }
    return true;
}

// Whether all bytes are printable ASCII; a min/max scan, which vectorises.
bool isPrintableAscii(const char *data, qsizetype size)
{
    // The two extremes start at the opposite ends of the range. One byte outside it, such as a tab
    // at 0x09, pulls an extreme past its limit, and the test after the loop catches it.
    uchar low = 0xff;
    uchar high = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const uchar c = uchar(data[i]);
        low = c < low ? c : low;
        high = c > high ? c : high;
    }
    return size == 0 || (low >= 0x20 && high <= 0x7e);
}

// Indented JSON of the entry. `known` gives, by key, the JSON text (without
// quotes) of long verbatim string values that equal the entry's own; they
// are copied instead of being read out of the entry.
QByteArray indentedEntryJson(const QJsonObject &entry, const QHash<QString, QByteArrayView> &known)
{
    // The toolkit writes a light copy of the entry in which each long string is replaced by a
    // short token, and the real strings are then put in the tokens' places. Keys, order and
    // indentation thus come from the toolkit, while megabyte values are only copied.
    QJsonObject light;
    QList<QByteArray> tokens;
    // These are views and not copies. They point into "converted" or into the buffer behind
    // "known", so both must stay unchanged until the splicing is done.
    QList<QByteArrayView> values;
    QList<QByteArray> converted; // owns the values read out of the entry
    converted.reserve(entry.size());
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        const QString key = it.key();
        QByteArrayView raw = known.value(key);
        // A key that "known" does not hold gives a null view, and the value is then taken from the
        // entry itself.
        if (raw.isNull()) {
            const QJsonValue value = it.value();
            const QString text = value.isString() ? value.toString() : QString();
            // Short values, values of other types and strings that need escapes stay in the light
            // copy, where the toolkit encodes them correctly.
            if (text.size() < kLargeString || !isVerbatimJsonText(text)) {
                light.insert(key, value);
                continue;
            }
            converted.append(text.toLatin1());
            raw = converted.last();
        }
        const QByteArray token = "@@orvo-large-value-" + QByteArray::number(tokens.size()) + "@@";
        light.insert(key, QString::fromLatin1(token));
        // The search text includes the surrounding quotes, so the replacement below has to write
        // its own pair.
        tokens.append('"' + token + '"');
        values.append(raw);
    }
    const QByteArray skeleton = QJsonDocument(light).toJson(QJsonDocument::Indented);
    if (tokens.isEmpty())
        return skeleton;

    // Each token must stand once in the skeleton, or it cannot be told apart.
    QList<std::pair<qsizetype, int>> places;
    qsizetype total = skeleton.size();
    for (int i = 0; i < tokens.size(); ++i) {
        const qsizetype at = skeleton.indexOf(tokens.at(i));
        // A second hit means that the entry itself contains the token text, and splicing could
        // then overwrite real data. The toolkit writes the whole entry instead, which is slower
        // but needs no tokens.
        if (at < 0 || skeleton.indexOf(tokens.at(i), at + 1) >= 0)
            return QJsonDocument(entry).toJson(QJsonDocument::Indented);
        places.append({at, i});
        // The size changes by the value and its two quotes less the quoted token. The token for
        // index 0 takes 24 bytes with quotes, so a value of 5000 bytes adds 4978.
        total += values.at(i).size() + 2 - tokens.at(i).size();
    }
    // The copy below only moves forward through the skeleton, so the places must be in rising
    // order.
    std::sort(places.begin(), places.end());
    QByteArray text;
    text.reserve(total);
    qsizetype from = 0;
    // Each round copies the skeleton from the end of the previous token up to this one, then the
    // real value in quotes. What follows the last token is appended after the loop.
    for (const auto &[at, i] : places) {
        text.append(skeleton.constData() + from, at - from);
        text.append('"');
        text.append(values.at(i));
        text.append('"');
        from = at + tokens.at(i).size();
    }
    text.append(skeleton.constData() + from, skeleton.size() - from);
    return text;
}

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

QByteArray storedEntryText(const QJsonObject &entry)
{
    return indentedEntryJson(entry, {});
}

// The returned views point into the given text, which must outlive them unchanged. Only keys of
// the outermost object are reported: for an asset with a short name and a payload of 5000 plain
// characters, the result holds the payload alone.
QHash<QString, QByteArrayView> longVerbatimStringValues(QByteArrayView json)
{
    // Walks the top-level object of text the toolkit has already parsed. It
    // gives up (an empty result) on anything it does not follow plainly, such
    // as escaped or repeated keys.
    QHash<QString, QByteArrayView> found;
    // The keys met so far reveal a repeated one. A parsed object holds a single value per key, so
    // with two in the text it would be unclear which one equals the parsed value.
    QSet<QString> keys;
    const char *p = json.data();
    const char *const end = p + json.size();
    auto skipSpace = [&] {
        while (p < end && isJsonSpace(*p))
            ++p;
    };
    // From an opening quote to past the closing one; the content without quotes.
    auto readString = [&](QByteArrayView *content, bool *escaped) -> bool {
        // Expects p on the opening quote. The fast path looks for the next quote with memchr,
        // which matters for payloads that run to megabytes.
        const char *begin = ++p;
        const char *quote = static_cast<const char *>(std::memchr(p, '"', size_t(end - p)));
        if (!quote)
            return false;
        *escaped = std::memchr(begin, '\\', size_t(quote - begin)) != nullptr;
        // A backslash before the first quote means that this quote may belong to the content. In
        // a\"b" the walk steps over the backslash and the quote as a pair and stops at the last
        // quote. A step of two can pass the end, hence the range test after the loop.
        if (*escaped) {
            // The first quote may be escaped: walk the escapes.
            while (p < end && *p != '"')
                p += *p == '\\' ? 2 : 1;
            if (p >= end)
                return false;
            quote = p;
        }
        *content = QByteArrayView(begin, quote - begin);
        p = quote + 1;
        return true;
    };
    // Starts on an opening bracket and leaves p just after its partner. Both kinds of bracket
    // share one counter, which is enough because the text has already been parsed.
    auto skipNested = [&]() -> bool {
        int depth = 0;
        while (p < end) {
            const char c = *p;
            // Strings are skipped as a whole so that brackets inside them are not counted.
            // readString has already moved p past the string, so the loop continues without
            // another step.
            if (c == '"') {
                QByteArrayView content;
                bool escaped = false;
                if (!readString(&content, &escaped))
                    return false;
                continue;
            }
            if (c == '{' || c == '[')
                ++depth;
            else if (c == '}' || c == ']')
                --depth;
            ++p;
            if (depth == 0)
                return true;
        }
        return false;
    };

    skipSpace();
    if (p >= end || *p != '{')
        return {};
    ++p;
    skipSpace();
    if (p < end && *p == '}')
        return found;
    // Each round begins on the quote of a key and handles one key and its value, up to the comma
    // or the closing brace.
    while (p < end) {
        if (*p != '"')
            return {};
        QByteArrayView keyText;
        bool escaped = false;
        // An escaped key would have to be decoded before it could be compared with the parsed one,
        // so the whole walk ends here.
        if (!readString(&keyText, &escaped) || escaped)
            return {};
        const QString key = QString::fromUtf8(keyText);
        if (keys.contains(key))
            return {};
        keys.insert(key);
        skipSpace();
        if (p >= end || *p != ':')
            return {};
        ++p;
        skipSpace();
        if (p >= end)
            return {};
        if (*p == '"') {
            QByteArrayView value;
            if (!readString(&value, &escaped))
                return {};
            // Without escapes the value holds no quote or backslash either.
            if (!escaped && value.size() >= kLargeString
                && isPrintableAscii(value.data(), value.size()))
                found.insert(key, value);
        } else if (*p == '{' || *p == '[') {
            if (!skipNested())
                return {};
        } else {
            // Numbers, true, false and null have no closing mark of their own, so they end at a
            // comma, a brace or white space.
            while (p < end && *p != ',' && *p != '}' && !isJsonSpace(*p))
                ++p;
        }
        skipSpace();
        if (p >= end)
            return {};
        if (*p == '}')
            return found;
        if (*p != ',')
            return {};
        ++p;
        skipSpace();
    }
    // Reached when the text ends after a comma. What was found so far is dropped, and the caller
    // then writes the values from the entry.
    return {};
}

// The values in "known" are used without being compared with the entry, so a key whose value was
// changed after reading must be removed from it first. Keys that the entry does not have are
// ignored.
QByteArray storedEntryText(const QJsonObject &entry, const QHash<QString, QByteArrayView> &known)
{
    return indentedEntryJson(entry, known);
}

QJsonObject parseStoredEntry(const QString &stored)
{
    return parseStoredEntry(stored.toUtf8());
}

// Text that is not a JSON object gives an empty object and no error, which the entry tests below
// answer with false.
QJsonObject parseStoredEntry(const QByteArray &storedUtf8)
{
    return QJsonDocument::fromJson(storedUtf8).object();
}

// A value that is not a number reads as 0 and fails. So [80, 50] passes, while [80], [80, 0] and
// the strings ["80", "50"] do not.
bool hasValidPageSize(const QJsonObject &entry)
{
    const QJsonArray size = entry.value(QStringLiteral("pageSizeMm")).toArray();
    return size.size() >= 2 && size.at(0).toDouble() > 0 && size.at(1).toDouble() > 0;
}

// A saved asset is judged by its payload alone, even when it has a type and a name. For other
// entries, "templates" or "assets" marks an object that groups entries and cannot itself be
// inserted.
bool isInsertableEntry(const QJsonObject &entry)
{
    if (jsonString(entry, QStringLiteral("format")) == QLatin1String(kAssetFormat))
        return !jsonString(entry, QStringLiteral("payloadBase64")).isEmpty();
    return !jsonString(entry, QStringLiteral("type")).isEmpty()
        && !jsonString(entry, QStringLiteral("name")).isEmpty()
        && !entry.contains(QStringLiteral("templates"))
        && !entry.contains(QStringLiteral("assets"));
}

// The path is not among the fields newReusableObjectAsset writes; visitLocalAssets adds it while
// loading. That makes it the sign that an entry has a file on disk.
bool isLocalAssetWithFile(const QJsonObject &entry)
{
    return jsonString(entry, QStringLiteral("format")) == QLatin1String(kAssetFormat)
        && !jsonString(entry, QStringLiteral("assetPath")).isEmpty();
}

bool hasVariables(const QJsonObject &entry)
{
    return !entry.value(QStringLiteral("variables")).toArray().isEmpty();
}

// An empty "sampleValues" object is accepted here, whereas hasLibrarySampleValues asks for at
// least one key.
bool hasSampleData(const QJsonObject &entry)
{
    return hasVariables(entry) && entry.value(QStringLiteral("sampleValues")).isObject();
}

// Facts come in a fixed order: size, features, keywords, production data and then variables.
// Missing keys read as empty arrays or objects and add nothing.
QStringList entryFacts(const QJsonObject &entry)
{
    QStringList facts;
    const QJsonArray size = entry.value(QStringLiteral("pageSizeMm")).toArray();
    if (entry.contains(QStringLiteral("pageSizeMm")) && size.size() > 1) {
        // Sizes are rounded to whole millimetres for display only, so 50.8 is shown as 51.
        facts << LibraryText::tr("%1 x %2 mm")
                     .arg(QString::number(size.at(0).toDouble(), 'f', 0),
                          QString::number(size.at(1).toDouble(), 'f', 0));
    }
    for (const QJsonValue &v : entry.value(QStringLiteral("features")).toArray())
        facts << v.toString();
    for (const QJsonValue &v : entry.value(QStringLiteral("keywords")).toArray())
        facts << v.toString();
    const QJsonObject production = entry.value(QStringLiteral("production")).toObject();
    if (!production.isEmpty()) {
        // Only the JSON value true counts; the string "true" or the number 1 does not.
        if (production.value(QStringLiteral("shortRun")) == QJsonValue(true))
            facts << LibraryText::tr("short-run");
        const QJsonValue maxValue = production.value(QStringLiteral("maxLabels"));
        const double maxLabels = maxValue.isDouble() ? maxValue.toDouble() : 0;
        // The label limit is shown only for a positive whole number: 500 is listed, while 2.5, 0
        // and a text value are left out. The upper bound keeps the conversion to a 64-bit integer
        // exact.
        if (maxLabels > 0 && std::floor(maxLabels) == maxLabels && maxLabels < 9.0e15)
            facts << withRealCount(LibraryText::tr("max %n label(s)", nullptr,
                                                   pluralStandIn(static_cast<qint64>(maxLabels))),
                                   static_cast<qint64>(maxLabels));
        const QString workflow = jsonString(production, QStringLiteral("colorWorkflow"));
        if (!workflow.isEmpty())
            facts << workflow;
        QStringList printers;
        for (const QJsonValue &v : production.value(QStringLiteral("targetPrinters")).toArray())
            printers << v.toString();
        if (!printers.isEmpty())
            facts << LibraryText::tr("printers: %1").arg(printers.join(QStringLiteral(", ")));
    }
    // A variable named LOT is shown as ${LOT}, the form in which the label texts below refer to
    // it.
    for (const QJsonValue &v : entry.value(QStringLiteral("variables")).toArray())
        facts << QStringLiteral("${%1}").arg(v.toString());
    return facts;
}

QString entrySummary(const QString &catalogText, const QString &typeText,
                     const QJsonObject &entry)
{
    const QString yes = LibraryText::tr("yes");
    const QString no = LibraryText::tr("no");
    const QStringList facts = entryFacts(entry);
    // The separator belongs to the tail, so an entry without facts does not end in a dangling bar.
    const QString tail =
        facts.isEmpty() ? QString() : LibraryText::tr(" | %1").arg(facts.join(QStringLiteral(", ")));
    return LibraryText::tr("%1 | %2 | Create label: %3 | Insert asset: %4%5")
        .arg(catalogText, typeText, hasValidPageSize(entry) ? yes : no,
             isInsertableEntry(entry) ? yes : no, tail);
}

// Stored text that is not a JSON object is returned unchanged, so the pane still shows something.
// Otherwise the keys appear in the sorted order of QJsonObject, not in the order of the file.
QString entryDetails(const QString &storedText)
{
    const QJsonDocument doc = QJsonDocument::fromJson(storedText.toUtf8());
    if (!doc.isObject())
        return storedText;
    const QJsonObject entry = doc.object();
    QStringList lines;
    for (auto it = entry.begin(); it != entry.end(); ++it)
        lines << QStringLiteral("%1: %2").arg(it.key(), plainValueText(it.value()));
    return lines.join(QLatin1Char('\n'));
}

namespace {

// Copies bytes lower-casing the ASCII letters; false when a byte is not ASCII.
// Written without branches so that the loop vectorises.
bool foldAsciiInto(const char *in, qsizetype size, char *out)
{
    // Gathers the bits of the bytes read, so the top bit is set at the end if one byte was not
    // ASCII. Even then the output is complete: the ASCII letters are lowered and the other bytes
    // copied, which rowSearchText builds on.
    uchar high = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const uchar c = uchar(in[i]);
        high |= c;
        // The subtraction wraps round in a byte, so one comparison tests the range from A to Z. C
        // gives 2 and is raised by 32 to c; @ gives 255 and stays.
        out[i] = char(c + (uchar(c - 'A') < 26 ? 32 : 0));
    }
    return high < 0x80;
}

} // namespace

// The fields are joined with line feeds, so a needle without a line feed cannot match across two
// of them.
QByteArray rowSearchText(const QString &catalogText, const QString &typeText,
                         const QString &industryText, const QByteArray &storedText)
{
    // Folded and encoded once, so that each keystroke is a plain byte search;
    // a UTF-8 needle only ever matches at character boundaries. For ASCII,
    // folding is lower-casing.
    const QByteArray head =
        (catalogText + QLatin1Char('\n') + typeText + QLatin1Char('\n') + industryText
         + QLatin1Char('\n'))
            .toUtf8();
    // The array starts uninitialized because the two folding calls below fill it completely, first
    // the head and then the stored text.
    QByteArray text(head.size() + storedText.size(), Qt::Uninitialized);
    const bool headAscii = foldAsciiInto(head.constData(), head.size(), text.data());
    const bool storedAscii =
        foldAsciiInto(storedText.constData(), storedText.size(), text.data() + head.size());
    if (headAscii && storedAscii)
        return text;
    // Runs of other characters fold through the toolkit; folding a character
    // does not depend on its neighbours, and ASCII bytes never stand inside
    // the encoding of another character.
    QByteArray folded;
    // Only a starting size, since folding can change the length of a character's encoding.
    folded.reserve(text.size());
    const char *p = text.constData();
    const char *const end = p + text.size();
    while (p < end) {
        const char *run = p;
        // The text is cut into runs that are wholly ASCII or wholly not. For CAFÉ, the bytes caf
        // are copied as already lowered, and only É goes through the toolkit and becomes é.
        const bool ascii = uchar(*p) < 0x80;
        while (p < end && (uchar(*p) < 0x80) == ascii)
            ++p;
        if (ascii)
            folded.append(run, p - run);
        else
            folded.append(QString::fromUtf8(run, p - run).toCaseFolded().toUtf8());
    }
    return folded;
}

QString searchNeedle(const QString &searchFieldText)
{
    return searchFieldText.trimmed();
}

// Uses the same folding and encoding as the rows. A needle passed to rowMatches without this step
// would miss rows because of its capitals.
QByteArray foldedNeedle(const QString &needle)
{
    return needle.toCaseFolded().toUtf8();
}

// An empty needle matches every row, which is what shows the full list when the search field is
// blank. Both arguments must already be folded, as the bytes are compared exactly.
bool rowMatches(const QByteArray &rowText, const QByteArray &foldedNeedle)
{
    if (foldedNeedle.isEmpty())
        return true;
    // The C library's substring search outruns a plain scan on long rows.
    return memmem(rowText.constData(), size_t(rowText.size()), foldedNeedle.constData(),
                  size_t(foldedNeedle.size()))
        != nullptr;
}

namespace {

bool isAscii(const char *data, qsizetype size)
{
    uchar high = 0;
    for (qsizetype i = 0; i < size; ++i)
        high |= uchar(data[i]);
    return high < 0x80;
}

// Whether ASCII text holds an ASCII needle that is already folded, ignoring
// the case of the text's letters. Positions are first screened a block at a
// time on the needle's first and last byte, in a loop that vectorises.
bool containsFoldedAscii(const char *text, qsizetype size, const QByteArray &needle)
{
    const qsizetype n = needle.size();
    if (n == 0)
        return true;
    // Also keeps the number of start positions below from dropping to zero or less.
    if (n > size)
        return false;
    const auto *t = reinterpret_cast<const uchar *>(text);
    const auto *k = reinterpret_cast<const uchar *>(needle.constData());
    // Or-ing 0x20 makes an upper-case letter lower-case and leaves the
    // lower-case one; it is only applied where the needle has a letter.
    auto caseBit = [](uchar c) -> uchar { return uchar(c - 'a') < 26 ? 0x20 : 0; };
    const uchar first = k[0];
    const uchar last = k[n - 1];
    // The bit is set only for letters. If it were applied to a needle that starts with [, the [ in
    // the text would become { and never match.
    const uchar firstBit = caseBit(first);
    const uchar lastBit = caseBit(last);
    // The number of positions at which the needle fits: a text of 10 bytes and a needle of 3 give
    // 8 starts, 0 to 7.
    const qsizetype starts = size - n + 1;
    constexpr qsizetype kBlock = 64;
    for (qsizetype i = 0; i < starts; i += kBlock) {
        const qsizetype m = std::min(kBlock, starts - i);
        const uchar *a = t + i;
        // Points at the last byte of the candidate that starts at a. At the last start this is the
        // final byte of the text, so the screening does not read past the end.
        const uchar *b = t + i + n - 1;
        uchar any = 0;
        // The operators are bitwise on purpose, since && would add branches to the loop that is
        // meant to vectorise.
        for (qsizetype j = 0; j < m; ++j)
            any |= uchar(((a[j] | firstBit) == first) & ((b[j] | lastBit) == last));
        if (!any)
            continue;
        // The screening tells only that some position in the block passed, not which one, so each
        // start in the block is now compared in full.
        for (qsizetype j = 0; j < m; ++j) {
            qsizetype x = 0;
            for (; x < n; ++x) {
                uchar c = a[j + x];
                if (uchar(c - 'A') < 26)
                    c |= 0x20;
                if (c != k[x])
                    break;
            }
            if (x == n)
                return true;
        }
    }
    return false;
}

} // namespace

// When the stored text is ASCII, it is kept in its original case, and only the short head is
// folded. This avoids a second, lowered copy of a large payload for each row. Otherwise the whole
// row is folded and the tail stays empty.
RowSearchIndex rowSearchIndex(const QString &catalogText, const QString &typeText,
                              const QString &industryText, const QByteArray &storedText)
{
    if (!isAscii(storedText.constData(), storedText.size()))
        return {rowSearchText(catalogText, typeText, industryText, storedText), QByteArray()};
    return {rowSearchText(catalogText, typeText, industryText, QByteArray()), storedText};
}

// Looks in the folded part, then in the ASCII tail, and last across the border between them, so
// that the split gives the same answer as one joined text.
bool rowMatches(const RowSearchIndex &row, const QByteArray &foldedNeedle)
{
    if (rowMatches(row.folded, foldedNeedle))
        return true;
    if (row.asciiTail.isEmpty())
        return false;
    // The needle has at least one byte here, because an empty one has already matched above. So n
    // - 1 below is not negative.
    const qsizetype n = foldedNeedle.size();
    // A needle with a character outside ASCII cannot occur in an ASCII tail, and
    // containsFoldedAscii expects an ASCII needle.
    if (isAscii(foldedNeedle.constData(), n)
        && containsFoldedAscii(row.asciiTail.constData(), row.asciiTail.size(), foldedNeedle))
        return true;
    // A needle across the join of the two parts.
    const qsizetype head = std::min(row.folded.size(), n - 1);
    // Matches inside one part have been tried already. One that crosses the border takes at most n
    // - 1 bytes from either side: for a needle of 6 bytes, the last 5 of the head and the first 5
    // of the tail.
    const qsizetype tail = std::min(row.asciiTail.size(), n - 1);
    QByteArray join(head + tail, Qt::Uninitialized);
    std::memcpy(join.data(), row.folded.constData() + row.folded.size() - head, size_t(head));
    // The tail keeps its original case, so its bytes are lowered while they are copied. The head
    // was folded when the index was built.
    for (qsizetype i = 0; i < tail; ++i) {
        const uchar c = uchar(row.asciiTail.at(i));
        join[head + i] = char(uchar(c - 'A') < 26 ? c | 0x20 : c);
    }
    return rowMatches(join, foldedNeedle);
}

// ---- Label from a template -----------------------------------------------

model::Template libraryLabelTemplate(const QJsonObject &entry)
{
    // Without two positive sizes the result is a null template, which the caller has to test for.
    if (!hasValidPageSize(entry))
        return model::Template();
    const QJsonArray size = entry.value(QStringLiteral("pageSizeMm")).toArray();
    const QJsonValue idValue = entry.value(QStringLiteral("id"));
    // An entry without a string id still gets a usable part name, and the description falls back
    // to that name when "name" is missing. The paper id is derived from it: food-front-60x40
    // becomes food-front-60x40-paper.
    const QString part = idValue.isString() ? idValue.toString() : QStringLiteral("library-template");
    const QJsonValue nameValue = entry.value(QStringLiteral("name"));
    const QString description = nameValue.isString() ? nameValue.toString() : part;
    const Distance w = mm(size.at(0).toDouble());
    const Distance h = mm(size.at(1).toDouble());
    model::Template tmplate(QCoreApplication::translate("TemplateAssetLibrary", "ORVO Library"), part, description,
                            part + QStringLiteral("-paper"), w, h, w, QString(), false);
    if (tmplate.isNull())
        return model::Template();
    tmplate.addCategory(QStringLiteral("label"));
    tmplate.addCategory(QStringLiteral("rectangle-label"));
    // The id "0" is the one that addLibraryStarterObjects and insertLibraryAsset look up. With
    // another id here, both would return without drawing.
    model::FrameRect frame(w, h, Distance(), Distance(), Distance(), QStringLiteral("0"));
    // One column and one row at zero offset: the page has the size of the label and holds exactly
    // one.
    frame.addLayout(model::Layout(1, 1, Distance(), Distance(), w, h));
    tmplate.addFrame(frame);
    return tmplate;
}

// Geometry is in millimetres. The weight is a plain number cast to QFont::Weight, where 400 is
// normal and 700 is bold. The object already belongs to the document when it is returned.
model::ModelTextObject *addStarterTextObject(model::Model *document, double x, double y,
                                             double w, double h, const QString &text,
                                             double fontSize, int fontWeight,
                                             const ColorNode &color, Qt::Alignment hAlign)
{
    auto *object = new model::ModelTextObject(
        mm(x), mm(y), mm(w), mm(h), false, text, QStringLiteral("Sans"), fontSize,
        static_cast<QFont::Weight>(fontWeight), false, false, color, hAlign, Qt::AlignVCenter,
        QTextOption::WordWrap, 1.0, true, QTransform(), false, Distance::pt(0), Distance::pt(0),
        1.0, ColorNode());
    document->addObject(object);
    return object;
}

// Returns null and adds nothing when the lookup yields the default style, so callers must be ready
// for a missing barcode. addLibraryStarterObjects then selects nothing, while insertLayoutBlock
// draws boxes and text in its place.
model::ModelBarcodeObject *addStarterBarcodeObject(model::Model *document, const ColorNode &color,
                                                   double x, double y, double w, double h,
                                                   const QString &backendId,
                                                   const QString &styleId, const QString &data,
                                                   bool showText)
{
    const barcode::Style &style = barcode::Backends::style(backendId, styleId);
    if (!(style != barcode::Backends::defaultStyle()))
        return nullptr;
    auto *object = new model::ModelBarcodeObject(mm(x), mm(y), mm(w), mm(h), false, style,
                                                 showText, true, data, color, QTransform(), true);
    document->addObject(object);
    return object;
}

// Draws the first content of a new label, chosen by the entry's id. An id without a layout gets
// only the border box, and a document without frame "0" is left untouched.
void addLibraryStarterObjects(model::Model *document, const QJsonObject &entry)
{
    if (!document || !document->frame(QStringLiteral("0")))
        return;
    const QString id = jsonString(entry, QStringLiteral("id"));
    const double W = document->w().mm();
    const double H = document->h().mm();
    const Qt::Alignment left = Qt::AlignLeft;
    const Qt::Alignment centre = Qt::AlignHCenter;
    const QString zint = QStringLiteral("zint");

    document->unselectAll();
    // The border keeps 3 mm from each edge: on a label of 80 x 50 mm it measures 74 x 44 mm. It is
    // added before the other objects.
    addBox(document, 3, 3, W - 6, H - 6, 0.6, rule(), white());

    model::ModelObject *selected = nullptr;
    if (id == QLatin1String("food-ingredients-80x50")) {
        addStarterTextObject(document, 5, 4.5, W - 10, 6, LibraryText::tr("${PRODUCT_NAME}"), 9, 700,
                             ink(), left);
        addStarterTextObject(document, 5, 12, W - 10, 12, LibraryText::tr("Ingredients: ${INGREDIENTS}"),
                             5.8, 400, muted(), left);
        addStarterTextObject(document, 5, 25, W - 10, 6, LibraryText::tr("Allergens: ${ALLERGENS}"), 6,
                             600, ink(), left);
        addStarterTextObject(document, 5, 33, W - 32, 6, LibraryText::tr("Lot ${LOT}  Exp ${EXPIRY}"),
                             5.8, 400, muted(), left);
        // Positions from the right and bottom edges follow the label size. On 80 x 50 mm the
        // barcode starts at 56, 35 and ends at 76, 45, which is 1 mm and 2 mm inside the border.
        selected = addStarterBarcodeObject(document, ink(), W - 24, H - 15, 20, 10, zint,
                                           QStringLiteral("ean-13"),
                                           QStringLiteral("123456789012"), true);
    } else if (id == QLatin1String("food-front-60x40")) {
        addStarterTextObject(document, 5, 7, W - 10, 7, LibraryText::tr("${BRAND}"), 8.5, 600, muted(),
                             centre);
        addStarterTextObject(document, 5, 16, W - 10, 12, LibraryText::tr("${PRODUCT_NAME}"), 13, 700,
                             ink(), centre);
        selected = addStarterTextObject(document, 5, H - 10, W - 10, 5, LibraryText::tr("${NET_WEIGHT}"),
                                        7, 400, muted(), centre);
    } else if (id == QLatin1String("logistics-gs1-100x150")) {
        addStarterTextObject(document, 6, 6, W - 12, 8, LibraryText::tr("SHIP TO: ${RECIPIENT}"), 10, 700,
                             ink(), left);
        addStarterTextObject(document, 6, 17, W - 12, 18,
                             LibraryText::tr("${ADDRESS_LINE_1}\n${ADDRESS_LINE_2}\n${POSTAL_CODE} ${CITY}"),
                             7, 400, muted(), left);
        addStarterTextObject(document, 6, 41, W - 12, 10, LibraryText::tr("Route: ${ROUTE}"), 12, 700,
                             ink(), centre);
        // On 100 x 150 mm the barcode covers 108 to 128 mm from the top. Its own text is turned
        // off because the line added next, at 130 mm, prints the number below it.
        selected = addStarterBarcodeObject(document, ink(), 8, H - 42, W - 16, 20, zint,
                                           QStringLiteral("gs1-128"), QStringLiteral("[00]${SSCC}"),
                                           false);
        addStarterTextObject(document, 8, H - 20, W - 16, 7, LibraryText::tr("(00) ${SSCC}"), 8, 600,
                             ink(), centre);
    } else if (id == QLatin1String("warehouse-bin-60x30")) {
        addStarterTextObject(document, 5, 5, 18, 8, LibraryText::tr("ZONE"), 7, 700, muted(), left);
        addStarterTextObject(document, 25, 4, W - 30, 10, LibraryText::tr("${ZONE}"), 14, 700, ink(),
                             centre);
        selected = addStarterBarcodeObject(document, ink(), 6, H - 14, W - 12, 9, zint,
                                           QStringLiteral("code128"),
                                           QStringLiteral("${LOCATION_CODE}"), false);
    } else if (id == QLatin1String("medical-udi-50x25")) {
        selected = addStarterBarcodeObject(document, ink(), 5, 6, 12, 12, zint,
                                           QStringLiteral("dmtx"),
                                           QStringLiteral("[01]${GTIN}[10]${LOT}[17]${EXPIRY}"),
                                           false);
        addStarterTextObject(document, 20, 5, W - 25, 6, LibraryText::tr("${DEVICE_NAME}"), 7, 700, ink(),
                             left);
        addStarterTextObject(document, 20, 12, W - 25, 10,
                             LibraryText::tr("(01) ${GTIN}\n(10) ${LOT}  (17) ${EXPIRY}"), 5, 400,
                             muted(), left);
    } else if (id == QLatin1String("oki-white-underprint-90x60")) {
        addStarterTextObject(document, 6, 6, W - 12, 8, LibraryText::tr("${PRODUCT_NAME}"), 11, 700,
                             ink(), centre);
        addBox(document, 11, 17, W - 22, 24, 1.2, teal(), paleTeal());
        selected = addStarterTextObject(document, 13, 22, W - 26, 12,
                                        LibraryText::tr("CMYK artwork\nWhite underprint area"), 8, 600,
                                        ink(), centre);
    }
    // The selection was cleared at the start, so at most this one object is selected. It stays
    // empty for an id without a layout or when the barcode to be selected could not be made.
    if (selected)
        document->selectObject(selected);
}

// ---- Asset insertion -----------------------------------------------------

QString pictogramSvg(const QString &id)
{
    // Each shape is drawn in the 64 x 64 units of the view box, above the caption at 59. An
    // unknown id returns empty text, which later leads insertLibraryAsset to the text card.
    QString shape;
    QString caption;
    if (id == QLatin1String("fragile")) {
        caption = QStringLiteral("FRAGILE");
        shape = QStringLiteral(
            "<path d='M32 7 L58 52 H6 Z' fill='none' stroke='#1f2933' stroke-width='4'/>"
            "<path d='M32 22 V37' stroke='#1f2933' stroke-width='4' stroke-linecap='round'/>"
            "<circle cx='32' cy='45' r='2.7' fill='#1f2933'/>");
    } else if (id == QLatin1String("keep-dry")) {
        caption = QStringLiteral("KEEP DRY");
        shape = QStringLiteral(
            "<path d='M20 48 C12 39 18 26 32 12 C46 26 52 39 44 48 C38 55 26 55 20 48 Z' "
            "fill='none' stroke='#1f2933' stroke-width='4'/>"
            "<line x1='14' y1='14' x2='50' y2='50' stroke='#0f8f87' stroke-width='4' "
            "stroke-linecap='round'/>");
    } else if (id == QLatin1String("recyclable")) {
        caption = QStringLiteral("RECYCLE");
        shape = QStringLiteral(
            "<path d='M24 17 L32 9 L40 17' fill='none' stroke='#1f2933' stroke-width='4' "
            "stroke-linecap='round' stroke-linejoin='round'/>"
            "<path d='M32 10 V24' fill='none' stroke='#1f2933' stroke-width='4' "
            "stroke-linecap='round'/>"
            "<path d='M46 31 L57 35 L50 44' fill='none' stroke='#1f2933' stroke-width='4' "
            "stroke-linecap='round' stroke-linejoin='round'/>"
            "<path d='M56 35 L44 42' fill='none' stroke='#1f2933' stroke-width='4' "
            "stroke-linecap='round'/>"
            "<path d='M18 42 L7 38 L14 29' fill='none' stroke='#1f2933' stroke-width='4' "
            "stroke-linecap='round' stroke-linejoin='round'/>"
            "<path d='M8 38 L20 31' fill='none' stroke='#1f2933' stroke-width='4' "
            "stroke-linecap='round'/>");
    } else {
        return QString();
    }
    const QString frame = QStringLiteral(
        "<svg xmlns='http://www.w3.org/2000/svg' width='64mm' height='64mm' viewBox='0 0 64 64'>"
        "<rect x='1.5' y='1.5' width='61' height='61' rx='6' fill='white' stroke='#c9d4df' "
        "stroke-width='3'/>%1"
        "<text x='32' y='59' text-anchor='middle' font-family='Arial, Helvetica, sans-serif' "
        "font-size='7' font-weight='700' fill='#1f2933'>%2</text></svg>");
    // Both texts go into one arg call, so the second replacement does not search the shape that
    // was just inserted.
    return frame.arg(shape, htmlEscaped(caption));
}

orvo::plugins::ImportedAsset buildLibraryPictogramAsset(const QJsonObject &entry)
{
    orvo::plugins::ImportedAsset asset;
    const QString id = jsonString(entry, QStringLiteral("id"));
    const QString svg = pictogramSvg(id);
    // An unknown id is reported through empty data and sizes of -1. insertLibraryAsset tests the
    // data.
    if (svg.isEmpty()) {
        asset.widthMm = -1;
        asset.heightMm = -1;
        return asset;
    }
    asset.name = jsonString(entry, QStringLiteral("name")) + QStringLiteral(".svg");
    asset.format = QStringLiteral("SVG");
    asset.data = svg.toUtf8();
    // The picture is placed at 24 x 24 mm, whatever the 64 mm stated in the SVG, whose shapes
    // scale through the view box.
    asset.widthMm = 24;
    asset.heightMm = 24;
    asset.metadata.insert(QStringLiteral("source"), QStringLiteral("library_templates"));
    asset.metadata.insert(QStringLiteral("assetId"), id);
    return asset;
}

// Acts as the gate for insertLayoutBlock, whose last branch takes what the other two leave. An id
// added here without a branch of its own there would be drawn as the GS1 block.
bool isKnownLayoutBlock(const QString &id)
{
    return id == QLatin1String("allergen-block") || id == QLatin1String("udi-block")
        || id == QLatin1String("gs1-hri-block");
}

void insertLayoutBlock(model::Model *document, const QJsonObject &entry)
{
    const QString id = jsonString(entry, QStringLiteral("id"));
    if (!document || !isKnownLayoutBlock(id))
        return;
    const double W = document->w().mm();
    const double H = document->h().mm();
    // The width follows the label, but the height is fixed, and the block is centred both ways. On
    // 80 x 50 mm a UDI block is 62.4 mm wide and starts at 8.8, 11.
    const double BW = 0.78 * W;
    // The GS1 block is taller because its last line ends 32 mm below the top of the block; the
    // lines of the other two end at 24 and 25.
    const double BH = id == QLatin1String("gs1-hri-block") ? 34 : 28;
    const double X0 = (W - BW) / 2;
    const double Y0 = (H - BH) / 2;
    const QString zint = QStringLiteral("zint");
    const Qt::Alignment left = Qt::AlignLeft;

    document->unselectAll();
    addBox(document, X0, Y0, BW, BH, 1, rule(), white());
    model::ModelObject *last = nullptr;
    if (id == QLatin1String("udi-block")) {
        // If the barcode cannot be made, a square of the same size with locked proportions and the
        // letters DM takes its place, so the text beside it needs no other layout.
        if (!addStarterBarcodeObject(document, ink(), X0 + 3, Y0 + 5, 16, 16, zint,
                                     QStringLiteral("dmtx"),
                                     QStringLiteral("[01]${GTIN}[10]${LOT}[17]${EXPIRY}"), false)) {
            addBox(document, X0 + 3, Y0 + 5, 16, 16, 1, ink(), white(), true);
            addStarterTextObject(document, X0 + 3, Y0 + 5, 16, 16, LibraryText::tr("DM"), 8, 700, ink(),
                                 Qt::AlignHCenter);
        }
        // The text column starts at 22, which is the 3 mm margin, the 16 mm code and a 3 mm gap. A
        // width of BW - 25 leaves 3 mm free on the right.
        addStarterTextObject(document, X0 + 22, Y0 + 3, BW - 25, 6,
                             LibraryText::tr("UDI DEVICE IDENTIFIER"), 7.5, 700, ink(), left);
        addStarterTextObject(document, X0 + 22, Y0 + 10, BW - 25, 6, LibraryText::tr("(01) ${GTIN}"), 7,
                             600, muted(), left);
        last = addStarterTextObject(document, X0 + 22, Y0 + 17, BW - 25, 7,
                                    LibraryText::tr("(10) ${LOT}  (17) ${EXPIRY}"), 6.6, 400, muted(),
                                    left);
    } else if (id == QLatin1String("allergen-block")) {
        addStarterTextObject(document, X0 + 3, Y0 + 2, BW - 6, 6, LibraryText::tr("ALLERGENS"), 8.5, 700,
                             ink(), left);
        addStarterTextObject(document, X0 + 3, Y0 + 9, BW - 6, 8,
                             LibraryText::tr("Contains: ${ALLERGENS}"), 7.5, 600, muted(), left);
        last = addStarterTextObject(document, X0 + 3, Y0 + 18, BW - 6, 7,
                                    LibraryText::tr("May contain traces of: ${MAY_CONTAIN}"), 6.8, 400,
                                    muted(), left);
    } else {
        addStarterTextObject(document, X0 + 3, Y0 + 2, BW - 6, 6,
                             LibraryText::tr("GS1 HUMAN READABLE INTERPRETATION"), 7.5, 700, ink(), left);
        // Without the barcode, a framed line with the number fills the same strip, between the
        // heading above and the lot line at 21 mm.
        if (!addStarterBarcodeObject(document, ink(), X0 + 3, Y0 + 9, BW - 6, 11, zint,
                                     QStringLiteral("gs1-128"), QStringLiteral("[00]${SSCC}"),
                                     false)) {
            addBox(document, X0 + 3, Y0 + 10, BW - 6, 9, 0.8, ink(), white());
            addStarterTextObject(document, X0 + 4.5, Y0 + 10.5, BW - 9, 8,
                                 LibraryText::tr("(00) ${SSCC}"), 8, 600, ink(), Qt::AlignHCenter);
        }
        addStarterTextObject(document, X0 + 3, Y0 + 21, BW - 6, 5, LibraryText::tr("(10) ${LOT}"), 6.5,
                             400, muted(), left);
        last = addStarterTextObject(document, X0 + 3, Y0 + 27, BW - 6, 5,
                                    LibraryText::tr("(37) ${COUNT}  (15) ${BEST_BEFORE}"), 6.5, 400,
                                    muted(), left);
    }
    // Each of the three branches sets this pointer, so it is not null here. The selected object is
    // the lowest text line, not the whole block.
    document->selectObject(last);
}

QString assetCardText(const QJsonObject &entry)
{
    QStringList lines{jsonString(entry, QStringLiteral("name")),
                      jsonString(entry, QStringLiteral("type"))};
    const QJsonArray keywords = entry.value(QStringLiteral("keywords")).toArray();
    if (!keywords.isEmpty()) {
        QStringList words;
        for (const QJsonValue &v : keywords)
            words << v.toString();
        lines << words.join(QStringLiteral(", "));
    }
    return lines.join(QLatin1Char('\n'));
}

// Expects a document, which its caller has already checked. The card takes 70 percent of the label
// width and 18 mm of height, centred: on a label 100 mm wide it starts at 15 and is 70 wide.
void insertAssetCard(model::Model *document, const QJsonObject &entry)
{
    const double W = document->w().mm();
    const double H = document->h().mm();
    const double w = 0.7 * W;
    auto *card = new model::ModelTextObject(
        mm((W - w) / 2), mm((H - 18) / 2), mm(w), mm(18), false, assetCardText(entry),
        QStringLiteral("Sans"), 9, QFont::Normal, false, false, cardText(), Qt::AlignHCenter,
        Qt::AlignVCenter, QTextOption::WordWrap, 1.0, true);
    document->unselectAll();
    document->addObject(card);
    document->selectObject(card);
}

// The checks run from the document to the entry to its content, and the first failure decides the
// outcome. Only the branch for saved assets uses "undo"; pictograms are handed to "addImage", and
// the other kinds are drawn directly.
InsertOutcome insertLibraryAsset(model::Model *document, UndoRedoModel *undo,
                                 const QJsonObject &entry,
                                 const std::function<void(const orvo::plugins::ImportedAsset &)> &addImage)
{
    if (!document || !document->frame(QStringLiteral("0")))
        return InsertOutcome::NoDocument;
    const QString type = jsonString(entry, QStringLiteral("type"));
    if (type.isEmpty() || jsonString(entry, QStringLiteral("name")).isEmpty())
        return InsertOutcome::NoAssetEntry;

    if (jsonString(entry, QStringLiteral("format")) == QLatin1String(kAssetFormat)) {
        const QByteArray payload = QByteArray::fromBase64(
            jsonString(entry, QStringLiteral("payloadBase64")).toLatin1());
        if (payload.isEmpty())
            return InsertOutcome::EmptyPayload;
        // Only a payload that holds objects may touch the clipboard and the history.
        const QList<model::ModelObject *> parsed =
            model::XmlLabelParser::deserializeObjects(payload, document);
        const bool hasObjects = !parsed.isEmpty();
        // The parsed objects served only to prove that the payload holds some. They are freed
        // here, because the paste below works from the payload itself.
        qDeleteAll(parsed);
        if (!hasObjects)
            return InsertOutcome::EmptyPayload;
        // The clipboard takes ownership of this object, so it is not deleted here. What the user
        // had copied before is replaced.
        auto *data = new QMimeData();
        data->setData(QString::fromLatin1(kObjectsMime), payload);
        QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
        // The checkpoint has to come before the paste, so that undo returns to the document
        // without the new objects.
        if (undo)
            undo->checkpoint(LibraryText::tr("Insert Reusable Object"));
        document->paste(model::Point(Distance(), Distance()));
        return InsertOutcome::Inserted;
    }

    if (type == QLatin1String("pictogram")) {
        const orvo::plugins::ImportedAsset asset = buildLibraryPictogramAsset(entry);
        // A pictogram with an unknown id has no data and falls through to the text card at the
        // end, as does a layout block that is not known.
        if (!asset.data.isEmpty()) {
            if (addImage)
                addImage(asset);
            return InsertOutcome::Inserted;
        }
    }
    if (type == QLatin1String("layout-block")
        && isKnownLayoutBlock(jsonString(entry, QStringLiteral("id")))) {
        insertLayoutBlock(document, entry);
        return InsertOutcome::Inserted;
    }
    insertAssetCard(document, entry);
    return InsertOutcome::Inserted;
}

// ---- Reusable object assets ----------------------------------------------

QString reusableObjectLibraryDirectoryPath(QString *error)
{
    return userDataFolder(QStringLiteral("reusable-objects"), error);
}

// Each run of other characters becomes a single hyphen, so "Box & Label" gives box-label. Only an
// empty name gets the default. Different names can give the same base, which
// uniqueReusableObjectAssetPath sorts out.
QString reusableObjectFileBase(const QString &name)
{
    static const QRegularExpression outside(QStringLiteral("[^a-z0-9._-]+"));
    QString base = name.toLower();
    base.replace(outside, QStringLiteral("-"));
    if (base.isEmpty())
        base = QStringLiteral("reusable-object");
    return base;
}

// Tries the base name and then -1, -2 and so on until a name is free. The asset's own file counts
// as free: if box.labelasset exists and box-1.labelasset is the own file, the latter is returned.
// The answer holds only at the time of the check, which is where the noReplace option of
// writeFileSafely helps.
QString uniqueReusableObjectAssetPath(const QString &folder, const QString &base,
                                      const QString &ownFile)
{
    const QDir dir(folder);
    const QString own = ownFile.isEmpty() ? QString() : QFileInfo(ownFile).absoluteFilePath();
    QString candidate = dir.filePath(base + QStringLiteral(".labelasset"));
    for (int counter = 1; QFileInfo::exists(candidate); ++counter) {
        if (!own.isEmpty() && QFileInfo(candidate).absoluteFilePath() == own)
            break;
        candidate = dir.filePath(QStringLiteral("%1-%2.labelasset").arg(base).arg(counter));
    }
    return candidate;
}

QString utcStamp(const QDateTime &moment)
{
    return moment.toUTC().toString(Qt::ISODateWithMs);
}

QByteArray assetFileBytes(const QJsonObject &asset)
{
    return QJsonDocument(asset).toJson(QJsonDocument::Indented);
}

// Defines the fields of a saved asset, which insertLibraryAsset and the validation report read
// back. The payload is stored as Base64 because JSON strings cannot hold raw bytes.
QJsonObject newReusableObjectAsset(const QString &name, const QDateTime &savedAt,
                                   const QString &sourceDocument, int objectCount,
                                   const QByteArray &payload)
{
    QJsonObject asset;
    asset.insert(QStringLiteral("format"), QString::fromLatin1(kAssetFormat));
    asset.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    asset.insert(QStringLiteral("name"), name.trimmed());
    asset.insert(QStringLiteral("type"), QStringLiteral("reusable-object"));
    asset.insert(QStringLiteral("savedAt"), utcStamp(savedAt));
    asset.insert(QStringLiteral("sourceDocument"), sourceDocument);
    asset.insert(QStringLiteral("objectCount"), objectCount);
    asset.insert(QStringLiteral("payloadMimeType"), QString::fromLatin1(kObjectsMime));
    asset.insert(QStringLiteral("payloadBase64"), QString::fromLatin1(payload.toBase64()));
    return asset;
}

// Works on the object in place and leaves the other fields as they are, so the copy keeps the
// payload and the original "savedAt".
void markDuplicate(QJsonObject *asset, const QString &name, const QDateTime &now,
                   const QString &sourceFileName)
{
    asset->insert(QStringLiteral("name"), name.trimmed());
    asset->insert(QStringLiteral("duplicatedAt"), utcStamp(now));
    asset->insert(QStringLiteral("duplicatedFrom"), sourceFileName);
}

// Payload, type and count are set together so that they keep describing the same objects. The name
// and "savedAt" stay, and the change is recorded in "updatedAt".
void replacePayload(QJsonObject *asset, const QByteArray &payload, int objectCount,
                    const QString &sourceDocument, const QDateTime &now)
{
    asset->insert(QStringLiteral("payloadBase64"), QString::fromLatin1(payload.toBase64()));
    asset->insert(QStringLiteral("payloadMimeType"), QString::fromLatin1(kObjectsMime));
    asset->insert(QStringLiteral("objectCount"), objectCount);
    asset->insert(QStringLiteral("sourceDocument"), sourceDocument);
    asset->insert(QStringLiteral("updatedAt"), utcStamp(now));
}

// Changes only the name inside the asset; choosing and writing the file is up to the caller.
void markRenamed(QJsonObject *asset, const QString &name, const QDateTime &now)
{
    asset->insert(QStringLiteral("name"), name.trimmed());
    asset->insert(QStringLiteral("renamedAt"), utcStamp(now));
}

QJsonObject parseAssetBytes(const QByteArray &bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

bool hasAssetFormat(const QJsonObject &asset)
{
    return jsonString(asset, QStringLiteral("format")) == QLatin1String(kAssetFormat);
}

// Looks only for text in the field and does not decode it. Text that decodes to nothing is found
// later, by insertLibraryAsset or the validation report.
bool hasAssetPayload(const QJsonObject &asset)
{
    return !jsonString(asset, QStringLiteral("payloadBase64")).isEmpty();
}

// The flag is passed on inverted. Each result other than Ok becomes false, so the caller does not
// learn the cause.
bool writeFileSafely(const QString &path, const QByteArray &bytes, bool noReplace)
{
    return orvo::files::writeFileThroughTemporary(path, bytes, !noReplace)
        == orvo::files::WriteResult::Ok;
}

// Hands over one asset at a time, so a caller that does not keep them never holds all payloads in
// memory. Files that cannot be read, exceed the limit or lack the format mark are skipped without
// a message.
void visitLocalAssets(const QString &folder, const std::function<void(LocalAsset &)> &visit)
{
    if (folder.isEmpty())
        return;
    QDir dir(folder);
    if (!dir.exists())
        QDir().mkpath(folder);
    QFileInfoList files = dir.entryInfoList({QStringLiteral("*.labelasset")},
                                            QDir::Files | QDir::Readable, QDir::NoSort);
    // The newest file comes first. Files with the same time are ordered by name, which keeps the
    // list stable between runs.
    std::sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        const QDateTime ta = a.lastModified();
        const QDateTime tb = b.lastModified();
        if (ta != tb)
            return ta > tb;
        return a.fileName() < b.fileName();
    });
    for (const QFileInfo &info : files) {
        QByteArray bytes;
        if (!readBoundedFile(info.absoluteFilePath(), kMaxAssetBytes, &bytes))
            continue;
        QJsonObject object = parseAssetBytes(bytes);
        if (!hasAssetFormat(object))
            continue;
        // Replaces a path that the file itself may contain, so the entry points at the place where
        // it was really found.
        object.insert(QStringLiteral("assetPath"), info.absoluteFilePath());
        const QJsonValue name = object.value(QStringLiteral("name"));
        // The file's long plain strings (its payload) are copied into the
        // stored text as they stand; only "assetPath" differs from the file.
        QHash<QString, QByteArrayView> known = longVerbatimStringValues(bytes);
        // If the file holds a long "assetPath" of its own, its old text would otherwise be copied
        // into the stored text in place of the path set above.
        known.remove(QStringLiteral("assetPath"));
        // Without a string name, the file name serves, less its last suffix: box.v2.labelasset is
        // listed as box.v2.
        LocalAsset asset{info.absoluteFilePath(),
                         name.isString() ? name.toString() : info.completeBaseName(), object,
                         storedEntryText(object, known)};
        // The views in "known" point into "bytes", so they are dropped first. Both buffers and the
        // local object are released before the visit, since the asset now has what it needs.
        known.clear();
        bytes.clear();
        object = QJsonObject();
        visit(asset);
    }
}

QList<LocalAsset> listLocalAssets(const QString &folder)
{
    QList<LocalAsset> assets;
    // The visitor receives a reference that it may change, so the asset is moved into the list and
    // its large texts are not copied.
    visitLocalAssets(folder, [&](LocalAsset &asset) { assets.append(std::move(asset)); });
    return assets;
}

} // namespace vestra::library
