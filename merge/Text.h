#pragma once

#include "merge/Merge.h"

#include <QByteArray>
#include <QChar>
#include <QFile>
#include <QStringList>

namespace vestra::merge {

// Base of the delimited text sources. Field names come from line 1 or are the
// column numbers "1", "2", ...
class Text : public Merge
{
    Q_OBJECT

public:
    Text(QChar delimiter, bool line1HasKeys);
    explicit Text(const Text *merge);
    ~Text() override;

    QStringList keys() const override;
    QString primaryKey() const override;

    void open() override;
    void close() override;
    Record readNextRecord() override;

    // Input limits: longer fields are cut, further fields of a line are
    // dropped, larger files are not read (each with a warning).
    static constexpr int MAX_FIELD_BYTES = 1 << 20;
    static constexpr int MAX_LINE_BYTES = 16 << 20;
    static constexpr int MAX_FIELDS = 10000;
    static constexpr qint64 MAX_FILE_BYTES = qint64(256) << 20;

    // Splits the lines of a byte buffer as the sources do (no keys line).
    static QList<QStringList> parseData(const QByteArray &data, QChar delimiter);

protected:
    QString keyFromIndex(int index) const;
    QStringList parseLine();

private:
    QChar mDelimiter;
    bool mLine1HasKeys;
    QFile mFile;
    QStringList mKeys;
    int mNFieldsMax;
    bool mCutReported;
};

} // namespace vestra::merge
