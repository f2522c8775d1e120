/*
 * Runs the delimited-text merge readers on small files written to a temporary folder, and compares
 * the records, keys and failure state they report. The table-driven csv() slot builds a reader
 * through Factory from an id in each row, while the other slots construct readers directly to
 * check primary keys, cloning, failed reads and size limits. Sources are set with setSource(),
 * after which the results are read from the same object. Slots that expect warnings hold a
 * MessageCatcher from before the read, so that the number of warnings can be compared too.
 */
#include "merge/Factory.h"
#include "merge/Text.h"
#include "merge/TextCsv.h"
#include "merge/TextCsvKeys.h"
#include "merge/TextSemicolonKeys.h"
#include "merge/TextTsv.h"
#include "tests/support/MessageCatcher.h"
#include "tests/support/TestMain.h"

#include <QTemporaryDir>

#include <memory>
#include <sys/stat.h>
#include <sys/types.h>

using namespace vestra::merge;

namespace {

using Rows = QList<QMap<QString, QString>>;

// Slices the records down to plain maps, so that QCOMPARE can match them against brace-written
// literals. The selection flag is lost on the way, which is why csv() checks it separately.
Rows rowsOf(const Merge &merge)
{
    Rows rows;
    for (const Record &record : merge.recordList())
        rows.append(record);
    return rows;
}

} // namespace

// Qt Test runs the private slots one by one on a single object, and a slot named x_data fills the
// table for slot x. The folder member is shared by the slots and removed together with the object.
class TestTextMerge : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

    // Returns the path of a new file holding exactly these bytes. The counter gives each call its
    // own name (data1.txt, data2.txt and so on), so a second source in one test does not overwrite
    // the first.
    QString write(const QByteArray &data)
    {
        static int n = 0;
        const QString path = mDir.filePath(QStringLiteral("data%1.txt").arg(++n));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        // The data is flushed when the local QFile is destroyed on return, so a caller can open
        // the path at once.
        file.write(data);
        return path;
    }

private slots:
    // Each row pairs raw file bytes with the expected key list and records. A column without a
    // name from the first line is keyed by its position counted from 1.
    void csv_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<Rows>("rows");

        // Two keys but three fields: the third value has no name and is stored under "3", which
        // also joins the key list.
        QTest::newRow("keys and extra field")
            << "Text/Comma/Line1Keys" << QByteArray("name,city\na,b,c\n")
            << QStringList{"name", "city", "3"}
            << Rows{{{"name", "a"}, {"city", "b"}, {"3", "c"}}};
        // Fields missing from a short line are absent from the record, not present with empty
        // text.
        QTest::newRow("short line") << "Text/Comma/Line1Keys" << QByteArray("a,b,c\n1\n")
                                    << QStringList{"a", "b", "c"} << Rows{{{"a", "1"}}};
        // An empty first line still counts as the key line but names nothing, so the next line
        // falls back to position numbers.
        QTest::newRow("empty first line")
            << "Text/Comma/Line1Keys" << QByteArray("\nx,y\n") << QStringList{"1", "2"}
            << Rows{{{"1", "x"}, {"2", "y"}}};
        // The key list covers the widest line, while the second record holds "1" alone.
        QTest::newRow("numbered") << "Text/Comma" << QByteArray("x,y\nz\n")
                                  << QStringList{"1", "2"}
                                  << Rows{{{"1", "x"}, {"2", "y"}}, {{"1", "z"}}};
        QTest::newRow("doubled quotes") << "Text/Comma" << QByteArray("\"a\"\"b\",c\n")
                                        << QStringList{"1", "2"}
                                        << Rows{{{"1", "a\"b"}, {"2", "c"}}};
        // Text after a closing quote continues the same field, so "ab" followed by c reads as abc.
        QTest::newRow("quoted then unquoted") << "Text/Comma" << QByteArray("\"ab\"c\n")
                                              << QStringList{"1"} << Rows{{{"1", "abc"}}};
        // A quote that does not open the field is ordinary text.
        QTest::newRow("inner quote unquoted") << "Text/Comma" << QByteArray("a\"b\n")
                                              << QStringList{"1"} << Rows{{{"1", "a\"b"}}};
        QTest::newRow("quoted delimiter and newline")
            << "Text/Comma" << QByteArray("\"a,b\nc\",d\n") << QStringList{"1", "2"}
            << Rows{{{"1", "a,b\nc"}, {"2", "d"}}};
        QTest::newRow("tab in quotes") << "Text/Tab" << QByteArray("\"a\tb\nc\"\td\n")
                                       << QStringList{"1", "2"}
                                       << Rows{{{"1", "a\tb\nc"}, {"2", "d"}}};
        // After C++ unescaping the file holds backslash-t, backslash-n, backslash-d and
        // backslash-comma. The first two become a tab and a line feed, also within quotes; the
        // backslash before d is dropped, and the escaped comma is text instead of a delimiter,
        // giving four fields and not five.
        QTest::newRow("escapes") << "Text/Comma" << QByteArray("a\\tb,\"c\\nd\",C:\\d,\\,x\n")
                                 << QStringList{"1", "2", "3", "4"}
                                 << Rows{{{"1", "a\tb"}, {"2", "c\nd"}, {"3", "C:d"}, {"4", ",x"}}};
        // A backslash before a real line feed keeps the line feed in the field, so two physical
        // lines make one record.
        QTest::newRow("escaped line feed") << "Text/Comma" << QByteArray("a\\\nb\n")
                                           << QStringList{"1"} << Rows{{{"1", "a\nb"}}};
        QTest::newRow("backslash at end") << "Text/Comma" << QByteArray("ab\\")
                                          << QStringList{"1"} << Rows{{{"1", "ab"}}};
        QTest::newRow("crlf") << "Text/Comma" << QByteArray("a,b\r\nc,d\r\n")
                              << QStringList{"1", "2"}
                              << Rows{{{"1", "a"}, {"2", "b"}}, {{"1", "c"}, {"2", "d"}}};
        QTest::newRow("no final line feed") << "Text/Comma" << QByteArray("a,b")
                                            << QStringList{"1", "2"}
                                            << Rows{{{"1", "a"}, {"2", "b"}}};
        // At the end of the file a trailing delimiter opens no further field; with a line feed
        // after it, as in the next row, a second, empty field is expected.
        QTest::newRow("trailing delimiter at eof") << "Text/Comma" << QByteArray("a,")
                                                   << QStringList{"1"} << Rows{{{"1", "a"}}};
        QTest::newRow("trailing delimiter with lf") << "Text/Comma" << QByteArray("a,\n")
                                                    << QStringList{"1", "2"}
                                                    << Rows{{{"1", "a"}, {"2", ""}}};
        // A blank line between others is a record with one empty field, so it is not skipped.
        QTest::newRow("empty line between") << "Text/Comma" << QByteArray("a\n\nb\n")
                                            << QStringList{"1"}
                                            << Rows{{{"1", "a"}}, {{"1", ""}}, {{"1", "b"}}};
        QTest::newRow("keys only") << "Text/Comma/Line1Keys" << QByteArray("k1,k2\n")
                                   << QStringList{"k1", "k2"} << Rows{};
        // Both columns write to the same map entry, so the later value "2" replaces "1", while the
        // key list keeps both names.
        QTest::newRow("duplicate keys") << "Text/Comma/Line1Keys" << QByteArray("k,k\n1,2\n")
                                        << QStringList{"k", "k"} << Rows{{{"k", "2"}}};
        QTest::newRow("quoted key with delimiter")
            << "Text/Semicolon/Keys" << QByteArray("\"a;b\";c\n1;2\n") << QStringList{"a;b", "c"}
            << Rows{{{"a;b", "1"}, {"c", "2"}}};
        // The bytes c3 a4 decode to one character, and the spaces around it are kept.
        QTest::newRow("spaces and utf8") << "Text/Colon" << QByteArray(" \xc3\xa4 :b\n")
                                         << QStringList{"1", "2"}
                                         << Rows{{{"1", QString::fromUtf8(" \xc3\xa4 ")}, {"2", "b"}}};
        QTest::newRow("empty file") << "Text/Comma/Line1Keys" << QByteArray() << QStringList{}
                                    << Rows{};
    }

    void csv()
    {
        QFETCH(QString, id);
        QFETCH(QByteArray, data);
        QFETCH(QStringList, keys);
        QFETCH(Rows, rows);

        // The caller owns the reader that the factory returns, hence the unique_ptr.
        std::unique_ptr<Merge> merge(Factory::createMerge(id));
        QCOMPARE(merge->id(), id);
        merge->setSource(write(data));
        QCOMPARE(rowsOf(*merge), rows);
        QCOMPARE(merge->keys(), keys);
        // Records start out selected after a read.
        for (const Record &record : merge->recordList())
            QVERIFY(record.isSelected());
    }

    // The primary key is the key of the first column: "1" for numbered columns, the first name on
    // a key line, and "1" again for a keyed reader that has had no source.
    void primaryKeys()
    {
        TextCsv numbered;
        numbered.setSource(write("a,b\n"));
        QCOMPARE(numbered.primaryKey(), QStringLiteral("1"));
        TextCsvKeys keyed;
        keyed.setSource(write("id,name\n1,x\n"));
        QCOMPARE(keyed.primaryKey(), QStringLiteral("id"));
        TextCsvKeys emptyKeys;
        QCOMPARE(emptyKeys.primaryKey(), QStringLiteral("1"));
    }

    // A good read comes first, so the empty results afterwards show that a failed read discards
    // the earlier keys and records.
    void missingFile()
    {
        TextCsvKeys merge;
        merge.setSource(write("a\n1\n"));
        QCOMPARE(merge.recordList().size(), 1);
        merge.setSource(mDir.filePath(QStringLiteral("nope.csv")));
        QVERIFY(merge.keys().isEmpty());
        QVERIFY(merge.recordList().isEmpty());
    }

    void cloneKeepsKeys()
    {
        TextSemicolonKeys merge;
        merge.setSource(write("a;b\n1;2;3\n"));
        // Deselecting before the clone makes the difference visible, because a copy that read the
        // file anew would have its record selected.
        merge.setSelected(0, false);
        std::unique_ptr<Merge> copy(merge.clone());
        QCOMPARE(copy->id(), QStringLiteral("Text/Semicolon/Keys"));
        QCOMPARE(copy->source(), merge.source());
        QCOMPARE(copy->keys(), QStringList({"a", "b", "3"}));
        QCOMPARE(copy->recordList().size(), 1);
        QVERIFY(!copy->recordList().first().isSelected());
        // Without a parent, the unique_ptr is the sole owner of the copy.
        QVERIFY(copy->parent() == nullptr);
    }

    // Opening a fifo for reading normally waits for a writer, so the reader has to recognise the
    // file type first; otherwise this test would hang instead of failing.
    void notRegularFile()
    {
        const QString fifo = mDir.filePath(QStringLiteral("fifo"));
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        orvo::test::MessageCatcher catcher;
        TextCsv merge;
        merge.setSource(fifo); // must not block
        QVERIFY(merge.recordList().isEmpty());
        QCOMPARE(catcher.warnings().size(), 1);
        QCOMPARE(catcher.warnings().first(), QString("Merge source \"%1\" is not a regular file").arg(fifo));
    }

    // A failed read gives its reason as a code beside the reader's own
    // English words, which the batch renderer prints; a clone keeps both and
    // a read that succeeds clears them.
    void readFailures_data()
    {
        // The failure enum travels through the table as an int, which needs no metatype of its
        // own.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing" << int(Merge::ReadFailure::FileMissing) << "the file does not exist";
        QTest::newRow("folder") << "folder" << int(Merge::ReadFailure::FileNotRegular)
                                << "the file is not a regular file";
        QTest::newRow("fifo") << "fifo" << int(Merge::ReadFailure::FileNotRegular) << "the file is not a regular file";
        QTest::newRow("too large") << "large" << int(Merge::ReadFailure::FileTooLarge)
                                   << "the file is larger than 268435456 bytes";
    }
    void readFailures()
    {
        QFETCH(QString, kind);
        QFETCH(int, failure);
        QFETCH(QString, reason);
        // For the "missing" kind nothing is created at this path; the branches below set up the
        // other kinds.
        const QString path = mDir.filePath(QStringLiteral("failing-") + kind);
        if (kind == "folder")
            QVERIFY(QDir().mkpath(path));
        if (kind == "fifo")
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (kind == "large") {
            // One byte over the limit is enough to be refused, and resize() reaches that size
            // without writing the content. The inner scope closes the file before the reader opens
            // it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(Text::MAX_FILE_BYTES + 1));
        }
        orvo::test::MessageCatcher catcher;
        TextCsvKeys merge;
        merge.setSource(path);
        QCOMPARE(int(merge.readFailure()), failure);
        QCOMPARE(merge.readError(), reason);
        // The limit is expected for each kind of failure, not just for a file that is too large.
        QCOMPARE(merge.readFailureLimit(), Text::MAX_FILE_BYTES);
        std::unique_ptr<Merge> copy(merge.clone());
        QCOMPARE(int(copy->readFailure()), failure);
        QCOMPARE(copy->readError(), reason);

        merge.setSource(write("a\n1\n"));
        QCOMPARE(merge.readFailure(), Merge::ReadFailure::None);
        QVERIFY(merge.readError().isEmpty());
        // One of the two calls fits what was created: remove() takes files and fifos, rmdir() the
        // folder. The other fails without effect, and for "missing" both do.
        QFile::remove(path);
        QDir().rmdir(path);
    }

    void longFieldsAreBounded()
    {
        // One quoted field that never ends, and a line with too many fields.
        QByteArray huge("\"");
        // The opening quote is never closed, so the line feed and "next" belong to the same field.
        // One record results, its value cut to exactly MAX_FIELD_BYTES, with one warning.
        huge += QByteArray(Text::MAX_FIELD_BYTES + 1000, 'x');
        huge += "\nnext";
        QByteArray many;
        for (int i = 0; i < Text::MAX_FIELDS + 5; ++i)
            many += "a,";
        many += "\nlast\n";

        orvo::test::MessageCatcher catcher;
        TextCsv merge;
        merge.setSource(write(huge));
        QCOMPARE(merge.recordList().size(), 1);
        QCOMPARE(merge.recordList().first().value("1").size(), Text::MAX_FIELD_BYTES);
        QCOMPARE(catcher.warnings().size(), 1);

        merge.setSource(write(many));
        QCOMPARE(merge.recordList().size(), 2);
        QCOMPARE(merge.recordList().first().size(), Text::MAX_FIELDS);
        QCOMPARE(merge.recordList().last().value("1"), QStringLiteral("last"));
        // The catcher counts across both reads, so the second adds one warning to the first.
        // Fields beyond MAX_FIELDS are dropped, yet the following line is still read as its own
        // record.
        QCOMPARE(catcher.warnings().size(), 2);
    }

    // Parses bytes directly, without a file or a reader object. The blank line gives a list with
    // one empty string, and the last line counts although no line feed ends it.
    void parseData()
    {
        const auto lines = Text::parseData("a;\"b;c\"\n\nd", QChar(';'));
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), QStringList({"a", "b;c"}));
        QCOMPARE(lines.at(1), QStringList({""}));
        QCOMPARE(lines.at(2), QStringList({"d"}));
    }
};

ORVO_TEST_MAIN(TestTextMerge)
#include "tst_textmerge.moc"
