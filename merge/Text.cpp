#include "merge/Text.h"

#include "model/FileUtil.h"

#include <QBuffer>
#include <QDebug>

namespace vestra::merge {

namespace FileUtil = vestra::model::FileUtil;

namespace {

// QuoteSeen follows a quote inside a quoted field: the next byte tells whether it was half of a
// doubled quote or the closing one. The two escape states remember which state to return to after
// the escaped byte.
enum class State { FieldStart, Quoted, QuoteSeen, QuotedEscape, Unquoted, UnquotedEscape };

// Collects the fields of one line within the input limits.
class LineBuilder
{
public:
    void add(char c)
    {
        // Bytes past a limit are dropped but parsing goes on, so the rest of the line is still
        // consumed and the next line starts in the right place.
        if (mBuffer.size() >= Text::MAX_FIELD_BYTES || mLineBytes >= Text::MAX_LINE_BYTES) {
            cut = true;
            return;
        }
        mBuffer.append(c);
        ++mLineBytes;
    }
    void emitField()
    {
        if (fields.size() >= Text::MAX_FIELDS)
            cut = true;
        else
            fields.append(QString::fromUtf8(mBuffer));
        // Cleared even when the field was dropped, or its bytes would run into the next one. The
        // line's byte count is kept, as that limit spans all fields.
        mBuffer.clear();
    }

    QStringList fields;
    bool cut = false;

private:
    QByteArray mBuffer;
    qint64 mLineBytes = 0;
};

// Reads up to and including the next unquoted newline. With a comma, the line a,"b ""x"", c",d
// gives the three fields a, then b "x", c and then d. Bytes are compared before decoding, which
// works for UTF-8 because the bytes of a multibyte character never equal an ASCII delimiter, quote
// or backslash. The cut flag is only ever raised here, so a caller can gather it over several
// lines.
QStringList parseLineFrom(QIODevice &device, char delimiter, bool &cut)
{
    LineBuilder line;
    State state = State::FieldStart;
    char c;
    while (device.getChar(&c)) {
        switch (state) {
        case State::FieldStart:
            if (c == '"') {
                state = State::Quoted;
            } else if (c == '\\') {
                // An escape also starts an unquoted field, so \"a gives a literal quote followed
                // by a.
                state = State::UnquotedEscape;
            } else if (c == '\n') {
                line.emitField();
                cut = cut || line.cut;
                return line.fields;
            } else if (c == '\r') {
                // dropped
            } else if (c == delimiter) {
                line.emitField();
            } else {
                line.add(c);
                state = State::Unquoted;
            }
            break;
        case State::Quoted:
            if (c == '"')
                state = State::QuoteSeen;
            else if (c == '\\')
                state = State::QuotedEscape;
            else
                line.add(c);
            break;
        case State::QuoteSeen:
            if (c == '"') {
                line.add('"');
                state = State::Quoted;
            } else if (c == '\r') {
                // The quote was the closing one; the newline of a CRLF pair is then handled by the
                // unquoted state.
                state = State::Unquoted;
            } else if (c == '\n') {
                line.emitField();
                cut = cut || line.cut;
                return line.fields;
            } else if (c == delimiter) {
                line.emitField();
                state = State::FieldStart;
            } else {
                // Text after a closing quote is joined to the field: "ab"c gives abc.
                line.add(c);
                state = State::Unquoted;
            }
            break;
        case State::QuotedEscape:
            // The letters n and t stand for newline and tab; another byte stands for itself, which
            // is how an escaped delimiter or quote gets into a field.
            line.add(c == 'n' ? '\n' : c == 't' ? '\t' : c);
            state = State::Quoted;
            break;
        case State::Unquoted:
            if (c == '\r') {
                // dropped
            } else if (c == '\\') {
                state = State::UnquotedEscape;
            } else if (c == '\n') {
                line.emitField();
                cut = cut || line.cut;
                return line.fields;
            } else if (c == delimiter) {
                line.emitField();
                state = State::FieldStart;
            } else {
                line.add(c);
            }
            break;
        case State::UnquotedEscape:
            line.add(c == 'n' ? '\n' : c == 't' ? '\t' : c);
            state = State::Unquoted;
            break;
        }
    }
    // A last line without a newline still gives its final field. After a trailing newline the
    // state is FieldStart and nothing was collected, so the result is empty and marks the end.
    if (state != State::FieldStart)
        line.emitField();
    cut = cut || line.cut;
    return line.fields;
}

Merge::ReadFailure fileReadFailure(FileUtil::ReadError error)
{
    switch (error) {
    case FileUtil::ReadError::Missing:
        return Merge::ReadFailure::FileMissing;
    case FileUtil::ReadError::NotRegular:
        return Merge::ReadFailure::FileNotRegular;
    case FileUtil::ReadError::TooLarge:
        return Merge::ReadFailure::FileTooLarge;
    case FileUtil::ReadError::None:
    case FileUtil::ReadError::Unreadable:
        break;
    }
    return Merge::ReadFailure::FileUnreadable;
}

} // namespace

Text::Text(QChar delimiter, bool line1HasKeys)
    : mDelimiter(delimiter), mLine1HasKeys(line1HasKeys), mNFieldsMax(0), mCutReported(false)
{
}

// The copy gets its own closed file but takes over the keys and the field count, so keys() answers
// the same before the copy is opened.
Text::Text(const Text *merge)
    : Merge(merge), mDelimiter(merge->mDelimiter), mLine1HasKeys(merge->mLine1HasKeys),
      mKeys(merge->mKeys), mNFieldsMax(merge->mNFieldsMax), mCutReported(false)
{
}

Text::~Text() = default;

QStringList Text::keys() const
{
    QStringList list;
    list.reserve(mNFieldsMax);
    for (int i = 0; i < mNFieldsMax; ++i)
        list.append(keyFromIndex(i));
    return list;
}

QString Text::primaryKey() const
{
    return keyFromIndex(0);
}

QString Text::keyFromIndex(int index) const
{
    if (mLine1HasKeys && index < mKeys.size())
        return mKeys.at(index);
    return QString::number(index + 1);
}

void Text::open()
{
    mKeys.clear();
    mNFieldsMax = 0;
    mCutReported = false;
    if (mFile.isOpen())
        mFile.close();
    // Regular files of bounded size only: a FIFO or a device would block or
    // never end.
    FileUtil::ReadError error = FileUtil::ReadError::None;
    if (!FileUtil::openRegularFile(mFile, source(), MAX_FILE_BYTES, &error)) {
        // An empty location is not an error: the source just stays closed and gives no records.
        if (!source().isEmpty()) {
            setReadError(fileReadFailure(error),
                         QStringLiteral("the file ") + FileUtil::readErrorText(error, MAX_FILE_BYTES), MAX_FILE_BYTES);
            qWarning() << "Merge source" << source()
                       << qUtf8Printable(FileUtil::readErrorText(error, MAX_FILE_BYTES));
        }
        return;
    }

    if (mLine1HasKeys) {
        mKeys = parseLine();
        // A blank first line parses as one empty field; it names nothing, so the fields are
        // numbered instead.
        if (mKeys.size() == 1 && mKeys.first().isEmpty())
            mKeys.clear();
        mNFieldsMax = int(mKeys.size());
    }
}

void Text::close()
{
    if (mFile.isOpen())
        mFile.close();
}

Record Text::readNextRecord()
{
    Record record;
    const QStringList fields = parseLine();
    // Short lines give records with fewer fields. If two columns share a key, the later column's
    // value replaces the earlier one.
    for (int i = 0; i < fields.size(); ++i)
        record.insert(keyFromIndex(i), fields.at(i));
    mNFieldsMax = std::max(mNFieldsMax, int(fields.size()));
    return record;
}

QStringList Text::parseLine()
{
    if (!mFile.isOpen())
        return QStringList();
    bool cut = false;
    QStringList fields = parseLineFrom(mFile, char(mDelimiter.unicode()), cut);
    // One warning per open() is enough, however many lines are cut.
    if (cut && !mCutReported) {
        mCutReported = true;
        qWarning() << "Merge source" << source() << "has a line longer than"
                   << MAX_LINE_BYTES << "bytes, a field longer than" << MAX_FIELD_BYTES
                   << "bytes or more than" << MAX_FIELDS << "fields; the excess is dropped.";
    }
    return fields;
}

QList<QStringList> Text::parseData(const QByteArray &data, QChar delimiter)
{
    QList<QStringList> lines;
    QByteArray copy(data);
    // The buffer works on the copy without owning it, so the copy has to be declared first and
    // outlive it.
    QBuffer buffer(&copy);
    if (!buffer.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    bool cut = false;
    for (;;) {
        QStringList fields = parseLineFrom(buffer, char(delimiter.unicode()), cut);
        // Blank lines do not stop the loop: a, a blank line and b give three entries, the middle
        // one holding a single empty string.
        if (fields.isEmpty())
            break;
        lines.append(fields);
    }
    return lines;
}

} // namespace vestra::merge
