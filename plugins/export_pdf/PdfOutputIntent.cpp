/*
 * Adds a CMYK output intent to a finished PDF without rewriting the bytes already there. The last
 * startxref leads to the trailer, the trailer to the catalog, and a changed copy of the catalog is
 * appended with the profile, the intent, a small cross-reference table and a new trailer. The
 * token helpers at the top exist so that the other trailer entries can be copied whole, whatever
 * kind of value they hold. All checks and all building happen in memory before the file is opened
 * for writing, so a rejected profile or PDF leaves the file unchanged.
 */
#include "plugins/export_pdf/PdfOutputIntent.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace orvo::exportpdf {

namespace {

// Narrower than isPdfSpace: a form feed or null byte after startxref makes the parse fail.
bool isStartXrefSpace(char c)
{
    return c == '\t' || c == '\n' || c == '\r' || c == ' ';
}

bool isPdfSpace(char c)
{
    return c == '\0' || c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

bool isPdfDelimiter(char c)
{
    return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}'
        || c == '/' || c == '%';
}

bool isRegular(char c)
{
    return !isPdfSpace(c) && !isPdfDelimiter(c);
}

// Skips white space and comments, which separate PDF tokens alike. The inner loop stops at the
// line end, which the outer loop then takes as white space. Returns data.size() when nothing else
// follows.
int skipSpace(const QByteArray &data, int pos)
{
    while (pos < data.size()) {
        if (isPdfSpace(data.at(pos))) {
            ++pos;
        } else if (data.at(pos) == '%') {
            while (pos < data.size() && data.at(pos) != '\n' && data.at(pos) != '\r')
                ++pos;
        } else {
            break;
        }
    }
    return pos;
}

int regularEnd(const QByteArray &data, int pos)
{
    while (pos < data.size() && isRegular(data.at(pos)))
        ++pos;
    return pos;
}

bool isInteger(const QByteArray &token)
{
    // An empty token is no number; objectEnd relies on this when a delimiter follows the first
    // integer.
    if (token.isEmpty())
        return false;
    for (char c : token) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// End (exclusive) of the object starting at pos, or -1 when it does not end
// inside data. depth bounds nesting.
int objectEnd(const QByteArray &data, int pos, int depth = 0)
{
    if (pos >= data.size() || depth > 32)
        return -1;
    const char c = data.at(pos);
    if (c == '/')
        return regularEnd(data, pos + 1);
    if (c == '(') {
        // Literal strings may hold balanced parentheses unescaped, so (a(b)c) ends at the second
        // closing one. A backslash skips the byte after it, which keeps an escaped parenthesis out
        // of the count.
        int level = 0;
        for (int i = pos; i < data.size(); ++i) {
            const char d = data.at(i);
            if (d == '\\') {
                ++i;
            } else if (d == '(') {
                ++level;
            } else if (d == ')' && --level == 0) {
                return i + 1;
            }
        }
        return -1;
    }
    if (c == '<' && pos + 1 < data.size() && data.at(pos + 1) == '<') {
        int i = pos + 2;
        // Keys and values are stepped over alike, one object per turn. A dictionary cut short ends
        // the loop because objectEnd gives -1 at the end of data.
        for (;;) {
            i = skipSpace(data, i);
            if (i + 1 < data.size() && data.at(i) == '>' && data.at(i + 1) == '>')
                return i + 2;
            i = objectEnd(data, i, depth + 1);
            if (i < 0)
                return -1;
        }
    }
    if (c == '<') {
        const int close = data.indexOf('>', pos);
        return close < 0 ? -1 : close + 1;
    }
    if (c == '[') {
        int i = pos + 1;
        for (;;) {
            i = skipSpace(data, i);
            if (i < data.size() && data.at(i) == ']')
                return i + 1;
            i = objectEnd(data, i, depth + 1);
            if (i < 0)
                return -1;
        }
    }
    const int end = regularEnd(data, pos);
    // A stray closing delimiter yields an empty token. Returning pos here would keep the array and
    // dictionary loops on the same byte for ever.
    if (end == pos)
        return -1;
    // "n g R" is one reference.
    if (isInteger(data.mid(pos, end - pos))) {
        // For "4 0 R" starting at 0 the three tokens end at 1, 3 and 5, and 5 is returned. In "9
        // /Root" no second integer follows, so the object is just the 9.
        const int genStart = skipSpace(data, end);
        const int genEnd = regularEnd(data, genStart);
        if (genStart > end && isInteger(data.mid(genStart, genEnd - genStart))) {
            const int r = skipSpace(data, genEnd);
            if (r > genEnd && r < data.size() && data.at(r) == 'R' && regularEnd(data, r) == r + 1)
                return r + 1;
        }
    }
    return end;
}

} // namespace

qint64 parseStartXref(const QByteArray &pdf)
{
    static const QByteArray keyword("startxref");
    // Each incremental update ends with its own startxref, and the last one is in force.
    const qsizetype at = pdf.lastIndexOf(keyword);
    if (at < 0)
        return -1;
    qsizetype pos = at + keyword.size();
    while (pos < pdf.size() && isStartXrefSpace(pdf.at(pos)))
        ++pos;
    const qsizetype start = pos;
    while (pos < pdf.size() && pdf.at(pos) >= '0' && pdf.at(pos) <= '9')
        ++pos;
    if (pos == start)
        return -1;
    bool ok = false;
    // More digits than 64 bits can hold clear ok and give -1.
    const qint64 value = pdf.mid(start, pos - start).toLongLong(&ok, 10);
    return ok ? value : -1;
}

bool parseTrailerValue(const QByteArray &dictionary, const QString &pattern, long long *value, int *generation)
{
    const QRegularExpressionMatch match =
        QRegularExpression(pattern).match(QString::fromLatin1(dictionary));
    if (!match.hasMatch())
        return false;
    bool ok = false;
    const long long number = match.captured(1).toLongLong(&ok, 10);
    if (!ok)
        return false;
    int gen = 0;
    if (generation) {
        gen = match.captured(2).toInt(&ok, 10);
        if (!ok)
            return false;
    }
    // The outputs are written only after the conversions have worked, so a failure leaves the
    // caller's values as they were.
    if (value)
        *value = number;
    if (generation)
        *generation = gen;
    return true;
}

QByteArray removeExistingOutputIntents(const QByteArray &dictionary)
{
    static const QRegularExpression inlineArray(QStringLiteral("\\s*/OutputIntents\\s*\\[[^\\]]*\\]"));
    static const QRegularExpression reference(QStringLiteral("\\s*/OutputIntents\\s+\\d+\\s+\\d+\\s+R"));
    // Latin-1 maps each byte to one character and back, so bytes above 127 survive the round trip.
    // The patterns also take the white space before the key, which avoids leaving a blank line.
    QString text = QString::fromLatin1(dictionary);
    text.remove(inlineArray);
    text.remove(reference);
    return text.toLatin1();
}

QByteArray pdfLiteralString(const QString &text)
{
    QByteArray out("(");
    // Parentheses are escaped whether balanced or not: a(b)c becomes nine bytes, with a backslash
    // before each inner parenthesis. Characters outside ASCII go in as their UTF-8 bytes.
    for (char c : text.toUtf8()) {
        if (c == '(' || c == ')' || c == '\\')
            out.append('\\');
        out.append(c);
    }
    out.append(')');
    return out;
}

QByteArray xrefEntry(long long offset, int generation)
{
    // Ten digits, a blank, five digits and the four-byte tail make 20 bytes, the fixed entry
    // length of a classic table. Offset 1001 is padded to 0000001001.
    return QByteArray::number(offset).rightJustified(10, '0') + ' '
        + QByteArray::number(generation).rightJustified(5, '0') + " n \n";
}

QByteArray keptTrailerEntries(const QByteArray &dictionary)
{
    QByteArray body = dictionary;
    if (body.startsWith("<<"))
        body.remove(0, 2);
    if (body.endsWith(">>"))
        body.chop(2);
    QByteArray kept;
    int pos = 0;
    for (;;) {
        pos = skipSpace(body, pos);
        // The walk ends at the first thing that is not a key with a complete value, and the
        // entries gathered up to there are returned.
        if (pos >= body.size() || body.at(pos) != '/')
            break;
        const int keyEnd = regularEnd(body, pos + 1);
        const QByteArray key = body.mid(pos + 1, keyEnd - pos - 1);
        const int valueStart = skipSpace(body, keyEnd);
        const int valueEnd = objectEnd(body, valueStart);
        if (key.isEmpty() || valueEnd < 0)
            break;
        // The update's trailer writes its own values for these three, so copying them would put
        // the keys there twice.
        if (key != "Size" && key != "Root" && key != "Prev")
            kept += " /" + key + ' ' + body.mid(valueStart, valueEnd - valueStart);
        pos = valueEnd;
    }
    return kept;
}

bool isCmykIccProfile(const QByteArray &profile)
{
    // The signature fills bytes 36 to 39, hence the minimum of 40. The profile stream is later
    // declared with /N 4, which holds for CMYK but not for RGB or grey.
    return profile.size() >= 40 && profile.mid(36, 4) == "acsp" && profile.mid(16, 4) == "CMYK";
}

bool appendPdfOutputIntent(const QString &pdfPath, const QString &iccPath, QString *error)
{
    // Lets each check report and return false in one statement. On success error is not touched.
    auto fail = [error](const char *text) {
        if (error)
            *error = QString::fromLatin1(text);
        return false;
    };

    QByteArray profile;
    {
        QFile file(iccPath);
        if (!file.open(QIODevice::ReadOnly))
            return fail("could not read destination ICC profile");
        profile = file.readAll();
    }
    if (profile.isEmpty())
        return fail("destination ICC profile is empty");
    if (!isCmykIccProfile(profile))
        return fail("destination ICC profile is not a CMYK profile");

    QByteArray pdf;
    {
        QFile file(pdfPath);
        if (!file.open(QIODevice::ReadOnly))
            return fail("could not reopen exported PDF");
        pdf = file.readAll();
    }
    const qint64 length = pdf.size();

    const qint64 startXref = parseStartXref(pdf);
    if (startXref < 0)
        return fail("PDF startxref was not found");

    // Searching onward from the table's own offset finds the trailer that belongs to it, not one
    // of an earlier table. An offset past the end of the file counts as no trailer.
    const qsizetype trailerAt = startXref <= length ? pdf.indexOf("trailer", startXref) : -1;
    const qsizetype open = trailerAt < 0 ? -1 : pdf.indexOf("<<", trailerAt);
    const qsizetype close = open < 0 ? -1 : pdf.indexOf(">>", open);
    if (close < 0)
        return fail("PDF trailer dictionary was not found");
    const QByteArray trailer = pdf.mid(open, close + 2 - open);

    long long root = 0;
    int rootGeneration = 0;
    long long size = 0;
    // /Size is one above the highest object number, so it is the first free one. With /Size 9 the
    // profile becomes object 9, the intent object 10, and the new /Size is 11.
    if (!parseTrailerValue(trailer, QStringLiteral("/Root\\s+(\\d+)\\s+(\\d+)\\s+R"), &root, &rootGeneration)
        || !parseTrailerValue(trailer, QStringLiteral("/Size\\s+(\\d+)"), &size))
        return fail("PDF trailer does not expose Root/Size references");

    // The catalog's header must start a line (or the file), so that looking
    // for "1 0 obj" never lands inside "11 0 obj".
    const QByteArray header = QByteArray::number(root) + ' ' + QByteArray::number(rootGeneration) + " obj";
    qsizetype catalogAt = pdf.indexOf('\n' + header);
    if (catalogAt >= 0) {
        ++catalogAt;
    } else {
        for (qsizetype at = pdf.indexOf(header); at >= 0; at = pdf.indexOf(header, at + 1)) {
            if (at == 0 || pdf.at(at - 1) == '\r') {
                catalogAt = at;
                break;
            }
        }
    }
    const qsizetype endObj = catalogAt < 0 ? -1 : pdf.indexOf("endobj", catalogAt);
    const qsizetype dictOpen = catalogAt < 0 ? -1 : pdf.indexOf("<<", catalogAt);
    // Searching backwards from endobj finds the catalog's own closing mark even when it holds
    // nested dictionaries.
    const qsizetype dictClose = endObj < 0 ? -1 : pdf.lastIndexOf(">>", endObj);
    // An opening mark behind the closing one would belong to a later object.
    if (catalogAt < 0 || endObj < 0 || dictOpen < 0 || dictClose < 0 || dictOpen > dictClose)
        return fail("PDF catalog object could not be parsed");
    // Old intents are taken out first so that the new catalog names exactly one.
    QByteArray catalog = removeExistingOutputIntents(pdf.mid(dictOpen, dictClose + 2 - dictOpen));
    const qsizetype catalogClose = catalog.lastIndexOf(">>");
    if (catalogClose < 0)
        return fail("PDF catalog dictionary close marker was not found");
    catalog.insert(catalogClose, "\n/OutputIntents [" + QByteArray::number(size + 1) + " 0 R]");

    const QFileInfo iccInfo(iccPath);
    const QString baseName = iccInfo.completeBaseName();
    // The base name of a file such as .profile is empty, so the full file name stands in for it.
    const QByteArray identifier = pdfLiteralString(baseName.isEmpty() ? iccInfo.fileName() : baseName);

    const QByteArray rootText = QByteArray::number(root);
    const QByteArray genText = QByteArray::number(rootGeneration);
    const QByteArray profileNumber = QByteArray::number(size);
    const QByteArray intentNumber = QByteArray::number(size + 1);

    // Each offset is the old length plus what update holds at that moment, so it must be taken
    // right before its object is added. With 1000 old bytes the leading line feed puts the catalog
    // at 1001.
    QByteArray update("\n");
    const qint64 catalogOffset = length + update.size();
    update += rootText + ' ' + genText + " obj\n" + catalog + "\nendobj\n";
    const qint64 profileOffset = length + update.size();
    update += profileNumber + " 0 obj\n<< /N 4 /Alternate /DeviceCMYK /Length "
        + QByteArray::number(profile.size()) + " >>\nstream\n" + profile + "\nendstream\nendobj\n";
    const qint64 intentOffset = length + update.size();
    update += intentNumber + " 0 obj\n<< /Type /OutputIntent /S /GTS_PDFX /OutputConditionIdentifier "
        + identifier + " /Info " + identifier + " /DestOutputProfile " + profileNumber + " 0 R >>\nendobj\n";
    const qint64 xrefOffset = length + update.size();
    // The catalog keeps its number and has a section of its own; the two new objects have
    // consecutive numbers and share one.
    update += "xref\n" + rootText + " 1\n" + xrefEntry(catalogOffset, rootGeneration) + profileNumber + " 2\n"
        + xrefEntry(profileOffset, 0) + xrefEntry(intentOffset, 0);
    // /Prev leads to the previous table, through which a reader still finds the unchanged objects.
    update += "trailer\n<< /Size " + QByteArray::number(size + 2) + " /Root " + rootText + ' ' + genText
        + " R /Prev " + QByteArray::number(startXref) + keptTrailerEntries(trailer) + " >>\n";
    update += "startxref\n" + QByteArray::number(xrefOffset) + "\n%%EOF\n";

    QFile file(pdfPath);
    // WriteOnly alone would empty the file; Append keeps the printed PDF and adds to its end.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return fail("could not append PDF OutputIntent");
    const qint64 written = file.write(update);
    const bool flushed = file.flush();
    if (written != update.size() || !flushed) {
        // Leave the file as the printer wrote it rather than with half an update.
        file.resize(length);
        file.close();
        return fail("could not write complete PDF OutputIntent update");
    }
    file.close();
    return true;
}

} // namespace orvo::exportpdf
